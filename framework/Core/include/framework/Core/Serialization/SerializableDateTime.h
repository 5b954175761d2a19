#pragma once

#include "engine/reflect/Describe.h"
#include "engine/text/DateTime.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>

namespace Korvel::Framework::Core::Serialization
{
    // A date-time kept as its tick count, so it is saved as {"_ticks": <integer>}. Whether
    // the value was local or universal time is not kept: a value read back has no kind, so
    // every owner keeps one convention for its fields.
    class SerializableDateTime
    {
    public:
        SerializableDateTime() = default;
        SerializableDateTime(const Engine::DateTime& dateTime) : _ticks(dateTime.Ticks()) {}

        Engine::DateTime DateTime() const { return Engine::DateTime(_ticks); }
        void SetDateTime(const Engine::DateTime& value) { _ticks = value.Ticks(); }
        operator Engine::DateTime() const { return DateTime(); }

        // The same day at midnight.
        Engine::DateTime Date() const { return DateTime().Date(); }
        int32_t Month() const { return DateTime().Month(); }
        int32_t Day() const { return DateTime().Day(); }

        // Each returns a new value; std::out_of_range when it leaves the calendar.
        SerializableDateTime Add(const Engine::TimeSpan& value) const { return DateTime().Add(value); }
        SerializableDateTime Add(const SerializableTimeSpan& value) const { return DateTime().Add(value.TimeSpan()); }
        SerializableDateTime AddDays(double value) const { return DateTime().AddDays(value); }
        SerializableDateTime AddHours(double value) const { return DateTime().AddHours(value); }
        SerializableDateTime AddMinutes(double value) const { return DateTime().AddMinutes(value); }
        SerializableDateTime AddSeconds(double value) const { return DateTime().AddSeconds(value); }
        SerializableDateTime AddMilliseconds(double value) const { return DateTime().AddMilliseconds(value); }
        SerializableDateTime AddTicks(int64_t value) const { return DateTime().AddTicks(value); }
        SerializableDateTime AddMonths(int32_t value) const { return DateTime().AddMonths(value); }
        SerializableDateTime AddYears(int32_t value) const { return DateTime().AddYears(value); }

        Engine::TimeSpan Subtract(const Engine::DateTime& value) const { return DateTime().Subtract(value); }
        SerializableDateTime Subtract(const Engine::TimeSpan& value) const { return DateTime().Subtract(value); }

        // Equal tick counts. Comparisons of two such values go through the conversion to
        // a date-time.
        bool Equals(const SerializableDateTime& other) const { return _ticks == other._ticks; }
        int32_t GetHashCode() const { return DateTime().GetHashCode(); }
        std::string ToString() const { return DateTime().ToString(); }

        // -, ==, !=, <, >, <=, >= with a date-time on either side, by tick count.
        friend Engine::TimeSpan operator-(const SerializableDateTime& a, const Engine::DateTime& b)
        {
            return Engine::TimeSpan(a._ticks - b.Ticks());
        }
        friend Engine::TimeSpan operator-(const Engine::DateTime& a, const SerializableDateTime& b)
        {
            return Engine::TimeSpan(a.Ticks() - b._ticks);
        }
        friend bool operator==(const SerializableDateTime& a, const Engine::DateTime& b)
        {
            return a._ticks == b.Ticks();
        }
        friend std::strong_ordering operator<=>(const SerializableDateTime& a, const Engine::DateTime& b)
        {
            return a._ticks <=> b.Ticks();
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SerializableDateTime>("SerializableDateTime")
                .Field("_ticks", &SerializableDateTime::_ticks);
        }

        int64_t _ticks = 0;
    };
} // namespace Korvel::Framework::Core::Serialization
