#include "game/AnalyticsEvents/SessionStatisticsTracker.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/Players/Hero.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Map/Data/MapData.h"
#include "game/ProfileTesting/InMemoryHeroes.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Analytics::BattleSessionStatistics;
using Scripts::Runtime::Analytics::SessionStatistics;
using Scripts::Runtime::AnalyticsEvents::SessionStatisticsTracker;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
namespace Core = External_Assets::HexCombat::Scripts::Core;

namespace
{
    // One start of the game over what the last start saved.
    // The maps' saved records by map id.
    using MapRecords = std::map<int32_t, Scripts::Runtime::Map::Data::MapData>;

    struct SessionStart
    {
        explicit SessionStart(const std::optional<SessionStatistics>& saved = std::nullopt, MapRecords records = {})
        {
            if (saved)
                Engine::Storage::Prefs::SetString(SessionStatisticsTracker::PersistenceKey,
                                                  Engine::Reflect::FieldJson::ToJson(*saved));
            Begin(std::move(records));
        }
        explicit SessionStart(const std::string& savedText, MapRecords records = {})
        {
            Engine::Storage::Prefs::SetString(SessionStatisticsTracker::PersistenceKey, savedText);
            Begin(std::move(records));
        }
        ~SessionStart()
        {
            context.Services().Deinitialize();
            Messages::ClearAll();
        }

        std::string Saved()
        {
            tracker.Save();
            return Engine::Storage::Prefs::GetString(SessionStatisticsTracker::PersistenceKey);
        }
        std::vector<Scripts::Testing::TrackedAnalyticsEvent> Reports() const
        {
            return analytics.Backend.Named("last_session_statistics");
        }
        static AnalyticsValue Value(const Scripts::Testing::TrackedAnalyticsEvent& report, const std::string& name)
        {
            const AnalyticsValue* value = report.Find(name);
            return value != nullptr ? *value : AnalyticsValue(std::string("<absent>"));
        }
        void ArenaBattle(bool won, double seconds = 0)
        {
            auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerOneResult->Win = won;
            stats->Duration = Engine::TimeSpan::FromSeconds(seconds);
            Core::BattleResult result(stats);
            result.Source = std::make_shared<Core::ArenaSourceData>(1);
            Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, &result);
        }

        TestPersistenceContext context;
        Scripts::Testing::FakeAnalytics analytics;
        Scripts::Testing::PlayerDetailsStub player;
        Scripts::Testing::InMemoryHeroes heroes;
        Scripts::Testing::MapServiceStub maps;
        SessionStatisticsTracker tracker;

    private:
        void Begin(MapRecords records)
        {
            maps.Data = std::move(records);
            context.Start({TestPersistenceContext::Descriptor(&analytics), TestPersistenceContext::Descriptor(&player),
                           TestPersistenceContext::Descriptor(&heroes), TestPersistenceContext::Descriptor(&maps),
                           TestPersistenceContext::Descriptor(&tracker)});
        }
    };

    Scripts::Runtime::Analytics::CardUsedCountStatistic Used(int32_t id, const char* name, int32_t count)
    {
        Scripts::Runtime::Analytics::CardUsedCountStatistic used;
        used.CardId = id;
        used.CardName = name;
        used.Count = count;
        return used;
    }
} // namespace

TEST(BattleSessionStatistics, StreaksFollowTheResultsAndTheRateIsRounded)
{
    BattleSessionStatistics battles;
    EXPECT_EQ(battles.WinRate(), -1.0f) << "no battles";
    for (const bool won : {true, true, false, true})
        battles.LogBattleResult(won);
    EXPECT_EQ(battles.BattlesWon, 3);
    EXPECT_EQ(battles.BattlesLost, 1);
    EXPECT_EQ(battles.BattleWinStreakCurrent(), 1);
    EXPECT_EQ(battles.BattleWinStreakMax, 2);
    EXPECT_EQ(battles.BattleLossStreakCurrent(), 0);
    EXPECT_EQ(battles.BattleLossStreakMax, 1);
    EXPECT_FLOAT_EQ(battles.WinRate(), 0.75f);

    BattleSessionStatistics third;
    for (const bool won : {true, false, false})
        third.LogBattleResult(won);
    EXPECT_FLOAT_EQ(third.WinRate(), 0.33f);
}

TEST(SessionStatisticsTracker, NothingIsReportedAtTheFirstStartAndLaterStartsReportGrowingTotals)
{
    std::string saved;
    {
        SessionStart first;
        EXPECT_TRUE(first.Reports().empty());
        first.ArenaBattle(true);
        first.ArenaBattle(true);
        saved = first.Saved();
    }
    {
        SessionStart second(saved);
        const auto reports = second.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Params.at(0).first, "session_guid");
        EXPECT_EQ(SessionStart::Value(reports[0], "arena_battle_won"), AnalyticsValue(int32_t{2}));
        second.ArenaBattle(false);
        saved = second.Saved();
    }
    SessionStart third(saved);
    const auto reports = third.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(SessionStart::Value(reports[0], "arena_battle_won"), AnalyticsValue(int32_t{2}));
    EXPECT_EQ(SessionStart::Value(reports[0], "arena_battle_lost"), AnalyticsValue(int32_t{1}));
    EXPECT_EQ(SessionStart::Value(reports[0], "arena_battle_played"), AnalyticsValue(int32_t{3}));
}

TEST(SessionStatisticsTracker, TheArenaGroupReportsItsNineValuesInOrder)
{
    SessionStatistics saved;
    for (const bool won : {true, true, false, true})
        saved.Arena.LogBattleResult(won);
    saved.Arena.Progress = 2.5f;
    SessionStart start(saved);
    const auto reports = start.Reports();
    ASSERT_EQ(reports.size(), 1u);
    std::vector<std::string> arena;
    for (const auto& [name, value] : reports[0].Params)
        if (name.rfind("arena_", 0) == 0)
            arena.push_back(name + "=" +
                            Scripts::Runtime::Analytics::ValueText(value, Engine::Text::Culture::Invariant()));
    EXPECT_THAT(arena,
                ::testing::ElementsAre("arena_battle_loss_streak_current=0", "arena_battle_loss_streak_max=1",
                                       "arena_battle_lost=1", "arena_battle_played=4", "arena_battle_win_rate=0.75",
                                       "arena_battle_win_streak_current=1", "arena_battle_win_streak_max=2",
                                       "arena_battle_won=3", "arena_progress=2.5"));
    EXPECT_EQ(SessionStart::Value(reports[0], "map_battle_win_rate"), AnalyticsValue(-1.0f));
}

TEST(SessionStatisticsTracker, CurrencyNamesTakeUnderscoresForSpaces)
{
    std::string saved;
    {
        SessionStart first;
        auto coins = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        coins->SetName("Two Words");
        Korvel::Framework::Currencies::CurrencyChange change;
        change.Currency = coins;
        for (const int32_t value : {10, -4, 0})
        {
            change.Value = value;
            Messages::Publish(ChannelId::CURRENCY_CHANGE, &change);
        }
        change.Value = 6;
        Messages::Publish(ChannelId::CURRENCY_SPENT_ON_HEAL, &change);
        saved = first.Saved();
    }
    SessionStart second(saved);
    const auto reports = second.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(SessionStart::Value(reports[0], "currency_Two_Words_earned"), AnalyticsValue(int32_t{10}));
    EXPECT_EQ(SessionStart::Value(reports[0], "currency_Two_Words_spent"), AnalyticsValue(int32_t{4}));
    EXPECT_EQ(SessionStart::Value(reports[0], "currency_Two_Words_spent_to_heal"), AnalyticsValue(int32_t{6}));
}

TEST(SessionStatisticsTracker, TheMostUsedCardsComeFirstAndAHeroNoLongerOwnedHasItsNameOnly)
{
    SessionStatistics saved;
    saved.CardUsed.UnitsUsed = {Used(1, "Archer", 3), Used(2, "Knight", 1), Used(3, "Mage", 2)};
    saved.CardUsed.HerosUsed = {Used(8, "Gone", 1), Used(7, "Ayla", 5), Used(9, "Borin", 2)};
    SessionStart start(saved);
    const auto reports = start.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(SessionStart::Value(reports[0], "top_1_unit_played"), AnalyticsValue(std::string("Archer")));
    EXPECT_EQ(SessionStart::Value(reports[0], "top_2_unit_played"), AnalyticsValue(std::string("Mage")));
    EXPECT_EQ(SessionStart::Value(reports[0], "top_3_unit_played"), AnalyticsValue(std::string("Knight")));
    EXPECT_EQ(SessionStart::Value(reports[0], "top_1_hero_played"), AnalyticsValue(std::string("Ayla")));
    EXPECT_EQ(SessionStart::Value(reports[0], "top_3_hero_played"), AnalyticsValue(std::string("Gone")));
    EXPECT_EQ(reports[0].Find("top_3_hero_played_rank"), nullptr) << "a hero no longer owned has its name only";
}

TEST(SessionStatisticsTracker, OwnedHeroesReportTheirRankAndSkillLevels)
{
    SessionStatistics saved;
    saved.CardUsed.HerosUsed = {Used(7, "Ayla", 5), Used(9, "Borin", 2)};
    TestPersistenceContext context;
    Scripts::Testing::FakeAnalytics analytics;
    Scripts::Testing::PlayerDetailsStub player;
    Scripts::Testing::InMemoryHeroes heroes;
    for (const auto& [id, rank] : {std::pair{7, 3}, std::pair{9, 2}})
    {
        auto definition = std::make_shared<Core::Players::Hero>();
        definition->SetId(id);
        auto hero = Scripts::Cards::CardsPlayerHero::Create(definition, rank, 1);
        hero->Abilities = {{nullptr, 2, true}, {nullptr, 4, true}};
        heroes.Owned.push_back(hero);
    }
    Engine::Storage::Prefs::SetString(SessionStatisticsTracker::PersistenceKey,
                                      Engine::Reflect::FieldJson::ToJson(saved));
    SessionStatisticsTracker tracker;
    context.Start({TestPersistenceContext::Descriptor(&analytics), TestPersistenceContext::Descriptor(&player),
                   TestPersistenceContext::Descriptor(&heroes), TestPersistenceContext::Descriptor(&tracker)});
    const auto reports = analytics.Backend.Named("last_session_statistics");
    ASSERT_EQ(reports.size(), 1u);
    std::vector<std::string> hero;
    for (const auto& [name, value] : reports[0].Params)
        if (name.find("_hero_") != std::string::npos)
            hero.push_back(name + "=" +
                           Scripts::Runtime::Analytics::ValueText(value, Engine::Text::Culture::Invariant()));
    EXPECT_THAT(hero, ::testing::ElementsAre("top_1_hero_played=Ayla", "top_1_hero_played_rank=3",
                                             "top_1_hero_played_skill0_level=2", "top_1_hero_played_skill1_level=4",
                                             "top_2_hero_played=Borin", "top_2_hero_played_rank=2",
                                             "top_2_hero_played_skill_level_sum=6"));
    context.Services().Deinitialize();
}

TEST(SessionStatisticsTracker, BattleTimeIsKeptInItsBucketsAsWholeMilliseconds)
{
    std::string saved;
    {
        SessionStart first;
        first.ArenaBattle(true, 1.5);
        first.ArenaBattle(true, 2.25);
        saved = first.Saved();
    }
    EXPECT_NE(saved.find("\"_ticks\""), std::string::npos) << saved;
    SessionStart second(saved);
    const auto reports = second.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(SessionStart::Value(reports[0], "total_time_spent_in_arenas"), AnalyticsValue(3.75));
    EXPECT_EQ(SessionStart::Value(reports[0], "total_total_time_spent_in_battles"), AnalyticsValue(3.75));
    EXPECT_EQ(SessionStart::Value(reports[0], "total_time_spent_in_map"), AnalyticsValue(0.0));
    EXPECT_EQ(SessionStart::Value(reports[0], "total_time_spent_in_dungeons"), AnalyticsValue(0.0));
}

TEST(SessionStatisticsTracker, EveryMapButTheDungeonsHasItsEntryFromTheStartAndTheNextStartReportsIt)
{
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;
    using Scripts::Testing::SettingsRegistryLoad;
    const auto map = [](int32_t id, const char* scene) {
        return Json{
            {"$type", "MapDefinition"}, {"ID", SettingsRegistryLoad::NewId()}, {"Id", id}, {"SceneName", scene}};
    };
    Json collection{{"$type", "MapSettingsCollection"}, {"ID", SettingsRegistryLoad::NewId()}};
    collection["$children"] = Json::object();
    collection["$children"]["TutorialMap"] = map(1, "maps/TutorialMap/map");
    collection["$children"]["DungeonCrypt"] = map(301, "maps/DungeonCrypt/map");
    collection["$children"]["Adventure1"] = map(101, "maps/Adventure1/map");
    Json folder{{"$type", "MapsSettingsFolder"}, {"ID", SettingsRegistryLoad::NewId()}};
    folder["$children"] = Json::object();
    folder["$children"]["Maps"] = collection;
    const SettingsRegistryLoad settings("Maps", folder);

    // Two of the tutorial map's three objects used up; the adventure never entered.
    MapRecords records;
    records[1].MapId = 1;
    records[1].ProgresInteractablesCount = 3;
    records[1].ActiveInteractables = {12};
    std::string saved;
    {
        SessionStart first(std::nullopt, records);
        ASSERT_NE(first.tracker.Data(), nullptr);
        std::vector<std::string> entries;
        for (const auto& entry : first.tracker.Data()->Maps.MapsStatistics)
            entries.push_back(std::to_string(entry.MapId) + " " + entry.Map + " " +
                              Scripts::Runtime::Analytics::ValueText(AnalyticsValue(entry.Progress),
                                                                     Engine::Text::Culture::Invariant()));
        EXPECT_THAT(entries, ::testing::UnorderedElementsAre("1 maps/TutorialMap/map_Id_1 0.67",
                                                             "101 maps/Adventure1/map_Id_101 0"));
        saved = first.Saved();
    }
    SessionStart second(saved, records);
    const auto reports = second.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(SessionStart::Value(reports[0], "map_maps/TutorialMap/map_Id_1"), AnalyticsValue(0.67f));
    EXPECT_EQ(SessionStart::Value(reports[0], "map_maps/Adventure1/map_Id_101"), AnalyticsValue(0.0f));
    EXPECT_EQ(reports[0].Find("map_maps/DungeonCrypt/map_Id_301"), nullptr);
}
