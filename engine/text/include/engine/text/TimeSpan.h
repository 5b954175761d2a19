#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine
{
    namespace Text
    {
        class Culture;
    }

    // A signed duration in ticks of 100 nanoseconds. Components (Days() ... Milliseconds())
    // truncate toward zero and carry the span's sign; the totals are the tick count divided
    // by the unit.
    class TimeSpan
    {
    public:
        static constexpr int64_t TicksPerMillisecond = 10'000;
        static constexpr int64_t TicksPerSecond = 10'000'000;
        static constexpr int64_t TicksPerMinute = 600'000'000;
        static constexpr int64_t TicksPerHour = 36'000'000'000;
        static constexpr int64_t TicksPerDay = 864'000'000'000;

        constexpr TimeSpan() = default;
        constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
        // Throws std::out_of_range when the span does not fit.
        TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
        TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

        static constexpr TimeSpan Zero() { return TimeSpan(0); }
        static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
        static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
        static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

        // The amount is turned into whole milliseconds, halves away from zero. NaN throws
        // std::invalid_argument, a span out of range std::overflow_error.
        static TimeSpan FromDays(double value);
        static TimeSpan FromHours(double value);
        static TimeSpan FromMinutes(double value);
        static TimeSpan FromSeconds(double value);
        static TimeSpan FromMilliseconds(double value);

        constexpr int64_t Ticks() const { return m_Ticks; }
        constexpr int32_t Days() const { return static_cast<int32_t>(m_Ticks / TicksPerDay); }
        constexpr int32_t Hours() const { return static_cast<int32_t>((m_Ticks / TicksPerHour) % 24); }
        constexpr int32_t Minutes() const { return static_cast<int32_t>((m_Ticks / TicksPerMinute) % 60); }
        constexpr int32_t Seconds() const { return static_cast<int32_t>((m_Ticks / TicksPerSecond) % 60); }
        constexpr int32_t Milliseconds() const { return static_cast<int32_t>((m_Ticks / TicksPerMillisecond) % 1000); }

        double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
        double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
        double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
        double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
        double TotalMilliseconds() const;

        // Throw std::overflow_error when the result does not fit.
        TimeSpan Add(TimeSpan other) const;
        TimeSpan Subtract(TimeSpan other) const;
        TimeSpan Negate() const;
        TimeSpan Duration() const;

        int32_t GetHashCode() const { return static_cast<int32_t>(m_Ticks) ^ static_cast<int32_t>(m_Ticks >> 32); }

        // "c": [-][d.]hh:mm:ss[.fffffff].
        std::string ToString() const;
        // "c", "g", "G" or a custom format ("dd\:hh\:mm\:ss", "mm\:ss", "hh':'mm"); custom
        // formats show the absolute components. A bad format throws std::invalid_argument.
        std::string ToString(std::string_view format) const;
        std::string ToString(std::string_view format, const Text::Culture& culture) const;

        friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return a.Add(b); }
        friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return a.Subtract(b); }
        friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
        friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;
        friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;

    private:
        int64_t m_Ticks = 0;
    };
} // namespace Engine
