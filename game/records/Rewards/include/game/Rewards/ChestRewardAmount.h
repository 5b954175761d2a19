#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/TypeInfo.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // One chest in a reward list shown before it is opened; the list's owner rolls the chest when
    // the player claims it. Never multiplied.
    class ChestRewardAmount : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(ChestRewardAmount, Korvel::Framework::MetaRewards::Interfaces::IRewardAmount);

        Engine::AssetLink<ZelvanRewardChest> Chest;

        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        bool IsIncreasable() const override { return false; }

    private:
        int32_t m_Amount = 0;
    };
} // namespace Scripts::Runtime::Rewards
