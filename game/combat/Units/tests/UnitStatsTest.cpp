#include "game/Units/UnitStats.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Units::UnitAbilityStats;
using Scripts::Runtime::Units::UnitStats;

TEST(UnitStatsTest, AUnitCardLevelActsOncePerTurnUnlessItSaysOtherwise)
{
    const UnitStats stats;
    EXPECT_EQ(stats.ActionPoints, 1);
    EXPECT_EQ(stats.DefensePoints, 1);
    EXPECT_EQ(stats.Level(), 0);
}

TEST(UnitStatsTest, ACloneHasTheBattleValuesButNeitherLevelNorPowerModifier)
{
    UnitStats stats;
    stats.SetLevel(7);
    stats.PowerModificator = 1.5f;
    stats.Health = 30;
    stats.Movement = 4;
    stats.Attack = 5;
    stats.Defense = 3;
    stats.Damage = {3, 5};
    stats.AttackRange = 2;
    stats.ActionPoints = 2;
    stats.DefensePoints = 3;
    stats.Abilities.push_back(UnitAbilityStats{nullptr, 25.0f, 1.0f, 2.0f});

    UnitStats clone = stats.Clone();
    EXPECT_EQ(clone.Level(), 0);
    EXPECT_EQ(clone.PowerModificator, 0.0f);
    EXPECT_EQ(clone.Health, 30);
    EXPECT_EQ(clone.Movement, 4);
    EXPECT_EQ(clone.Attack, 5);
    EXPECT_EQ(clone.Defense, 3);
    EXPECT_EQ(clone.Damage, Engine::Vector2(3, 5));
    EXPECT_EQ(clone.AttackRange, 2);
    EXPECT_EQ(clone.ActionPoints, 2);
    EXPECT_EQ(clone.DefensePoints, 3);
    ASSERT_EQ(clone.Abilities.size(), 1u);
    EXPECT_EQ(clone.Abilities[0].Chance, 25.0f);

    clone.Abilities.push_back(UnitAbilityStats{});
    EXPECT_EQ(stats.Abilities.size(), 1u) << "the clone has a list of its own";
}
