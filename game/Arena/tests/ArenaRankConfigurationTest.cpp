/*
 * Checks the two arena configurations: lookup by rank, the choice of a band by army power, and the
 * errors for duplicate or undefined ranks. The first three tests build on a helper that makes
 * ranks with overlapping bands; the last fills its own list. The two classes differ on an unknown
 * rank: one falls back to its last definition, the other throws.
 */
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Arena/ArenaProggresConfiguration.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Scripts::Runtime::Arena::ArenaRankConfiguration;

namespace
{
    ArenaRankConfiguration Ranks(int count)
    {
        ArenaRankConfiguration configuration;
        for (int rank = 1; rank <= count; ++rank)
        {
            Scripts::Runtime::Opponents::RankProgressDefinition definition;
            definition.Rank = rank;
            // Neighbouring bands overlap by 50: rank 1 covers 100 to 250 and rank 2 covers 200 to
            // 350.
            definition.OponentRange = {static_cast<float>(rank * 100), static_cast<float>(rank * 100 + 150)};
            configuration.RanksDefinition.push_back(definition);
        }
        return configuration;
    }

    TEST(ArenaRankConfigurationTest, RanksWithoutADefinitionGiveTheLastArena)
    {
        const ArenaRankConfiguration configuration = Ranks(10);
        EXPECT_EQ(configuration.GetRange(0).Rank, 10);
        EXPECT_EQ(configuration.GetRange(11).Rank, 10);
        EXPECT_EQ(configuration.GetRange(4).Rank, 4);
    }

    TEST(ArenaRankConfigurationTest, ArmyPowerTakesTheFirstBand)
    {
        const ArenaRankConfiguration configuration = Ranks(3);
        ASSERT_NE(configuration.GetRankFromArmyPower(220), nullptr);
        // 220 lies in the bands of ranks 1 and 2, and the first listed wins. 260 is past 250, so
        // rank 2 takes it.
        EXPECT_EQ(configuration.GetRankFromArmyPower(220)->Rank, 1);
        EXPECT_EQ(configuration.GetRankFromArmyPower(260)->Rank, 2);
        EXPECT_EQ(configuration.GetRankFromArmyPower(50), nullptr);
    }

    TEST(ArenaRankConfigurationTest, ADuplicateRankFailsTheFirstLookup)
    {
        ArenaRankConfiguration configuration = Ranks(2);
        // The copy goes in before any lookup, because the duplicate check runs only while the map
        // is being built.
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
        configuration.RanksDefinition[0].Rank = 1;
        configuration.RanksDefinition[1].Rank = 2;
        configuration.RanksDefinition[1].WinRate = 25;
        EXPECT_EQ(configuration.GetRankDefinition(2).WinRate, 25);
        // Caught by hand because the message text is checked as well as the type; its spelling has
        // to match the thrown text exactly.
        try
        {
            configuration.GetRankDefinition(7);
            FAIL() << "no error";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Trying to obtain rank definition of non deifend rank 7");
        }

        const Scripts::Runtime::Arena::ArenaRankRange range{1, 0.5f, 1.0f};
        EXPECT_TRUE(range.IsInRange(0.5f));
        EXPECT_TRUE(range.IsInRange(1.0f));
        EXPECT_FALSE(range.IsInRange(1.01f));
    }
} // namespace
