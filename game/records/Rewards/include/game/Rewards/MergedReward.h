/*
 * Groups four kinds of conditional reward into one authored entry, each kind being the framework's
 * ConditionalReward fixed to one amount class.
 */
#pragma once

#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/ConditionalReward.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/SpellCardRewardAmount.h"
#include "game/Rewards/UnitCardRewardAmount.h"

namespace Scripts::Runtime::Rewards
{
    // A class of its own rather than an alias, so it is a type distinct from the template instance
    // it derives from; the same holds for the three below.
    class CurrencyConditionalReward : public Korvel::Framework::MetaRewards::ConditionalReward<
                                          Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>
    {
    };
    class UnitConditionalReward : public Korvel::Framework::MetaRewards::ConditionalReward<UnitCardRewardAmount>
    {
    };
    class SpellConditionalReward : public Korvel::Framework::MetaRewards::ConditionalReward<SpellCardRewardAmount>
    {
    };
    class HeroConditionalReward : public Korvel::Framework::MetaRewards::ConditionalReward<HeroRewardAmount>
    {
    };

    // Conditional currencies, unit cards, spell cards and heroes, as designers write them.
    struct MergedReward
    {
        // All four parts are held by value, so an entry always contains each of them and there is
        // no null to test for.
        CurrencyConditionalReward CurrencyReward;
        UnitConditionalReward UnitCardReward;
        SpellConditionalReward SpellCardReward;
        HeroConditionalReward HeroReward;
    };
} // namespace Scripts::Runtime::Rewards
