#pragma once

#include "game/Events/ChannelTypes.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Events
{
    // The league-ended popup was shown with the player's final rank and rewards.
    class LeaderboardPopupEventArgs
    {
    public:
        int32_t LeaderboardPlayerFinalRank = 0;
        std::vector<Korvel::Framework::Currencies::CurrencyChange*> Rewards;
    };
} // namespace Scripts::Runtime::Events
