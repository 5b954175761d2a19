#pragma once

#include "game/Competitions/CompetitionFinishedScreenData.h"
#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The player's rank in the finished competition and what it earned.
    class CompetitionFinishedPopup
        : public DataPopup<CompetitionFinishedPopup, Competitions::CompetitionFinishedScreenData>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
