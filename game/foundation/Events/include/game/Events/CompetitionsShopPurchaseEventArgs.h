#pragma once

#include "game/Events/ChannelTypes.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Events
{
    // A slot of the competition market was bought.
    class CompetitionsShopPurchaseEventArgs
    {
    public:
        Scripts::Runtime::Competitions::RewardType RewardType{};
        Korvel::Framework::Currencies::CurrencyChange* Price = nullptr;
        int32_t SlotIndex = 0;
        std::string RewardName;
        int32_t RewardAmount = 0;
    };
} // namespace Scripts::Runtime::Events
