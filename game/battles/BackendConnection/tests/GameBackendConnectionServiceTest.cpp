/*
 * Runs a GameBackendConnectionService against a fake backend and a hand-moved clock, and checks
 * when it polls, what it sends and how it acts on what it receives. The fixture registers the
 * service with fakes and with real notification, queue and feature flag services, so a game
 * message published on Messages ends as an event batch in Routes, and a queued answer comes back
 * as a change in the game. Tests call Open before relying on a session, then often clear the
 * recorded calls so that start-up traffic is not counted. Poll schedules follow Clock, while
 * awaited work advances with the frames of m_Runtime.
 */
#include "game/BackendConnection/GameBackendConnectionService.h"
#include "game/ServicesTesting/FakeGameStats.h"

#include "engine/log/Log.h"
#include "engine/reflect/NamedJson.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Backend/BackendEventQueueService.h"
#include "game/Backend/BackendNotificationService.h"
#include "game/Backend/FeatureFlagsService.h"
#include "game/Backend/NotificationPayloads.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CompetitionsShopPurchaseEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/ServicesTesting/FakeBackendService.h"
#include "game/ServicesTesting/FakeCloudProfile.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Backend = Scripts::Runtime::Backend;
namespace Core = External_Assets::HexCombat::Scripts::Core;
using Backend::GameBackendConnectionService;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{
    // Takes every competition it is given and scores what the test sets.
    class RecordingCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(RecordingCompetitions, Scripts::Testing::CompetitionsServiceStub);

        std::vector<std::string> Setups;
        std::vector<int32_t> Results;
        bool AdventureBattle = false;
        int32_t ChestScore = 0;

        // The prefix "status" or "list" tells which overload the service chose, and a null next is
        // written as "none". The current competition is read without a check, so it must not be
        // null.
        bool SetupCompetition(const Backend::PostCompetitionsStatusResponseData* current,
                              const Backend::CompetitionListItem* next, bool) override
        {
            Setups.push_back("status " + current->Id + " next " + (next != nullptr ? next->Id : "none"));
            return true;
        }
        bool SetupCompetition(const Backend::CompetitionListItem* current, const Backend::CompetitionListItem* next,
                              bool) override
        {
            Setups.push_back("list " + current->Id + " next " + (next != nullptr ? next->Id : "none"));
            return true;
        }
        // A call without a payload still leaves an entry, -1, so it can be told apart from no call
        // at all.
        void HandleCompetitionRewardsReceived(
            const Backend::NotificationPayloadCompetitionRewardsReceived* payload) override
        {
            Results.push_back(payload != nullptr ? payload->PlayerPosition : -1);
        }
        bool IsAdventureBattle(const BattleSourceData*) const override { return AdventureBattle; }
        // Gives the same score for whatever chest is passed. The tests rely on the default of 0
        // meaning that an opened chest sends no event.
        int32_t GetChestScore(const RewardChest*, Scripts::Events::ChestSource) const override { return ChestScore; }
    };

    class NamedPlayer final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(NamedPlayer, Scripts::Testing::PlayerDetailsStub);
        std::string Id;
        std::vector<std::string> Renames;
        std::string PlayerId() const override { return Id; }
        void SetPlayerId(const std::string& id) override { Id = id; }
        // Name changes along with the record, so a later notification is compared with the new
        // name and not with the one the test began with.
        void ChangeUsername(const std::string& name) override
        {
            Renames.push_back(name);
            Name = name;
        }
    };

    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency(int32_t id, const std::string& name)
    {
        auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetId(id);
        currency->SetName(name);
        return currency;
    }

    Backend::NotificationItem Notification(std::string id, std::string type, Engine::Reflect::Json::Any payload)
    {
        return {std::move(id), std::move(type), "2026-03-01T12:00:00.000Z", std::move(payload)};
    }

    class GameBackendConnectionServiceTest : public ::testing::Test
    {
    protected:
        // The members' own initializers have run by the time this body starts, so Trophies and
        // Gold already exist here although they are declared after Currencies.
        GameBackendConnectionServiceTest()
        {
            Connectivity.State = Korvel::Framework::Core::ConnectivityState::Connected;
            Currencies.Score = Trophies;
            Currencies.Gold = Gold;
            // Two weekly slots take the indexes 0 and 1, so index 2 is the first one past them;
            // the purchase test expects that index to be reported as "monthly".
            Settings.WeeklyMarketSlots.resize(2);
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // Registration comes before the Initialize calls below, so the context they receive
            // already holds every service in this list.
            Context.DependencyManager().Register(std::vector<Descriptor>{{&Routes},
                                                                         {&Identity},
                                                                         {&Clock},
                                                                         {&Connectivity},
                                                                         {&Notifications},
                                                                         {&Queue},
                                                                         {&Competitions},
                                                                         {&Player},
                                                                         {&Cloud},
                                                                         {&Map},
                                                                         {&State},
                                                                         {&Flags},
                                                                         {&Stats},
                                                                         {&Service}});
            Notifications.Initialize(Context);
            Queue.Initialize(Context);
            Flags.Initialize(Context);
            Service.Initialize(Context);
        }
        // The service is shut down while the fakes it was given are still alive, since members are
        // destroyed only after this body. Messages is reached through static calls and outlives
        // the fixture, so it is reset to keep one test's subscriptions from the next.
        ~GameBackendConnectionServiceTest() override
        {
            Service.DeInitialize();
            Messages::Reset();
        }

        // Starts the service and runs frames until the start-up is done.
        void Open()
        {
            Service.OnStart();
            m_Runtime.Await(Service.Initialization());
        }

        // Moves the clock in steps, updating the service after each, and lists the seconds (from
        // now) at which a poll went out.
        std::vector<double> PollTimes(double seconds, double step)
        {
            std::vector<double> times;
            // The small margin keeps the last step in the loop when repeated additions of a step
            // such as 0.1 land just above the limit.
            for (double at = 0; at <= seconds + 1e-9; at += step)
            {
                // The update runs before the clock moves, so time 0 is tested too. Comparing the
                // count before and after lists a time once even if one update polled twice.
                const int before = Routes.Count("notifications");
                Service.OnUpdate();
                // Rounding to milliseconds removes the drift of the summed steps, so the times
                // compare equal to literals such as 0.5.
                if (Routes.Count("notifications") > before)
                    times.push_back(std::round(at * 1000) / 1000);
                // The clock also moves after the last update and so ends one step past the span:
                // PollTimes(1.2, 0.1) makes 13 updates and leaves it 1.3 seconds on. A following
                // call measures from there.
                Clock.Advance(step);
            }
            return times;
        }

        // Flattens the batches in the order they were sent, one string per event. The tests
        // compare the whole text, so the order of the keys in a payload matters as well as the
        // values.
        std::vector<std::string> Events() const
        {
            std::vector<std::string> events;
            for (const auto& batch : Routes.EventBatches)
                for (const auto& item : batch.Events)
                    events.push_back(item.Type + " " + item.Payload.dump());
            return events;
        }

        // Queues one backend answer and lets the real notification service fetch it, so the items
        // take the same way as in a poll, acknowledgement included. HandleIncomingNotification,
        // which the rename test calls directly, skips that way.
        void Deliver(std::vector<Backend::NotificationItem> items)
        {
            Routes.NotificationAnswers.push_back(Backend::PostNotificationsResponseData{std::move(items)});
            Clock.Advance(1.0);
            m_Runtime.Await(Notifications.ReceiveNotifications());
        }

        // Declared first and so destroyed last, after the services and fakes whose tasks it runs.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Scripts::Testing::FakeBackendService Routes;
        Scripts::Testing::FakePlayerIdentity Identity;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Testing::FakeConnectivity Connectivity;
        // Notifications, Queue and Flags are the game's own classes, so their behaviour is part of
        // what these tests exercise.
        Backend::BackendNotificationService Notifications;
        Backend::BackendEventQueueService Queue;
        RecordingCompetitions Competitions;
        NamedPlayer Player;
        Scripts::Testing::FakeCloudProfile Cloud;
        Scripts::Testing::MapServiceStub Map;
        Scripts::Testing::FakeGameStateData State;
        Backend::FeatureFlagsService Flags;
        Scripts::Testing::FakeGameStats Stats;
        Scripts::Runtime::Settings::CompetitionsSettings Settings;
        Scripts::Runtime::Settings::CurrencySettings Currencies;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Trophies = Currency(2, "Score");
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gold = Currency(1, "Gold");
        // Holds the addresses of Settings and Currencies, which are declared above it and
        // therefore outlive it.
        GameBackendConnectionService Service{&Settings, &Currencies};
        Scripts::Testing::FakeGameContext Context;
    };
} // namespace

// Two failures are followed by a success, hence three session calls in the end. The frames before
// that show that an overdue clock alone starts no poll.
TEST_F(GameBackendConnectionServiceTest, NoPollBeforeTheSessionWhichIsRetriedUntilItOpens)
{
    Engine::Log::ScopedCapture log;
    Routes.SessionFailures = 2;
    Cloud.Id = "record-7";
    Service.OnStart();
    // Sixty steps of 120 seconds move the clock two hours, well past the hourly interval. The
    // session count still stays at 1, so the wait before the retry does not follow this clock.
    for (int frame = 0; frame < 60; ++frame)
    {
        Clock.Advance(120.0);
        Service.OnUpdate();
        m_Runtime.RunFrames(1);
    }
    EXPECT_EQ(Routes.Count("session"), 1) << "the second attempt waits two seconds";
    EXPECT_EQ(Routes.Count("notifications"), 0);
    // The largest date stands for no poll being scheduled while there is no session.
    EXPECT_EQ(Service.NextNotificationUpdate(), Engine::DateTime::MaxValue());
    m_Runtime.Await(Service.Initialization());
    EXPECT_EQ(Routes.Count("session"), 3);
    EXPECT_TRUE(log.Contains("GameBackendConnectionService error. InitializePlayer: The session did not start."));
    EXPECT_EQ(Routes.Sessions.back().DataId, "record-7");
    EXPECT_EQ(Player.Id, "player-1");
    // Opening the session brings one poll at once; the hourly schedule counts only the polls after
    // it.
    EXPECT_EQ(Routes.Count("notifications"), 1);
}

TEST_F(GameBackendConnectionServiceTest, TheFirstScheduledPollIsAnHourAfterTheSessionEvenAfterAJoin)
{
    Backend::GetCompetitionsListResponseData list;
    list.Competitions.push_back({"c1", "Week", "arena_points_earned", "", "", "", ""});
    Routes.List = list;
    Open();
    // With a single competition in the list, start-up passes it as both the current and the next
    // one.
    EXPECT_THAT(Competitions.Setups, ElementsAre("list c1 next c1"));
    EXPECT_THAT(Events(), ElementsAre(R"(Competition Player Join Requested {"competitionId":"c1"})"));
    // Open runs frames but never moves Clock, so its present time is still that of the session. A
    // join that had brought polls closer would give an earlier time here.
    EXPECT_EQ(Service.NextNotificationUpdate(), Clock.Utc.AddHours(1));
}

TEST_F(GameBackendConnectionServiceTest, TheCompetitionSetUpTakesTheStatusFirstElseTheListsFirstTwo)
{
    // The service is opened while the fake has no list yet, so start-up adds nothing to Setups and
    // the three entries below come from the three explicit calls.
    Open();
    Backend::GetCompetitionsListResponseData list;
    list.Competitions.push_back({"c1", "", "units_killed", "", "", "", ""});
    list.Competitions.push_back({"c2", "", "units_killed", "", "", "", ""});
    Routes.List = list;
    // Without a status the list supplies both, c1 and c2. Once status s1 exists it is the current
    // one and c1, the first of the list, becomes the next; with the list emptied there is no next.
    m_Runtime.Await(Service.SetupCompetition(false));
    Backend::PostCompetitionsStatusResponseData status;
    status.Id = "s1";
    Routes.Status = status;
    m_Runtime.Await(Service.SetupCompetition(false));
    Routes.List = Backend::GetCompetitionsListResponseData{};
    m_Runtime.Await(Service.SetupCompetition(false));
    EXPECT_THAT(Competitions.Setups, ElementsAre("list c1 next c2", "status s1 next c1", "status s1 next none"));
}

TEST_F(GameBackendConnectionServiceTest, CheckingOftenPollsNowThenAfterAMinuteThenEveryFiveSecondsThenHourly)
{
    Open();
    Clock.Advance(1.0);
    // Drops the poll made by start-up, so the count of 1 below belongs to CheckForNotifications
    // alone.
    Routes.Calls.clear();
    Service.CheckForNotifications(true);
    EXPECT_EQ(Routes.Count("notifications"), 1);
    // Times count from the check, whose own poll has already gone out. The list holds 60, then 29
    // polls from 65 to 205, then one at 3805, an hour after the last quick one.
    std::vector<double> expected{60};
    for (double at = 65; at <= 205; at += 5)
        expected.push_back(at);
    expected.push_back(205 + 3600);
    // The span of 3900 seconds reaches past 3805 but ends long before a second hourly poll would
    // be due.
    EXPECT_THAT(PollTimes(3900, 1), ElementsAreArray(expected));
}

TEST_F(GameBackendConnectionServiceTest, CheckingWithoutOftenPollsNowAndKeepsTheSchedule)
{
    Open();
    // Read before the clock moves, so a schedule rebuilt from the time of the check would come out
    // one second later and fail the comparison.
    const Engine::DateTime scheduled = Service.NextNotificationUpdate();
    Clock.Advance(1.0);
    Routes.Calls.clear();
    Service.CheckForNotifications(false);
    EXPECT_EQ(Routes.Count("notifications"), 1);
    EXPECT_EQ(Service.NextNotificationUpdate(), scheduled);
}

TEST_F(GameBackendConnectionServiceTest, ARenamePollsEveryHalfSecondUntilItsAnswerOrFiveSeconds)
{
    Open();
    std::vector<bool> answers;
    Engine::Delegate<void(bool)> told([&answers](bool ok) { answers.push_back(ok); });
    Routes.Calls.clear();
    Messages::Publish(ChannelId::User::RENAME_REQUEST, std::string("Tamsin"), told);
    // The batches were not cleared after Open, so a size of 1 also shows that start-up sent no
    // event. The check must stop the test on failure, since the next line reads the first batch.
    ASSERT_EQ(Routes.EventBatches.size(), 1u);
    const auto& sent = Routes.EventBatches[0].Events[0];
    EXPECT_EQ(sent.Type, "Player Details Update Requested");
    EXPECT_EQ(sent.Payload.at("name"), "Tamsin");
    // Copied into its own string because the second request adds a batch, which may move the one
    // that sent refers to.
    const std::string correlation = sent.Payload.at("correlationId");

    std::vector<double> expected;
    for (double at = 0.5; at <= 5.0 + 1e-9; at += 0.5)
        expected.push_back(at);
    // The poll at 5.0 still schedules one more half a second later. After that one the schedule is
    // hourly again, so nothing goes out at 6.0.
    expected.push_back(5.5);
    auto times = PollTimes(6.0, 0.1);
    EXPECT_THAT(times, ElementsAreArray(expected));

    // A second request: a success for another id leaves the window open, a failure for another
    // closes it, and the matching success answers the caller.
    Messages::Publish(ChannelId::User::RENAME_REQUEST, std::string("Tamsin"), told);
    const std::string second = Routes.EventBatches.back().Events[0].Payload.at("correlationId");
    m_Runtime.Await(
        Service.HandleIncomingNotification(Notification("n1", "Request Success", {{"correlationId", correlation}})));
    EXPECT_THAT(PollTimes(1.2, 0.1), ElementsAre(0.5, 1.0));
    m_Runtime.Await(
        Service.HandleIncomingNotification(Notification("n2", "Request Failure", {{"correlationId", "someone else"}})));
    // The previous call left the clock 1.3 seconds after the request, and the poll at 1.0 had set
    // the next for 1.5, which is 0.2 from here. Without the failure, 0.7 and later times would
    // follow.
    EXPECT_THAT(PollTimes(3.0, 0.1), ElementsAre(0.2)) << "the poll already due, then the hourly one";
    // Neither the success for the first request's id nor the failure for a foreign one may reach
    // the caller of the second request.
    EXPECT_TRUE(answers.empty());
    // The polling window is already closed here, yet the request is still remembered, and its own
    // id brings exactly one answer.
    m_Runtime.Await(
        Service.HandleIncomingNotification(Notification("n3", "Request Success", {{"correlationId", second}})));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(GameBackendConnectionServiceTest, NotificationsActOnTheGameByType)
{
    Open();
    Scripts::Events::RewardsAcquiredArgs gift;
    int gifts = 0;
    // The arguments arrive by pointer, so they are copied for the checks made after the publishing
    // call has returned.
    Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> onGift(
        [&](Scripts::Events::RewardsAcquiredArgs* args)
        {
            gift = *args;
            ++gifts;
        });
    Messages::Subscribe(ChannelId::REWARDS_ACQUIRED, onGift);
    Player.Name = "Old";
    Engine::Log::ScopedCapture log;
    // One answer carries accepted and ignored cases side by side. Of the two resources only Gold
    // names a known currency, so one gift results; of the three names, the unchanged and the empty
    // one are skipped and only "New" is applied. The last item has no id and ends as a log line.
    Deliver({
        Notification("n1", "Resource Received", {{"type", "Gold"}, {"amount", 250}}),
        Notification("n2", "Resource Received", {{"type", "Nothing"}, {"amount", 1}}),
        Notification("n3", "Player Details Updated", {{"name", "Old"}}),
        Notification("n4", "Player Details Updated", {{"name", ""}}),
        Notification("n5", "Player Details Updated", {{"name", "New"}}),
        Notification("n6", "Feature Flags Updated",
                     Engine::Reflect::Json::Any::parse(
                         R"({"flags": [{"name": "remote_logs", "value": true}, {"name": "b", "value": false}]})")),
        Notification("n7", "Competition Finished", {{"position", 3}, {"rewards", Engine::Reflect::Json::Any::array()}}),
        Notification("n8", "Something New", nullptr),
        Notification("", "Resource Received", nullptr),
    });
    // The delegate refers to local variables of this test, while the service is shut down only
    // after they are gone, so it is removed here.
    Messages::Unsubscribe(ChannelId::REWARDS_ACQUIRED, onGift);

    ASSERT_EQ(gifts, 1);
    EXPECT_EQ(gift.SourceName, "Player_Gift");
    EXPECT_EQ(gift.SourceId, -1);
    EXPECT_EQ(gift.Source, Scripts::Events::RewardSource::Shop);
    ASSERT_EQ(gift.Rewards.size(), 1u);
    EXPECT_EQ(gift.Rewards[0]->Amount(), 250);
    EXPECT_THAT(Player.Renames, ElementsAre("New"));
    EXPECT_TRUE(Flags.IsFeatureEnabled("remote_logs"));
    EXPECT_THAT(Competitions.Results, ElementsAre(3));
    EXPECT_TRUE(log.Contains("Notification Id is null. Type: Resource Received"));
    EXPECT_EQ(Routes.Count("ack n8"), 1) << "an unknown type is acknowledged";
}

TEST_F(GameBackendConnectionServiceTest, GameMessagesBecomeTheirBackendEvents)
{
    Open();
    Routes.EventBatches.clear();
    // Builds one side from pairs of starting count and lost count. The expected events count a
    // stack when the two are equal: {5, 5} counts and {3, 1} does not.
    const auto side = [](bool win, std::vector<std::pair<int, int>> stacks)
    {
        auto result = std::make_shared<Core::PlayerResult>();
        result->Win = win;
        for (const auto& [starting, lost] : stacks)
        {
            auto unit = std::make_shared<Core::UnitCombat>();
            unit->SetStartingCount(starting);
            unit->SetCount(lost);
            result->UnitState.push_back(unit);
        }
        return result;
    };
    // Player one loses one whole stack and player two loses two, whatever the outcome. That gives
    // 2 killed and 1 lost in the won battles, while the lost ambush is expected to report 0
    // killed.
    const auto battle = [&](std::shared_ptr<Core::BattleSourceData> source, bool won, bool withTrophies)
    {
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = side(won, {{5, 5}, {3, 1}});
        stats->PlayerTwoResult = side(!won, {{4, 4}, {2, 2}, {6, 1}});
        Core::BattleResult::RewardSetups rewards;
        if (withTrophies)
        {
            Korvel::Framework::Currencies::CurrencyChange trophies;
            // This is the same object the fixture set as Currencies.Score, which makes its value
            // of 12 the event's points. A battle without this reward reports null points, not 0.
            trophies.Currency = Trophies;
            trophies.Value = 12;
            rewards.push_back(std::make_shared<Scripts::Runtime::Rewards::CurrencyRewardSetup>(
                Korvel::Framework::Currencies::GameCurrencyRewards(std::vector{trophies})));
        }
        auto result = std::make_shared<Core::BattleResult>(stats, rewards);
        result->Source = std::move(source);
        return result;
    };
    auto arena = battle(std::make_shared<Core::ArenaSourceData>(3), true, true);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, arena.get());
    auto ambush = std::make_shared<Core::MapSourceData>(10, 2);
    ambush->IsAmbush = true;
    auto lost = battle(ambush, false, false);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, lost.get());
    // Both battles use a MapSourceData, so this answer alone turns the reported source from "map"
    // into "adventure".
    Competitions.AdventureBattle = true;
    auto adventure = battle(std::make_shared<Core::MapSourceData>(11, 2), true, false);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, adventure.get());

    Korvel::Framework::MetaRewards::RewardChest::RewardChest chest;
    // The score is still 0 here, so this chest sends nothing; only the second one, with a score of
    // 5, appears below.
    Messages::Publish(ChannelId::CHEST_OPENED, &chest, Scripts::Events::ChestSource::Arena);
    Competitions.ChestScore = 5;
    Messages::Publish(ChannelId::CHEST_OPENED, &chest, Scripts::Events::ChestSource::Arena);
    Scripts::Events::PlayerMovedArenaArgs moved;
    moved.MovedTo = 4;
    Messages::Publish(ChannelId::ARENA_MOVED, &moved);
    Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    Scripts::Runtime::Events::CompetitionsShopPurchaseEventArgs purchase;
    purchase.SlotIndex = 2;
    purchase.RewardType = Scripts::Runtime::Competitions::RewardType::Avatar;
    purchase.RewardName = "Owl";
    Messages::Publish(ChannelId::Competitions::COMPETITIONS_SHOP_PURCHASED, &purchase);
    // The two flags differ, so swapping them on the way to the payload would show.
    Service.ReportPlayer("p9", true, false);

    // Events are expected in the order their causes occurred: nine actions give eight events, the
    // chest without a score being the one left out.
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(Battle Finished {"source":"arena","result":1,"points":12,"unitsKilledCount":2,"unitsLostCount":1})",
            R"(Battle Finished {"source":"map","result":-1,"points":null,"unitsKilledCount":0,"unitsLostCount":1})",
            R"(Battle Finished {"source":"adventure","result":1,"points":null,"unitsKilledCount":2,"unitsLostCount":1})",
            R"(Chest Opened {"score":5})", R"(Arena Rank Reached {"rank":4})",
            R"(Map Completed {"source":"adventure"})",
            R"(Competition Market Product Purchase Requested {"type":"monthly","positionIndex":2,"itemType":"Avatar","itemName":"Owl"})",
            R"(Player Reported {"playerId":"p9","reportedName":true,"reportedCheater":false})"));
}

TEST_F(GameBackendConnectionServiceTest, AfterALogoutOnlyArenaMovesAreReported)
{
    Open();
    Routes.EventBatches.clear();
    // Set after Open, so the session exists and the message handlers are in place; what keeps them
    // silent is the logout.
    Cloud.LoggedOutAfterSignIn = true;
    // A score above 0 would send an event while logged in, so the missing chest event comes from
    // the logout and not from the score.
    Competitions.ChestScore = 5;
    auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
    Core::BattleResult result(stats);
    Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, &result);
    Korvel::Framework::MetaRewards::RewardChest::RewardChest chest;
    Messages::Publish(ChannelId::CHEST_OPENED, &chest, Scripts::Events::ChestSource::Arena);
    Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    Scripts::Events::PlayerMovedArenaArgs moved;
    moved.MovedTo = 5;
    Messages::Publish(ChannelId::ARENA_MOVED, &moved);
    EXPECT_THAT(Events(), ElementsAre(R"(Arena Rank Reached {"rank":5})"));
}

// Medals take the larger of the local and the profile's count: bronze stays 3 against 1, silver
// rises from 0 to 2, and gold, absent from the profile, stays 0. The win streak is overwritten
// even when it falls, from 9 to 4.
TEST_F(GameBackendConnectionServiceTest, MedalsKeepTheLargerCountAndTheWinStreakIsTheProfiles)
{
    // A reference into the fake, so the update made by the service is seen through it without
    // fetching the statistics again.
    auto& stats = Stats.EditableGameStats();
    stats.CompetitionsMedalsBronze = 3;
    stats.CompetitionsWinStreak = 9;
    Backend::PlayerProfile profile;
    profile.PlayerMetrics = std::vector<Backend::Metric>{
        {"competition_medals_bronze", 1}, {"competition_medals_silver", 2}, {"competition_win_streak", 4}};
    profile.PlayerResources = std::vector<Backend::Resource>{};
    Routes.Profile = profile;
    m_Runtime.Await(Service.UpdateLocalPlayerStats(false));
    EXPECT_EQ(Routes.Count("profile player-1"), 1);
    EXPECT_EQ(stats.CompetitionsMedalsBronze, 3);
    EXPECT_EQ(stats.CompetitionsMedalsSilver, 2);
    EXPECT_EQ(stats.CompetitionsMedalsGold, 0);
    EXPECT_EQ(stats.CompetitionsWinStreak, 4);

    Routes.Profile.reset();
    m_Runtime.Await(Service.UpdateLocalPlayerStats(false));
    EXPECT_EQ(stats.CompetitionsWinStreak, 4) << "no profile changes nothing";
}

TEST_F(GameBackendConnectionServiceTest, AFailedStatisticsUpdateIsAWarningWithItsCause)
{
    Engine::Log::ScopedCapture log;
    Identity.Fail = true;
    // A profile is available, which leaves the failing identity as the one cause of the warning.
    Routes.Profile = Backend::PlayerProfile{};
    // The await returns normally: the failure ends inside the update as a single warning and is
    // not thrown to the caller.
    m_Runtime.Await(Service.UpdateLocalPlayerStats(false));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("The local player's statistics were not updated from the backend profile: No identity."))
        << testing::PrintToString(log.Lines());
}
