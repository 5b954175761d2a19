/*
 * Holds a card and the range of copies a reward may give of it, with a reflection description; the
 * class itself rolls nothing.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/RewardDefinition.h"
#include "game/Cards/GameCardReference.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // Between Min and Max (both included) copies of one card.
    class ConcreteCardRangeRewardDefinition : public Korvel::Framework::MetaRewards::Definitions::RewardDefinition
    {
    public:
        // Min 2 and Max 5 allow 2, 3, 4 or 5 copies. Nothing here enforces Min <= Max.
        int32_t Min = 0;
        int32_t Max = 0;
        Scripts::Cards::GameCardReference<> CardReference;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ConcreteCardRangeRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::ConcreteCardRangeRewardDefinition;
    return Record<T>("ConcreteCardRangeRewardDefinition")
        .Field("Min", &T::Min)
        .Field("Max", &T::Max)
        .Field("CardReference", &T::CardReference);
}
