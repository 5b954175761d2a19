#pragma once

#include "game/Events/ChannelTypes.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Events
{
    // Currency was bought in the shop, for currency, for an ad or for free.
    class CurrencyBoughtEventArgs
    {
    public:
        enum class PriceType : int32_t
        {
            Currency = 0,
            Ad = 1,
            Free = 2,
        };

        std::string ProductId;
        int32_t ProductCount = 0;
        // May be null.
        Korvel::Framework::Currencies::CurrencyChange* Reward = nullptr;
        PriceType ProductPriceType = PriceType::Currency;
        // May be null.
        Korvel::Framework::Currencies::CurrencyChange* ProductCurrencyPrice = nullptr;
    };
} // namespace Scripts::Runtime::Events
