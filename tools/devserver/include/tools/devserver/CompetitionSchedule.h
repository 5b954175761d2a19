#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace DevServer
{
    struct CompetitionReward
    {
        // A currency name of the game.
        std::string Resource;
        // By final position, the first place first.
        std::vector<int> Amounts;
    };

    struct ScheduledCompetition
    {
        std::string Id;
        std::string Name;
        // The game's type string ("arena_points_earned").
        std::string Type;
        std::time_t Start = 0;
        std::time_t End = 0;
        std::vector<CompetitionReward> Rewards;
    };

    // The schedule file of the data folder: a JSON array of {"id", "name", "type", "start", "end"
    // ("2026-03-02T00:00:00Z"), "rewards": [{"resource", "amounts"}]}, in the order they run.
    static constexpr const char* ScheduleFileName = "competitions.json";

    // The file's competitions; none without the file. std::runtime_error naming the file for one
    // that is no such list.
    std::vector<ScheduledCompetition> LoadSchedule(const std::filesystem::path& dataDir);

    // Without a file: a weekly "arena_points_earned" competition from Monday 00:00 UTC, the one
    // before the week of `now`, that week's and the next.
    std::vector<ScheduledCompetition> WeeklySchedule(std::time_t now);
} // namespace DevServer
