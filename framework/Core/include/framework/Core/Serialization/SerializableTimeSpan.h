/*
 * Wraps a tick count so that a span can go through the reflection record while callers go on using
 * it as an Engine::TimeSpan. The implicit constructor and conversion carry values in and out, and
 * the getters, hash, text and arithmetic rebuild the engine span from the ticks on each call.
 * Equality and ordering compare the ticks directly. Arithmetic yields engine spans and leaves the
 * stored ticks alone, so a result must be assigned back to be kept.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Serialization
{
    // A time span kept as its tick count, so it is saved as {"_ticks": <integer>}.
    class SerializableTimeSpan
    {
    public:
        SerializableTimeSpan() = default;
        SerializableTimeSpan(const Engine::TimeSpan& timeSpan) : _ticks(timeSpan.Ticks()) {}

        Engine::TimeSpan TimeSpan() const { return Engine::TimeSpan(_ticks); }
        void SetTimeSpan(const Engine::TimeSpan& value) { _ticks = value.Ticks(); }
        operator Engine::TimeSpan() const { return TimeSpan(); }

        int32_t Days() const { return TimeSpan().Days(); }
        int32_t Hours() const { return TimeSpan().Hours(); }
        int32_t Minutes() const { return TimeSpan().Minutes(); }
        int32_t Seconds() const { return TimeSpan().Seconds(); }
        int32_t Milliseconds() const { return TimeSpan().Milliseconds(); }
        double TotalDays() const { return TimeSpan().TotalDays(); }
        double TotalHours() const { return TimeSpan().TotalHours(); }
        double TotalMinutes() const { return TimeSpan().TotalMinutes(); }
        double TotalSeconds() const { return TimeSpan().TotalSeconds(); }
        double TotalMilliseconds() const { return TimeSpan().TotalMilliseconds(); }

        Engine::TimeSpan Subtract(const Engine::TimeSpan& other) const { return TimeSpan().Subtract(other); }

        // Equal tick counts; there is no equality operator.
        bool Equals(const SerializableTimeSpan& other) const { return _ticks == other._ticks; }
        int32_t GetHashCode() const { return TimeSpan().GetHashCode(); }
        std::string ToString() const { return TimeSpan().ToString(); }

        // Two wrapped spans match this overload and the next equally well, which is ambiguous;
        // convert one side with TimeSpan() first.
        friend Engine::TimeSpan operator+(const SerializableTimeSpan& a, const Engine::TimeSpan& b)
        {
            return a.TimeSpan() + b;
        }
        friend Engine::TimeSpan operator+(const Engine::TimeSpan& a, const SerializableTimeSpan& b)
        {
            return a + b.TimeSpan();
        }
        friend Engine::TimeSpan operator-(const SerializableTimeSpan& a, const Engine::TimeSpan& b)
        {
            return a.TimeSpan() - b;
        }
        friend Engine::TimeSpan operator-(const Engine::TimeSpan& a, const SerializableTimeSpan& b)
        {
            return a - b.TimeSpan();
        }
        // <, >, <=, >= with a time span on either side.
        friend std::strong_ordering operator<=>(const SerializableTimeSpan& a, const Engine::TimeSpan& b)
        {
            // With the plain span on the left, C++20 swaps the operands: a span of 5 ticks < a
            // wrapped 8 becomes 0 < (8 <=> 5), which is true.
            return a._ticks <=> b.Ticks();
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            // The field name is the key in saved data, so renaming it would cut off values already
            // stored.
            return Engine::Reflect::Record<SerializableTimeSpan>("SerializableTimeSpan")
                .Field("_ticks", &SerializableTimeSpan::_ticks);
        }

        int64_t _ticks = 0;
    };
} // namespace Korvel::Framework::Core::Serialization
