/*
 * Checks timers that are kept by identification, saved through a persistence manager and expired
 * by the manager's update. Starting or cancelling a timer just changes its state; the expiry and
 * cancel events reach the listeners in a later pass, which Tick provides after moving the manual
 * clock. Open replaces the manager over the same saved data, so a test can see what survives a
 * restart. A manager needs Initialize and then OnStart before its timers can be used.
 */
#include "game/Timers/ZelvanTimeComponentsManager.h"

#include "framework/Core/Helpers/StringHelper.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Timers/BasicManagedTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Timers;
using Engine::DateTime;
using Engine::TimeSpan;
using Korvel::Framework::Testing::ManualClock;

namespace
{
    constexpr const char* Key = "Timers_Test";
    constexpr const char* OldKey = "Timers_Test_Old";

    class TimersManagerTest : public ::testing::Test
    {
    protected:
        TimersManagerTest() { Open(); }

        // A new manager over the same saved data, as after a restart of the game.
        void Open()
        {
            // The old manager is closed first, so that whatever it writes on closing is there
            // before the new one loads.
            if (manager != nullptr)
                manager->DeInitialize();
            // Earlier persistence managers stay in the list, because the old timer manager holds a
            // raw pointer to its own until the assignment below destroys it.
            managers.push_back(
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(
                    context.Factory));
            manager = std::make_unique<ZelvanTimeComponentsManager>(&clock, managers.back().get(), Key, OldKey);
            manager->Initialize();
            manager->OnStart();
        }

        // The clock moves, and the frame clock far enough for the manager's next pass.
        void Advance(TimeSpan span)
        {
            clock.Advance(span);
            // The frame clock moves by the same step whatever the span, so a Tick of zero still
            // gets its pass.
            clock.Frame += 0.2f;
        }

        // One pass of the manager after the clock moved.
        void Tick(TimeSpan span = TimeSpan::Zero())
        {
            Advance(span);
            manager->OnUpdate();
        }

        ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        std::vector<std::unique_ptr<Korvel::Framework::Persistence::IPersistenceManager>> managers;
        // Declared last and so destroyed first, while the clock and the persistence it points to
        // still exist.
        std::unique_ptr<ZelvanTimeComponentsManager> manager;
    };

    TEST_F(TimersManagerTest, OneObjectPerIdentificationKeyedByTheStableHash)
    {
        auto first = manager->GetOrCreateTimer("VideoRewardPortion0", TimeSpan::FromMinutes(5));
        auto second = manager->GetOrCreateTimer("VideoRewardPortion0", TimeSpan::FromMinutes(50));
        EXPECT_EQ(first, second);
        // The second call returns the existing timer and ignores its 50 minutes. The expiry is
        // already set at creation, although the timer does not run yet.
        EXPECT_EQ(first->Expire(), clock.Utc + TimeSpan::FromMinutes(5));
        EXPECT_EQ(first->Id(),
                  Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode("VideoRewardPortion0"));
        EXPECT_FALSE(first->Running());
        EXPECT_EQ(manager->GetTimer("VideoRewardPortion0"), first);
        // Looking up an unknown name gives null and creates nothing.
        EXPECT_EQ(manager->GetTimer("VideoRewardPortion1"), nullptr);
    }

    TEST(TimersManagerGuards, UseBeforeLoadingAndStartOfAnUnknownTimerAreErrors)
    {
        ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        TimersManager manager(&clock, &context.Manager, Key);
        manager.Initialize();
        // Gives the text of the logic_error, or an empty string if the call does not throw, so a
        // missing error fails the comparison too.
        auto message = [&](auto call)
        {
            try
            {
                call();
            }
            catch (const std::logic_error& error)
            {
                return std::string(error.what());
            }
            return std::string();
        };
        EXPECT_EQ(message([&] { manager.GetTimer("a"); }), "Trying to load timer before manger was initialised");
        EXPECT_EQ(message([&] { manager.GetOrCreateTimer("a", TimeSpan::Zero()); }),
                  "Trying to load timer before manger was initialised");
        EXPECT_EQ(message([&] { manager.CreateTimer("a", TimeSpan::Zero()); }),
                  "Trying to add timer before manger was initialised");
        manager.OnStart();
        // Built by hand and never registered. Starting it is an error, while pausing and
        // cancelling do nothing and resuming returns false.
        BasicManagedTimer stranger("b", 7, &manager);
        EXPECT_EQ(message([&] { manager.StartTimer(stranger); }), "Trying to start non existing timer");
        manager.PauseTimer(stranger);
        EXPECT_FALSE(manager.ResumeTimer(stranger));
        manager.CancelTimer(stranger);
    }

    TEST_F(TimersManagerTest, ATimerThatExpiredWhileClosedIsDeliveredWithItsLateness)
    {
        manager->GetOrCreateTimer("Chest", TimeSpan::FromMinutes(10))->Start();
        Tick();
        Open();
        // Time passes without an update, so the loaded timer is overdue but undelivered.
        Advance(TimeSpan::FromMinutes(25));
        auto timer = manager->GetTimer("Chest");
        ASSERT_NE(timer, nullptr);
        // A loaded timer waits for Start, which leaves room to attach the listener before the
        // expiry is sent.
        EXPECT_FALSE(timer->Running());
        std::vector<TimeSpan> late;
        timer->OnTimerExpired() += [&](ITimer&, TimeSpan lateness) { late.push_back(lateness); };
        timer->Start();
        EXPECT_TRUE(late.empty());
        Tick();
        ASSERT_EQ(late.size(), 1u);
        // Due after 10 minutes and delivered after 25, it is 15 minutes late: Start kept the saved
        // expiry and did not begin a new interval.
        EXPECT_EQ(late[0], TimeSpan::FromMinutes(15));
        EXPECT_FALSE(timer->Running());
        EXPECT_EQ(manager->GetTimer("Chest"), nullptr);
    }

    TEST_F(TimersManagerTest, TwoExpiriesInOneTickComeInQueueOrder)
    {
        std::vector<std::string> order;
        // B comes before A so that sorting by name would give a different order from the queue.
        for (const char* name : {"B", "A"})
        {
            auto timer = manager->CreateTimer(name, TimeSpan::FromSeconds(1));
            timer->OnTimerExpired() += [&order, name](ITimer&, TimeSpan) { order.push_back(name); };
            timer->Start();
        }
        Tick(TimeSpan::FromSeconds(2));
        EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    }

    TEST_F(TimersManagerTest, PausesShiftTheTimerAndASecondPauseMovesThePauseMoment)
    {
        auto timer = manager->CreateTimer("Heal", TimeSpan::FromMinutes(1));
        bool expired = false;
        timer->OnTimerExpired() += [&](ITimer&, TimeSpan) { expired = true; };
        timer->Start();
        const DateTime started = timer->Started();
        manager->PauseTimer(*timer);
        Tick(TimeSpan::FromMinutes(5));
        // Moves the pause moment from minute 0 to minute 5, so the first five minutes count as
        // elapsed time.
        manager->PauseTimer(*timer);
        Tick(TimeSpan::FromMinutes(10));
        EXPECT_FALSE(expired);
        EXPECT_TRUE(timer->Running());
        EXPECT_TRUE(manager->ResumeTimer(*timer));
        // Resumed at minute 15 with the pause at minute 5, the timer shifts by 10 minutes: the
        // start moves to minute 10 and the expiry to minute 11.
        EXPECT_EQ(timer->Started(), started + TimeSpan::FromMinutes(10));
        EXPECT_EQ(timer->Expire(), started + TimeSpan::FromMinutes(11));
        // The timer is no longer paused, so a second resume returns false and must not shift it
        // again.
        EXPECT_FALSE(manager->ResumeTimer(*timer));
        // The expiry at minute 11 already lies in the past, so the next pass delivers it.
        Tick(TimeSpan::FromMinutes(1));
        EXPECT_TRUE(expired);
        EXPECT_FALSE(timer->Running());
    }

    TEST_F(TimersManagerTest, RestartInsideTheListenerRearmsAndAZeroIntervalExpiresAtTheNextTick)
    {
        auto timer = manager->CreateTimer("Daily", TimeSpan::FromSeconds(1));
        int expiries = 0;
        TimeSpan next = TimeSpan::FromHours(1);
        timer->OnTimerExpired() += [&](ITimer& self, TimeSpan)
        {
            ++expiries;
            // The restart happens while the expiry is being delivered, so the manager must not
            // remove the timer afterwards. The interval is captured by reference, which lets the
            // test change it later.
            self.Restart(next);
        };
        timer->Start();
        Tick(TimeSpan::FromSeconds(1));
        EXPECT_EQ(expiries, 1);
        EXPECT_TRUE(timer->Running());
        EXPECT_EQ(timer->Expire(), clock.Utc + TimeSpan::FromHours(1));
        EXPECT_EQ(manager->GetTimer("Daily"), timer);

        next = TimeSpan::Zero();
        Tick(TimeSpan::FromHours(1));
        // The timer was restarted with a zero interval and is due at once, yet it waits for the
        // next pass; expiring again in this one would never end.
        EXPECT_EQ(expiries, 2);
        Tick();
        EXPECT_EQ(expiries, 3);
    }

    TEST_F(TimersManagerTest, SavesKeepTimersUpToThirtyDaysAfterExpiry)
    {
        // A negative interval makes a timer that has already expired, here 31 days ago and so
        // beyond the limit of 30. None of the three is started, so being saved does not depend on
        // running.
        manager->CreateTimer("Expired31", TimeSpan::FromDays(-31));
        manager->CreateTimer("Expired29", TimeSpan::FromDays(-29));
        manager->CreateTimer("Dormant", TimeSpan::FromDays(2));
        Open();
        EXPECT_EQ(manager->GetTimer("Expired31"), nullptr);
        ASSERT_NE(manager->GetTimer("Expired29"), nullptr);
        ASSERT_NE(manager->GetTimer("Dormant"), nullptr);
        EXPECT_EQ(manager->GetTimer("Dormant")->Expire(), clock.Utc + TimeSpan::FromDays(2));
    }

    TEST_F(TimersManagerTest, ACancelledTimerIsRefreshedUntilTheTickThenGoneFromTheSave)
    {
        auto timer = manager->CreateTimer("Merchant", TimeSpan::FromMinutes(3));
        int updates = 0;
        int cancels = 0;
        timer->OnRemainingTimeUpdate() += [&](ITimer&, TimeSpan) { ++updates; };
        timer->OnTimerCanceled() += [&](ITimer&) { ++cancels; };
        timer->Start();
        timer->Cancel();
        timer->Cancel();
        // Start and both cancels together give one refresh; the second comes from the pass that
        // completes the cancel.
        EXPECT_EQ(updates, 1);
        Tick(TimeSpan::FromSeconds(1));
        EXPECT_EQ(updates, 2);
        // Cancelling twice before the pass still tells the listeners once.
        EXPECT_EQ(cancels, 1);
        EXPECT_FALSE(timer->Running());
        Open();
        EXPECT_EQ(manager->GetTimer("Merchant"), nullptr);
    }

    TEST_F(TimersManagerTest, ACustomTimerAdoptsTheSavedState)
    {
        auto saved = manager->CreateTimer("Stack_healing0", TimeSpan::FromMinutes(3));
        Open();
        // The id must be the hash of the same name, as that is how the saved state is found.
        auto custom = std::make_shared<BasicManagedTimer>(
            "Stack_healing0",
            Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode("Stack_healing0"), manager.get());
        EXPECT_TRUE(manager->LoadCustomTimer(custom));
        EXPECT_EQ(custom->Expire(), clock.Utc + TimeSpan::FromMinutes(3));
        // The custom object takes the place of the saved one, so later lookups return it.
        EXPECT_EQ(manager->GetTimer("Stack_healing0"), custom);
        // No saved timer has the id 1, so there is nothing to adopt and the call returns false.
        auto other = std::make_shared<BasicManagedTimer>("x", 1, manager.get());
        EXPECT_FALSE(manager->LoadCustomTimer(other));
    }

    TEST(TimersManagerMigration, TimersUnderTheOldKeyAreTakenOver)
    {
        ManualClock clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        {
            // A plain manager writes under the old key and saves explicitly, standing for data
            // from before the key changed.
            TimersManager old(&clock, &context.Manager, OldKey);
            old.Initialize();
            old.OnStart();
            old.CreateTimer("Quest", TimeSpan::FromHours(4));
            old.Save();
        }
        // Reads from the same context but through the migrating manager. Nothing is stored under
        // the new key yet, so the timer can come from the old one alone, with its expiry
        // unchanged.
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration persistence(context.Factory);
        ZelvanTimeComponentsManager manager(&clock, &persistence, Key, OldKey);
        manager.Initialize();
        manager.OnStart();
        ASSERT_NE(manager.GetTimer("Quest"), nullptr);
        EXPECT_EQ(manager.GetTimer("Quest")->Expire(), clock.Utc + TimeSpan::FromHours(4));
    }
} // namespace
