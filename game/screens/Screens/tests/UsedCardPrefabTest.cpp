/*
 * Covers three small pieces of the card statistics display. UsedCardPrefab fills in a card's name
 * and picture and tints a list of objects, UnitStatGraphic maps a stat to an icon, and MostUsed
 * and FavouriteHero pick the leading entry from tracked counts. Only the first needs a scene,
 * which its fixture builds; the others work on plain data. The lookups share a rule tested here:
 * among equal candidates, the first listed wins.
 */
#include "game/Screens/UsedCardPrefab.h"
#include "game/Screens/MostUsedCards.h"
#include "game/Screens/UnitStatGraphic.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using Scripts::Runtime::Screens::UsedCardPrefab;

namespace
{
    class UsedCardPrefabTest : public ::testing::Test
    {
    protected:
        // Wires the entry by hand. ColorObjects holds one object with an Image and one with a
        // Text, so both kinds of graphic have to take the tint.
        UsedCardPrefabTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("Used");
            entry = object->AddComponent<UsedCardPrefab>();
            entry->CardGraphic = Engine::SceneObject::Create("Graphic", object)->AddComponent<Engine::UI::Image>();
            entry->CardName = Engine::SceneObject::Create("Name", object)->AddComponent<Engine::UI::Text>();
            frame = Engine::SceneObject::Create("Frame", object)->AddComponent<Engine::UI::Image>();
            // A colour unlike the tint and unlike plain white, so a restore to anything but the
            // object's own colour would be noticed.
            frame->SetColor(Engine::Color{0.2f, 0.3f, 0.4f, 1});
            entry->ColorObjects.emplace_back(frame->Owner());
            entry->ColorObjects.emplace_back(entry->CardName->Owner());
        }

        Engine::Testing::HeadlessRuntime runtime;
        UsedCardPrefab* entry = nullptr;
        Engine::UI::Image* frame = nullptr;
    };
} // namespace

TEST_F(UsedCardPrefabTest, ARarityColourTintsThePartsAndTransparentRestoresTheirOwn)
{
    // Read before the first SetCard, since the tint overwrites it.
    const Engine::Color textColour = entry->CardName->GetColor();
    auto icon = Engine::Render::Sprite::CreatePlaceholder("icon", 10, 10);
    const Engine::Color epic{0.6f, 0.1f, 0.9f, 1};
    entry->SetCard("Knight", icon, epic);
    EXPECT_EQ(entry->CardGraphic->GetSprite(), icon);
    EXPECT_EQ(entry->CardName->GetText(), "Knight");
    EXPECT_EQ(frame->GetColor(), epic);
    EXPECT_EQ(entry->CardName->GetColor(), epic);

    // Zero alpha means no rarity colour. The entry must go back to the colours its parts had
    // before the epic tint, so it has to remember them and not take the current ones.
    entry->SetCard("Hero", nullptr, Engine::Color{0, 0, 0, 0});
    EXPECT_EQ(frame->GetColor(), (Engine::Color{0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(entry->CardName->GetColor(), textColour);
}

TEST(UnitStatGraphicTest, TheFirstListedIconOfAStatElseTheDefault)
{
    using Scripts::Runtime::Units::UnitStatType;
    auto graphic = Engine::DataAsset::Create<Scripts::Runtime::Screens::UnitStatGraphic>();
    auto fallback = Engine::Render::Sprite::CreatePlaceholder("fallback", 10, 10);
    auto attack = Engine::Render::Sprite::CreatePlaceholder("attack", 10, 10);
    auto later = Engine::Render::Sprite::CreatePlaceholder("later", 10, 10);
    graphic->m_Default = fallback;
    Scripts::Runtime::Screens::UnitStatTypeGraphic first;
    first.Key = UnitStatType::Attack;
    first.Value = attack;
    // Copies the key and changes only the sprite, giving two entries for Attack; the lookup must
    // stop at the first.
    Scripts::Runtime::Screens::UnitStatTypeGraphic second = first;
    second.Value = later;
    graphic->m_IdRepository = {first, second};
    EXPECT_EQ(graphic->GetObject(UnitStatType::Attack), attack);
    // AttackRange has no entry, so the default is returned and not null.
    EXPECT_EQ(graphic->GetObject(UnitStatType::AttackRange), fallback);
}

TEST(MostUsedCardsTest, TheHighestCountWinsTheFirstAmongEqualsAndTheHeroOnlyWhenOwned)
{
    Scripts::Runtime::Analytics::TrackingStatistics stats;
    // With nothing tracked there is no winner, and the result is null.
    EXPECT_EQ(Scripts::Runtime::Screens::MostUsed(stats.SpellsUsed), nullptr);
    // Pairs of id and count. Ids 7 and 9 tie at 5, and 7 is listed first, so a later entry must be
    // strictly greater to replace the leader.
    stats.SpellsUsed = {{4, 2}, {7, 5}, {9, 5}, {3, 1}};
    EXPECT_EQ(Scripts::Runtime::Screens::MostUsed(stats.SpellsUsed)->Id, 7);
    stats.UnitsUsed = {{11, 3}, {12, 3}};
    EXPECT_EQ(Scripts::Runtime::Screens::MostUsed(stats.UnitsUsed)->CardId, 11);

    // The Mage leads with 6. When only the Knight is owned the result is null: the Knight's 2 uses
    // do not move up to take the place of an unowned leader.
    stats.HerosUsed = {{"Knight", 2}, {"Mage", 6}};
    EXPECT_EQ(Scripts::Runtime::Screens::FavouriteHero(stats, {"Knight"}), nullptr) << "the mage is not owned";
    const auto* favourite = Scripts::Runtime::Screens::FavouriteHero(stats, {"Knight", "Mage"});
    ASSERT_NE(favourite, nullptr);
    EXPECT_EQ(favourite->Hero, "Mage");
}
