#pragma once

#include "framework/Currencies/CurrencyChange.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Competitions
{
    // The saved result of the last competition: the player's rank (-1 when none is saved) and
    // what it earned.
    struct CompetitionFinishedScreenData
    {
        int32_t CompetitionRank = -1;
        std::vector<Korvel::Framework::Currencies::CurrencyChange> Rewards;
    };
} // namespace Scripts::Runtime::Competitions
