#include "engine/text/TimeSpan.h"

#include "CustomFormat.h"
#include "engine/core/MathCs.h"
#include "engine/text/Culture.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        [[noreturn]] void ThrowOverflow()
        {
            throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
        }

        // Whole milliseconds of `value` units, halves away from zero.
        TimeSpan Interval(double value, double millisecondsPerUnit)
        {
            if (std::isnan(value))
                throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
            const double milliseconds = MathCs::RoundAwayFromZero(value * millisecondsPerUnit);
            constexpr double limit =
                static_cast<double>(std::numeric_limits<int64_t>::max() / TimeSpan::TicksPerMillisecond);
            if (milliseconds > limit || milliseconds < -limit)
                ThrowOverflow();
            return TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
        }

        int64_t Magnitude(int64_t ticks)
        {
            return ticks < 0 ? -ticks : ticks;
        }

        using Text::detail::Padded;
        using Text::detail::ThrowBadFormat;

        std::string FormatCustom(const TimeSpan& span, std::string_view format)
        {
            const int64_t ticks = span.Ticks();
            // The components without sign; the minimum value's magnitude does not fit, so
            // take its components one by one.
            const int64_t days = ticks / TimeSpan::TicksPerDay;
            const int64_t absDays = days < 0 ? -days : days;
            const int64_t absHours = std::abs(span.Hours());
            const int64_t absMinutes = std::abs(span.Minutes());
            const int64_t absSeconds = std::abs(span.Seconds());
            const int64_t absFraction = std::abs(ticks % TimeSpan::TicksPerSecond);

            return Text::detail::FormatCustomRuns(
                format,
                [&](std::string& out, char c, size_t run)
                {
                    switch (c)
                    {
                    case 'd':
                        if (run > 8)
                            ThrowBadFormat();
                        out += Padded(absDays, static_cast<int>(run));
                        break;
                    case 'h':
                    case 'm':
                    case 's':
                    {
                        if (run > 2)
                            ThrowBadFormat();
                        const int64_t value = c == 'h' ? absHours : (c == 'm' ? absMinutes : absSeconds);
                        out += Padded(value, static_cast<int>(run));
                        break;
                    }
                    case 'f':
                    case 'F':
                        if (run > 7)
                            ThrowBadFormat();
                        out += Text::detail::TickFraction(absFraction, static_cast<int>(run), c == 'F');
                        break;
                    default:
                        ThrowBadFormat();
                    }
                });
        }
    } // namespace

    TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

    TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    {
        const long double total = (static_cast<long double>(days) * 86400 + static_cast<long double>(hours) * 3600 +
                                   static_cast<long double>(minutes) * 60 + seconds) *
                                      1000 +
                                  milliseconds;
        const long double limit = static_cast<long double>(std::numeric_limits<int64_t>::max() / TicksPerMillisecond);
        if (total > limit || total < -limit)
            throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
        m_Ticks = ((static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 +
                    static_cast<int64_t>(minutes) * 60 + seconds) *
                       1000 +
                   milliseconds) *
                  TicksPerMillisecond;
    }

    TimeSpan TimeSpan::FromDays(double value)
    {
        return Interval(value, 86'400'000.0);
    }
    TimeSpan TimeSpan::FromHours(double value)
    {
        return Interval(value, 3'600'000.0);
    }
    TimeSpan TimeSpan::FromMinutes(double value)
    {
        return Interval(value, 60'000.0);
    }
    TimeSpan TimeSpan::FromSeconds(double value)
    {
        return Interval(value, 1'000.0);
    }
    TimeSpan TimeSpan::FromMilliseconds(double value)
    {
        return Interval(value, 1.0);
    }

    double TimeSpan::TotalMilliseconds() const
    {
        return static_cast<double>(m_Ticks) / TicksPerMillisecond;
    }

    TimeSpan TimeSpan::Add(TimeSpan other) const
    {
        int64_t result = 0;
        if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &result))
            ThrowOverflow();
        return TimeSpan(result);
    }

    TimeSpan TimeSpan::Subtract(TimeSpan other) const
    {
        int64_t result = 0;
        if (__builtin_sub_overflow(m_Ticks, other.m_Ticks, &result))
            ThrowOverflow();
        return TimeSpan(result);
    }

    TimeSpan TimeSpan::Negate() const
    {
        if (m_Ticks == std::numeric_limits<int64_t>::min())
            throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
        return TimeSpan(-m_Ticks);
    }

    TimeSpan TimeSpan::Duration() const
    {
        if (m_Ticks == std::numeric_limits<int64_t>::min())
            throw std::overflow_error("The duration cannot be returned for TimeSpan.MinValue because the absolute "
                                      "value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
        return TimeSpan(Magnitude(m_Ticks));
    }

    std::string TimeSpan::ToString() const
    {
        return ToString("c", Text::Culture::Invariant());
    }

    std::string TimeSpan::ToString(std::string_view format) const
    {
        return ToString(format, Text::Culture::Current());
    }

    std::string TimeSpan::ToString(std::string_view format, const Text::Culture& culture) const
    {
        const bool negative = m_Ticks < 0;
        const int64_t days = m_Ticks / TicksPerDay;
        const int64_t absDays = days < 0 ? -days : days;
        const int64_t absFraction = std::abs(m_Ticks % TicksPerSecond);
        const std::string hours = Padded(std::abs(Hours()), 2);
        const std::string minutes = Padded(std::abs(Minutes()), 2);
        const std::string seconds = Padded(std::abs(Seconds()), 2);
        const std::string sign = negative ? "-" : "";

        if (format.empty() || format == "c" || format == "t" || format == "T")
        {
            std::string out = sign;
            if (absDays != 0)
                out += std::to_string(absDays) + ".";
            out += hours + ":" + minutes + ":" + seconds;
            if (absFraction != 0)
                out += "." + Padded(absFraction, 7);
            return out;
        }
        if (format == "g")
        {
            std::string out = sign;
            if (absDays != 0)
                out += std::to_string(absDays) + ":";
            out += std::to_string(std::abs(Hours())) + ":" + minutes + ":" + seconds;
            const std::string fraction = Text::detail::TickFraction(absFraction, 7, true);
            if (!fraction.empty())
                out += culture.NumberDecimalSeparator() + fraction;
            return out;
        }
        if (format == "G")
        {
            return sign + std::to_string(absDays) + ":" + hours + ":" + minutes + ":" + seconds +
                   culture.NumberDecimalSeparator() + Padded(absFraction, 7);
        }
        if (format.size() == 1)
            ThrowBadFormat();
        return FormatCustom(*this, format);
    }
} // namespace Engine
