#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Adventure
{
    // An item of an adventure shop slot was bought.
    class AdventureShopItemPurchasedEventArgs
    {
    public:
        int32_t SlotNumber = 0;
        std::string RewardType;
        std::string RewardName;
        int32_t RewardAmount = 0;
        Korvel::Framework::Currencies::CurrencyChange Price;
    };
} // namespace Scripts::Runtime::Adventure
