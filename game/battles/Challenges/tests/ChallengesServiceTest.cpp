/*
 * Runs ChallengesService in a freshly built game context and checks which challenges start, end,
 * pay out, get listed and get announced. A test fills Settings first and then calls Start, which
 * loads them once; a later Start carries the saved prefs over and so plays the part of reopening
 * the game. Two times move separately: Clock.Advance shifts the date that the schedule windows are
 * compared with, while Frame sets the engine seconds that decide when a pass or refresh is due.
 * Flags, messages, localization and the notifications helper are shared between tests, so the
 * fixture sets them up or clears them around each one.
 */
#include "ChallengeFixture.h"

#include "engine/l10n/Localization.h"
#include "framework/Testing/ManualClock.h"
#include "game/Challenges/ChallengesService.h"
#include "game/Challenges/IChallenge.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/TimersManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace ChallengeTesting;
using Engine::DateTime;
using Engine::TimeSpan;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Challenges::ChallengesService;
using Scripts::Runtime::Challenges::IChallenge;

namespace
{
    // Sunday 2026-03-01 12:00 lies in ISO week 9: the odd-week window runs from Monday 23 February
    // to Monday 2 March, the weekly windows from last Monday (or their own day) for 7 days.
    class ChallengesServiceTest : public ::testing::Test
    {
    protected:
        ChallengesServiceTest() : Clock(DateTime(2026, 3, 1, 12, 0, 0))
        {
            Flags::Reset();
            // Challenges are unlocked unless a test says otherwise. The flag is set after the
            // reset, which would otherwise undo it.
            Flags::Values()["unlock"] = true;
            Scripts::Runtime::Notifications::NotificationsHelper::Reset();
            // The placeholder takes the challenge's localized name, so with the next term the
            // payout reads "Unclaimed rewards of Arena Masters".
            Engine::Localization::Current().SetTerm("English", "UnclaimedReward", "Unclaimed rewards of {0}");
            Engine::Localization::Current().SetTerm("English", "Challenges/Arena", "Arena Masters");
            Engine::Localization::Current().SetLanguage("English");
        }
        ~ChallengesServiceTest() override
        {
            // The game is torn down first, while the clock, progress, factory and cards it was
            // given pointers to are still alive.
            Stop();
            Flags::Reset();
            Messages::Reset();
            Scripts::Runtime::Notifications::NotificationsHelper::Reset();
        }

        // Loads the settings and starts a game over what the last one saved.
        void Start()
        {
            // The saved texts are copied out here, held through the teardown and written back once
            // the new context exists.
            std::vector<std::pair<std::string, std::string>> saved;
            if (m_Context != nullptr)
            {
                // Deinitializing comes before the prefs are read, so anything a service writes
                // while shutting down is part of the copy.
                m_Context->Services().Deinitialize();
                for (const char* key : {"Challenges", TimersKey})
                    saved.emplace_back(key, Engine::Storage::Prefs::GetString(key));
            }
            Stop();
            // Only the first Start builds the registry. Schedules added to Settings after that do
            // not reach the service.
            if (!m_Settings.has_value())
                m_Settings.emplace("ChallengeSettings", Json(Settings.Build()), &RegisterTypes);
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // A key without text is skipped, so it is not written into the new game's prefs.
            for (const auto& [key, text] : saved)
                if (!text.empty())
                    Engine::Storage::Prefs::SetString(key, text);
            m_Timers = std::make_unique<Scripts::Runtime::Timers::TimersManager>(&Clock, nullptr, TimersKey);
            m_Notifications = std::make_unique<Scripts::Runtime::Notifications::LocalNotificationService>();
            m_Service = std::make_unique<ChallengesService>();
            // Engine time begins at zero in each game, so Frame(60) is the first pass again after
            // a second Start.
            Clock.Frame = 0;
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The context gets plain pointers. Ownership stays with the fixture, whose Stop
            // releases the context after the services.
            m_Context->Start({Descriptor(&Clock), Descriptor(m_Timers.get()), Descriptor(m_Notifications.get()),
                              Descriptor(&Progress), Descriptor(&Random), Descriptor(&Factory), Descriptor(&Cards),
                              Descriptor(m_Service.get())});
        }

        void Stop()
        {
            // Members left to themselves would be destroyed in reverse order of declaration, with
            // the context going before the timers and the service. Resetting them here lets the
            // context go last. Resetting an empty pointer does nothing, so the first Start may
            // call this too.
            m_Service.reset();
            m_Notifications.reset();
            m_Timers.reset();
            m_Context.reset();
        }

        // The game goes to the background: the bound notifications reach the device.
        void Pause()
        {
            // Cancelling has to come first; in the other order it would remove the notifications
            // just set.
            m_Notifications->CancelAll();
            m_Notifications->SetNotifications();
        }

        // One frame at the engine time.
        void Frame(float seconds)
        {
            // The value is the absolute engine time since Start, not a step, so successive calls
            // pass growing numbers such as 60, 120, 180.
            Clock.Frame = seconds;
            m_Service->OnUpdate();
        }

        // Keeps the service's own order, which tests compare along with the ids.
        std::vector<std::string> Running() const
        {
            std::vector<std::string> ids;
            for (IChallenge* challenge : m_Service->ActiveChallenges())
                ids.push_back(challenge->ChallengeId().I);
            return ids;
        }

        // Gives null when the challenge is not running. The object belongs to the service, so look
        // it up again after a pass or a Start.
        IChallenge* Find(const std::string& id) const
        {
            for (IChallenge* challenge : m_Service->ActiveChallenges())
                if (challenge->ChallengeId().I == id)
                    return challenge;
            return nullptr;
        }

        // Turns each row's settings GUID into the id form the test settings use. The rows cover
        // running and upcoming challenges alike.
        std::vector<std::string> Listed() const
        {
            std::vector<std::string> ids;
            for (const auto& row : m_Service->GetChallenges())
                ids.push_back(Scripts::Runtime::Settings::ChallengeSettingId(row.Settings->GetGuid()).I);
            return ids;
        }

        // The timers manager saves under this key, and Start copies the same key over to the next
        // game.
        static constexpr const char* TimersKey = "Timers_ChallengesTest";
        ChallengeSettingsJson Settings;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Scripts::Runtime::Utils::VeyraRandomService Random;
        FakeRewardFactory Factory;
        UnitCards Cards;
        std::unique_ptr<ChallengesService> m_Service;
        std::unique_ptr<Scripts::Runtime::Timers::TimersManager> m_Timers;

    private:
        // Optional so that loading can wait until the test has filled Settings; it then stays for
        // all later starts.
        std::optional<Scripts::Testing::SettingsRegistryLoad> m_Settings;
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<Scripts::Runtime::Notifications::LocalNotificationService> m_Notifications;
    };
} // namespace

TEST_F(ChallengesServiceTest, TheFirstPassStartsTheOpenChallengesAndTheNextOneIsAnnounced)
{
    Settings.Schedule(Settings.ArenaId, Settings.OddWeeksId);
    Settings.Schedule(Settings.CollectId, Settings.EveryWeekId);
    Start();
    EXPECT_TRUE(m_Service->Active());
    auto timer = m_Timers->GetTimer(ChallengesService::TimerId);
    ASSERT_NE(timer, nullptr);
    // From Sunday 12:00 to Monday 00:00 is 12 hours. The odd-week challenge does not open until 9
    // March, so the weekly one is next.
    EXPECT_EQ(timer->TimeRemaining(), TimeSpan::FromHours(12)) << "the weekly challenge starts again on Monday";
    Pause();
    const auto& scheduled = Scripts::Runtime::Notifications::NotificationsHelper::Scheduled();
    ASSERT_EQ(scheduled.count(ChallengesService::NotificationId), 1u);
    EXPECT_EQ(Scripts::Runtime::Notifications::NotificationsHelper::Text(ChallengesService::NotificationId),
              "New challange available");

    // Start by itself runs no pass: at 59.9 seconds nothing is active although both windows are
    // open.
    Frame(59.9f);
    EXPECT_TRUE(Running().empty()) << "the first pass waits for the update interval";
    Frame(60);
    EXPECT_EQ(Running(), (std::vector<std::string>{Settings.ArenaId, Settings.CollectId}));
}

TEST_F(ChallengesServiceTest, AChallengeThatEndedWhileClosedPaysItsUnclaimedStepsAtTheFirstPass)
{
    Settings.Schedule(Settings.ArenaId, Settings.OddWeeksId);
    Settings.Schedule(Settings.CollectId, Settings.EveryWeekId);
    Start();
    Frame(60);
    PublishArenaBattle(true);
    ASSERT_NE(Find(Settings.ArenaId), nullptr);
    EXPECT_EQ(Find(Settings.ArenaId)->CurrentPoints(), 250);
    // Read before the second Start, which destroys the service that holds this challenge.
    const auto reward = Find(Settings.ArenaId)->Rewards().GetRewards(1);

    // Moves to Tuesday 3 March. The odd-week window closed on Monday, while a new weekly window
    // opened the same day.
    Clock.Advance(TimeSpan::FromDays(2));
    Start();
    EXPECT_EQ(Running(), (std::vector<std::string>{Settings.ArenaId, Settings.CollectId}))
        << "both are restored, the ended one until the first pass";
    EXPECT_EQ(Find(Settings.ArenaId)->CurrentPoints(), 250) << "restored with its points";

    // Created between the restart and the pass, so it records only what that pass pays.
    RewardsRecorder recorder;
    Frame(60);
    EXPECT_EQ(Running(), (std::vector<std::string>{Settings.CollectId}));
    ASSERT_EQ(recorder.Received.size(), 1u);
    EXPECT_EQ(recorder.Received[0].SourceLocalizedMessage, "Unclaimed rewards of Arena Masters");
    EXPECT_EQ(recorder.Received[0].SourceId, 0);
    ASSERT_EQ(recorder.Received[0].Rewards.size(), 1u);
    EXPECT_EQ(recorder.Received[0].Rewards[0]->Amount(), reward->Amount()) << "the step the player had reached";
    const auto saved = SavedRecord();
    ASSERT_EQ(saved["ActiveChallenges"].size(), 1u) << "the finished challenge's entry is deleted";
    EXPECT_EQ(saved["ActiveChallenges"][0]["ChallengeId"]["I"], Settings.CollectId);
}

TEST_F(ChallengesServiceTest, TheListShowsTheRunningAndTheNextThreeSoonestFirstLeavingOutGatedOnes)
{
    const auto tuesday = Settings.AddExtra(2);
    const auto wednesday = Settings.AddExtra(3);
    const auto thursday = Settings.AddExtra(4);
    const auto friday = Settings.AddExtra(5);
    const auto saturday = Settings.AddExtra(6);
    // Scheduled out of weekday order, so the expected order can come only from the opening times.
    for (const auto* extra : {&saturday, &friday, &thursday, &tuesday})
        Settings.Schedule(extra->ChallengeId, extra->SchedulerId);
    Settings.Schedule(wednesday.ChallengeId, wednesday.SchedulerId, Flag("gate"));
    Start();
    // No pass has run yet, so all three rows are upcoming. Wednesday is gated and Friday moves up
    // into its place.
    EXPECT_EQ(Listed(), (std::vector<std::string>{tuesday.ChallengeId, thursday.ChallengeId, friday.ChallengeId}));
    Flags::Values()["gate"] = true;
    EXPECT_EQ(Listed(), (std::vector<std::string>{tuesday.ChallengeId, wednesday.ChallengeId, thursday.ChallengeId}))
        << "the list asks the condition now";

    Flags::Values()["gate"] = false;
    Frame(60);
    EXPECT_EQ(Running().size(), 4u) << "the gated challenge is kept out when its window opens";
    Flags::Values()["gate"] = true;
    // Two more passes with the flag open show that a window once refused is not reconsidered; the
    // challenge has to wait for its next one.
    Frame(120);
    Frame(180);
    EXPECT_EQ(Find(wednesday.ChallengeId), nullptr) << "for the whole of that window";
    const auto listed = Listed();
    ASSERT_EQ(listed.size(), 5u) << "four running and the next one";
    EXPECT_EQ(listed.back(), wednesday.ChallengeId);
}

TEST_F(ChallengesServiceTest, SchedulesAreRefreshedEveryTenSecondsAndPassedEveryInterval)
{
    Settings.UpdateInterval = 5;
    const auto wednesday = Settings.AddExtra(3);
    Settings.Schedule(wednesday.ChallengeId, wednesday.SchedulerId, Flag("gate"));
    Start();
    Frame(4.9f);
    EXPECT_EQ(Flags::Asked()["gate"], 0) << "nothing asks before the first pass";
    Frame(5);
    EXPECT_EQ(Flags::Asked()["gate"], 1) << "the opening window asks once";
    Frame(9.9f);
    EXPECT_EQ(Flags::Asked()["gate"], 1);
    // A pass and a refresh are both due at 10 seconds, yet the count grows by one: the pass does
    // not ask again about a window it has already decided.
    Frame(10);
    EXPECT_EQ(Flags::Asked()["gate"], 2) << "the first refresh at ten seconds";
    Frame(19.9f);
    EXPECT_EQ(Flags::Asked()["gate"], 2);
    Frame(20);
    EXPECT_EQ(Flags::Asked()["gate"], 3);
}

TEST_F(ChallengesServiceTest, WhileTheUnlockConditionIsFalseNothingStartsOrEnds)
{
    Settings.Schedule(Settings.ArenaId, Settings.OddWeeksId);
    Start();
    Frame(60);
    ASSERT_EQ(Running().size(), 1u);

    Flags::Values()["unlock"] = false;
    // Tuesday 3 March is past the end of the odd-week window, so only the lock keeps the challenge
    // running.
    Clock.Advance(TimeSpan::FromDays(2));
    Frame(120);
    EXPECT_FALSE(m_Service->Active());
    EXPECT_EQ(Running().size(), 1u) << "an ended window waits for the unlock condition";
    Flags::Values()["unlock"] = true;
    Frame(180);
    EXPECT_TRUE(Running().empty());

    Flags::Values()["unlock"] = false;
    // Tuesday 10 March lies in ISO week 11, another odd week. The window is open, so only the lock
    // can stop a start.
    Clock.Advance(TimeSpan::FromDays(7));
    Start();
    Frame(60);
    EXPECT_TRUE(Running().empty()) << "nothing starts while locked";
}

TEST_F(ChallengesServiceTest, ASecondScheduleEntryForOneChallengeStopsTheStartNamingIt)
{
    Settings.Schedule(Settings.ArenaId, Settings.OddWeeksId);
    Settings.Schedule(Settings.ArenaId, Settings.EveryWeekId);
    // Caught by hand because the message has to be examined: it must name the challenge that was
    // entered twice.
    try
    {
        Start();
        FAIL() << "the second entry is a settings error";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find(Settings.ArenaId), std::string::npos) << error.what();
    }
}
