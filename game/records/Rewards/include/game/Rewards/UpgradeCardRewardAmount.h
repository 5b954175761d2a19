/*
 * Carries a unit card and an amount, 1 unless set otherwise, behind the general reward amount
 * interface.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Rewards
{
    // Raising a unit card to its next variant. It does not merge.
    class UpgradeCardRewardAmount : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(UpgradeCardRewardAmount, Korvel::Framework::MetaRewards::Interfaces::IRewardAmount);

        std::shared_ptr<::Scripts::Cards::UnitCard> UpgradeCard;

        int32_t Amount() const override { return m_Amount; }
        void SetAmount(int32_t amount) override { m_Amount = amount; }
        // Answers only whether amounts may be added together; SetAmount still replaces the number
        // on an upgrade.
        bool IsIncreasable() const override { return false; }

    private:
        int32_t m_Amount = 1;
    };
} // namespace Scripts::Runtime::Rewards
