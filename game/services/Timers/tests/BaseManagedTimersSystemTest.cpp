/*
 * Tests how the timer system resumes paused timers and picks the one that expires last. The
 * fixture registers a manual clock as a service and initializes the system with it, and each test
 * then fills the running and paused lists directly. Expiry times are set relative to that clock.
 */
#include "game/Timers/BaseManagedTimersSystem.h"

#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Timers/BasicManagedTimer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Timers;
using Engine::TimeSpan;

namespace
{
    // A timer that counts the resume requests it passes on (to no manager).
    class CountingTimer final : public BasicManagedTimer
    {
    public:
        explicit CountingTimer(std::string name) : BasicManagedTimer(std::move(name), 0, nullptr) {}
        // Counts without calling the base, so the missing manager is never needed.
        void Resume() override { ++Resumes; }
        int Resumes = 0;
    };

    // The system as a subclass sees it: it fills the two lists itself.
    class Timers final : public BaseManagedTimersSystem<CountingTimer>
    {
    public:
        using BaseManagedTimersSystem::PausedTimers;
        using BaseManagedTimersSystem::RunningTimers;
    };

    class BaseManagedTimersSystemTest : public ::testing::Test
    {
    protected:
        BaseManagedTimersSystemTest()
        {
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&clock}});
            system.Initialize(context);
        }

        std::shared_ptr<CountingTimer> Timer(const char* name, TimeSpan fromNow)
        {
            auto timer = std::make_shared<CountingTimer>(name);
            // A zero or negative distance makes a timer that ends now or has already ended.
            timer->SetExpireIn(clock.Now() + fromNow);
            return timer;
        }

        // Declared first and so destroyed last: the context and the system are set up with its
        // address.
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameContext context;
        Timers system;
    };

    TEST_F(BaseManagedTimersSystemTest, ResumeMovesEveryPausedTimerToTheRunningOnesWithOneRequestEach)
    {
        // Resuming with both lists empty must leave them empty.
        system.Resume();
        EXPECT_TRUE(system.GetRunningTimers().empty());

        auto running = Timer("running", TimeSpan::FromMinutes(1));
        auto first = Timer("first", TimeSpan::FromMinutes(2));
        auto second = Timer("second", TimeSpan::FromMinutes(3));
        system.RunningTimers = {running};
        system.PausedTimers = {first, second};
        system.Resume();

        // The order counts too: the timer already running stays in front, and the resumed ones
        // follow in their paused order.
        EXPECT_EQ(system.GetRunningTimers(), (std::vector<std::shared_ptr<CountingTimer>>{running, first, second}));
        EXPECT_TRUE(system.PausedTimers.empty());
        // A timer that was already running must not get a resume request.
        EXPECT_EQ(running->Resumes, 0);
        EXPECT_EQ(first->Resumes, 1);
        EXPECT_EQ(second->Resumes, 1);
        EXPECT_EQ(system.GetRunningTimeComponents().size(), 3u);
    }

    TEST_F(BaseManagedTimersSystemTest, TheLatestTimerExpiresLastAfterNowWithTheFirstListedWinningATie)
    {
        auto soon = Timer("soon", TimeSpan::FromMinutes(1));
        auto late = Timer("late", TimeSpan::FromMinutes(5));
        auto alsoLate = Timer("alsoLate", TimeSpan::FromMinutes(5));
        auto now = Timer("now", TimeSpan::Zero());
        auto past = Timer("past", -TimeSpan::FromMinutes(1));
        struct Row
        {
            const char* Name;
            std::vector<std::shared_ptr<CountingTimer>> Timers;
            std::shared_ptr<CountingTimer> Latest;
        };
        // The expiry must lie strictly after the clock's time, so the timer ending now is passed
        // over just like the past one, and the result is null. In the first two rows five minutes
        // beat one; the second has two timers at five minutes and expects the one listed first.
        const std::vector<Row> rows{
            {"the latest of several", {soon, late, past}, late},
            {"a tie goes to the first listed", {alsoLate, soon, late}, alsoLate},
            {"one ending now does not count", {now, past}, nullptr},
            {"an empty list", {}, nullptr},
        };
        for (const Row& row : rows)
            EXPECT_EQ(system.GetLatestComponent(row.Timers), row.Latest) << row.Name;

        // Without an argument the search covers the running list.
        system.RunningTimers = {soon, late};
        EXPECT_EQ(system.GetLatestComponent(), late);
    }
} // namespace
