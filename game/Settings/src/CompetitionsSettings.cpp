/*
 * Answers chest score queries by walking the entry list from the front on each call. Nothing is
 * cached, so a changed list takes effect at once.
 */
#include "game/Settings/CompetitionsSettings.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <limits>

namespace Scripts::Runtime::Settings
{
    int32_t CompetitionsSettings::GetChestScore(int32_t chestId, std::string_view chestTypeName) const
    {
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Chest.Id == chestId)
                return entry.Score;
        // The type name serves only this message; the match is by id alone. A listed score may
        // also be 0, so the return value does not tell a miss from a hit.
        Engine::Console::Warning("No entry for chest '" + std::string(chestTypeName) + "' (id:" + std::to_string(chestId) +
                                 ").");
        return 0;
    }

    int32_t CompetitionsSettings::GetChestScore(std::string_view chestName) const
    {
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Chest.Name == chestName)
                return entry.Score;
        Engine::Console::Warning("No entry for chest '" + std::string(chestName) + "'.");
        return 0;
    }

    std::pair<int32_t, int32_t> CompetitionsSettings::GetChestScoreRange() const
    {
        // The limits start reversed so that the first counted score replaces both: 0, 3, 10, 7
        // gives (3, 3), then (3, 10), which 7 leaves as it is.
        std::pair<int32_t, int32_t> range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Score >= 1)
                range = {std::min(range.first, entry.Score), std::max(range.second, entry.Score)};
        return range;
    }
} // namespace Scripts::Runtime::Settings
