/*
 * Checks the competitions service against a fixture whose clock, connection, wallet and flags the
 * tests set by hand. A test usually starts the service, feeds it competition items built from
 * second offsets around the clock's time, then moves the clock or publishes a message and reads
 * back the state. Fixture values that the service should see from its start are written before
 * Start(). Several tests reuse one service for a row of cases, so the order of the set-ups
 * matters: each one builds on the state the one before it left.
 */
#include "CompetitionsServiceFixture.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/DateTimeParse.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Map/MapInstance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CompetitionsTesting;
using Scripts::Events::ChestSource;
using Scripts::Runtime::Competitions::CompetitionFinishedData;
using Scripts::Runtime::Competitions::CompetitionType;
namespace Core = External_Assets::HexCombat::Scripts::Core;

namespace
{
    // Adds the helpers for time and for awaiting tasks to the shared fixture. Both helpers read
    // the fixture's clock, so a waiting time changes when a test advances the clock or the service
    // plans another update.
    class CompetitionsServiceTest : public CompetitionsServiceFixture
    {
    protected:
        Engine::DateTime Now() const { return Clock.Utc; }
        double SecondsToNextUpdate(const CompetitionsService& service) const
        {
            return (service.NextUpdate() - Now()).TotalSeconds();
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
    };

    // Records the rank of each finished-competition message while it is in scope. The subscription
    // holds the address of this object, so it has to stay where it was built until the destructor
    // has run.
    class FinishedListener
    {
    public:
        FinishedListener()
        {
            Korvel::Framework::Core::Messages::Subscribe(
                Scripts::Runtime::Events::ChannelId::Competitions::COMPETITION_FINISHED,
                {this, &FinishedListener::OnFinished});
        }
        ~FinishedListener()
        {
            // Names the same channel and handler as the constructor; without this the channel
            // would keep a pointer to a listener that has left the stack.
            Korvel::Framework::Core::Messages::Unsubscribe(
                Scripts::Runtime::Events::ChannelId::Competitions::COMPETITION_FINISHED,
                {this, &FinishedListener::OnFinished});
        }
        void OnFinished(CompetitionFinishedData* data)
        {
            // A message without data is recorded as -9 instead of being dereferenced, so it shows
            // up as a wrong rank in the expected list.
            Ranks.push_back(data != nullptr ? data->CompetitionRank : -9);
        }
        std::vector<int32_t> Ranks;
    };
} // namespace

TEST_F(CompetitionsServiceTest, TypeStringsMatchExactlyAndAnUnknownOneIsNeverAllowed)
{
    CompetitionsService& service = Start();
    const std::pair<const char*, CompetitionType> cases[] = {
        {"arena_points_earned", CompetitionType::ArenaPointsEarned},
        {"arena_chests_opened", CompetitionType::ArenaChestsOpened},
        {"units_killed", CompetitionType::UnitsKilled},
        {"adventures_completed", CompetitionType::AdventuresCompleted},
        {"arena_chests_opened_with_rarity", CompetitionType::ArenaChestsOpenedWithRarity},
        {"arena_units_killed", CompetitionType::ArenaUnitsKilled},
        {"adventure_units_killed", CompetitionType::AdventureUnitsKilled},
        {"chests_opened", CompetitionType::ChestsOpened},
        {"adventure_objectives_completed", CompetitionType::AdventureObjectivesCompleted},
        {"Arena_Points_Earned", CompetitionType::None},
        {"arena_points_earned ", CompetitionType::None},
        {"", CompetitionType::None},
    };
    // The unknown texts come last on purpose of the check: the case before them leaves a valid
    // type behind, so None proves that a failed match replaces the old type instead of keeping it.
    // A different letter case, a trailing space and an empty text all count as unknown.
    for (const auto& [text, type] : cases)
    {
        const auto item = Competition(Now(), -10, 100, text);
        const bool allowed = service.SetupCompetition(&item, &item, true);
        EXPECT_EQ(service.CurrentCompetitionType(), type) << text;
        EXPECT_EQ(allowed, type != CompetitionType::None) << text;
        EXPECT_EQ(service.IsCompetitionActiveAndAllowed(), type != CompetitionType::None) << text;
    }
}

TEST_F(CompetitionsServiceTest, TheNextCheckComesOneSecondAfterANearEndAndNeverSoonerThanASecond)
{
    CompetitionsService& service = Start();
    EXPECT_EQ(service.NextUpdate(), Engine::DateTime::MaxValue()) << "no check before the first set-up";
    // Pairs of seconds left and seconds to wait. The wait is the time left plus one, capped at the
    // hour: 90 gives 91, 0.2 gives 1.2 and 0 gives 1, while 7200 would give 7201 and becomes 3600.
    const std::pair<double, double> cases[] = {{90, 91}, {0.2, 1.2}, {0, 1}, {7200, 3600}};
    for (const auto& [left, wait] : cases)
    {
        const auto item = Competition(Now(), -10, left);
        service.SetupCompetition(&item, nullptr, false);
        // Holds for 0 seconds left too, so the end moment itself still belongs to the competition.
        EXPECT_TRUE(service.IsCompetitionActiveTime()) << left;
        EXPECT_NEAR(SecondsToNextUpdate(service), wait, 1e-3) << left;
    }
    // Waiting for a start an hour and a half away: the regular period.
    const auto later = Competition(Now(), 5400, 9000);
    service.SetupCompetition(&later, nullptr, false);
    EXPECT_FALSE(service.IsCompetitionActiveTime());
    EXPECT_NEAR(SecondsToNextUpdate(service), 3600, 1e-3);
}

TEST_F(CompetitionsServiceTest, AfterTheEndAnUpdateAsksForTheResultAndThenChecksEveryPeriod)
{
    CompetitionsService& service = Start();
    const auto item = Competition(Now(), -10, 30);
    service.SetupCompetition(&item, nullptr, false);
    // The end is 30 seconds away and the check comes one second after it, so 31 seconds lands
    // right on the planned update.
    Clock.Advance(31.0);
    service.OnUpdate();
    EXPECT_FALSE(service.IsCompetitionActiveTime());
    EXPECT_THAT(Connection.Checks, ::testing::ElementsAre(false));
    EXPECT_NEAR(SecondsToNextUpdate(service), 3600, 1e-3);
    Clock.Advance(3600.0);
    // The second update is due after a full period, as the wait of 3600 just checked says. The
    // single set-up counted below covers both updates.
    service.OnUpdate();
    EXPECT_EQ(Connection.Setups, 1);
}

TEST_F(CompetitionsServiceTest, ThePlayersRankChangeAddsUpUntilItIsShown)
{
    CompetitionsService& service = Start();
    // Sends a board whose rows differ in nothing but id and order, so the player's rank is the
    // place of "me" in the list.
    const auto standings = [&](std::vector<std::string> ids, std::string competition = "c1")
    {
        auto status = Competition(Now(), -10, 1000, "arena_points_earned", competition);
        for (const std::string& id : ids)
            status.Players.push_back(Standing(id, id, 0));
        service.SetupCompetition(&status, nullptr, false);
    };
    // The player goes from place 0 to 1 to 2, which adds up to 1 + 1 = 2; a positive change means
    // falling. Returning to place 0 below adds -2 and brings the sum back to 0.
    standings({"me", "a", "b"});
    standings({"a", "me", "b"});
    standings({"a", "b", "me"});
    EXPECT_EQ(service.GetCompetitionRankChangeSinceLastDisplay(), 2);
    standings({"me", "a", "b"});
    EXPECT_EQ(service.GetCompetitionRankChangeSinceLastDisplay(), 0);
    standings({"a", "b"});
    standings({"a", "me"});
    standings({"me", "a"}, "c2");
    EXPECT_EQ(service.GetCompetitionRankChangeSinceLastDisplay(), 0) << "a missing player or another competition";
    // The first "c2" board has become the starting point, so going from place 0 to 1 within that
    // competition counts as 1.
    standings({"a", "me"}, "c2");
    EXPECT_EQ(service.GetCompetitionRankChangeSinceLastDisplay(), 1);
    service.SetCompetitionRankChangeDisplayed();
    EXPECT_EQ(service.GetCompetitionRankChangeSinceLastDisplay(), 0);
}

TEST_F(CompetitionsServiceTest, AResultIsSavedFlaggedAndAnnouncedUntilClaimedAlsoAfterARestart)
{
    // Declared ahead of the services so that it is subscribed before the first announcement can go
    // out.
    FinishedListener heard;
    CompetitionsService& first = Start();
    Backend::NotificationPayloadCompetitionRewardsReceived payload;
    payload.PlayerPosition = 2;
    payload.Rewards = {{"Gold", 300}, {"Nothing", 5}};
    // A missing payload must leave nothing behind, which the update after it shows by announcing
    // nothing.
    first.HandleCompetitionRewardsReceived(nullptr);
    first.OnUpdate();
    EXPECT_TRUE(heard.Ranks.empty());
    Engine::Log::ScopedCapture log;
    first.HandleCompetitionRewardsReceived(&payload);
    // The flag is up as soon as the result is handled, before an update has announced it.
    EXPECT_TRUE(State.Flags.at("CompetitionReward"));
    first.OnUpdate();
    // A repeated update adds no second entry: one service announces a waiting result once.
    first.OnUpdate();
    EXPECT_THAT(heard.Ranks, ::testing::ElementsAre(2));

    // A new service over the same fixture state stands for the restart. The result was not
    // claimed, so this one announces it again and the list grows to two entries.
    CompetitionsService& second = Start();
    second.OnUpdate();
    EXPECT_THAT(heard.Ranks, ::testing::ElementsAre(2, 2));
    const auto screen = second.GetCompetitionFinishedScreenData();
    EXPECT_EQ(screen.CompetitionRank, 2);
    ASSERT_EQ(screen.Rewards.size(), 1u) << "the unknown currency is dropped";
    EXPECT_EQ(screen.Rewards[0].Value, 300);

    second.ClaimCompetitionReward(screen.Rewards);
    // Key 1 is the currency id of "Gold", the one reward that was kept.
    EXPECT_EQ(Wallet.Balances[1], 300);
    EXPECT_EQ(Wallet.Log.at(0).Reason, "competition_reward");
    EXPECT_FALSE(State.Flags.at("CompetitionReward"));
    // Claiming clears the stored result: rank -1 and no rewards is what the screen data gives when
    // nothing waits.
    EXPECT_EQ(second.GetCompetitionFinishedScreenData().CompetitionRank, -1);
    EXPECT_TRUE(second.GetCompetitionFinishedScreenData().Rewards.empty());

    CompetitionsService& third = Start();
    third.OnUpdate();
    EXPECT_THAT(heard.Ranks, ::testing::ElementsAre(2, 2)) << "a claimed result is not announced again";
}

TEST_F(CompetitionsServiceTest, TheStatusRewardsFillTheRewardsByRankAndTheScreenData)
{
    CompetitionsService& service = Start();
    auto status = Competition(Now(), -10, 1000);
    // The status lists amounts per currency, with the place in the list as the rank index. The
    // service turns this round into rewards per rank index, so "Gold" yields 0 to 100, 1 to 50 and
    // 2 to 20.
    status.Rewards = {{"Gold", {100, 50, 20}}, {"Unknown", {1}}};
    status.Players.push_back(Standing("me", "Me", 40, {{"competition_win_streak", 3}}));
    status.Players.push_back(Standing("b", "Bea", 10));
    Connection.Status = status;
    Engine::Log::ScopedCapture log;
    // Runs the task to its end, so the rewards by rank and the screen data can be read right after
    // it.
    const auto screen = m_Runtime.Await(service.GetScreenData());

    const auto& byRank = CompetitionsService::RewardsByRankIndex();
    ASSERT_EQ(byRank.size(), 3u);
    for (const auto& [index, value] : std::vector<std::pair<int32_t, int32_t>>{{0, 100}, {1, 50}, {2, 20}})
    {
        // One entry at index 0 also shows that the unknown currency, which has an amount for that
        // rank, was left out.
        ASSERT_EQ(byRank.at(index).size(), 1u);
        EXPECT_EQ(byRank.at(index)[0].Value, value);
        EXPECT_EQ(byRank.at(index)[0].Currency->Id(), 1);
    }
    ASSERT_TRUE(screen.has_value() && screen->CurrentCompetition.has_value());
    const auto& board = screen->CurrentCompetition->Leaderboard;
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[0].WinStreak, 3);
    EXPECT_EQ(board[1].Name, "Bea");
    EXPECT_EQ(screen->CurrentCompetition->LocalPlayerID, "me");
    // This test never calls SetupCompetition itself; fetching the screen data has set up the
    // competition from the status.
    EXPECT_TRUE(service.IsCompetitionActiveTime());
    EXPECT_TRUE(service.GetOldScreenData().CurrentCompetition.has_value());
}

TEST_F(CompetitionsServiceTest, ANextCompetitionThatHasEndedLeavesNoUpcomingStart)
{
    CompetitionsService& service = Start();
    const auto current = Competition(Now(), -10, 100);
    const auto past = Competition(Now(), -500, -100);
    const auto coming = Competition(Now(), 200, 900);
    service.SetupCompetition(&current, &coming, false);
    // Parses the item's own text instead of adding 200 seconds to the clock, so both sides have
    // the precision of that text.
    EXPECT_EQ(service.NextCompetitionStart(), Engine::Text::ParseUtc(coming.DatetimeStart));
    service.SetupCompetition(&current, &past, false);
    // MaxValue stands for no start to wait for, and it also replaces the start that the previous
    // set-up had stored.
    EXPECT_EQ(service.NextCompetitionStart(), Engine::DateTime::MaxValue());
    // Texts that are no dates: never active.
    Backend::CompetitionListItem broken = current;
    broken.DatetimeStart = "soon";
    service.SetupCompetition(&broken, nullptr, false);
    EXPECT_FALSE(service.IsCompetitionActiveTime());
}

TEST_F(CompetitionsServiceTest, AnAdventureTypeWaitsForAdventuresAndAnArenaMoveThatAllowsItSetsUpAgain)
{
    Adventure.Unlocked = false;
    CompetitionsService& service = Start();
    const auto item = Competition(Now(), -10, 1000, "adventure_objectives_completed");
    EXPECT_FALSE(service.SetupCompetition(&item, nullptr, true));
    Adventure.Unlocked = true;
    Scripts::Events::PlayerMovedArenaArgs moved;
    moved.MovedTo = 6;
    // The service hears of the move through the channel and has reacted by the time the call
    // returns, as the checks follow without an update. The unlocked adventures and arena 6 now
    // allow the competition.
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::ARENA_MOVED, &moved);
    EXPECT_TRUE(service.IsCompetitionAllowed());
    EXPECT_EQ(Connection.Setups, 1);

    // Arena 2 is too low, so competitions are switched off although the item's time is still
    // running.
    moved.MovedTo = 2;
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::ARENA_MOVED, &moved);
    EXPECT_FALSE(service.AreCompetitionsEnabled());
    EXPECT_FALSE(service.IsCompetitionActiveAndAllowed());
}

TEST_F(CompetitionsServiceTest, ChestScoresFollowTheTypeAndOnlyAnActiveAllowedCompetitionPaysThem)
{
    CompetitionsService& service = Start();
    Korvel::Framework::MetaRewards::RewardChest::RewardChest chest;
    chest.Id = 3;
    struct Case
    {
        const char* Type;
        ChestSource Source;
        int32_t Score;
    };
    const Case cases[] = {
        {"arena_chests_opened", ChestSource::Arena, 5},
        {"arena_chests_opened", ChestSource::Campaign, 0},
        {"arena_points_earned", ChestSource::Arena, 0},
        {"units_killed", ChestSource::Arena, 0},
        {"bogus", ChestSource::Arena, 0},
    };
    for (const Case& test : cases)
    {
        const auto item = Competition(Now(), -10, 1000, test.Type);
        service.SetupCompetition(&item, nullptr, false);
        EXPECT_EQ(service.GetChestScore(&chest, test.Source), test.Score) << test.Type;
        const auto reward = service.GetRewardForChestOpened(&chest, test.Source);
        // A score of 0 must give no reward object at all, not a reward with amount 0.
        EXPECT_EQ(reward != nullptr, test.Score != 0) << test.Type;
    }
    // The loop ended on an unknown type, so a paying one has to be set up again.
    const auto item = Competition(Now(), -10, 1000, "arena_chests_opened");
    service.SetupCompetition(&item, nullptr, false);
    auto reward = std::dynamic_pointer_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>(
        service.GetRewardForChestOpened(&chest, ChestSource::Arena));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Amount(), 5);
    EXPECT_EQ(reward->Currency->Id(), 9);

    Cloud.LoggedOutAfterSignIn = true;
    EXPECT_EQ(service.GetRewardForChestOpened(&chest, ChestSource::Arena), nullptr);
    // The score depends on type and source alone, whereas the reward also needs an active, allowed
    // competition, which the logout ends.
    EXPECT_EQ(service.GetChestScore(&chest, ChestSource::Arena), 5) << "the rule itself does not look at the state";
}

TEST_F(CompetitionsServiceTest, AdventureObjectivesScoreOnTheAdventureMapOnly)
{
    // The four values differ so that a total tells which rules were applied; 45, for example, can
    // only be 35 for the finish plus 10 for the building.
    Settings.ScorePerAdventureFinish = 35;
    Settings.ScorePerAdventureBuildingDefeated = 10;
    Settings.ScorePerAdventureArmyDefeated = 1;
    Settings.ScorePerAdventurePremiumZoneUnlocked = 20;
    auto settings = std::make_shared<Scripts::Runtime::Map::MapSettings>();
    auto castle = std::make_shared<Scripts::Runtime::Map::Interactables::BuildingInteractableSettings>();
    castle->m_Id = 40;
    auto guarded = std::make_shared<Scripts::Runtime::Map::Interactables::BuildingInteractableSettings>();
    guarded->m_Id = 41;
    // This building is matched through its guard: the battle below carries id 50, not the
    // building's own 41.
    guarded->Guard = 50;
    settings->InteractableSettings->Buildings = {castle, guarded};
    settings->InteractableSettings->Battles.emplace_back();
    settings->InteractableSettings->Battles.back().m_Id = 60;
    Scripts::Runtime::Map::MapInstance map{Scripts::Runtime::Map::MapState{}};
    map.Settings = settings;
    // The fixture keeps a plain pointer to this local map, so the map has to live through all the
    // calls below.
    Map.Current = &map;
    Map.Loaded = 7;
    Adventure.Data.Info.MapId = 7;
    Adventure.InProgress = true;
    CompetitionsService& service = Start();
    const auto item = Competition(Now(), -10, 1000, "adventure_objectives_completed");
    service.SetupCompetition(&item, nullptr, false);

    struct Case
    {
        std::shared_ptr<Core::BattleSourceData> Source;
        bool Won;
        int32_t Score;
    };
    // Covers in turn a finishing building, a guard, an army on the map, an id the map does not
    // have, a lost battle and an arena battle. The last three score 0.
    const Case cases[] = {
        {std::make_shared<Core::AdventureSourceData>(40, 7, true), true, 45},
        {std::make_shared<Core::AdventureSourceData>(50, 7, false), true, 10},
        {std::make_shared<Core::MapSourceData>(60, 7), true, 1},
        {std::make_shared<Core::MapSourceData>(61, 7), true, 0},
        {std::make_shared<Core::MapSourceData>(60, 7), false, 0},
        {std::make_shared<Core::ArenaSourceData>(3), true, 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(service.GetAdventureBattleObjectiveScore(test.Source.get(), test.Won), test.Score)
            << test.Source->ToString();
    EXPECT_EQ(service.GetAdventurePremiumZoneScore(), 20);
    EXPECT_TRUE(service.IsAdventureBattle(cases[2].Source.get()));

    // The adventure still names map 7, so loading map 8 breaks the match and both the zone score
    // and the battle check turn negative, though the adventure is in progress.
    Map.Loaded = 8;
    EXPECT_EQ(service.GetAdventurePremiumZoneScore(), 0);
    EXPECT_FALSE(service.IsAdventureBattle(cases[2].Source.get()));
}
