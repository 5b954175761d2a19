#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Currencies/GameCurrency.h"

#include <cstdint>

namespace Korvel::Framework::Currencies
{
    // An amount of one currency: a price line, a reward line, a wallet change. Positive for
    // gains; the sign is the creator's.
    class CurrencyChange
    {
    public:
        Engine::AssetLink<GameCurrency> Currency;
        int32_t Value = 0;
    };
} // namespace Korvel::Framework::Currencies

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Currencies::CurrencyChange>()
{
    using T = Korvel::Framework::Currencies::CurrencyChange;
    return Record<T>("CurrencyChange").Field("Currency", &T::Currency).Field("Value", &T::Value);
}
