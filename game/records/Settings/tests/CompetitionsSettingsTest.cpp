/*
 * Covers the competition settings: chest scores and their range, filling a market slot's reward
 * from a text identifier, reading the market fields from JSON, and comparing rarity unlocks. Score
 * tests fill the settings through JSON, with chest references answered by the scoped catalogue
 * where ids and names matter. Slot tests use Market, which builds reward objects in memory and
 * makes their ids and names distinct enough to show which pool answered.
 */
#include "game/Settings/CompetitionsSettings.h"
#include "ChestCatalogueFixture.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using Scripts::Runtime::Settings::CompetitionsSettings;

namespace
{
    // Takes the JSON array only and wraps it in the surrounding object, so every other field keeps
    // its default.
    CompetitionsSettings WithScores(const char* scores)
    {
        CompetitionsSettings settings;
        Engine::Reflect::FieldJson::Populate(std::string(R"({"ChestCompetitionsScores": )") + scores + "}", settings);
        return settings;
    }
} // namespace

TEST(CompetitionsSettingsTest, TheScoreRangeIgnoresScoresBelowOne)
{
    const auto range = WithScores(R"([{"Chest": "chests/One", "Score": 0}, {"Chest": "chests/Two", "Score": 3},
        {"Chest": "chests/Three", "Score": 10}, {"Chest": "chests/Four", "Score": 7}])")
                           .GetChestScoreRange();
    // Of the scores 0, 3, 10 and 7 the 0 is skipped; counting it would give a minimum of 0 instead
    // of 3.
    EXPECT_EQ(range, std::make_pair(3, 10));
    // Without scores the range comes back inverted, with the minimum above the maximum, so a
    // caller has to check for that before using it.
    EXPECT_EQ(CompetitionsSettings{}.GetChestScoreRange(), std::make_pair(INT_MAX, INT_MIN));
}

TEST(CompetitionsSettingsTest, TheFirstEntryForAChestCounts)
{
    // Both chests have id 5 and their names differ only in case, so a lookup by id matches two
    // entries and a lookup by name just one.
    const SettingsTests::ScopedChestCatalogue chests{{"chests/Gold", 5, "Gold"}, {"chests/gold", 5, "gold"}};
    const auto settings = WithScores(R"([{"Chest": "chests/Gold", "Score": 12},
        {"Chest": "chests/gold", "Score": 30}])");
    Engine::Log::ScopedCapture log;
    // Id 5 fits the entries scored 12 and 30; the first in the list wins.
    EXPECT_EQ(settings.GetChestScore(5, "ArenaChest"), 12);
    EXPECT_EQ(settings.GetChestScore("gold"), 30) << "names are compared case-sensitively";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u);
}

TEST(CompetitionsSettingsTest, AChestWithoutEntryScoresNothingWithAWarning)
{
    // Captures from before the first lookup, so both warnings land in it.
    Engine::Log::ScopedCapture log;
    CompetitionsSettings empty;
    EXPECT_EQ(empty.GetChestScore(9, "ArenaChest"), 0);
    // The lookup by id reports name and id, while the lookup by name has no id to report.
    EXPECT_TRUE(log.Contains("No entry for chest 'ArenaChest' (id:9)."));
    EXPECT_EQ(empty.GetChestScore("Silver"), 0);
    EXPECT_TRUE(log.Contains("No entry for chest 'Silver'."));
    // Pins the defaults that apply when the settings file leaves these fields out.
    EXPECT_EQ(empty.ScorePerArenaWin, 25);
    EXPECT_EQ(empty.MinArenaRank, 4);
}

namespace
{
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using Scripts::Runtime::Competitions::CompetitionMarketSlot;
    using Scripts::Runtime::Competitions::RewardType;

    // Each call makes a separate object, so two assets of one name can still be told apart by
    // pointer.
    template <typename T> std::shared_ptr<T> Named(const std::string& name)
    {
        auto asset = std::make_shared<T>();
        asset->SetName(name);
        return asset;
    }

    // A market whose pools hold the chest "Shared" twice, so the search order shows.
    struct Market
    {
        Market()
        {
            settings.WeeklyMarketChestHeroesPool = {Named<RewardChestType>("WeeklyHeroes")};
            // Unlike its neighbours this pool has a second chest, the shared object that the
            // search-order check looks for.
            settings.WeeklyMarketChestUnitsPool = {Named<RewardChestType>("WeeklyUnits"), shared};
            settings.MonthlyMarketChestHeroesPool = {Named<RewardChestType>("MonthlyHeroes")};
            settings.MonthlyMarketChestUnitsPool = {Named<RewardChestType>("MonthlyUnits")};
            settings.BackupAvatarChest = Named<RewardChestType>("BackupAvatar");
            settings.BackupHeroChest = Named<RewardChestType>("BackupHero");
            // Another object with the same name as the shared chest. Finding this one would mean
            // that the backups were searched too early.
            settings.BackupUnitChest = Named<RewardChestType>("Shared");

            // Gives heroes 3 and 8 and units 103 and 108, so an id found in the wrong pool would
            // be noticed.
            for (int id : {3, 8})
            {
                auto hero = std::make_shared<External_Assets::HexCombat::Scripts::Core::Players::Hero>();
                hero->SetId(id);
                settings.MonthlyMarketHeroPool.emplace_back(hero);
                auto unit = std::make_shared<::Scripts::Cards::UnitCard>();
                unit->SetId(id + 100);
                settings.MonthlyMarketUnitPool.emplace_back(unit);
            }
            for (auto* pool : {&settings.WeeklyMarketCurrencyPool, &settings.MonthlyMarketCurrencyPool})
            {
                auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
                // The weekly currency gets id 1 and the monthly one id 2, so the id tells which
                // pool answered.
                currency->SetId(pool == &settings.WeeklyMarketCurrencyPool ? 1 : 2);
                pool->emplace_back(currency);
            }
            settings.MonthlyMarketProfileAvatarPool = {Named<Scripts::Runtime::Settings::ProfileAvatarSettings>("Owl")};
        }

        // The default member initializers run before the constructor's body, which already needs
        // this chest for the weekly unit pool.
        std::shared_ptr<RewardChestType> shared = Named<RewardChestType>("Shared");
        CompetitionsSettings settings;
    };

    // All reward pointers start out as the slot's defaults; only the type is chosen.
    CompetitionMarketSlot Slot(RewardType type)
    {
        CompetitionMarketSlot slot;
        slot.RewardType = type;
        return slot;
    }
} // namespace

TEST(CompetitionsSettingsTest, AChestSlotSearchesTheFourPoolsBeforeTheBackups)
{
    Market market;
    auto slot = Slot(RewardType::Chest);
    // One slot is reused, so each fill has to replace the chest of the round before.
    // BackupUnitChest is not in the list because its name is found earlier, in the weekly unit
    // pool.
    for (const char* name :
         {"WeeklyHeroes", "WeeklyUnits", "MonthlyHeroes", "MonthlyUnits", "BackupAvatar", "BackupHero"})
    {
        market.settings.FillRewardBasedOnType(slot, name);
        ASSERT_NE(slot.RewardChest, nullptr) << name;
        EXPECT_EQ(slot.RewardChest->Name(), name);
    }
    market.settings.FillRewardBasedOnType(slot, "Shared");
    // Compares pointers, since both candidates are called "Shared" and a name check would pass for
    // either.
    EXPECT_EQ(slot.RewardChest, market.shared) << "the weekly unit pool comes before the backup of that name";
    market.settings.FillRewardBasedOnType(slot, "shared");
    EXPECT_EQ(slot.RewardChest, nullptr) << "names are compared exactly; no match clears the reward";
}

TEST(CompetitionsSettingsTest, CardAndCurrencySlotsResolveNumericIdsAndKeepTheirRewardOtherwise)
{
    Market market;
    const auto& settings = market.settings;

    auto hero = Slot(RewardType::Hero);
    settings.FillRewardBasedOnType(hero, "8");
    ASSERT_NE(hero.RewardHero, nullptr);
    EXPECT_EQ(hero.RewardHero->Id(), 8);
    // Kept to show that failed parsing leaves the slot alone, whereas an unmatched number further
    // down clears it.
    const auto previous = hero.RewardHero;
    // No number at all, empty text, a number with trailing text, and a number beyond the 32-bit
    // range (the largest is 2147483647).
    for (const char* notANumber : {"Ayla", "", "8x", "99999999999"})
    {
        settings.FillRewardBasedOnType(hero, notANumber);
        EXPECT_EQ(hero.RewardHero, previous) << "'" << notANumber << "' leaves the reward";
    }
    // "5" parses, but the pool only has heroes 3 and 8, so the reward is cleared rather than kept.
    settings.FillRewardBasedOnType(hero, "5");
    EXPECT_EQ(hero.RewardHero, nullptr) << "a number no hero has";
    EXPECT_EQ(hero.RewardUnit, nullptr);

    auto unit = Slot(RewardType::Unit);
    // Spaces around the number are accepted. 103 is the first unit, made from 3 + 100.
    settings.FillRewardBasedOnType(unit, " 103 ");
    ASSERT_NE(unit.RewardUnit, nullptr);
    EXPECT_EQ(unit.RewardUnit->Id(), 103);
    EXPECT_EQ(unit.RewardHero, nullptr);

    auto currency = Slot(RewardType::Currency);
    settings.FillRewardBasedOnType(currency, "2");
    ASSERT_NE(currency.RewardCurrency, nullptr) << "the monthly pool is searched after the weekly one";
    EXPECT_EQ(currency.RewardCurrency->Id(), 2);
    // Not a number, so the currency with id 2 from the fill above stays.
    settings.FillRewardBasedOnType(currency, "gems");
    EXPECT_EQ(currency.RewardCurrency->Id(), 2);

    // Avatars are found by name, as chests are, and a name without a match clears the reward.
    auto avatar = Slot(RewardType::Avatar);
    settings.FillRewardBasedOnType(avatar, "Owl");
    ASSERT_NE(avatar.RewardAvatar, nullptr);
    settings.FillRewardBasedOnType(avatar, "Fox");
    EXPECT_EQ(avatar.RewardAvatar, nullptr);

    // A type value that none of the cases above use. "3" is a valid hero id, so a slot filled by
    // mistake would show.
    auto other = Slot(static_cast<RewardType>(9));
    settings.FillRewardBasedOnType(other, "3");
    EXPECT_EQ(other.RewardHero, nullptr);
    EXPECT_EQ(other.RewardChest, nullptr);
}

TEST(CompetitionsSettingsTest, TheMarketFieldsAreReadFromTheDesignerFile)
{
    CompetitionsSettings settings;
    // The references are plain keys here and are compared as keys, so the test needs none of the
    // assets behind them.
    Engine::Reflect::FieldJson::Populate(R"({
        "ArenaBanners": [{"FromArena": 3, "Banner": "sprites/banners/b3"}],
        "UnitRarityUnlocks": [{"Rarity": "rarities/Rare", "ArenaRank": 5}],
        "WeeklyMarketSlots": [{"Type": 2, "AmountPerReset": 4, "Price": {"Currency": "currencies/Tokens", "Value": 30}}],
        "CurrencyValues": [{"Currency": "currencies/Gold", "ValueByArenaRank": [10, 20]}],
        "BackupHeroChest": "chests/Backup",
        "MonthlyMarketHeroPool": ["hero-guid"]})",
                                         settings);
    EXPECT_EQ(settings.ArenaBanners.at(0).Banner.Key(), "sprites/banners/b3");
    EXPECT_EQ(settings.UnitRarityUnlocks.at(0).ArenaRank, 5);
    // Type is stored as a number in the file; 2 has to keep meaning ChestHeroes, or existing files
    // would change their meaning.
    EXPECT_EQ(settings.WeeklyMarketSlots.at(0).Type, Scripts::Runtime::Settings::MarketSlotType::ChestHeroes);
    EXPECT_EQ(settings.WeeklyMarketSlots.at(0).Price.Value, 30);
    EXPECT_EQ(settings.CurrencyValues.at(0).ValueByArenaRank, (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(settings.BackupHeroChest.Key(), "chests/Backup");
    EXPECT_EQ(settings.MonthlyMarketHeroPool.at(0).Key(), "hero-guid");
}

TEST(CompetitionsSettingsTest, RarityUnlocksAreEqualByRarityValueAndRank)
{
    using Scripts::Runtime::Settings::RarityUnlock;
    // Makes a new asset per call, so equality cannot pass by comparing pointers.
    const auto rarity = [](int value)
    {
        auto made = std::make_shared<Korvel::Framework::MetaCards::GameCardRarity>();
        made->Value = value;
        return made;
    };
    const RarityUnlock rare{rarity(2), 5};
    const RarityUnlock sameRare{rarity(2), 5};
    EXPECT_TRUE(rare == sameRare) << "two rarity assets of one value";
    // Equal values have to give equal hashes, or hashed containers would treat them as different
    // keys.
    EXPECT_EQ(rare.GetHashCode(), sameRare.GetHashCode());
    EXPECT_FALSE(rare == (RarityUnlock{rarity(2), 6}));
    EXPECT_FALSE(rare == (RarityUnlock{rarity(3), 5}));
    // A missing rarity differs from a set one, yet two missing ones are equal when the rank
    // matches.
    EXPECT_FALSE(rare == (RarityUnlock{{}, 5}));
    EXPECT_TRUE((RarityUnlock{{}, 5}) == (RarityUnlock{{}, 5}));
    // The static form accepts null on either side: two nulls are equal, one null is not.
    EXPECT_TRUE(RarityUnlock::Equals(nullptr, nullptr));
    EXPECT_FALSE(RarityUnlock::Equals(&rare, nullptr));
}
