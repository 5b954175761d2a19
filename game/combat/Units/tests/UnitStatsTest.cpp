/*
 * Checks the value rules of UnitStats: its defaults, what a clone takes over and how an ability is
 * looked up by type. The tests share no state, and each builds the stats it needs.
 */
#include "game/Units/UnitStats.h"

#include "engine/testing/HeadlessRuntime.h"
#include "game/Units/UnitCardAbility.h"
#include "game/Units/UnitCardAbilityType.h"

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
    // Level and modifier get values other than 0, so the zeros read from the clone show that they
    // were left behind.
    stats.PowerModificator = 1.5f;
    stats.Health = 30;
    stats.Movement = 4;
    stats.Attack = 5;
    stats.Defense = 3;
    stats.Damage = {3, 5};
    stats.AttackRange = 2;
    // Both points differ from the default of 1, so a field the clone missed would show up as 1.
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

TEST(UnitStatsTest, TheAbilityOfATypeIsTheFirstEntryWhoseAbilityHasATypeOfThatName)
{
    using Scripts::Runtime::Units::UnitCardAbility;
    using Scripts::Runtime::Units::UnitCardAbilityType;
    Engine::Testing::HeadlessRuntime runtime;
    const auto typed = [](const std::string& name)
    {
        auto type = std::make_shared<UnitCardAbilityType>();
        type->_name = name;
        return type;
    };
    UnitCardAbility attack;
    attack.Type = typed("Attack");
    UnitCardAbility defense;
    defense.Type = typed("Defense");
    UnitCardAbility secondDefense;
    secondDefense.Type = typed("Defense");

    UnitStats stats;
    // Entries hold plain pointers to the abilities, so the three locals must outlive the list. The
    // leading entry has no ability at all, and the search has to step over it.
    stats.Abilities = {UnitAbilityStats{nullptr, 1.0f, 0.0f, 0.0f}, UnitAbilityStats{&attack, 2.0f, 0.0f, 0.0f},
                       UnitAbilityStats{&defense, 3.0f, 0.0f, 0.0f},
                       UnitAbilityStats{&secondDefense, 4.0f, 0.0f, 0.0f}};
    // This is a separate type object, so only its name can match an entry. Two entries have that
    // name, and the search must stop at the one with chance 3 before it reaches the one with 4.
    const auto sameName = typed("Defense");
    const UnitAbilityStats* found = stats.GetAbility(sameName.get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Chance, 3.0f) << "the first of two, found by a type of the same name";
    EXPECT_EQ(stats.GetAbility(typed("Aura").get()), nullptr) << "a type the level lacks";
    // Asking for no type must not match the entry without an ability.
    EXPECT_EQ(stats.GetAbility(nullptr), nullptr) << "every ability here has a type";
}
