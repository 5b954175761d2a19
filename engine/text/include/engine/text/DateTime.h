#pragma once

#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine
{
    namespace Text
    {
        class Culture;
    }

    enum class DateTimeKind
    {
        Unspecified,
        Utc,
        Local,
    };

    enum class DayOfWeek
    {
        Sunday,
        Monday,
        Tuesday,
        Wednesday,
        Thursday,
        Friday,
        Saturday,
    };

    // A moment as a tick count (100 ns) since 0001-01-01 00:00 in the proleptic Gregorian
    // calendar, years 1 to 9999, with a kind that says whether it was local or universal
    // time. Comparisons and equality look at the ticks only. Every operation that would
    // leave the range throws std::out_of_range.
    class DateTime
    {
    public:
        static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

        constexpr DateTime() = default;
        explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
        DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
                 int32_t millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

        static DateTime MinValue() { return DateTime(); }
        static DateTime MaxValue() { return DateTime(MaxTicks); }

        // The device clock: local time and universal time.
        static DateTime Now();
        static DateTime UtcNow();
        static DateTime Today();
        // Tests pin the device clock to a universal tick count; Reset returns to the system clock.
        static void SetClockForTests(std::function<int64_t()> utcTicks);
        static void ResetClock();

        static bool IsLeapYear(int32_t year);
        static int32_t DaysInMonth(int32_t year, int32_t month);

        int64_t Ticks() const { return m_Ticks; }
        DateTimeKind Kind() const { return m_Kind; }
        int32_t Year() const;
        int32_t Month() const;
        int32_t Day() const;
        int32_t DayOfYear() const;
        Engine::DayOfWeek DayOfWeek() const;
        int32_t Hour() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerHour) % 24); }
        int32_t Minute() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerMinute) % 60); }
        int32_t Second() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerSecond) % 60); }
        int32_t Millisecond() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerMillisecond) % 1000); }
        DateTime Date() const;
        TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

        DateTime Add(TimeSpan span) const;
        DateTime AddTicks(int64_t ticks) const;
        // The amount is turned into whole milliseconds first, halves away from zero.
        DateTime AddDays(double value) const;
        DateTime AddHours(double value) const;
        DateTime AddMinutes(double value) const;
        DateTime AddSeconds(double value) const;
        DateTime AddMilliseconds(double value) const;
        // Keep the day of the month, limited to the length of the target month.
        DateTime AddMonths(int32_t months) const;
        DateTime AddYears(int32_t years) const;
        TimeSpan Subtract(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
        DateTime Subtract(TimeSpan span) const;

        int32_t GetHashCode() const { return static_cast<int32_t>(m_Ticks) ^ static_cast<int32_t>(m_Ticks >> 32); }

        // The culture's general pattern ("G"): en-US "M/d/yyyy h:mm:ss tt".
        std::string ToString() const;
        // Standard ("d", "D", "t", "T", "g", "G", "f", "F", "M", "Y", "o", "s", "u", "r") or
        // custom ("yyyy-MM-dd'T'HH:mm:ss.fff'Z'", "dddd"). A bad format throws std::invalid_argument.
        std::string ToString(std::string_view format) const;
        std::string ToString(std::string_view format, const Text::Culture& culture) const;

        friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
        friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
        friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }
        friend bool operator==(DateTime a, DateTime b) { return a.m_Ticks == b.m_Ticks; }
        friend auto operator<=>(DateTime a, DateTime b) { return a.m_Ticks <=> b.m_Ticks; }

    private:
        int64_t m_Ticks = 0;
        DateTimeKind m_Kind = DateTimeKind::Unspecified;
    };
} // namespace Engine
