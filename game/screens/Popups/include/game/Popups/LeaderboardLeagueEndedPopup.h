#pragma once

#include "game/Popups/DataPopup.h"
#include "game/Popups/LeaderboardLeagueEndedScreenData.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The result of a finished league and its reward.
    class LeaderboardLeagueEndedPopup : public DataPopup<LeaderboardLeagueEndedPopup, LeaderboardLeagueEndedScreenData>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
