/*
 * Compares tick-based serializable times, interval texts, week numbers and the time service with
 * exact expected values. Tests that depend on the current moment replace the static clock of
 * DateTime with a pinned one, and one test switches the current culture. Both settings outlive the
 * test that makes them, so each such test restores the default as its last step. The checks are
 * EXPECT macros, which carry on after a mismatch and so still reach that step.
 */
#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/Culture.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Core/TimeExtension.h"
#include "framework/Core/TimeService.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    using Engine::DateTime;
    using Engine::DateTimeKind;
    using Engine::TimeSpan;
    using Korvel::Framework::Core::TimeService;
    using Korvel::Framework::Core::Helpers::DateTimeHelper;
    using Korvel::Framework::Core::Serialization::SerializableDateTime;
    using Korvel::Framework::Core::Serialization::SerializableTimeSpan;
    using Packages::Miskana::Core::TimeExtension;

    struct TimerRecord
    {
        SerializableTimeSpan Duration;
        SerializableDateTime Started;
    };
} // namespace

// A specialization cannot stand inside the unnamed namespace, which is therefore closed and
// reopened around it. It must also come before the first JSON call, because its return type is
// deduced from the body. The strings become the JSON keys.
template <> constexpr auto Engine::Reflect::Describe<TimerRecord>()
{
    return Record<TimerRecord>("TimerRecord")
        .Field("Duration", &TimerRecord::Duration)
        .Field("Started", &TimerRecord::Started);
}

namespace
{
    TEST(SerializableTimeValues, AreStoredAsTheirTickCount)
    {
        TimerRecord record;
        record.Duration = TimeSpan::FromSeconds(90);
        record.Started = DateTime(2024, 1, 2);
        const std::string json = Engine::Reflect::FieldJson::ToJson(record);
        // A tick is 100 ns, so 90 s is 90 * 10,000,000 = 900000000 ticks. The date is 738,886
        // whole days after 1 January of year 1, each 864,000,000,000 ticks long.
        EXPECT_EQ(json, "{\"Duration\":{\"_ticks\":900000000},\"Started\":{\"_ticks\":638397504000000000}}");

        const auto back = Engine::Reflect::FieldJson::FromJson<TimerRecord>(json);
        EXPECT_TRUE(back.Duration.Equals(record.Duration));
        EXPECT_TRUE(back.Started.Equals(record.Started));
    }

    TEST(SerializableTimeValues, KeepNoTimeZoneKind)
    {
        const SerializableDateTime fromUtc = DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
        const SerializableDateTime fromLocal = DateTime(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Local);
        // Only the clock reading is kept, so noon UTC equals noon local time even where they are
        // different moments. Code that stores such a value has to know which of the two it meant.
        EXPECT_TRUE(fromUtc.Equals(fromLocal));
        EXPECT_EQ(fromUtc.DateTime().Kind(), DateTimeKind::Unspecified);
    }

    TEST(SerializableTimeValues, CompareAndCountWithPlainValues)
    {
        const DateTime moment(2024, 1, 31, 10, 0, 0);
        const SerializableDateTime saved = moment;
        EXPECT_TRUE(saved == moment);
        EXPECT_TRUE(moment == saved);
        // One tick is the smallest possible difference, so this also shows that the comparison
        // drops no precision.
        EXPECT_TRUE(saved < moment.AddTicks(1));
        EXPECT_TRUE(moment.AddTicks(1) > saved);
        EXPECT_EQ(saved - moment.AddHours(-1), TimeSpan::FromHours(1));
        // February has no 31st, so the day is cut to the last one of the month, the 29th in the
        // leap year 2024.
        EXPECT_EQ(saved.AddMonths(1).DateTime(), DateTime(2024, 2, 29, 10, 0, 0));
        EXPECT_EQ(saved.Date(), DateTime(2024, 1, 31));
        EXPECT_EQ(saved.Month(), 1);
        EXPECT_TRUE(saved.Equals(moment)); // unchanged by the additions

        const SerializableTimeSpan span = TimeSpan::FromSeconds(-90);
        // The parts are cut toward zero and each carries the sign: -90 s is -1 minute and -30
        // seconds. The text form below writes the sign once, in front.
        EXPECT_EQ(span.Minutes(), -1);
        EXPECT_EQ(span.Seconds(), -30);
        EXPECT_EQ(span.TotalSeconds(), -90.0);
        EXPECT_EQ(span + TimeSpan::FromSeconds(90), TimeSpan::Zero());
        EXPECT_TRUE(span < TimeSpan::Zero());
        EXPECT_TRUE(TimeSpan::Zero() >= span);
        EXPECT_EQ(span.ToString(), "-00:01:30");
    }

    TEST(DateTimeHelper, FormatsDigitalIntervals)
    {
        // 59.9996 comes out as a full minute, so rounding happens before the split into units.
        // 90061 is 86400 + 3600 + 60 + 1, one of each unit. Minutes have one digit below a minute
        // and two from there on.
        const std::pair<float, const char*> cases[] = {
            {0.0f, "0:00"},    {5.0f, "0:05"}, {59.9996f, "01:00"}, {3725.0f, "01:02:05"}, {90061.0f, "01:01:01:01"},
            {-90.0f, "0:-30"},
        };
        for (const auto& [seconds, text] : cases)
            EXPECT_EQ(DateTimeHelper::FormatTimeIntervalDigital(seconds), text) << seconds;
    }

    TEST(DateTimeHelper, FormatsCountdowns)
    {
        // Once a larger unit is shown, the seconds follow even at zero.
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdown(60.0f), "1m 0s");
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdown(3725.0f), "1h 2m 5s");
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdown(90061.0f), "1d 1h 1m 1s");
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdown(0.4f), "0s");

        struct SpanCase
        {
            TimeSpan Span;
            bool WithSeconds;
            bool HideSeconds;
            const char* Expected;
        };
        // Eight days and three hours split into 1 week, 1 day and 3 hours, and after a week the
        // day is written even at 0. Larger units end in a space, which stays when no seconds
        // follow. The first flag asks for seconds even at zero; the second suppresses them, even a
        // nonzero 45.
        const SpanCase cases[] = {
            {TimeSpan(8, 3, 0, 0), false, false, "1W 1d 3h "}, {TimeSpan(7, 0, 0, 0), false, false, "1W 0d "},
            {TimeSpan(14, 0, 0, 0), false, false, "2W 0d "},   {TimeSpan(0, 0, 0, 45), false, true, ""},
            {TimeSpan(0, 0, 0, 45), false, false, "45s"},      {TimeSpan::Zero(), true, false, "0s"},
            {TimeSpan(0, 0, 0, 0, 500), false, false, ""},     {TimeSpan(0, 2, 5, 0), true, false, "2h 5m 0s"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdown(c.Span, c.WithSeconds, c.HideSeconds), c.Expected)
                << c.Span.ToString();
    }

    TEST(DateTimeHelper, FormatsMillisecondCountdownsInTheCurrentCulture)
    {
        const std::pair<double, const char*> cases[] = {
            {1500.0, "1.5s"}, {400.0, "0.4s"}, {0.0, "0s"}, {65000.0, "5s"}, {2000.0, "2.0s"}};
        for (const auto& [milliseconds, text] : cases)
            EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdownMiliseconds(milliseconds), text) << milliseconds;

        // Czech writes a decimal comma, so the same 1500 ms changes from 1.5s to 1,5s.
        Engine::Text::Culture::SetCurrent("cs-CZ");
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountdownMiliseconds(1500.0), "1,5s");
        Engine::Text::Culture::ResetCurrent();
    }

    TEST(DateTimeHelper, MeasuresIntervalsFromTheLocalNow)
    {
        const int64_t pinned = DateTime(2030, 6, 1, 8, 0, 0).Ticks();
        // The lambda copies the tick count, so the clock does not depend on this test's locals.
        // With time standing still, a moment 3725 s ahead is exactly 3725 s away however long the
        // test takes.
        DateTime::SetClockForTests([pinned] { return pinned; });
        const DateTime now = TimeService::StaticNow();
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalDigital(now.AddSeconds(3725)), "01:02:05");
        EXPECT_EQ(DateTimeHelper::FormatTimeIntervalCountDown(now.AddSeconds(65)), "1m 5s");
        DateTime::ResetClock();
    }

    TEST(DateTimeHelper, NumbersIsoWeeks)
    {
        // An ISO week belongs to the year that holds its Thursday. The week of Sunday 3 January
        // 2021 has its Thursday on 31 December 2020, so it is week 53; that of 30 December 2024
        // has it on 2 January 2025, so it is week 1.
        const std::pair<DateTime, int32_t> cases[] = {
            {DateTime(2021, 1, 3), 53},  // a Sunday, still in the last week of 2020
            {DateTime(2024, 12, 30), 1}, // a Monday, already in the first week of 2025
            {DateTime(2024, 1, 1), 1},   {DateTime(2020, 12, 31), 53},
            {DateTime(2023, 1, 1), 52},  {DateTime(2026, 6, 15), 25},
        };
        for (const auto& [date, week] : cases)
            EXPECT_EQ(DateTimeHelper::GetIso8601WeekOfYear(date), week) << date.ToString("yyyy-MM-dd");
    }

    TEST(TimeExtension, ReadableTexts)
    {
        // Parts that are zero are left out, here the minutes. When nothing remains, as for half a
        // second, the text is 0s.
        EXPECT_EQ(TimeExtension::ToReadableString(TimeSpan(1, 2, 0, 5)), "1d : 2h : 5s");
        EXPECT_EQ(TimeExtension::ToReadableString(TimeSpan::FromHours(2)), "2h");
        EXPECT_EQ(TimeExtension::ToReadableString(TimeSpan::FromSeconds(0.5)), "0s");
        EXPECT_EQ(TimeExtension::ToReadableString(TimeSpan::FromSeconds(-90)), "-1m : -30s");
        EXPECT_EQ(TimeExtension::ToReadableStringWithoutSeconds(TimeSpan::FromSeconds(45)), "0s");
        EXPECT_EQ(TimeExtension::ToReadableStringWithoutSeconds(TimeSpan(1, 0, 3, 9)), "1d : 3m");
        // Ages are rounded to the nearest year: 183 days is just over half a year and 182 just
        // under. A negative span reads as 0.
        EXPECT_EQ(TimeExtension::ToReadableAgeString(TimeSpan(183, 0, 0, 0)), "1");
        EXPECT_EQ(TimeExtension::ToReadableAgeString(TimeSpan(182, 0, 0, 0)), "0");
        EXPECT_EQ(TimeExtension::ToReadableAgeString(TimeSpan(-100, 0, 0, 0)), "0");
    }

    TEST(TimeService, ReadsTheDeviceClockAndTheGivenFrameClock)
    {
        const int64_t pinned = DateTime(2030, 6, 1, 8, 0, 0).Ticks();
        DateTime::SetClockForTests([pinned] { return pinned; });
        const TimeService service([] { return 12.5f; });
        EXPECT_EQ(service.UtcNow().Ticks(), pinned);
        // Two separate readings of the clock can be compared for equality only because it is
        // pinned.
        EXPECT_EQ(service.Now(), TimeService::StaticNow());
        EXPECT_EQ(service.Time(), 12.5f);
        DateTime::ResetClock();
    }

    TEST(TimeService, DefaultsToTheEnginesFrameClock)
    {
        Engine::Testing::HeadlessRuntime runtime(0.25);
        // Frames have to run before the reading, since the test expects a time above zero.
        runtime.RunFrames(5);
        const TimeService service;
        EXPECT_GT(service.Time(), 0.0f);
        // No frame runs between the two readings, so they must match exactly.
        EXPECT_EQ(service.Time(), Engine::Time::ScaledTime());
    }
} // namespace
