#pragma once

#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace Korvel::Framework::Persistence
{
    // A whole-number field of a saved record that only holds values from Min to Max, declared with
    // the record:
    //
    //     struct CardStack { int32_t CardId = 0; SavedRange<int32_t, 0, 1000000> Count = 0; };
    //
    // It reads and writes as the plain number. A stored value outside the range (or not a whole
    // number) makes the record unreadable like a damaged text: the load keeps the text under the
    // key's "_corrupt" side key, its error line names the field, and the object starts from its
    // defaults, so a tampered or broken save never reaches the game as a count of -5.
    template <std::signed_integral T, T Min, T Max> class SavedRange
    {
        static_assert(Min <= Max, "an empty range");

    public:
        using ValueType = T;
        static constexpr T Lowest = Min;
        static constexpr T Highest = Max;

        constexpr SavedRange() = default;
        constexpr SavedRange(T value) : m_Value(value) {}

        constexpr operator T() const { return m_Value; }

        static constexpr bool Holds(int64_t value) { return value >= Min && value <= Max; }

    private:
        T m_Value = Min <= 0 && Max >= 0 ? T{} : Min;
    };
} // namespace Korvel::Framework::Persistence

template <std::signed_integral T, T Min, T Max>
struct Engine::Reflect::JsonConverter<Korvel::Framework::Persistence::SavedRange<T, Min, Max>>
{
    using Ranged = Korvel::Framework::Persistence::SavedRange<T, Min, Max>;

    static void Write(const Ranged& value, Json::Any& out) { out = static_cast<T>(value); }

    static void Read(const Json::Any& in, Ranged& value)
    {
        const std::string range = "it must be from " + std::to_string(Min) + " to " + std::to_string(Max);
        if (!in.is_number_integer())
            throw FormatError({}, "expected a whole number (" + range + ")");
        if (in.is_number_unsigned() && in.template get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            throw FormatError({}, std::to_string(in.template get<uint64_t>()) + " is out of range (" + range + ")");
        const int64_t number = in.template get<int64_t>();
        if (!Ranged::Holds(number))
            throw FormatError({}, std::to_string(number) + " is out of range (" + range + ")");
        value = static_cast<T>(number);
    }
};
