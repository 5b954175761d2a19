/*
 * Checks CardsPlayerHero built straight from a hero definition, with no heroes service opened. A
 * HeroesWorld supplies the definition, rarity and units; CardsPlayerHero::Create makes the hero,
 * which is then read both as a card and as a combat hero. The last test copies an owned hero with
 * GamePlayHero::Create and separates what the two go on sharing from what the copy gets for
 * itself.
 */
#include "HeroCardsFixture.h"

#include "game/HeroCards/GamePlayHero.h"

#include <gtest/gtest.h>

using namespace HeroCardsTests;
using Players::HeroPropertyType;
using Scripts::Cards::GamePlayHero;

namespace
{
    // The starting rank is 2 so that a rank taken from the definition cannot be mistaken for a
    // plain default of 1. Another call on the same world lists another hero with id 5.
    std::shared_ptr<Players::Hero> Definition(HeroesWorld& world)
    {
        auto hero = world.AddHeroDefinition(5, "Ayla", world.common, Players::HeroStats{3, 3, 1, 1, 2});
        hero->StartingRank = 2;
        return hero;
    }
} // namespace

TEST(CardsPlayerHeroTest, CreateTakesTheStartingRankAndLevelOneForMinusOne)
{
    HeroesWorld world;
    const auto definition = Definition(world);

    const auto fresh = CardsPlayerHero::Create(definition, -1, -1);
    EXPECT_EQ(fresh->Level(), 1);
    EXPECT_EQ(fresh->Rank(), 2);
    ASSERT_NE(fresh->ZelvanUpgradeDetails(), nullptr);
    // Create alone consults no rank table, so the cards needed are still 0 although the world's
    // Common rows ask for 2 at rank 1.
    EXPECT_EQ(fresh->UpgradeDetails()->CardsNeededForNextLevel(), 0);

    const auto given = CardsPlayerHero::Create(definition, 3, 7);
    EXPECT_EQ(given->Level(), 7);
    EXPECT_EQ(given->Rank(), 3);
}

TEST(CardsPlayerHeroTest, IsBothAPlayerHeroAndACard)
{
    HeroesWorld world;
    const auto hero = CardsPlayerHero::Create(Definition(world), -1, 4);
    hero->SetCount(6);

    const Korvel::Framework::MetaCards::IConcreteCard& card = *hero;
    const Core::IPlayerHero& playerHero = *hero;
    EXPECT_EQ(card.Id(), 5);
    EXPECT_EQ(playerHero.Id(), "5");
    EXPECT_EQ(card.DisplayName(), "Ayla");
    EXPECT_EQ(card.Rarity(), world.common.get());
    EXPECT_EQ(card.CurrentState()->Id(), 5);
    EXPECT_EQ(card.CurrentState()->Count(), 6);

    card.CurrentState()->SetLevel(9);
    EXPECT_EQ(hero->Level(), 9) << "the card's level is the hero's level";

    // The level is 9 from the line above the last check, so a cap of 9 is reached and a cap of 10
    // is not.
    hero->UpgradeDetails()->SetMaxLevel(9);
    EXPECT_TRUE(hero->IsMaxLevel());
    hero->UpgradeDetails()->SetMaxLevel(10);
    EXPECT_FALSE(hero->IsMaxLevel());
}

TEST(CardsPlayerHeroTest, ThePropertiesFollowTheStats)
{
    struct Case
    {
        Players::HeroStats Stats;
        float Morale, AttackBonus, DefenseBonus, MaxMana, CriticalChance, CriticalDamage;
    };
    // The rows fit 5 attack bonus per point of the first stat, 5 defense bonus per point of the
    // second, 0.01 critical chance per point of the third, 0.01 morale per point of the fourth,
    // and 10 mana plus 2 per point of the fifth. In the second row the fifth stat is 5, so mana is
    // 10 + 2 * 5 = 20.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 1.5f},
        {{2, 3, 1, 4, 5}, 0.04f, 10.0f, 15.0f, 20.0f, 0.01f, 2.0f},
        {{1, 1, 7, 10, 1}, 0.10f, 5.0f, 5.0f, 12.0f, 0.07f, 2.0f},
    };
    HeroesWorld world;
    for (const Case& c : cases)
    {
        // A new definition for every row keeps one row's stats out of the next.
        auto definition = Definition(world);
        definition->Stats = c.Stats;
        const auto hero = CardsPlayerHero::Create(definition, -1, -1);
        auto& properties = hero->Properties();
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::Morale].Value(), c.Morale);
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::AttackBonus].Value(), c.AttackBonus);
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::DefenseBonus].Value(), c.DefenseBonus);
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::MaxMana].Value(), c.MaxMana);
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::CriticalChange].Value(), c.CriticalChance);
        EXPECT_FLOAT_EQ(properties[HeroPropertyType::CriticalDamageModifier].Value(), c.CriticalDamage);
        hero->RefreshMana();
        EXPECT_EQ(hero->CurrentMana(), static_cast<int>(c.MaxMana));
    }
}

TEST(CardsPlayerHeroTest, ABattleCopySharesTheSlotMapButNotTheArmyOrTheDefinition)
{
    HeroesWorld world;
    const auto owned = CardsPlayerHero::Create(Definition(world), -1, 4);
    owned->SetExperience(350);
    owned->Units->Army().push_back(world.AddUnit(1, 10));
    owned->StackPositions()[1] = 0;
    owned->Abilities.push_back(Players::HeroAbility{HeroesWorld::Ability(11, 1, world.tier), 2, true});

    const auto copy = GamePlayHero::Create(*owned);
    // Written after the copy was made, so the owned hero can show the entry only if both use one
    // map.
    copy->StackPositions()[2] = 1;
    EXPECT_EQ(owned->StackPositions().at(2), 1) << "a slot given on the battle copy is the owned hero's";
    EXPECT_EQ(copy->UpgradeDetails(), owned->UpgradeDetails());

    EXPECT_EQ(copy->Level(), 4);
    EXPECT_EQ(copy->Experience(), 350);
    ASSERT_EQ(copy->Abilities.size(), 1u);
    EXPECT_EQ(copy->Abilities[0].AbilityLevel, 2);
    EXPECT_NE(copy->Hero(), owned->Hero());
    // The owned hero must keep the attack of 3 that Definition gave it.
    copy->Hero()->Stats.Attack = 9;
    EXPECT_EQ(owned->Hero()->Stats.Attack, 3);
    // The qualified name picks the Units of the CardsPlayerHero base, whatever the derived class
    // declares under that name.
    ASSERT_EQ(copy->CardsPlayerHero::Units->Count(), 1);
    EXPECT_NE(copy->CardsPlayerHero::Units->Army()[0], owned->Units->Army()[0])
        << "the battle fights with clones of the stacks";
    EXPECT_TRUE(copy->Spells()->Empty());
    EXPECT_TRUE(copy->AbilityEffects().empty());
}
