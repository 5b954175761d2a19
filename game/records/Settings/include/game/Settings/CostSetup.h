/*
 * Pairs a currency link with an amount for use in settings and converts the pair to the
 * framework's CurrencyChange.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    // A price written by the designers: an amount of one currency.
    struct CostSetup
    {
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        // Copied with its sign as stored: 50 becomes a Value of 50, not -50, so the conversion
        // does not turn a price into a deduction.
        int32_t Amount = 0;

        // Not explicit, so a CostSetup can be passed where a CurrencyChange is expected; each
        // conversion builds a new value.
        operator Korvel::Framework::Currencies::CurrencyChange() const
        {
            Korvel::Framework::Currencies::CurrencyChange change;
            change.Currency = Currency;
            change.Value = Amount;
            return change;
        }
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CostSetup>()
{
    using T = Scripts::Runtime::Settings::CostSetup;
    return Record<T>("CostSetup").Field("Currency", &T::Currency).Field("Amount", &T::Amount);
}
