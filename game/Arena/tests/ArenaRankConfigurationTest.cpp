#include "game/Arena/ArenaRankConfiguration.h"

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
        EXPECT_EQ(configuration.GetRankFromArmyPower(220)->Rank, 1);
        EXPECT_EQ(configuration.GetRankFromArmyPower(260)->Rank, 2);
        EXPECT_EQ(configuration.GetRankFromArmyPower(50), nullptr);
    }

    TEST(ArenaRankConfigurationTest, ADuplicateRankFailsTheFirstLookup)
    {
        ArenaRankConfiguration configuration = Ranks(2);
        configuration.RanksDefinition.push_back(configuration.RanksDefinition[0]);
        EXPECT_THROW(configuration.GetRange(1), std::invalid_argument);
    }
} // namespace
