/*
 * Represents a moment as a count of 100-nanosecond ticks since 0001-01-01 plus a kind, with
 * calendar arithmetic and formatting on top. Calendar fields are not stored: DateToTicks packs a
 * date into ticks and ToCivil unpacks it again. The constructors and the arithmetic refuse results
 * outside 0 to MaxTicks. The current time comes from the system clock or from a replacement
 * guarded by a mutex. Formatting expands a one-letter format into a custom pattern, which
 * FormatCustom then walks run by run with the names and separators of a culture.
 */
#include "engine/text/DateTime.h"

#include "CustomFormat.h"
#include "engine/core/MathCs.h"
#include "engine/text/Culture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        // Lengths of the Gregorian cycles: 400 years hold 97 leap days, a century that ends in a
        // common year holds 24, and four years normally hold one.
        constexpr int64_t DaysPer400Years = 146'097;
        constexpr int64_t DaysPer100Years = 36'524;
        constexpr int64_t DaysPer4Years = 1'461;
        constexpr int64_t DaysPerYear = 365;
        // Days from 0001-01-01 to 10000-01-01, the first date that can no longer be represented.
        constexpr int64_t DaysTo10000 = 3'652'059;
        constexpr int64_t MaxMilliseconds = DaysTo10000 * 86'400'000;
        // 1970-01-01 in ticks.
        constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

        // Entry M - 1 is the number of days before month M, and entry M minus entry M - 1 is its
        // length. The thirteenth entry gives December a length and stops the month search in
        // ToCivil.
        constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
        constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

        [[noreturn]] void ThrowRange(const char* what)
        {
            throw std::out_of_range(what);
        }

        // Needed by Now, where the local offset can push a moment near either end out of the
        // range.
        int64_t CheckedTicks(int64_t ticks)
        {
            if (ticks < 0 || ticks > DateTime::MaxTicks)
                ThrowRange("The added or subtracted value results in an un-representable DateTime.");
            return ticks;
        }

        int64_t DateToTicks(int32_t year, int32_t month, int32_t day)
        {
            if (year < 1 || year > 9999 || month < 1 || month > 12)
                ThrowRange("Year, Month, and Day parameters describe an un-representable DateTime.");
            // The month and year are checked before this point, because the month indexes the
            // table and IsLeapYear throws its own message for a bad year.
            const int32_t* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
            if (day < 1 || day > days[month] - days[month - 1])
                ThrowRange("Year, Month, and Day parameters describe an un-representable DateTime.");
            const int64_t y = year - 1;
            // Counts whole days before the date: 365 for each full year, the leap days among them,
            // the months before this one and the days before this day. For 2000-03-01 that is 1999
            // * 365 + 499 - 19 + 4 + 60 + 1 - 1 = 730179.
            const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
            return n * TimeSpan::TicksPerDay;
        }

        struct Civil
        {
            int32_t Year;
            int32_t Month;
            int32_t Day;
            int32_t DayOfYear;
        };

        // The inverse of DateToTicks; the time of day is lost in the first division. It peels off
        // 400-year, 100-year, 4-year and 1-year blocks in that order, each step working on the
        // days left by the one before.
        Civil ToCivil(int64_t ticks)
        {
            int64_t n = ticks / TimeSpan::TicksPerDay;
            const int64_t y400 = n / DaysPer400Years;
            n -= y400 * DaysPer400Years;
            int64_t y100 = n / DaysPer100Years;
            // The last day of a 400-year cycle divides into a fifth century that does not exist.
            // For 2000-12-31, 146096 days are left and 146096 / 36524 is 4, so the day is put back
            // into the fourth century.
            if (y100 == 4)
                y100 = 3;
            n -= y100 * DaysPer100Years;
            const int64_t y4 = n / DaysPer4Years;
            n -= y4 * DaysPer4Years;
            int64_t y1 = n / DaysPerYear;
            // The same happens on the last day of a leap year. For 2000-12-31, 1460 / 365 is 4,
            // and the cap leaves n at 365, which is day 366 of the year.
            if (y1 == 4)
                y1 = 3;
            n -= y1 * DaysPerYear;

            Civil civil{};
            civil.Year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
            civil.DayOfYear = static_cast<int32_t>(n + 1);
            // The fourth year of a block is a leap year, except in the last block of a century (y4
            // is 24), unless that century closes the 400-year cycle. So 1900 is excluded and 2000
            // is not.
            const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
            const int32_t* days = leap ? DaysToMonth366 : DaysToMonth365;
            int32_t month = 1;
            while (n >= days[month])
                ++month;
            civil.Month = month;
            civil.Day = static_cast<int32_t>(n - days[month - 1] + 1);
            return civil;
        }

        std::mutex& ClockMutex()
        {
            static std::mutex mutex;
            return mutex;
        }

        // Access this only with ClockMutex held. An empty function means the system clock is in
        // use.
        std::function<int64_t()>& ClockOverride()
        {
            static std::function<int64_t()> clock;
            return clock;
        }

        int64_t SystemUtcTicks()
        {
            {
                std::lock_guard lock(ClockMutex());
                // The replacement runs while the lock is held, and std::mutex is not recursive, so
                // it must not call UtcNow, Now, Today, SetClockForTests or ResetClock.
                if (ClockOverride())
                    return ClockOverride()();
            }
            const auto since = std::chrono::system_clock::now().time_since_epoch();
            // One tick is 100 nanoseconds, hence the division, and the epoch constant moves the
            // origin from 1970 to year 1.
            return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
        }

        // The local offset from universal time, in seconds, at a universal moment.
        int64_t LocalOffsetSeconds(int64_t utcTicks)
        {
            const std::time_t seconds =
                static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
            std::tm local{};
            // When the platform cannot convert the moment, local time is treated as equal to
            // universal time.
            if (localtime_r(&seconds, &local) == nullptr)
                return 0;
            return local.tm_gmtoff;
        }

        using Text::detail::Padded;
        using Text::detail::ThrowBadFormat;

        // Returns the custom pattern behind a standard letter. The interchange formats o, s, u and
        // r also switch formatCulture to the invariant culture, so the caller must format with
        // that pointer and not with the culture it passed in.
        std::string ExpandStandard(char letter, const Text::Culture& culture, const Text::Culture*& formatCulture)
        {
            switch (letter)
            {
            case 'd':
                return culture.ShortDatePattern();
            case 'D':
                return culture.LongDatePattern();
            case 'f':
                return culture.LongDatePattern() + " " + culture.ShortTimePattern();
            case 'F':
                return culture.LongDatePattern() + " " + culture.LongTimePattern();
            case 'g':
                return culture.ShortDatePattern() + " " + culture.ShortTimePattern();
            case 'G':
                return culture.ShortDatePattern() + " " + culture.LongTimePattern();
            case 'm':
            case 'M':
                return culture.MonthDayPattern();
            case 'y':
            case 'Y':
                return culture.YearMonthPattern();
            case 't':
                return culture.ShortTimePattern();
            case 'T':
                return culture.LongTimePattern();
            case 'o':
            case 'O':
                formatCulture = &Text::Culture::Invariant();
                // The separators are quoted because a bare ':' or '/' would be replaced by the
                // separator of the culture.
                return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
            case 's':
                formatCulture = &Text::Culture::Invariant();
                return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
            case 'u':
                formatCulture = &Text::Culture::Invariant();
                // The quoted Z, like GMT in the next format, is fixed text: the ticks are not
                // converted and the kind is not looked at.
                return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
            case 'r':
            case 'R':
                formatCulture = &Text::Culture::Invariant();
                return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
            default:
                ThrowBadFormat();
            }
        }

        std::string FormatCustom(const DateTime& value, std::string_view format, const Text::Culture& culture)
        {
            // Between 0 and 9999999, the seven digits that TickFraction expects.
            const int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
            return Text::detail::FormatCustomRuns(
                format,
                [&](std::string& out, char c, size_t& run)
                {
                    const int count = static_cast<int>(run);
                    switch (c)
                    {
                    case 'd':
                        if (count <= 2)
                            out += Padded(value.Day(), count);
                        else if (count == 3)
                            out += culture.AbbreviatedDayNames()[static_cast<size_t>(value.DayOfWeek())];
                        else
                            out += culture.DayNames()[static_cast<size_t>(value.DayOfWeek())];
                        break;
                    case 'M':
                        if (count <= 2)
                            out += Padded(value.Month(), count);
                        else if (count == 3)
                            out += culture.AbbreviatedMonthNames()[static_cast<size_t>(value.Month() - 1)];
                        else
                            out += culture.MonthNames()[static_cast<size_t>(value.Month() - 1)];
                        break;
                    case 'y':
                        // For the year 2005, "y" gives 5, "yy" gives 05, "yyyy" gives 2005 and
                        // "yyyyy" gives 02005.
                        out += count <= 2 ? Padded(value.Year() % 100, count) : Padded(value.Year(), count);
                        break;
                    case 'h':
                    {
                        int hour = value.Hour() % 12;
                        // On a twelve-hour clock midnight and noon both read 12, while 13 becomes
                        // 1.
                        if (hour == 0)
                            hour = 12;
                        out += Padded(hour, std::min(count, 2));
                        break;
                    }
                    case 'H':
                        out += Padded(value.Hour(), std::min(count, 2));
                        break;
                    case 'm':
                        out += Padded(value.Minute(), std::min(count, 2));
                        break;
                    case 's':
                        out += Padded(value.Second(), std::min(count, 2));
                        break;
                    case 'f':
                    case 'F':
                    {
                        // A tick fraction has seven digits, so a longer run cannot be filled and
                        // is refused.
                        if (count > 7)
                            ThrowBadFormat();
                        const std::string digits = Text::detail::TickFraction(fraction, count, c == 'F');
                        // A fraction that vanished takes its point with it.
                        if (c == 'F' && digits.empty() && !out.empty() && out.back() == '.')
                            out.pop_back();
                        out += digits;
                        break;
                    }
                    case 't':
                    {
                        const std::string& designator =
                            value.Hour() < 12 ? culture.AMDesignator() : culture.PMDesignator();
                        out += count == 1 ? designator.substr(0, designator.empty() ? 0 : 1) : designator;
                        break;
                    }
                    case 'g':
                        out += "A.D.";
                        break;
                    case 'K':
                    case 'z':
                    {
                        // For K the kind decides: nothing for an unspecified one, Z for universal
                        // time and a signed offset for local time. The z forms always write an
                        // offset, which is zero for universal time.
                        if (c == 'K' && value.Kind() == DateTimeKind::Unspecified)
                            break;
                        if (c == 'K' && value.Kind() == DateTimeKind::Utc)
                        {
                            out.push_back('Z');
                            break;
                        }
                        const int64_t offset =
                            value.Kind() == DateTimeKind::Utc ? 0 : LocalOffsetSeconds(value.Ticks());
                        // The magnitude is split without its sign, so the minutes cannot turn
                        // negative. An offset of -12600 seconds is 210 minutes: "z" gives -3, "zz"
                        // gives -03 and "zzz" gives -03:30.
                        const int64_t minutesTotal = (offset < 0 ? -offset : offset) / 60;
                        out.push_back(offset < 0 ? '-' : '+');
                        if (c == 'z' && count == 1)
                            out += std::to_string(minutesTotal / 60);
                        else if (c == 'z' && count == 2)
                            out += Padded(minutesTotal / 60, 2);
                        else
                            out += Padded(minutesTotal / 60, 2) + ":" + Padded(minutesTotal % 60, 2);
                        break;
                    }
                    case ':':
                        out += culture.TimeSeparator();
                        // Takes one character of the run, so the next one is handled on its own
                        // and "::" writes two separators.
                        run = 1;
                        break;
                    case '/':
                        out += culture.DateSeparator();
                        run = 1;
                        break;
                    default:
                        out.append(run, c);
                        break;
                    }
                });
        }

        // The amount is reduced to whole milliseconds before it is added, so AddMinutes(1.5) adds
        // 90000. Use AddTicks for anything finer.
        DateTime AddScaled(const DateTime& value, double amount, double millisecondsPerUnit)
        {
            const double milliseconds = MathCs::RoundAwayFromZero(amount * millisecondsPerUnit);
            // Written as a negated test so that NaN, which fails every comparison, is thrown out
            // as well. It must come before the cast, since converting a double that int64_t cannot
            // hold is undefined.
            if (!(milliseconds > -static_cast<double>(MaxMilliseconds) &&
                  milliseconds < static_cast<double>(MaxMilliseconds)))
                ThrowRange("Value to add was out of range.");
            return value.AddTicks(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
        }
    } // namespace

    DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind)
    {
        if (ticks < 0 || ticks > MaxTicks)
            ThrowRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }

    DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                       int32_t millisecond, DateTimeKind kind)
        : m_Kind(kind)
    {
        // The time is checked ahead of the date, so when both are bad the message is about the
        // time.
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
            millisecond > 999)
            ThrowRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
        // The cast makes the sum 64 bits wide before it is scaled to ticks, which would not fit
        // into 32 bits.
        m_Ticks = DateToTicks(year, month, day) +
                  ((static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * 1000 + millisecond) *
                      TimeSpan::TicksPerMillisecond;
    }

    DateTime DateTime::UtcNow()
    {
        return DateTime(SystemUtcTicks(), DateTimeKind::Utc);
    }

    DateTime DateTime::Now()
    {
        // The clock is read once, so the offset belongs to the same moment as the time it is added
        // to.
        const int64_t utc = SystemUtcTicks();
        return DateTime(CheckedTicks(utc + LocalOffsetSeconds(utc) * TimeSpan::TicksPerSecond), DateTimeKind::Local);
    }

    DateTime DateTime::Today()
    {
        const DateTime now = Now();
        return DateTime(now.Date().Ticks(), DateTimeKind::Local);
    }

    // The function returns universal time in ticks and replaces the clock for all threads until
    // ResetClock; passing an empty function also restores the system clock.
    void DateTime::SetClockForTests(std::function<int64_t()> utcTicks)
    {
        std::lock_guard lock(ClockMutex());
        ClockOverride() = std::move(utcTicks);
    }

    void DateTime::ResetClock()
    {
        std::lock_guard lock(ClockMutex());
        ClockOverride() = nullptr;
    }

    // So 2024 and 2000 are leap years and 1900 is not.
    bool DateTime::IsLeapYear(int32_t year)
    {
        if (year < 1 || year > 9999)
            ThrowRange("Year must be between 1 and 9999.");
        return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
    }

    int32_t DateTime::DaysInMonth(int32_t year, int32_t month)
    {
        // Guards the table index below; the year is checked by IsLeapYear.
        if (month < 1 || month > 12)
            ThrowRange("Month must be between one and twelve.");
        const int32_t* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
        return days[month] - days[month - 1];
    }

    // Each calendar getter repeats the full conversion from ticks, so code that needs several
    // fields does better with one ToCivil call, as AddMonths does.
    int32_t DateTime::Year() const
    {
        return ToCivil(m_Ticks).Year;
    }
    int32_t DateTime::Month() const
    {
        return ToCivil(m_Ticks).Month;
    }
    int32_t DateTime::Day() const
    {
        return ToCivil(m_Ticks).Day;
    }
    int32_t DateTime::DayOfYear() const
    {
        return ToCivil(m_Ticks).DayOfYear;
    }

    // Day 0 gives 1 for Monday, which makes Sunday 0. Day 730119, which is 2000-01-01, gives
    // 730120 % 7 = 6, a Saturday.
    Engine::DayOfWeek DateTime::DayOfWeek() const
    {
        // 0001-01-01 was a Monday.
        return static_cast<Engine::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
    }

    DateTime DateTime::Date() const
    {
        return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind);
    }

    DateTime DateTime::Add(TimeSpan span) const
    {
        return AddTicks(span.Ticks());
    }

    DateTime DateTime::AddTicks(int64_t ticks) const
    {
        // The limits are compared by subtraction because the sum itself could overflow int64_t for
        // a huge argument. This relies on m_Ticks lying between 0 and MaxTicks.
        if (ticks > MaxTicks - m_Ticks || ticks < -m_Ticks)
            ThrowRange("The added or subtracted value results in an un-representable DateTime.");
        return DateTime(m_Ticks + ticks, m_Kind);
    }

    // A day is a flat 86400000 milliseconds here, whatever the local clock does on that date.
    DateTime DateTime::AddDays(double value) const
    {
        return AddScaled(*this, value, 86'400'000.0);
    }
    DateTime DateTime::AddHours(double value) const
    {
        return AddScaled(*this, value, 3'600'000.0);
    }
    DateTime DateTime::AddMinutes(double value) const
    {
        return AddScaled(*this, value, 60'000.0);
    }
    DateTime DateTime::AddSeconds(double value) const
    {
        return AddScaled(*this, value, 1'000.0);
    }
    DateTime DateTime::AddMilliseconds(double value) const
    {
        return AddScaled(*this, value, 1.0);
    }

    DateTime DateTime::AddMonths(int32_t months) const
    {
        if (months < -120'000 || months > 120'000)
            ThrowRange("Months value must be between +/-120000.");
        const Civil civil = ToCivil(m_Ticks);
        // Counts months from year 0, which makes carrying over years a plain division. 2024-01-31
        // plus one month is 2024 * 12 + 0 + 1 = 24289, so year 2024 and remainder 1, which is
        // February.
        int64_t index = static_cast<int64_t>(civil.Year) * 12 + (civil.Month - 1) + months;
        const int64_t year = index / 12;
        const int32_t month = static_cast<int32_t>(index % 12) + 1;
        // Indexes under 12 lie before year 1. Negative ones would also give a month below 1, so
        // this has to come before DaysInMonth.
        if (index < 12 || year > 9999)
            ThrowRange("The added or subtracted value results in an un-representable DateTime.");
        const int32_t y = static_cast<int32_t>(year);
        // A day the target month lacks becomes its last day, so 2024-01-31 plus one month is
        // 2024-02-29. Going back a month then gives 2024-01-29, not the starting date.
        const int32_t day = std::min(civil.Day, DaysInMonth(y, month));
        return DateTime(DateToTicks(y, month, day) + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
    }

    DateTime DateTime::AddYears(int32_t years) const
    {
        // This limit keeps the product within the 120000 months that AddMonths accepts.
        if (years < -10'000 || years > 10'000)
            ThrowRange("The added or subtracted value results in an un-representable DateTime.");
        return AddMonths(years * 12);
    }

    DateTime DateTime::Subtract(TimeSpan span) const
    {
        const int64_t ticks = span.Ticks();
        // Checked directly and not passed to AddTicks with the sign flipped, because the smallest
        // int64_t has no positive counterpart.
        if (ticks < m_Ticks - MaxTicks || ticks > m_Ticks)
            ThrowRange("The added or subtracted value results in an un-representable DateTime.");
        return DateTime(m_Ticks - ticks, m_Kind);
    }

    std::string DateTime::ToString() const
    {
        return ToString("G", Text::Culture::Current());
    }

    std::string DateTime::ToString(std::string_view format) const
    {
        return ToString(format, Text::Culture::Current());
    }

    std::string DateTime::ToString(std::string_view format, const Text::Culture& culture) const
    {
        if (format.empty())
            format = "G";
        // A single character is always a standard format: "d" is the short date, while "%d" is the
        // day number alone.
        if (format.size() == 1)
        {
            const Text::Culture* formatCulture = &culture;
            // The pattern must stay in a named string, since FormatCustom only receives a view of
            // it.
            const std::string pattern = ExpandStandard(format[0], culture, formatCulture);
            return FormatCustom(*this, pattern, *formatCulture);
        }
        return FormatCustom(*this, format, culture);
    }
} // namespace Engine
