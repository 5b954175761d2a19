#pragma once

#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Shop
{
    // One card offer of a shop: copies of a card for a price, bought once.
    class ShopCardOffer
    {
    public:
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> Card;
        int32_t Count = 0;
        Korvel::Framework::Currencies::CurrencyChange Cost;
        bool Purchased = false;
    };
} // namespace Scripts::Runtime::Shop
