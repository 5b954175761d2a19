/*
 * Pins down how DateTime and TimeSpan count, do arithmetic and turn into text. A DateTime is
 * checked first as a count of ticks from the start of year 1, then through the calendar parts read
 * back from it, then through strings made from a pattern and a Culture. TimeSpan, the result of
 * subtracting two dates, has its own tests for rounding, signs and limits. The replaceable clock
 * is state that outlives a test body, so the test that sets it also resets it.
 */
#include "engine/text/DateTime.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace
{
    using Engine::DateTime;
    using Engine::DateTimeKind;
    using Engine::DayOfWeek;
    using Engine::TimeSpan;
    using Engine::Text::Culture;

    TEST(DateTime, CalendarAnchors)
    {
        EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
        // 719,162 days lie between the two dates, at 864,000,000,000 ticks a day.
        EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
        // A millisecond is 10,000 ticks, so the last one of year 9999 starts 9,999 ticks before
        // the largest value.
        EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
        EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
        EXPECT_EQ(DateTime(2021, 1, 3).DayOfWeek(), DayOfWeek::Sunday);
        EXPECT_EQ(DateTime(2024, 12, 30).DayOfWeek(), DayOfWeek::Monday);
        EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
        EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
        EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
        EXPECT_THROW(DateTime(-1), std::out_of_range);
    }

    // Every day of four centuries reads back into the date it was made from.
    TEST(DateTime, ComponentsRoundTripAcrossLeapRules)
    {
        // The range takes in 1900, 2100, 2200 and 2300, which have no 29 February, and 2000, which
        // has one.
        for (int32_t year = 1897; year <= 2304; ++year)
            for (int32_t month = 1; month <= 12; ++month)
                for (int32_t day = 1; day <= DateTime::DaysInMonth(year, month); ++day)
                {
                    const DateTime value(year, month, day, 13, 14, 15, 16);
                    // ASSERT ends the test at the first wrong day; EXPECT would carry on through
                    // about 149,000 of them.
                    ASSERT_EQ(value.Year(), year);
                    ASSERT_EQ(value.Month(), month);
                    ASSERT_EQ(value.Day(), day);
                    ASSERT_EQ(value.Hour(), 13);
                    ASSERT_EQ(value.Millisecond(), 16);
                }
    }

    TEST(DateTime, ArithmeticRoundsToMillisecondsAndClampsMonthEnds)
    {
        const DateTime start(2024, 1, 31, 12, 0, 0);
        // February has no 31st, so the day drops to the month's last one and the time of day
        // stays.
        EXPECT_EQ(start.AddMonths(1), DateTime(2024, 2, 29, 12, 0, 0));
        EXPECT_EQ(DateTime(2023, 3, 31).AddMonths(-1), DateTime(2023, 2, 28));
        EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
        // 0.0004 s is 0.4 ms and rounds to nothing; 0.0005 s is half a millisecond and rounds away
        // from zero, to a whole one in either direction.
        EXPECT_EQ(start.AddSeconds(0.0004), start);
        EXPECT_EQ(start.AddSeconds(0.0005) - start, TimeSpan(TimeSpan::TicksPerMillisecond));
        EXPECT_EQ(start.AddSeconds(-0.0005) - start, TimeSpan(-TimeSpan::TicksPerMillisecond));
        EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 2, 2));
        // NaN is out_of_range here, while TimeSpan::FromSeconds reports it as invalid_argument.
        EXPECT_THROW(start.AddDays(std::nan("")), std::out_of_range);
        EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
        EXPECT_THROW(DateTime::MinValue().AddMonths(-1), std::out_of_range);
        EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    }

    TEST(DateTime, EqualityIgnoresTheKind)
    {
        const DateTime utc(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Utc);
        const DateTime local(2024, 5, 1, 0, 0, 0, 0, DateTimeKind::Local);
        EXPECT_EQ(utc, local);
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    }

    TEST(DateTime, ClockCanBePinnedForTests)
    {
        const int64_t pinned = DateTime(2030, 6, 1, 8, 0, 0).Ticks();
        DateTime::SetClockForTests([pinned] { return pinned; });
        EXPECT_EQ(DateTime::UtcNow().Ticks(), pinned);
        // The clock is shared by the whole process: without the reset, later tests would still
        // read 2030.
        DateTime::ResetClock();
        EXPECT_NE(DateTime::UtcNow().Ticks(), pinned);
    }

    struct FormatCase
    {
        const char* Culture;
        const char* Format;
        const char* Expected;
    };

    TEST(DateTime, FormatsStandardAndCustomPatterns)
    {
        // Month, day, minute and second have one digit, so padded and unpadded patterns differ,
        // and hour 13 tells the 12-hour clock from the 24-hour one.
        const DateTime value(2024, 3, 5, 13, 8, 9, 123);
        const FormatCase cases[] = {
            {"", "yyyy-MM-dd'T'HH:mm:ss.fff'Z'", "2024-03-05T13:08:09.123Z"},
            {"en-US", "G", "3/5/2024 1:08:09 PM"},
            {"en-US", "d", "3/5/2024"},
            {"", "G", "03/05/2024 13:08:09"},
            {"cs-CZ", "G", "05.03.2024 13:08:09"},
            {"", "dddd", "Tuesday"},
            {"", "ddd, MMM d", "Tue, Mar 5"},
            {"", "s", "2024-03-05T13:08:09"},
            {"", "hh:mm tt", "01:08 PM"},
            {"", "yy/M/d", "24/3/5"},
            {"", "HH:mm:ss.FFF", "13:08:09.123"},
            {"", "\\H\\H", "HH"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(value.ToString(c.Format, Culture::Get(c.Culture)), c.Expected) << c.Format;
        // With no milliseconds, FFF writes nothing and takes the point before it away too.
        EXPECT_EQ(DateTime(2024, 3, 5, 13, 8, 9).ToString("HH:mm:ss.FFF", Culture::Invariant()), "13:08:09");
        EXPECT_EQ(value.ToString(), "3/5/2024 1:08:09 PM");
        // The seven decimals go down to single ticks, and the Z comes from the Utc kind.
        EXPECT_EQ(DateTime(2024, 3, 5, 0, 0, 0, 0, DateTimeKind::Utc).ToString("o", Culture::Invariant()),
                  "2024-03-05T00:00:00.0000000Z");
        EXPECT_THROW(value.ToString("Q", Culture::Invariant()), std::invalid_argument);
    }

    TEST(TimeSpan, ComponentsTruncateTowardZeroWithTheSign)
    {
        // -90 s splits into -1 minute and -30 seconds: both parts carry the sign, and together
        // they give the whole again.
        const TimeSpan span = TimeSpan::FromSeconds(-90);
        EXPECT_EQ(span.Minutes(), -1);
        EXPECT_EQ(span.Seconds(), -30);
        EXPECT_EQ(span.TotalMinutes(), -1.5);
        const TimeSpan mixed(1, 2, 3, 4, 5);
        EXPECT_EQ(mixed.Days(), 1);
        EXPECT_EQ(mixed.Hours(), 2);
        EXPECT_EQ(mixed.Milliseconds(), 5);
        // 59.9996 s is 59,999.6 ms, which rounds to 60,000 ms, exactly one minute.
        EXPECT_EQ(TimeSpan::FromSeconds(59.9996), TimeSpan::FromMinutes(1));
        EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), TimeSpan::TicksPerMillisecond);
        EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
        EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
        EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
        EXPECT_THROW(-TimeSpan::MinValue(), std::overflow_error);
    }

    TEST(TimeSpan, FormatsConstantAndCustomForms)
    {
        const TimeSpan span(1, 2, 3, 4, 5);
        // The fraction counts ticks in seven digits: 5 ms is 50,000 ticks, written 0050000. A span
        // without days or a fraction leaves those parts out, as the next line shows.
        EXPECT_EQ(span.ToString(), "1.02:03:04.0050000");
        EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
        EXPECT_EQ(span.ToString("dd\\:hh\\:mm\\:ss"), "01:02:03:04");
        EXPECT_EQ(span.ToString("mm\\:ss"), "03:04");
        EXPECT_EQ(span.ToString("h'h 'm'm'"), "2h 3m");
        EXPECT_EQ(span.ToString("ss\\.fff"), "04.005");
        // Custom patterns drop the sign, so a caller who needs it must add it.
        EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString("mm\\:ss"), "01:30");
        EXPECT_EQ(span.ToString("g", Culture::Invariant()), "1:2:03:04.005");
        // Literal characters in a custom span pattern must be escaped or quoted; a bare colon is
        // refused.
        EXPECT_THROW(span.ToString("hh:mm"), std::invalid_argument);
        EXPECT_THROW(span.ToString("hhh"), std::invalid_argument);
        // Only the first colon in the placeholder ends the index; the escaped one reaches the
        // span's own pattern intact.
        EXPECT_EQ(Engine::Text::Format(Culture::Invariant(), "{0:mm\\:ss}", {span}), "03:04");
    }
} // namespace
