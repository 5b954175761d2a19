#pragma once

#include "framework/Currencies/GameCurrency.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Scripts::Events
{
    // One change of a wallet balance (CURRENCY_TRANSACTION): the currency, the signed change, the
    // balance after it and why (either reason may be none).
    class CurrencyTransactionArgs
    {
    public:
        const Korvel::Framework::Currencies::GameCurrency* Currency = nullptr;
        int32_t Value = 0;
        int32_t BalanceAfter = 0;
        std::optional<std::string> Reason;
        std::optional<std::string> Subreason;
    };
} // namespace Scripts::Events
