#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Cards/GameCardReference.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // One reward of a track: Count of the currency when one is set, else Count copies of the
    // referenced card.
    struct DayDefinition
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        ::Scripts::Cards::GameCardReference<> CardReference;
        int32_t Count = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::DayDefinition>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::DayDefinition;
    return Record<T>("DayDefinition")
        .Field("Currency", &T::Currency)
        .Field("CardReference", &T::CardReference)
        .Field("Count", &T::Count);
}
