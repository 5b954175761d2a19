#pragma once

#include <memory>

namespace Scripts::Runtime::Rewards
{
    class CardRewardAmount;
    class UnitCardRewardAmount;
    class SpellCardRewardAmount;
    class HeroRewardAmount;

    // Turns a generic card amount into the amount of a concrete card kind: a new amount with the
    // generic one's fields and card (a unit amount gets its own empty faction list).
    namespace RewardHelper
    {
        std::shared_ptr<UnitCardRewardAmount> AsUnit(const CardRewardAmount& reward);
        std::shared_ptr<SpellCardRewardAmount> AsSpell(const CardRewardAmount& reward);
        std::shared_ptr<HeroRewardAmount> AsHero(const CardRewardAmount& reward);
    } // namespace RewardHelper
} // namespace Scripts::Runtime::Rewards
