/*
 * Checks how rank rows are found: by nearest rank, by exact rank and by army power, and again
 * after the list has been edited. The helpers build rows whose trophy floor and power band follow
 * from the rank, so a test can tell from the values which row it was given. The list-change tests
 * look something up first, so that a lookup built from the old list exists before the edit.
 */
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/ArenaProggresConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using Scripts::Runtime::Arena::ArenaRankConfiguration;

namespace
{
    // Keeps the order given, so tables with gaps, out of order or starting above 1 can be made.
    // Rank 2 gets a trophy floor of 100 and a power band of 200 to 350. Each band is 150 wide but
    // starts 100 after the one before, so neighbours overlap by 50.
    ArenaRankConfiguration RanksOf(const std::vector<int>& ranks)
    {
        ArenaRankConfiguration configuration;
        for (const int rank : ranks)
        {
            Scripts::Runtime::Opponents::RankProgressDefinition definition;
            definition.Rank = rank;
            definition.TrophiesFrom = (rank - 1) * 100;
            definition.OponentRange = {static_cast<float>(rank * 100), static_cast<float>(rank * 100 + 150)};
            configuration.RanksDefinition.push_back(definition);
        }
        return configuration;
    }

    ArenaRankConfiguration Ranks(int count)
    {
        std::vector<int> ranks;
        for (int rank = 1; rank <= count; ++rank)
            ranks.push_back(rank);
        return RanksOf(ranks);
    }

    TEST(ArenaRankConfigurationTest, ARankWithoutARowTakesTheNearestRowAtOrBelowIt)
    {
        struct Case
        {
            const char* What;
            std::vector<int> Ranks;
            int Asked;
            int Expected;
        };
        // The cases cover both ends, a gap and an unsorted list. For {5, 1, 2} and rank 3, the
        // answer is 2 because the lookup orders by rank, not by position in the list.
        const std::vector<Case> cases = {
            {"a new profile's rank 0 reads the first arena", {1, 2}, 0, 1},
            {"below the first row", {1, 2}, -3, 1},
            {"the first row", {1, 2}, 1, 1},
            {"the last row", {1, 2}, 2, 2},
            {"beyond the last row", {1, 2}, 3, 2},
            {"a gap reads the row below it", {1, 2, 5}, 4, 2},
            {"the row after the gap", {1, 2, 5}, 5, 5},
            {"listed out of order", {5, 1, 2}, 3, 2},
            {"a table starting above 1", {3, 4}, 1, 3},
        };
        for (const Case& c : cases)
        {
            const ArenaRankConfiguration configuration = RanksOf(c.Ranks);
            const auto& row = configuration.GetRange(c.Asked);
            EXPECT_EQ(row.Rank, c.Expected) << c.What;
            // The floor is checked as well as the rank, to show that the index led to the right
            // row: an expected rank of 2 must come with a floor of 100.
            EXPECT_EQ(row.TrophiesFrom, (c.Expected - 1) * 100) << c.What << ": the floor is the row's own";
        }
        const ArenaRankConfiguration ten = Ranks(10);
        EXPECT_EQ(ten.GetRange(11).Rank, 10);
        EXPECT_EQ(ten.GetRange(4).Rank, 4);
        // With no rows there is nothing to fall back on, so GetRange ends in LastArena, which
        // throws.
        EXPECT_THROW(ArenaRankConfiguration().GetRange(1), std::logic_error) << "no rows at all";
    }

    TEST(ArenaRankConfigurationTest, ArmyPowerTakesTheFirstBand)
    {
        // The bands are 100 to 250, 200 to 350 and 300 to 450. A power of 220 fits the first two
        // and takes rank 1, 260 fits only rank 2, and 50 lies below them all.
        const ArenaRankConfiguration configuration = Ranks(3);
        ASSERT_NE(configuration.GetRankFromArmyPower(220), nullptr);
        EXPECT_EQ(configuration.GetRankFromArmyPower(220)->Rank, 1);
        EXPECT_EQ(configuration.GetRankFromArmyPower(260)->Rank, 2);
        EXPECT_EQ(configuration.GetRankFromArmyPower(50), nullptr);
    }

    // The list is public: a designer tool or a test may change it after the first lookup, and the
    // next answer must come from the list as it is now.
    TEST(ArenaRankConfigurationTest, ALookupAfterTheListChangedAnswersFromTheNewList)
    {
        struct Case
        {
            const char* What;
            void (*Change)(std::vector<Scripts::Runtime::Opponents::RankProgressDefinition>&);
            int Asked;
            int Expected;
        };
        // Each case changes the list in a different way. Growing to 40 rows moves the storage,
        // replacing {1, 2} with {7, 8} keeps the row count, and editing a rank in place keeps both
        // the count and the storage, so only a comparison of the ranks themselves notices them
        // all.
        const std::vector<Case> cases = {
            {"grown past its capacity",
             [](auto& list)
             {
                 for (int rank = 3; rank <= 40; ++rank)
                     list.push_back(RanksOf({rank}).RanksDefinition[0]);
             },
             30, 30},
            {"replaced whole",
             [](auto& list) {
                 list = RanksOf({7, 8}).RanksDefinition;
             },
             1, 7},
            {"a rank edited in place", [](auto& list) { list[0].Rank = 5; }, 1, 2},
        };
        for (const Case& c : cases)
        {
            ArenaRankConfiguration configuration = Ranks(2);
            // This lookup fills the map from the original two rows; without it the later answer
            // would come from a first build and prove nothing about rebuilding.
            ASSERT_EQ(configuration.GetRange(2).Rank, 2) << c.What;
            c.Change(configuration.RanksDefinition);
            const auto& row = configuration.GetRange(c.Asked);
            EXPECT_EQ(row.Rank, c.Expected) << c.What;
            EXPECT_EQ(row.TrophiesFrom, (c.Expected - 1) * 100) << c.What;
        }

        // The same rebuild is checked for the exact lookup. Rank 6 is third in the new list and
        // has a floor of 500, while rank 1 must now throw instead of being answered from the old
        // map.
        Scripts::Runtime::Arena::ArenaProggresConfiguration progress;
        progress.RanksDefinition = Ranks(2).RanksDefinition;
        ASSERT_EQ(progress.GetRankDefinition(1).Rank, 1);
        progress.RanksDefinition = RanksOf({4, 5, 6, 7, 8}).RanksDefinition;
        EXPECT_EQ(progress.GetRankDefinition(6).TrophiesFrom, 500);
        EXPECT_THROW(progress.GetRankDefinition(1), std::invalid_argument) << "rank 1 left the list";
    }

    TEST(ArenaRankConfigurationTest, ADuplicateRankFailsTheFirstLookup)
    {
        ArenaRankConfiguration configuration = Ranks(2);
        // The list becomes 1, 2, 1. Adding the row raises nothing by itself; the error comes when
        // the first lookup builds the map.
        configuration.RanksDefinition.push_back(configuration.RanksDefinition[0]);
        EXPECT_THROW(configuration.GetRange(1), std::invalid_argument);
    }
} // namespace

namespace
{
    TEST(ArenaProggresConfigurationTest, AnUndefinedRankIsAnErrorAndBandsHoldTheirEdges)
    {
        Scripts::Runtime::Arena::ArenaProggresConfiguration configuration;
        configuration.RanksDefinition.resize(2);
        // The rows need different ranks before the first lookup, since two equal ranks would throw
        // there.
        configuration.RanksDefinition[0].Rank = 1;
        configuration.RanksDefinition[1].Rank = 2;
        configuration.RanksDefinition[1].WinRate = 25;
        EXPECT_EQ(configuration.GetRankDefinition(2).WinRate, 25);
        // Caught by hand because the exact text is checked, including the rank that was asked for,
        // and EXPECT_THROW checks only the type.
        try
        {
            configuration.GetRankDefinition(7);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Trying to obtain rank definition of non deifend rank 7");
        }

        // Both edges belong to the range: 0.5 and 1.0 are inside and 1.01 is not.
        const Scripts::Runtime::Arena::ArenaRankRange range{1, 0.5f, 1.0f};
        EXPECT_TRUE(range.IsInRange(0.5f));
        EXPECT_TRUE(range.IsInRange(1.0f));
        EXPECT_FALSE(range.IsInRange(1.01f));
    }
} // namespace
