/*
 * Turns a single value into text and back, with the conversion picked by type at compile time.
 * IsSimple tests the type inside an optional wrapper; FormatSimpleValue and ParseSimpleValue deal
 * with the wrapper itself and pass the bare value to FormatCore and ParseCore. The branches of
 * those two must stay matched, or saved text can no longer be read. Except for 64-bit unsigned
 * integers, numbers go through the current culture, looked up on each call, so text has to be read
 * under a culture that accepts what was written.
 */
#pragma once

#include "engine/reflect/CsTypeName.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Culture.h"
#include "engine/text/Utf16.h"
#include "framework/Persistence/Errors.h"
#include "framework/Persistence/detail/Naming.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

// Simple values (numbers, Booleans, characters, enumerations, strings, and optional
// forms of them) are saved as their standard text in the device's current culture:
// 150, -3, True, 1.5, Rare. Everything else is a record, saved as JSON.
namespace Korvel::Framework::Persistence
{
    namespace detail
    {
        template <typename T> struct Unwrapped
        {
            using Type = T;
            static constexpr bool Nullable = false;
        };

        // Removes one layer only: the Type of a doubly wrapped optional is itself an optional,
        // which is not simple, so such a state is treated as a record.
        template <typename T> struct Unwrapped<std::optional<T>>
        {
            using Type = T;
            static constexpr bool Nullable = true;
        };

        // signed char and unsigned char are left out and count as integers: an int8_t of 65 is
        // saved as the number 65, a char of 65 as "A".
        template <typename U>
        inline constexpr bool IsCharacter = std::is_same_v<U, char> || std::is_same_v<U, char16_t>;

        // wchar_t, char8_t and char32_t are arithmetic types in C++, so they must be excluded by
        // name; otherwise they would be saved as numbers.
        template <typename U>
        inline constexpr bool IsSimpleCore = (std::is_arithmetic_v<U> && !std::is_same_v<U, wchar_t> &&
                                              !std::is_same_v<U, char8_t> && !std::is_same_v<U, char32_t>) ||
                                             std::is_enum_v<U> || std::is_same_v<U, std::string>;

        template <typename U> std::string CoreTypeName()
        {
            // A UTF-16 unit is C#'s char, and every wider floating type saves as a double.
            if constexpr (IsCharacter<U>)
                return "Char";
            else if constexpr (Engine::Reflect::HasCsTypeName<U>)
                return std::string(Engine::Reflect::CsTypeName<U>());
            else if constexpr (std::is_floating_point_v<U>)
                return "Double";
            else
                return ShortClassName(typeid(U));
        }

        // [[noreturn]] lets the branches of ParseCore end in this call without a return value.
        [[noreturn]] inline void ThrowOverflow(const std::string& typeName)
        {
            throw std::overflow_error("Value was either too large or too small for an " + typeName + ".");
        }

        inline std::string_view Trimmed(std::string_view text)
        {
            constexpr std::string_view space = " \t\r\n\v\f";
            const auto first = text.find_first_not_of(space);
            if (first == std::string_view::npos)
                return {};
            // For " 42 " first is 1 and the last match is 2, giving substr(1, 2), "42". The last
            // search cannot fail, since the first one found a character. The result points into
            // the caller's text and must not outlive it.
            return text.substr(first, text.find_last_not_of(space) - first + 1);
        }

        template <typename U> std::string FormatCore(const U& value)
        {
            const auto& culture = Engine::Text::Culture::Current();
            if constexpr (std::is_same_v<U, bool>)
                return culture.Format(value);
            else if constexpr (std::is_same_v<U, char>)
                return std::string(1, value);
            else if constexpr (std::is_same_v<U, char16_t>)
                return Engine::Text::Utf16::ToUtf8(std::u16string(1, value));
            else if constexpr (std::is_integral_v<U>)
            {
                // The widths are chosen so that no value changes: uint32_t goes through int64_t
                // because 4000000000 would turn negative as int32_t, and 64-bit unsigned values
                // bypass the culture because their upper half does not fit int64_t.
                if constexpr (std::is_unsigned_v<U> && sizeof(U) == 8)
                    return std::to_string(value);
                else if constexpr (sizeof(U) <= 4 && !(std::is_unsigned_v<U> && sizeof(U) == 4))
                    return culture.Format(static_cast<int32_t>(value));
                else
                    return culture.Format(static_cast<int64_t>(value));
            }
            else if constexpr (std::is_same_v<U, float>)
                return culture.Format(value);
            else if constexpr (std::is_floating_point_v<U>)
                return culture.Format(static_cast<double>(value));
            else if constexpr (std::is_same_v<U, std::string>)
                return value;
            else if constexpr (Engine::Reflect::DescribedEnum<U>)
                return Engine::Reflect::EnumToString(value);
            else
                throw NotSupportedConversionError("The enumeration " + CoreTypeName<U>() +
                                                  " has no member names to save it by");
        }

        template <typename U> U ParseCore(const std::string& text)
        {
            const auto& culture = Engine::Text::Culture::Current();
            if constexpr (std::is_same_v<U, bool>)
                return culture.ParseBool(text);
            else if constexpr (std::is_same_v<U, char>)
            {
                // Counts bytes, so a character that takes two bytes in UTF-8, such as "é", is
                // rejected here.
                if (text.size() != 1)
                    throw std::invalid_argument("String must be exactly one character long.");
                return text[0];
            }
            else if constexpr (std::is_same_v<U, char16_t>)
            {
                const std::u16string units = Engine::Text::Utf16::FromUtf8(text);
                // Counts UTF-16 units: "é" is one unit and is accepted, while an emoji stored as a
                // surrogate pair is two and is rejected.
                if (units.size() != 1)
                    throw std::invalid_argument("String must be exactly one character long.");
                return units[0];
            }
            else if constexpr (std::is_integral_v<U> && std::is_unsigned_v<U> && sizeof(U) == 8)
            {
                // Parsed by hand because ParseInt64 cannot hold values above INT64_MAX.
                // std::from_chars accepts neither leading spaces nor a plus sign, so " +42" is cut
                // down to "42" first.
                std::string_view digits = Trimmed(text);
                if (!digits.empty() && digits.front() == '+')
                    digits.remove_prefix(1);
                // std::from_chars recognises no minus sign for an unsigned type, so a negative
                // number has to be settled before the call.
                if (!digits.empty() && digits.front() == '-')
                {
                    // "-0" is zero, any other negative number does not fit.
                    if (digits.find_first_not_of('0', 1) == std::string_view::npos && digits.size() > 1)
                        return 0;
                    ThrowOverflow(CoreTypeName<U>());
                }
                U number = 0;
                auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
                // Must be tested before the general check below, which would report the same error
                // as a bad format. 18446744073709551615 still fits; one more lands here.
                if (error == std::errc::result_out_of_range)
                    ThrowOverflow(CoreTypeName<U>());
                // end shows where reading stopped: for "12x" it points at the x instead of the end
                // of the text, so trailing characters are rejected.
                if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
                    throw std::invalid_argument("Input string was not in a correct format.");
                return number;
            }
            else if constexpr (std::is_integral_v<U>)
            {
                int64_t number = 0;
                // A number too large even for int64_t is raised again under the name of U, so the
                // message matches the type being read.
                try
                {
                    number = culture.ParseInt64(text);
                }
                catch (const std::overflow_error&)
                {
                    ThrowOverflow(CoreTypeName<U>());
                }
                // The upper bound is compared as unsigned, and only for positive numbers, because
                // a negative one would convert to a huge value. Reading 200 throws for int8_t,
                // whose maximum is 127, and passes for uint8_t; -1 fails the lower bound of any
                // unsigned type.
                if (number < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
                    (number > 0 &&
                     static_cast<uint64_t>(number) > static_cast<uint64_t>(std::numeric_limits<U>::max())))
                    ThrowOverflow(CoreTypeName<U>());
                return static_cast<U>(number);
            }
            else if constexpr (std::is_same_v<U, float>)
                return culture.ParseFloat(text);
            else if constexpr (std::is_floating_point_v<U>)
                return static_cast<U>(culture.ParseDouble(text));
            else if constexpr (std::is_same_v<U, std::string>)
                return text;
            else if constexpr (Engine::Reflect::DescribedEnum<U>)
            {
                // An unknown name is an error and not a default member, so the caller can treat
                // the stored text as unreadable.
                if (auto value = Engine::Reflect::TryParseEnum<U>(text))
                    return *value;
                throw std::invalid_argument("Requested value '" + text + "' was not found.");
            }
            else
                throw NotSupportedConversionError("The enumeration " + CoreTypeName<U>() +
                                                  " has no member names to read it by");
        }
    } // namespace detail

    // The simple-type test on a state type (after removing an optional wrapper).
    template <typename T> inline constexpr bool IsSimple = detail::IsSimpleCore<typename detail::Unwrapped<T>::Type>;

    // The type's short name as logs show it: "Int32", "Boolean", "Single", "String",
    // an enumeration's name, "Nullable`1" for an optional value.
    template <typename T> std::string SimpleTypeName()
    {
        if constexpr (detail::Unwrapped<T>::Nullable)
            return "Nullable`1";
        else
            return detail::CoreTypeName<T>();
    }

    // The standard text of a simple value in the current culture. An absent optional
    // value gives the empty text. Throws NotSupportedConversionError for an enumeration
    // without member names.
    template <typename T> std::string FormatSimpleValue(const T& value)
    {
        static_assert(IsSimple<T>, "only simple values have a text form");
        if constexpr (detail::Unwrapped<T>::Nullable)
            return value.has_value() ? detail::FormatCore(*value) : std::string();
        else
            return detail::FormatCore(value);
    }

    // The reverse of FormatSimpleValue: std::invalid_argument for text the conversion
    // rejects, std::overflow_error for a number out of range, NotSupportedConversionError
    // for an enumeration without member names. The empty text is no value for an
    // optional type.
    template <typename T> T ParseSimpleValue(const std::string& text)
    {
        static_assert(IsSimple<T>, "only simple values have a text form");
        using U = typename detail::Unwrapped<T>::Type;
        if constexpr (detail::Unwrapped<T>::Nullable)
        {
            // Tested before ParseCore, which would reject an empty text for a number. An optional
            // string holding "" is written as the same empty text and so reads back as no value.
            if (text.empty())
                return std::nullopt;
            return T(detail::ParseCore<U>(text));
        }
        else
            return detail::ParseCore<U>(text);
    }
} // namespace Korvel::Framework::Persistence
