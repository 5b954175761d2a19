#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Vector2Int.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Currencies/GameCurrency.h"

namespace Scripts::Runtime::Rewards
{
    // A currency range of a chest's rank entry: x is the least amount, y the most.
    struct CurrencyRange
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        Engine::Vector2Int Range;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CurrencyRange>()
{
    using T = Scripts::Runtime::Rewards::CurrencyRange;
    return Record<T>("CurrencyRange").Field("Currency", &T::Currency).Field("Range", &T::Range);
}
