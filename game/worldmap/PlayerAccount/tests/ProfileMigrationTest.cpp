/*
 * Checks how an old player record is turned into the current ones, from the single rules up to a
 * whole start. The first tests call the static helpers for names, ranks and stats with plain
 * values. The next ones run MigrateHeroes, which matches old heroes to known ones by name and
 * falls back on the default heroes. The last goes through PlayerDataService and the stored
 * preferences, where a marker key decides whether anything is converted.
 */
#include "game/PlayerAccount/ProfileMigration.h"
#include "game/PlayerAccount/PlayerDataService.h"

#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/PlayerArmy/PlayerArmyService.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Player;
namespace Players = External_Assets::HexCombat::Scripts::Core::Players;
using RankAndCount = ProfileMigration::RankAndCount;

namespace
{
    // Magic is 3 for each hero made here, which gives the mana of 16 expected of a newly added
    // hero: 3 x 2 + 10.
    std::shared_ptr<Players::Hero> HeroNamed(const std::string& name, int32_t id, int32_t startingRank = 1)
    {
        auto hero = std::make_shared<Players::Hero>();
        hero->SetName(name);
        hero->SetId(id);
        hero->StartingRank = startingRank;
        hero->Stats.Magic = 3;
        return hero;
    }

    using Scripts::Testing::FakeConfiguration;

    TEST(ProfileMigration, OldNamesMatchWithoutSpacesApostrophesOrAccentsWhateverTheCase)
    {
        // The bytes C2 B4 are the acute accent in UTF-8. The literal is split after them because
        // the B of BRIAN is a hex digit and would be read as part of the escape.
        for (const std::string old : {"Sir O'Brian", "Sir O Brian", "sir o`brian",
                                      "SIR O\xC2\xB4"
                                      "BRIAN",
                                      "SirOBrian"})
            EXPECT_TRUE(ProfileMigration::NameMatches("SirOBrian", old)) << old;
        // A hyphen is not among the characters left out, a missing letter is not forgiven, and an
        // empty old name matches no hero here.
        for (const std::string old : {"Sir O-Brian", "Sir Brian", ""})
            EXPECT_FALSE(ProfileMigration::NameMatches("SirOBrian", old)) << old;
    }

    // The count is what the rank below needed: level 15 is under the cap of 20, so rank 2 with the
    // 2 cards of rank 1, and level 25 gives rank 3 with 5. Rank 1 has none below it and gets 1.
    // Level 35 is above each cap and falls back on the starting rank. Level 5 with starting rank 2
    // still gives rank 1, so the helper itself does not raise a result to the starting rank.
    TEST(ProfileMigration, TheRankIsTheFirstWhoseCapIsAboveTheOldLevel)
    {
        Scripts::Runtime::Configuration::HeroConfigurations::RankMap ranks;
        for (auto [rank, cap, cards] : {std::tuple{1, 10, 2}, {2, 20, 5}, {3, 30, 10}})
        {
            ranks[rank].Rank = rank;
            ranks[rank].UpgradeDetails.MaxLevel = cap;
            ranks[rank].UpgradeDetails.CardsNeededForNextLevel = cards;
        }
        struct Case
        {
            int32_t Level, StartingRank;
            RankAndCount Expected;
        };
        for (const Case& c : {Case{5, 1, {1, 1}}, Case{15, 1, {2, 2}}, Case{25, 1, {3, 5}}, Case{35, 1, {1, 1}},
                              Case{5, 2, {1, 1}}, Case{35, 2, {2, 2}}})
            EXPECT_EQ(ProfileMigration::MigrateHeroCount(c.Level, c.StartingRank, ranks), c.Expected)
                << "level " << c.Level << ", starting rank " << c.StartingRank;
    }

    // With the old base known, the stat keeps its distance from it: 9 - 2 + 4 = 11, cut to 10 with
    // 1 point left over. 1 - 2 + 4 = 3 would fall below the new base and becomes 4. Without the
    // old base the value is taken as it is: 12 becomes 10 with 2 points, and 6 stays 6.
    TEST(ProfileMigration, StatsFollowTheirBaseAndTheExcessOverTheMaximumBecomesPoints)
    {
        Players::HeroStats oldBase, newBase, maximum;
        oldBase.Attack = 2;
        newBase.Attack = 4;
        maximum.Attack = 10;
        // The other stats get room as well, so that only Attack can add to the points, which are
        // one total for the record.
        maximum.Defense = maximum.Luck = maximum.Leadership = maximum.Magic = 10;
        struct Case
        {
            int32_t Current;
            bool OldBaseKnown;
            int32_t Stat, Points;
        };
        for (const Case& c : {Case{9, true, 10, 1}, Case{1, true, 4, 0}, Case{12, false, 10, 2}, Case{6, false, 6, 0}})
        {
            HeroCardDetails record;
            record.Stats.Attack = c.Current;
            // A null old base means that it is not known.
            ProfileMigration::ProcessMigratedStats(record, newBase, maximum, c.OldBaseKnown ? &oldBase : nullptr);
            EXPECT_EQ(record.Stats.Attack, c.Stat) << c.Current;
            EXPECT_EQ(record.StatsToDistribute, c.Points) << c.Current;
        }
    }

    // The matched hero comes first with its level, mana and units, then the default hero, which
    // the old record did not have. The old hero named Forgotten matches nobody and is dropped.
    TEST(ProfileMigration, MatchedHeroesKeepTheirStateAndTheDefaultHeroIsSelectedAndAdded)
    {
        auto brian = HeroNamed("SirOBrian", 7, 2);
        auto mage = HeroNamed("Mage", 8);
        const std::vector<Players::HeroCardReference> all{Players::HeroCardReference(brian),
                                                          Players::HeroCardReference(mage)};
        FakeConfiguration configuration;
        configuration.StartingHeroes = {mage};
        Scripts::Cards::HeroesSettingCollection settings;

        PlayerDetailsDataV1 old;
        old.HeroName = "Nobody";
        HeroDetails kept;
        kept.HeroName = "Sir O'Brian";
        kept.Level = 12;
        kept.StatsToDistribute = 3;
        kept.CurrentMana = 9;
        kept.Units = {CardPosition{101, 1}};
        HeroDetails gone;
        gone.HeroName = "Forgotten";
        old.Heroes = {kept, gone};

        const auto record = ProfileMigration::MigrateHeroes(old, all, configuration, settings);
        EXPECT_EQ(record->SelectedHero, 8) << "no match: the first default hero";
        ASSERT_EQ(record->Heroes.size(), 2u);
        EXPECT_EQ(record->Heroes[0].Id, 7);
        EXPECT_EQ(record->Heroes[0].Rank, 2) << "never below the starting rank";
        EXPECT_EQ(record->Heroes[0].Level, 12);
        EXPECT_EQ(record->Heroes[0].CurrentMana, 9);
        EXPECT_EQ(record->Heroes[0].Units.size(), 1u);
        EXPECT_EQ(record->Heroes[1].Id, 8);
        EXPECT_EQ(record->Heroes[1].Level, 1);
        EXPECT_EQ(record->Heroes[1].Count, 1);
        EXPECT_EQ(record->Heroes[1].CurrentMana, 16) << "Magic x 2 + 10";

        // The selected hero is found by the same loose name rule, so now the match wins over the
        // default hero.
        old.HeroName = "sir obrian";
        EXPECT_EQ(ProfileMigration::MigrateHeroes(old, all, configuration, settings)->SelectedHero, 7);
    }

    TEST(ProfileMigration, WithoutADefaultHeroNothingIsSelectedAndAnErrorIsLogged)
    {
        // Has to exist before the migration runs, since it counts only what is logged during its
        // life.
        Engine::Log::ScopedCapture log;
        FakeConfiguration configuration;
        Scripts::Cards::HeroesSettingCollection settings;
        PlayerDetailsDataV1 old;
        old.HeroName = "Nobody";
        const auto record = ProfileMigration::MigrateHeroes(old, {}, configuration, settings);
        EXPECT_EQ(record->SelectedHero, 0);
        EXPECT_TRUE(record->Heroes.empty());
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    }

    // Through the persistence manager: the army's part converted once, the old key gone, a
    // marker left; a later start converts nothing.
    TEST(ProfileMigration, AnOldProfileIsConvertedOnceAndLeavesAMarker)
    {
        using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
        const std::string old =
            R"({"Level":3,"HeroName":"Mage","Experience":40,"Username":"Old","Score":12,"Heroes":[],)"
            R"("PlayerArmy":[{"CardId":101,"Count":4},{"CardId":102,"Count":2}]})";
        // One start of the game: the army service is registered with the manager and the context
        // before the migration is initialised, so it is there to receive the army's part when
        // OnStart runs.
        const auto start = [](Scripts::Runtime::Firebase::Testing::TestPersistenceContext& context)
        {
            auto army = std::make_unique<PlayerArmyService>();
            army->RegisterToManager(context.Manager);
            context.Services().Register(Descriptor(army.get()));
            PlayerDataService migration;
            migration.Initialize(context);
            migration.OnStart();
            return army;
        };
        // Copied out of the first start and put back by hand for the second, so the second half
        // does not rely on what the first context leaves in the preferences.
        std::string marker;
        {
            Scripts::Runtime::Firebase::Testing::TestPersistenceContext first;
            Engine::Storage::Prefs::SetString("Player_Army_Details", old);
            start(first);
            EXPECT_EQ(Engine::Storage::Prefs::GetString("Player_Army"),
                      R"({"PlayerArmy":[{"CardId":101,"Count":4},{"CardId":102,"Count":2}]})");
            EXPECT_FALSE(Engine::Storage::Prefs::HasKey("Player_Army_Details"));
            marker = Engine::Storage::Prefs::GetString("Player_Army_DetailsV2");
            EXPECT_FALSE(marker.empty());
        }
        // The old record coming back beside the marker (a restored backup) is not converted again.
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext second;
        Engine::Storage::Prefs::SetString("Player_Army_DetailsV2", marker);
        Engine::Storage::Prefs::SetString("Player_Army_Details", old);
        // An empty army shows up a second conversion, which would put cards 101 and 102 back in.
        Engine::Storage::Prefs::SetString("Player_Army", R"({"PlayerArmy":[]})");
        start(second);
        EXPECT_EQ(Engine::Storage::Prefs::GetString("Player_Army"), R"({"PlayerArmy":[]})");
    }
} // namespace
