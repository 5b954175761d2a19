/*
 * Checks a scheduler that opens a window in odd ISO weeks, with fixed dates passed in so that no
 * clock is involved. OddWeeks supplies the shared settings, and the tests vary the start hour and
 * the window length. TryToSchedule opens or keeps a window; Details, Running, Expired and
 * GetRemainingTime then report on it. A scheduler remembers its window and its last closest start,
 * so a test that needs an unaffected answer builds a new one.
 */
#include "game/Challenges/Schedulers/WeekInConstantIntervalTimeScheduler.h"

#include <gtest/gtest.h>

using Engine::DateTime;
using Engine::DayOfWeek;
using Engine::TimeSpan;
using Scripts::Runtime::Challenges::WeekInConstantIntervalTimeScheduler;
using Scripts::Runtime::Challenges::WeekInConstantIntervalTimeSchedulerSettings;

namespace
{
    // Every odd ISO week, from Monday at the hour for the length.
    WeekInConstantIntervalTimeSchedulerSettings OddWeeks(int32_t hour = 0, TimeSpan length = TimeSpan::FromDays(7))
    {
        WeekInConstantIntervalTimeSchedulerSettings settings;
        settings.WeekInterval = 2;
        settings.WeekNumber = 1;
        settings.StartDay = DayOfWeek::Monday;
        settings.Hour = hour;
        settings.Lenght = length;
        return settings;
    }
} // namespace

// 2026-01-05 is the Monday of ISO week 2; weeks 3 and 5 start on 2026-01-12 and 2026-01-26.
TEST(WeekInConstantIntervalTimeSchedulerTest, WindowsCoverEveryOddIsoWeekFromMondayToMonday)
{
    const auto settings = OddWeeks();
    for (int32_t day = 0; day < 28; ++day)
    {
        for (int32_t hour : {0, 13, 23})
        {
            const DateTime now = DateTime(2026, 1, 5).AddDays(day).AddHours(hour);
            // A new scheduler for each moment keeps a window opened by an earlier check from
            // deciding this one.
            WeekInConstantIntervalTimeScheduler scheduler(settings);
            // Day 0 is the Monday of week 2, so days 7 to 13 fall in week 3 and days 21 to 27 in
            // week 5. Day 9 gives 9 / 7 = 1, which is odd.
            const bool oddWeek = (day / 7) % 2 == 1;
            EXPECT_EQ(scheduler.TryToSchedule(now), oddWeek) << now.ToString();
            if (oddWeek)
            {
                // For day 9, 9 - 9 % 7 = 7, so the window began on 12 January whatever the hour of
                // the check.
                EXPECT_EQ(scheduler.Details().Started, DateTime(2026, 1, 5).AddDays(day - day % 7));
                EXPECT_EQ(scheduler.Details().EndIn, scheduler.Details().Started + TimeSpan::FromDays(7));
            }
        }
    }
}

TEST(WeekInConstantIntervalTimeSchedulerTest, TheWindowOpensAtTheStartTimeNotAtTheCheck)
{
    const auto settings = OddWeeks(10);
    WeekInConstantIntervalTimeScheduler scheduler(settings);
    EXPECT_FALSE(scheduler.TryToSchedule(DateTime(2026, 1, 12, 9, 59, 59)));
    EXPECT_FALSE(scheduler.Running());
    EXPECT_TRUE(scheduler.TryToSchedule(DateTime(2026, 1, 12, 10, 0, 1)));
    EXPECT_EQ(scheduler.Details().Started, DateTime(2026, 1, 12, 10, 0, 0));

    WeekInConstantIntervalTimeScheduler late(settings);
    const DateTime thursday(2026, 1, 15, 12, 0, 0);
    EXPECT_TRUE(late.TryToSchedule(thursday)) << "a check later in the week still opens the window";
    EXPECT_EQ(late.Details().Started, DateTime(2026, 1, 12, 10, 0, 0));
    // From Thursday 15 January 12:00 to Monday 19 January 10:00 is 3 days 22 hours: a late check
    // does not push the end back.
    EXPECT_EQ(late.GetRemainingTime(thursday), DateTime(2026, 1, 19, 10, 0, 0) - thursday);
}

TEST(WeekInConstantIntervalTimeSchedulerTest, ALongWindowStaysOpenOnlyForTheSchedulerThatOpenedIt)
{
    // Ten days from 12 January 00:00 end at 22 January 00:00, so the window reaches through even
    // week 4.
    const auto settings = OddWeeks(0, TimeSpan::FromDays(10));
    WeekInConstantIntervalTimeScheduler running(settings);
    ASSERT_TRUE(running.TryToSchedule(DateTime(2026, 1, 12, 8, 0, 0)));
    const DateTime nextWeek(2026, 1, 20, 8, 0, 0);
    EXPECT_TRUE(running.TryToSchedule(nextWeek)) << "the running window lasts its ten days";

    WeekInConstantIntervalTimeScheduler restarted(settings);
    EXPECT_FALSE(restarted.TryToSchedule(nextWeek)) << "a fresh scheduler in the even week does not reopen it";

    // The end is outside the window: at exactly 22 January 00:00 it is already closed.
    EXPECT_FALSE(running.TryToSchedule(DateTime(2026, 1, 22)));
    EXPECT_TRUE(running.Expired());
    EXPECT_FALSE(running.Running());
    EXPECT_EQ(running.GetRemainingTime(DateTime(2026, 1, 22)), TimeSpan()) << "no time remains when not running";
}

TEST(WeekInConstantIntervalTimeSchedulerTest, TheClosestStartIsTodaysOnTheStartDayAndIsCachedForFiveSeconds)
{
    const auto settings = OddWeeks(10);
    WeekInConstantIntervalTimeScheduler scheduler(settings);
    EXPECT_EQ(scheduler.GetClosestScheduleTime(DateTime(2026, 1, 12, 15, 0, 0)), DateTime(2026, 1, 12, 10, 0, 0))
        << "on the start day after the start the closest start is already past";
    WeekInConstantIntervalTimeScheduler even(settings);
    EXPECT_EQ(even.GetClosestScheduleTime(DateTime(2026, 1, 7)), DateTime(2026, 1, 12, 10, 0, 0));

    // 2026 ends in ISO week 53 (odd) and 2027 starts in week 1 (odd): the count runs on to 55.
    const auto midnight = OddWeeks(0);
    WeekInConstantIntervalTimeScheduler rolling(midnight);
    const DateTime sunday(2027, 1, 3, 23, 59, 58);
    // Sunday 3 January still belongs to week 53, whose Monday was 28 December; two weeks on from
    // there is 11 January.
    EXPECT_EQ(rolling.GetClosestScheduleTime(sunday), DateTime(2027, 1, 11));
    EXPECT_EQ(rolling.GetClosestScheduleTime(sunday + TimeSpan::FromSeconds(3)), DateTime(2027, 1, 11))
        << "within five seconds the first answer stands though the week rolled over";
    WeekInConstantIntervalTimeScheduler fresh(midnight);
    // At 00:00:01 on Monday 4 January a new scheduler has nothing cached and sees week 1, itself
    // odd, so that day's start is the closest.
    EXPECT_EQ(fresh.GetClosestScheduleTime(sunday + TimeSpan::FromSeconds(3)), DateTime(2027, 1, 4));
}
