/*
 * Checks the chest score lookups and the score range on settings filled from JSON text, the way
 * reflected fields are read by name.
 */
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "game/Settings/CompetitionsSettings.h"

#include <climits>

#include <gtest/gtest.h>

using Scripts::Runtime::Settings::CompetitionsSettings;

namespace
{
    // Takes a JSON array as text and sets it as the score list; fields not named in the JSON keep
    // their defaults.
    CompetitionsSettings WithScores(const char* scores)
    {
        CompetitionsSettings settings;
        Engine::Reflect::FieldJson::Populate(std::string(R"({"ChestCompetitionsScores": )") + scores + "}", settings);
        return settings;
    }
} // namespace

TEST(CompetitionsSettingsTest, TheScoreRangeIgnoresScoresBelowOne)
{
    // The largest score stands in the middle and the 0 comes first, so neither list order nor the
    // ignored entry can yield (3, 10) by chance.
    const auto range = WithScores(R"([{"Chest": {"Id": 1}, "Score": 0}, {"Chest": {"Id": 2}, "Score": 3},
        {"Chest": {"Id": 3}, "Score": 10}, {"Chest": {"Id": 4}, "Score": 7}])")
                           .GetChestScoreRange();
    EXPECT_EQ(range, std::make_pair(3, 10));
    EXPECT_EQ(CompetitionsSettings{}.GetChestScoreRange(), std::make_pair(INT_MAX, INT_MIN));
}

TEST(CompetitionsSettingsTest, TheFirstEntryForAChestCounts)
{
    // Both entries share id 5 and their names differ only in case: the id search stops at the
    // first with 12, while the search for "gold" passes over "Gold" and reaches 30.
    const auto settings = WithScores(R"([{"Chest": {"Id": 5, "Name": "Gold"}, "Score": 12},
        {"Chest": {"Id": 5, "Name": "gold"}, "Score": 30}])");
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(settings.GetChestScore(5, "ArenaChest"), 12);
    EXPECT_EQ(settings.GetChestScore("gold"), 30) << "names are compared case-sensitively";
    // A lookup that finds its entry must not warn.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST(CompetitionsSettingsTest, AChestWithoutEntryScoresNothingWithAWarning)
{
    Engine::Log::ScopedCapture log;
    CompetitionsSettings empty;
    EXPECT_EQ(empty.GetChestScore(9, "ArenaChest"), 0);
    EXPECT_TRUE(log.Contains("No entry for chest 'ArenaChest' (id:9)."));
    EXPECT_EQ(empty.GetChestScore("Silver"), 0);
    EXPECT_TRUE(log.Contains("No entry for chest 'Silver'."));
    // These defaults hold for settings that no data has filled.
    EXPECT_EQ(empty.ScorePerArenaWin, 25);
    EXPECT_EQ(empty.MinArenaRank, 4);
}
