/*
 * Runs the timed rewards service over simulated days and seconds, and checks which rewards are
 * locked, ready or claimed. A GameRun starts the service on stored data, the tests move a manual
 * clock and pass frames through Update, and the results are read back from the service, the badge
 * counts and the saved text. Clock, remote switches, reward definitions and badges belong to the
 * fixture, so they outlive a single run and a second run continues from what the first one left.
 * Time has to move before Update is called, because a frame is judged by the clock as it stands
 * then.
 */
#include "game/Rewards/TimedRewards/GameplayRewardService.h"

#include "engine/storage/Prefs.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Notifications/MiniNotificationsService.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/TimedRewards/DailyRewardDefinition.h"
#include "game/Rewards/TimedRewards/GameplayRewardDefinition.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Rewards::TimedRewards;
using Engine::DateTime;
using Engine::TimeSpan;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // One run of the game over the stored data of the runs before it.
    struct GameRun
    {
        GameRun(Scripts::Runtime::Firebase::Testing::TestPersistenceContext& storage, Descriptor clock,
                Descriptor remote, Descriptor configuration, Descriptor badges)
            : Persistence(storage.Factory)
        {
            // The dependencies are registered before Initialize, which receives the context they
            // are looked up through. The service itself is not in the list: this constructor
            // starts it by hand.
            Context.DependencyManager().Register(
                std::vector<Descriptor>{{&Persistence}, clock, remote, configuration, badges});
            Service.Initialize(Context);
            Service.OnStart();
        }

        // Declaration order matters: members are destroyed in reverse, so the service goes first,
        // then the context, and last the persistence manager whose address the context was given.
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration Persistence;
        Scripts::Testing::FakeGameContext Context;
        GameplayRewardService Service;
    };

    class GameplayRewardServiceTest : public ::testing::Test
    {
    protected:
        GameplayRewardServiceTest()
        {
            // The names are what the listener below writes into changes, so the expected strings
            // in the tests depend on them.
            daily->SetName("DailyRewards");
            played->SetName("PlayTimeRewards");
            calendar->MiniNotificationType = daily;
            calendar->Months.resize(2);
            calendar->Months[0].Days.resize(30);
            calendar->Months[1].Days.resize(30);
            track->MiniNotificationType = played;
            track->Rewards.resize(2);
            // Thresholds are in seconds of total play time, not seconds since the previous reward:
            // the second one comes at 300, which is 240 after the first.
            track->Rewards[0].GameplayTime = 60;
            track->Rewards[1].GameplayTime = 300;
            // The configuration gets bare pointers; the fixture's shared_ptr members own the
            // definitions and keep them alive for the test.
            configuration.DailyRewards = calendar.get();
            configuration.PlayTimeRewards = track.get();
            remote.Record.LoginRewardsEnabled = true;
            remote.Record.GameplayTimeRewardsEnabled = true;
            // Records each badge change in order as name=count, for example "DailyRewards=1".
            // Comparing the whole list also catches a signal that is repeated or comes unasked.
            badges.OnNotificationChange().Add(
                [this](Scripts::Runtime::Notifications::IMiniNotificationsService&,
                       const Scripts::Runtime::Notifications::MiniNotification& changed)
                { changes.push_back(changed.Type->Name() + "=" + std::to_string(changed.Count)); });
        }

        // Builds another run over the fixture's storage. A test that wants two runs one after the
        // other must let the first pointer go out of scope before calling this again.
        std::unique_ptr<GameRun> Start()
        {
            return std::make_unique<GameRun>(storage, Descriptor(&clock), Descriptor(&remote),
                                             Descriptor(&configuration), Descriptor(&badges));
        }

        // A type that has no badge entry counts as 0, so tests need not tell "never set" from "set
        // back to zero".
        int32_t Count(const Scripts::Runtime::Notifications::MiniNotificationType& type) const
        {
            const auto* badge = badges.GetNotification(type);
            return badge != nullptr ? badge->Count : 0;
        }

        // Plays for the given time: the clock moves and one frame of that length passes.
        void Play(GameRun& run, double seconds)
        {
            // The clock moves first so that Update sees the date at the end of the frame. Tests
            // that call Update(0) instead let the service look at the clock again without adding
            // play time.
            clock.Advance(seconds);
            run.Service.Update(seconds);
        }

        // Noon leaves twelve hours to the next date, so a date change can be tested with less than
        // a full day passing.
        Korvel::Framework::Testing::ManualClock clock{DateTime(2026, 3, 1, 12, 0, 0)};
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext storage;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Runtime::Notifications::MiniNotificationsService badges;
        std::shared_ptr<Scripts::Runtime::Notifications::MiniNotificationType> daily =
            std::make_shared<Scripts::Runtime::Notifications::MiniNotificationType>();
        std::shared_ptr<Scripts::Runtime::Notifications::MiniNotificationType> played =
            std::make_shared<Scripts::Runtime::Notifications::MiniNotificationType>();
        std::shared_ptr<DailyRewardDefinition> calendar = std::make_shared<DailyRewardDefinition>();
        std::shared_ptr<GameplayRewardDefinition> track = std::make_shared<GameplayRewardDefinition>();
        std::vector<std::string> changes;
    };

    TEST_F(GameplayRewardServiceTest, ANewPlayersFirstDayIsLockedUntilTheNextCalendarDayAndIsClaimedOnce)
    {
        auto run = Start();
        EXPECT_EQ(run->Service.GetDailyRewardInfo(0), GameplayRewardState::Locked);
        EXPECT_FALSE(run->Service.HasNewDailyReward());

        // Only twelve hours and one second after the start, yet the date is new: the calendar day
        // decides, not 24 elapsed hours.
        clock.Utc = DateTime(2026, 3, 2, 0, 0, 1);
        run->Service.Update(0);
        // One counted day opens index 0 and leaves index 1 locked, since day rewards are numbered
        // from zero.
        EXPECT_EQ(run->Service.Data().TotalDaysPlayed, 1);
        EXPECT_EQ(run->Service.GetDailyRewardInfo(0), GameplayRewardState::Ready);
        EXPECT_EQ(run->Service.GetDailyRewardInfo(1), GameplayRewardState::Locked);
        EXPECT_TRUE(run->Service.HasNewDailyReward());
        EXPECT_EQ(Count(*daily), 1);

        EXPECT_TRUE(run->Service.ClaimDailyReward(0));
        EXPECT_FALSE(run->Service.ClaimDailyReward(0));
        EXPECT_EQ(run->Service.GetDailyRewardInfo(0), GameplayRewardState::Claimed);
        EXPECT_EQ(run->Service.Data().DayRewardsClaimed, std::vector<int32_t>{0});
        EXPECT_FALSE(run->Service.HasNewDailyReward());
        // Two entries only: the refused second claim did not touch the badge.
        EXPECT_EQ(changes, (std::vector<std::string>{"DailyRewards=1", "DailyRewards=0"}));
    }

    TEST_F(GameplayRewardServiceTest, AReturnCountsOneDayWheneverTheCalendarDateChanged)
    {
        struct Row
        {
            const char* Name;
            DateTime Return;
            int32_t Days;
        };
        // The last two rows keep the day of the month, and the last one the month too, so a check
        // that compared only those parts would miss them. The week away still adds 1, not 7: days
        // are counted by visits.
        const std::vector<Row> rows{
            {"the same day, later", DateTime(2026, 3, 1, 23, 0, 0), 0},
            {"the next morning", DateTime(2026, 3, 2, 8, 0, 0), 1},
            {"a week away", DateTime(2026, 3, 8, 12, 0, 0), 1},
            {"the same day of the next month", DateTime(2026, 4, 1, 12, 0, 0), 1},
            {"the same date a year on", DateTime(2027, 3, 1, 12, 0, 0), 1},
        };
        for (const Row& row : rows)
        {
            // Each row gets its own storage, otherwise the days counted in one row would add to
            // the next.
            Scripts::Runtime::Firebase::Testing::TestPersistenceContext fresh;
            clock.Utc = DateTime(2026, 3, 1, 12, 0, 0);
            {
                GameRun first(fresh, Descriptor(&clock), Descriptor(&remote), Descriptor(&configuration),
                              Descriptor(&badges));
                // Writes the first start date out before this run ends at the brace; the second
                // run compares its own date with it.
                first.Service.Save();
            }
            clock.Utc = row.Return;
            GameRun back(fresh, Descriptor(&clock), Descriptor(&remote), Descriptor(&configuration),
                         Descriptor(&badges));
            // No Update has run yet, so the day was counted during the start itself.
            EXPECT_EQ(back.Service.Data().TotalDaysPlayed, row.Days) << row.Name;
            EXPECT_EQ(back.Service.Data().LastStartDate.DateTime(), row.Return) << row.Name;
        }
    }

    TEST_F(GameplayRewardServiceTest, PlayTimeUnlocksTheRewardsPastTheirThresholdsOneAtATime)
    {
        auto run = Start();
        Play(*run, 30);
        // 60 - 30 leaves 30 seconds to the first threshold.
        EXPECT_NEAR(run->Service.NewGameplayRewardTime().TotalSeconds(), 30, 0.01);
        Play(*run, 31);
        EXPECT_EQ(run->Service.GetGameplayRewardInfo(0), GameplayRewardState::Ready);
        // In the frame that unlocks a reward the wait reads zero. The next frame, even one of zero
        // length, moves it on to the following threshold: 300 - 61 = 239.
        EXPECT_EQ(run->Service.NewGameplayRewardTime(), TimeSpan::Zero());
        EXPECT_TRUE(run->Service.HasNewGameplayReward());
        EXPECT_EQ(Count(*played), 1);
        run->Service.Update(0);
        EXPECT_NEAR(run->Service.NewGameplayRewardTime().TotalSeconds(), 239, 0.01);
        EXPECT_EQ(run->Service.GetGameplayRewardInfo(1), GameplayRewardState::Locked);

        EXPECT_TRUE(run->Service.ClaimGameplayReward(0));
        EXPECT_FALSE(run->Service.ClaimGameplayReward(0));
        EXPECT_FALSE(run->Service.AllGameplayRewardsClaimed());
        EXPECT_EQ(Count(*played), 0);

        // 61 + 240 = 301, just past the second threshold.
        Play(*run, 240);
        EXPECT_EQ(run->Service.GetGameplayRewardInfo(1), GameplayRewardState::Ready);
        EXPECT_TRUE(run->Service.ClaimGameplayReward(1));
        EXPECT_TRUE(run->Service.AllGameplayRewardsClaimed());
        run->Service.Update(0);
        // Nothing left to wait for.
        EXPECT_EQ(run->Service.NewGameplayRewardTime(), TimeSpan::Zero());
    }

    TEST_F(GameplayRewardServiceTest, PastMidnightTheResetSwitchStartsThePlayTimeOverAndKeepsTheDailyClaims)
    {
        remote.Record.AllowGameplayRewardsDailyReset = true;
        // Two minutes before midnight: 61 seconds lead to 23:59:01, still the same date and past
        // the first threshold, and 60 more to 00:00:01 on the next date.
        clock.Utc = DateTime(2026, 3, 1, 23, 58, 0);
        auto run = Start();
        // Sets the day count by hand so that the first day can be claimed without crossing
        // midnight beforehand.
        run->Service.Data().TotalDaysPlayed = 1;
        ASSERT_TRUE(run->Service.ClaimDailyReward(0));
        Play(*run, 61);
        ASSERT_EQ(run->Service.GetGameplayRewardInfo(0), GameplayRewardState::Ready);

        Play(*run, 60);
        EXPECT_EQ(run->Service.Data().TotalDaysPlayed, 2);
        // Zero rather than 60: the seconds of the frame that crosses midnight are not carried into
        // the new day.
        EXPECT_EQ(run->Service.Data().GameplayTime, 0);
        EXPECT_EQ(run->Service.Data().NextGameplayReward, 0);
        EXPECT_TRUE(run->Service.Data().GameplayRewards.empty());
        EXPECT_EQ(run->Service.GetGameplayRewardInfo(0), GameplayRewardState::Locked);
        // The reset clears play time only. The claimed day stays claimed while the second counted
        // day opens index 1.
        EXPECT_EQ(run->Service.GetDailyRewardInfo(0), GameplayRewardState::Claimed);
        EXPECT_EQ(run->Service.GetDailyRewardInfo(1), GameplayRewardState::Ready);
    }

    TEST_F(GameplayRewardServiceTest, SwitchesOffStopThePlayTimeAndTheDayCountAndOnlyClaimsSave)
    {
        remote.Record.GameplayTimeRewardsEnabled = false;
        {
            auto run = Start();
            // 100 seconds would pass the first threshold of 60 if play time were counted.
            Play(*run, 100);
            EXPECT_EQ(run->Service.Data().GameplayTime, 0);
            EXPECT_EQ(run->Service.GetGameplayRewardInfo(0), GameplayRewardState::Locked);
            EXPECT_EQ(changes, std::vector<std::string>{});
        }
        remote.Record.LoginRewardsEnabled = false;
        auto run = Start();
        // Taken after the start, so that the comparison below covers only what the frame does.
        const std::string stored = Engine::Storage::Prefs::GetString(GameplayRewardService::PersistenceKey);
        clock.Utc = DateTime(2026, 3, 2, 12, 0, 0);
        run->Service.Update(1);
        EXPECT_EQ(run->Service.Data().TotalDaysPlayed, 0);
        // The date has changed, but with both switches off the frame leaves the saved text as it
        // was.
        EXPECT_EQ(Engine::Storage::Prefs::GetString(GameplayRewardService::PersistenceKey), stored);
        // A claim is written at once, without waiting for a later frame.
        EXPECT_TRUE(run->Service.ClaimDailyReward(3));
        EXPECT_NE(
            Engine::Storage::Prefs::GetString(GameplayRewardService::PersistenceKey).find("\"DayRewardsClaimed\":[3]"),
            std::string::npos);
        // Switched on again, the next frame counts the day at once.
        remote.Record.LoginRewardsEnabled = true;
        // The clock has not moved since the switch was off, so the date change was kept pending
        // rather than lost.
        run->Service.Update(0);
        EXPECT_EQ(run->Service.Data().TotalDaysPlayed, 1);
    }

    TEST_F(GameplayRewardServiceTest, ChangedAnswersTrueOncePerChangeForAViewThatKeepsItsToken)
    {
        auto run = Start();
        // A view starts with a token the service has not handed out, so its first question answers
        // true and it draws itself once.
        int32_t token = -1;
        EXPECT_TRUE(run->Service.Changed(token));
        EXPECT_FALSE(run->Service.Changed(token));
        run->Service.ClaimDailyReward(0);
        EXPECT_TRUE(run->Service.Changed(token));
        EXPECT_FALSE(run->Service.Changed(token));
        // The day check saves and signals at most once a second.
        Play(*run, 0.5);
        EXPECT_TRUE(run->Service.Changed(token));
        Play(*run, 0.5);
        EXPECT_FALSE(run->Service.Changed(token));
    }
} // namespace
