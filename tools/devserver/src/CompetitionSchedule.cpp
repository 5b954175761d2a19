/*
 * Supplies the list of competitions, either read from a JSON file in the data folder or made up as
 * three back-to-back weeks around a given time. The file is checked strictly: a missing one gives
 * an empty list, which Backend::Competitions takes as the sign to use the weekly list, but a
 * malformed one throws instead of being skipped. Both ways fill the same ScheduledCompetition
 * fields, with times in seconds since the epoch.
 */
#include "tools/devserver/CompetitionSchedule.h"

#include "tools/devserver/HttpDate.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace DevServer
{
    namespace
    {
        constexpr std::time_t Week = 7 * 24 * 60 * 60;

        std::vector<CompetitionReward> WeeklyRewards()
        {
            return {{"Gold", {500, 300, 150}}, {"Gems", {50, 25, 10}}};
        }
    } // namespace

    std::vector<ScheduledCompetition> LoadSchedule(const std::filesystem::path& dataDir)
    {
        const std::filesystem::path path = dataDir / ScheduleFileName;
        std::ifstream file(path);
        if (!file)
            return {};
        std::stringstream contents;
        contents << file.rdbuf();
        // With exceptions off, broken or empty text yields a discarded value, which is not an
        // array, so the check below reports it like any other wrong content. A valid "[]" passes
        // and gives an empty schedule.
        const nlohmann::json list = nlohmann::json::parse(contents.str(), nullptr, false);
        const auto fail = [&path](const std::string& why)
        { return std::runtime_error("devserver schedule " + path.string() + ": " + why); };
        if (!list.is_array())
            throw fail("not a JSON array");
        std::vector<ScheduledCompetition> schedule;
        for (const nlohmann::json& entry : list)
        {
            if (!entry.is_object())
                throw fail("an entry is not an object");
            ScheduledCompetition competition;
            // Reads a required text field of the current entry; the name is optional and falls
            // back to the id.
            const auto text = [&](const char* key)
            {
                if (!entry.contains(key) || !entry[key].is_string())
                    throw fail(std::string("an entry has no text \"") + key + "\"");
                return entry[key].get<std::string>();
            };
            competition.Id = text("id");
            competition.Name =
                entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>() : competition.Id;
            competition.Type = text("type");
            const std::optional<std::time_t> start = ParseIsoUtc(text("start"));
            const std::optional<std::time_t> end = ParseIsoUtc(text("end"));
            // Also refuses a competition of zero length, where start and end are equal.
            if (!start || !end || *end <= *start)
                throw fail("competition " + competition.Id + " has no start before its end");
            competition.Start = *start;
            competition.End = *end;
            if (entry.contains("rewards") && entry["rewards"].is_array())
                for (const nlohmann::json& reward : entry["rewards"])
                {
                    if (!reward.is_object() || !reward.contains("resource") || !reward["resource"].is_string() ||
                        !reward.contains("amounts") || !reward["amounts"].is_array())
                        throw fail("competition " + competition.Id + " has a reward without resource or amounts");
                    CompetitionReward parsed{reward["resource"].get<std::string>(), {}};
                    // An amount that is not an integer becomes 0 rather than being dropped, so the
                    // later amounts keep their positions in the list.
                    for (const nlohmann::json& amount : reward["amounts"])
                        parsed.Amounts.push_back(amount.is_number_integer() ? amount.get<int>() : 0);
                    competition.Rewards.push_back(std::move(parsed));
                }
            schedule.push_back(std::move(competition));
        }
        return schedule;
    }

    std::vector<ScheduledCompetition> WeeklySchedule(std::time_t now)
    {
        // 1970-01-05 was a Monday.
        constexpr std::time_t FirstMonday = 4 * 24 * 60 * 60;
        // Goes back to Monday 00:00 UTC of the week holding now. For now = 604800 (a Thursday) the
        // remainder is 259200, giving 345600, the first Monday. The added Week keeps the remainder
        // positive before that Monday: now = 0 gives -345600, then 259200, so the week starts at
        // -259200.
        const std::time_t thisWeek = now - ((now - FirstMonday) % Week + Week) % Week;
        std::vector<ScheduledCompetition> schedule;
        for (const std::time_t start : {thisWeek - Week, thisWeek, thisWeek + Week})
        {
            ScheduledCompetition competition;
            // The id comes from the start date alone, as in "weekly-2026-03-02", so each call in
            // the same week names the same competition and scores stored under that id still
            // match.
            competition.Id = "weekly-" + FormatIsoUtc(start).substr(0, 10);
            competition.Name = "Weekly Arena";
            competition.Type = "arena_points_earned";
            competition.Start = start;
            // The end equals the next week's start, so the weeks leave no gap.
            competition.End = start + Week;
            competition.Rewards = WeeklyRewards();
            schedule.push_back(std::move(competition));
        }
        return schedule;
    }
} // namespace DevServer
