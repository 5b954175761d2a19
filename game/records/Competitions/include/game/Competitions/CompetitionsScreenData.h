#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Competitions
{
    // One row of a competition's leaderboard.
    struct CompetitionPlayerScreenData
    {
        std::string Id;
        std::string Name;
        int32_t Score = 0;
        int32_t WinStreak = 0;
    };

    // What the competitions screen shows: the current competition, if any, and when the next one
    // runs.
    struct CompetitionsScreenData
    {
        struct CompetitionData
        {
            Engine::DateTime CompetitionStart;
            Engine::DateTime CompetitionEnd;
            // In the backend's order.
            std::vector<CompetitionPlayerScreenData> Leaderboard;
            std::string LocalPlayerID;
        };

        std::optional<CompetitionData> CurrentCompetition;
        Engine::DateTime NextCompetitionStart;
        Engine::DateTime NextCompetitionEnd;
    };
} // namespace Scripts::Runtime::Competitions
