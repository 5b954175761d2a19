// The event schedules: the yearly date interval, the weekly slot of every n-th ISO week and the
// debug trigger.
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/DayOfTheWeekInYearIntervalEventSchedule.h"
#include "game/TimedEvents/DebugEventSchedule.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
    using namespace Scripts::Runtime::TimedEvents;
    using Engine::DateTime;
    using Engine::DayOfWeek;
    using Engine::TimeSpan;

    // Only the Id is filled in; the debug schedule's test relies on it, as that schedule compares
    // it with its TrigerEvent.
    std::shared_ptr<SingleTimedEventSetting> Setting(int32_t id)
    {
        auto setting = std::make_shared<SingleTimedEventSetting>();
        setting->Id = id;
        return setting;
    }

    // Builds a weekly schedule. The date in StartTime is arbitrary: the expected starts below take
    // only the hour from it.
    DayOfTheWeekInYearIntervalEventSchedule Weekly(int32_t divider, int32_t modulo, DayOfWeek day, int32_t hour,
                                                   TimeSpan length)
    {
        DayOfTheWeekInYearIntervalEventSchedule schedule;
        schedule.Divider = divider;
        schedule.WeekModulo = modulo;
        schedule.Day = day;
        schedule.StartTime = DateTime(2000, 1, 1, hour, 0, 0);
        schedule.Lenght = length;
        return schedule;
    }
} // namespace

// The interval moves to the year of the moment once the authored one is over, and a run keeps
// the end of the year it began in.
TEST(DateIntervalEventScheduleTest, TheIntervalRepeatsYearlyAndARunKeepsTheEndOfItsYear)
{
    DateIntervalEventSchedule schedule;
    // The interval spans New Year, so its start and its end lie in different years and a shift has
    // to move both by the same number.
    schedule.StartDate = DateTime(2023, 12, 20);
    schedule.EndDate = DateTime(2024, 1, 5);
    const auto setting = Setting(1);

    EXPECT_EQ(schedule.YearShift(DateTime(2023, 12, 22)), 0);
    const auto authored = schedule.ShouldRun(*setting, DateTime(2023, 12, 22));
    EXPECT_TRUE(authored.first);
    EXPECT_EQ(authored.second, DateTime(2023, 12, 20));

    const auto nextYear = schedule.ShouldRun(*setting, DateTime(2024, 12, 22));
    EXPECT_TRUE(nextYear.first);
    EXPECT_EQ(nextYear.second, DateTime(2024, 12, 20));

    const DateTime newYear(2025, 1, 3);
    // The shift is counted from the start year, 2025 - 2023 = 2, which gives 20 December 2025 to 5
    // January 2026. On 3 January 2025 that interval is still ahead, so no new run is due.
    EXPECT_EQ(schedule.YearShift(newYear), 2);
    const auto overNewYear = schedule.ShouldRun(*setting, newYear);
    EXPECT_FALSE(overNewYear.first);
    EXPECT_EQ(overNewYear.second, DateTime(2025, 12, 20));

    // Begun on 20 December 2024, the run lasts until 5 January 2025.
    EXPECT_EQ(schedule.GetRemainingTime(*setting, DateTime(2024, 12, 20), newYear), TimeSpan::FromDays(2));
    EXPECT_EQ(schedule.EventLenght(), TimeSpan::FromDays(16));
    // The start in December 2025 has not come yet, so the last one is a year earlier.
    EXPECT_EQ(schedule.GetLastTimeScheduled(*setting, newYear), DateTime(2024, 12, 20));
}

TEST(DateIntervalEventScheduleTest, TheTwentyNinthOfFebruaryMovesToTheTwentyEighthInACommonYear)
{
    DateIntervalEventSchedule schedule;
    schedule.StartDate = DateTime(2024, 2, 29);
    schedule.EndDate = DateTime(2024, 3, 2);
    // Noon on 28 February 2025 lies inside the interval only if the shifted start falls back to
    // the 28th and not forward to 1 March.
    const auto run = schedule.ShouldRun(*Setting(1), DateTime(2025, 2, 28, 12, 0, 0));
    EXPECT_TRUE(run.first);
    EXPECT_EQ(run.second, DateTime(2025, 2, 28));
}

// Saturday 6 January 2024 is in ISO week 1 (odd), Monday 8 January in week 2.
TEST(DayOfTheWeekScheduleTest, TheSaturdaySlotOfOddWeeksRunsFromItsStartToTheEndOfTheIsoWeek)
{
    const auto schedule = Weekly(2, 1, DayOfWeek::Saturday, 10, TimeSpan::FromDays(2));
    const auto setting = Setting(1);
    const DateTime start(2024, 1, 6, 10, 0, 0);
    struct Case
    {
        DateTime Now;
        bool Runs;
    };
    // In order: a minute too early, the exact start, Sunday evening, Monday within the two days
    // but already in week 2, and the Saturday of that even week.
    for (const Case& each :
         {Case{DateTime(2024, 1, 6, 9, 59, 0), false}, Case{start, true}, Case{DateTime(2024, 1, 7, 18, 0, 0), true},
          Case{DateTime(2024, 1, 8, 9, 0, 0), false}, Case{DateTime(2024, 1, 13, 11, 0, 0), false}})
    {
        SCOPED_TRACE(each.Now.ToString());
        const auto [runs, from] = schedule.ShouldRun(*setting, each.Now);
        EXPECT_EQ(runs, each.Runs);
        // Without a run the second value is the moment that was asked about, unlike the date
        // interval, which returns its next start.
        EXPECT_EQ(from, runs ? start : each.Now);
    }
    // Monday belongs to the next (even) week, but a run begun on Saturday lasts until Monday 10:00.
    EXPECT_EQ(schedule.GetRemainingTime(*setting, start, DateTime(2024, 1, 8, 9, 0, 0)), TimeSpan::FromHours(1));
    // Past its end at 10:00 the run has a negative remainder; it is not cut off at zero.
    EXPECT_LT(schedule.GetRemainingTime(*setting, start, DateTime(2024, 1, 8, 10, 0, 1)).Ticks(), 0);
}

TEST(DayOfTheWeekScheduleTest, ASundaySlotSeenOnAWednesdayStartsOnTheSundayBefore)
{
    const auto setting = Setting(1);
    const DateTime wednesday(2024, 1, 10, 9, 0, 0);
    // Divider 1 with modulo 0 matches all weeks. Four days from Sunday 7 January 10:00 reach
    // Thursday 10:00 and include Wednesday 9:00; two days end on Tuesday.
    const auto longSlot = Weekly(1, 0, DayOfWeek::Sunday, 10, TimeSpan::FromDays(4));
    const auto run = longSlot.ShouldRun(*setting, wednesday);
    EXPECT_TRUE(run.first);
    EXPECT_EQ(run.second, DateTime(2024, 1, 7, 10, 0, 0));
    EXPECT_FALSE(Weekly(1, 0, DayOfWeek::Sunday, 10, TimeSpan::FromDays(2)).ShouldRun(*setting, wednesday).first);
}

TEST(DayOfTheWeekScheduleTest, WeeksMatchByTruncatingRemainder)
{
    struct Case
    {
        int32_t Divider;
        int32_t Modulo;
        int32_t Week;
        bool Matches;
    };
    // The edge cases: 4 % 2 is 0 and not 2, so the modulo itself is not reduced; -3 % 2 is -1 and
    // not 1; divider 0 compares the week with the modulo directly; and 9 % -1 is 0.
    for (const Case& each : {Case{1, 0, 7, true}, Case{2, 1, 3, true}, Case{2, 1, 4, false}, Case{2, 2, 4, false},
                             Case{2, 1, -3, false}, Case{0, 5, 5, true}, Case{0, 5, 6, false}, Case{-1, 0, 9, true}})
    {
        SCOPED_TRACE(testing::Message() << each.Divider << " " << each.Modulo << " " << each.Week);
        EXPECT_EQ(Weekly(each.Divider, each.Modulo, DayOfWeek::Monday, 0, {}).WeekMatches(each.Week), each.Matches);
    }
    // Sunday sorts after both Saturday and Monday, so the week runs from Monday to Sunday as in
    // ISO weeks.
    EXPECT_EQ(DayOfTheWeekInYearIntervalEventSchedule::CompareDays(DayOfWeek::Sunday, DayOfWeek::Saturday), 1);
    EXPECT_EQ(DayOfTheWeekInYearIntervalEventSchedule::CompareDays(DayOfWeek::Monday, DayOfWeek::Sunday), -1);
    EXPECT_EQ(DayOfTheWeekInYearIntervalEventSchedule::CompareDays(DayOfWeek::Thursday, DayOfWeek::Wednesday), 1);
}

// From Wednesday 10 January 2024 (week 2): the next odd-week Saturday is the 20th, the last the 6th.
TEST(DayOfTheWeekScheduleTest, TheCalendarFindsTheClosestSlotsAroundNow)
{
    const auto schedule = Weekly(2, 1, DayOfWeek::Saturday, 10, TimeSpan::FromDays(1));
    const auto setting = Setting(1);
    const DateTime wednesday(2024, 1, 10, 12, 0, 0);
    // The nearer Saturday, 13 January, is in week 2 and is passed over.
    EXPECT_EQ(schedule.GetClosestScheduleTime(*setting, wednesday), DateTime(2024, 1, 20, 10, 0, 0));
    EXPECT_EQ(schedule.GetLastTimeScheduled(*setting, wednesday), DateTime(2024, 1, 6, 10, 0, 0));
}

TEST(DebugEventScheduleTest, TheTriggerEventIsAlwaysDueFromTodaysStartTime)
{
    DebugEventSchedule schedule;
    schedule.EventLeght = TimeSpan::FromHours(1);
    schedule.StartTime = DateTime(2000, 1, 1, 8, 0, 0);
    schedule.TrigerEvent = 3;
    const DateTime now(2024, 5, 5, 12, 0, 0);
    const auto trigger = Setting(3);
    // Due at noon although the hour that began at 8:00 is over: the length plays no part in
    // ShouldRun, and only the time of day is taken from StartTime.
    const auto run = schedule.ShouldRun(*trigger, now);
    EXPECT_TRUE(run.first);
    EXPECT_EQ(run.second, DateTime(2024, 5, 5, 8, 0, 0));
    EXPECT_FALSE(schedule.ShouldRun(*Setting(4), now).first);
    // 11:30 plus one hour is 12:30, so 30 minutes are left at noon. A start long past and an event
    // other than the trigger both give zero, not a negative value.
    EXPECT_EQ(schedule.GetRemainingTime(*trigger, DateTime(2024, 5, 5, 11, 30, 0), now), TimeSpan::FromMinutes(30));
    EXPECT_EQ(schedule.GetRemainingTime(*trigger, DateTime(2023, 12, 31, 11, 30, 0), now), TimeSpan::Zero());
    EXPECT_EQ(schedule.GetRemainingTime(*Setting(4), DateTime(2024, 5, 5, 11, 30, 0), now), TimeSpan::Zero());
    EXPECT_EQ(schedule.GetClosestScheduleTime(*trigger, now), now);
}
