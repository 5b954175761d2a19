/*
 * Feeds two old card records, one with an id the repository holds and one without, through
 * MigrateUnitCards and checks the single record that comes back. The level is worked out anew from
 * the copy count and the level details of the card's rarity.
 */
#include "game/UnitCards/UnitCardMigration.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Scripts::Runtime::Cards::Units;
using Korvel::Framework::MetaCards::CardStatsData;
using Korvel::Framework::MetaCards::CardsUgradeDetails;
using Korvel::Framework::MetaCards::GameCardRarity;

namespace
{
    TEST(UnitCardMigrationTest, LevelsComeFromCountsAndUnknownCardsAreLeftOut)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto rare = std::make_shared<GameCardRarity>();
        rare->Value = 2;
        auto card = std::make_shared<Scripts::Cards::UnitCard>();
        card->SetId(104);
        card->SetCardRarity(rare);
        UnitCardsRepositoryService repository;
        repository.m_CardRepository = {Scripts::Cards::UnitCardReference(card)};
        repository.Initialize();
        CardsUgradeDetails upgrades;
        upgrades.RarityUpgrades.resize(1);
        upgrades.RarityUpgrades[0].Rarity = rare;
        // With 37 copies the counts 2, 4 and 10 are all reached, so the card climbs three steps
        // from level 1 to 4; the old level 2 plays no part.
        upgrades.RarityUpgrades[0].LevelDetails = {{2, 0}, {4, 0}, {10, 0}};

        const auto migrated = MigrateUnitCards({{55, 3, 1}, {104, 37, 2}}, repository, upgrades);
        ASSERT_EQ(migrated.size(), 1u);
        EXPECT_EQ(migrated[0].id, 104);
        EXPECT_EQ(migrated[0].count, 37);
        EXPECT_EQ(migrated[0].CardVariant, 0);
        EXPECT_EQ(migrated[0].level, 4);
    }
} // namespace
