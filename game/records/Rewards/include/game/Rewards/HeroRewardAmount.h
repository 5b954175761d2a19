#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Combat/Players/Hero.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/CardRewardAmount.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Copies of a hero. Heroes of the same asset name are the same reward.
    class HeroRewardAmount : public CardRewardAmount
    {
    public:
        ENGINE_DECLARE_BASES(HeroRewardAmount, CardRewardAmount);

        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;

        HeroRewardAmount() = default;
        HeroRewardAmount(const HeroRewardAmount&) = default;
        HeroRewardAmount& operator=(const HeroRewardAmount&) = default;

        // Designer data carried with the reward; neither is read when granting nor cloned.
        std::vector<Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>> Fractions;
        int64_t XPGain = 0;

        // The card when it is exactly a hero.
        Hero* HeroCard() const;
        bool IsIncreasable() const override { return false; }
        // The hero's icon; none without a hero.
        std::shared_ptr<Engine::Render::Sprite> Graphic() const override;
        // The string hash of the hero asset's name; -1 without a hero.
        int32_t RewardId() const override;
        std::shared_ptr<HeroRewardAmount> Clone() const;
        // "{hero asset name}:{amount}".
        std::string ToString() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = HeroRewardAmount;
            return Engine::Reflect::Record<T>("HeroRewardAmount")
                .Base<CardRewardAmount>()
                .Field("Fractions", &T::Fractions)
                .Field("XPGain", &T::XPGain);
        }
    };
} // namespace Scripts::Runtime::Rewards
