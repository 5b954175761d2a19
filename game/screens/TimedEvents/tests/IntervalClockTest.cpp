// The interval clock of interval modes, and the ranged tier table the modes share.
#include "framework/Testing/ManualClock.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/TimedEvents/GameModes/IntervalBasedGameMode.h"
#include "game/TimedEvents/GameModes/RangeBasedSettings.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using Engine::DateTime;
    using Engine::TimeSpan;

    // An event of four hours from 10:00 on 1 March 2026.
    class FourHourEvent final : public Scripts::Testing::FakeTimedEvent
    {
    public:
        explicit FourHourEvent(const Korvel::Framework::Testing::ManualClock& clock)
            : FakeTimedEvent(1), m_Clock(&clock)
        {
        }
        DateTime ScheduledIn() const override { return DateTime(2026, 3, 1, 10, 0, 0); }
        TimeSpan Lenght() const override { return TimeSpan::FromHours(4); }
        // The end itself counts as finished: false at 13:59, true from 14:00 on.
        bool Finished() const override { return m_Clock->Now() >= ScheduledIn() + Lenght(); }

    private:
        const Korvel::Framework::Testing::ManualClock* m_Clock;
    };

    // Four intervals over the four-hour event make one hour each: interval 0 is 10:00 to 11:00 and
    // interval 3 is 13:00 to 14:00.
    class FourIntervals final : public GameModes::IntervalBasedGameMode
    {
    public:
        ITimedEventVisual* EventVisual() const override { return nullptr; }
        Engine::Task<> StartGame() override { co_return; }
        void SaveData(TimedEventData&) override {}
        int32_t CurrentInterval() const override { return Current; }
        int32_t IntervalCount() const override { return 4; }
        // Adds without clamping, so the stop at interval 3 has to come from the code that calls
        // this.
        void AdvanceInterval(int32_t count) override { Current += count; }

        int32_t Current = 0;
    };

    class IntervalClockTest : public ::testing::Test
    {
    protected:
        IntervalClockTest()
        {
            mode.SetTimeService(&clock);
            mode.EventStart(timedEvent, data);
        }

        void At(int32_t hour, int32_t minute)
        {
            clock.Utc = DateTime(2026, 3, 1, hour, minute, 0);
            mode.OnUpdate();
        }

        // The order matters: timedEvent takes the address of clock, and mode, declared last, is
        // destroyed before the clock and event it was given.
        Korvel::Framework::Testing::ManualClock clock;
        FourHourEvent timedEvent{clock};
        TimedEventData data;
        FourIntervals mode;
    };
} // namespace

TEST_F(IntervalClockTest, TheClockMovesTheModeForwardWithTimeUpToTheLastInterval)
{
    At(11, 30);
    EXPECT_EQ(mode.Current, 1);
    EXPECT_EQ(mode.IntervalRemaining, TimeSpan::FromMinutes(30));
    At(13, 59);
    EXPECT_EQ(mode.Current, 3);
    // Five hours after the start would be index 5 at one hour an interval, yet the mode has to
    // stay at 3, its last.
    At(15, 0);
    EXPECT_EQ(mode.Current, 3);
    At(16, 0);
    EXPECT_EQ(mode.Current, 3);
}

TEST_F(IntervalClockTest, AModeMovedOnByHandIsNeverMovedBack)
{
    // By time alone 10:30 belongs to interval 0. The mode keeps interval 2, and the remaining time
    // runs to the end of that one, 13:00, which is two and a half hours away.
    clock.Utc = DateTime(2026, 3, 1, 10, 30, 0);
    mode.AdvanceInterval(2);
    mode.OnUpdate();
    EXPECT_EQ(mode.Current, 2);
    EXPECT_EQ(mode.IntervalRemaining, DateTime(2026, 3, 1, 13, 0, 0) - clock.Now());
}

TEST(RangedSettingsTest, AScorePicksTheFirstTierHoldingItElseTheLast)
{
    GameModes::RangedBaseSettingsCollection<std::string> table;
    table.Settings = {{{0, 100}, "low"}, {{100, 200}, "middle"}, {{150, 300}, "high"}};
    // 100 lies in both of the first two ranges, so the upper bound is inclusive and the earlier
    // entry wins.
    EXPECT_EQ(table.GetSettings(100), "low");
    EXPECT_EQ(table.GetSettings(160), "middle");
    // No range holds -5, and the fallback is the last entry, not the nearest one.
    EXPECT_EQ(table.GetSettings(-5), "high");
    EXPECT_EQ(table.GetSettings(1000), "high");
    EXPECT_THROW(GameModes::RangedBaseSettingsCollection<std::string>{}.GetSettings(1), std::logic_error);
}
