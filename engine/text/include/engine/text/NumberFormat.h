#pragma once

#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine::Text
{
    // One argument of a composite format ("{0:F1}"): a number, a truth value, a text, a
    // date-time or a time span.
    class FormatArg
    {
    public:
        FormatArg(int32_t value) : m_Value(Integer{value, 32}) {}
        FormatArg(int64_t value) : m_Value(Integer{value, 64}) {}
        FormatArg(uint32_t value) : m_Value(Integer{static_cast<int64_t>(value), 64}) {}
        FormatArg(float value) : m_Value(value) {}
        FormatArg(double value) : m_Value(value) {}
        FormatArg(bool value) : m_Value(value) {}
        FormatArg(const char* value) : m_Value(std::string(value != nullptr ? value : "")) {}
        FormatArg(std::string_view value) : m_Value(std::string(value)) {}
        FormatArg(const std::string& value) : m_Value(value) {}
        FormatArg(const Engine::DateTime& value) : m_Value(value) {}
        FormatArg(const Engine::TimeSpan& value) : m_Value(value) {}

        // The text of this argument for a format ("" for the default one). Throws
        // std::invalid_argument when the format does not suit the value.
        std::string ToString(std::string_view format, const Culture& culture) const;

    private:
        struct Integer
        {
            int64_t Value;
            int Bits; // 32 or 64: the width hexadecimal formats show a negative value in
        };
        std::variant<Integer, float, double, bool, std::string, Engine::DateTime, Engine::TimeSpan> m_Value;
    };

    // The .NET numeric format strings, in a given culture:
    //   standard: "D[n]", "E[n]", "F[n]", "G[n]", "N[n]", "P[n]", "R", "X[n]" (any letter case);
    //   custom: '0' and '#' digit places, '.', ',' (grouping, or a thousands divisor just before
    //   the point), '%', quoted literals, '\' escapes, and up to three ';' sections.
    // Rounding is half away from zero on the exact value ("F0" of 2.5 is "3", "F2" of 1.005 is
    // "1.00"). Custom formats first round a double to 15 significant digits and a float to 7,
    // as .NET does. An unsupported format (a precision over 99 too) throws std::invalid_argument.
    class NumberFormat
    {
    public:
        static std::string Format(int64_t value, std::string_view format, const Culture& culture, int bits = 64);
        static std::string Format(double value, std::string_view format, const Culture& culture);
        static std::string Format(float value, std::string_view format, const Culture& culture);

        // Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" for braces.
        // A placeholder that cannot be filled (a missing argument, a malformed placeholder, an
        // alignment over 1000, a format that does not suit its argument) is left as it stands.
        static std::string Composite(const Culture& culture, std::string_view format, std::span<const FormatArg> args);
    };

    // string.Format(culture, format, args...).
    inline std::string Format(const Culture& culture, std::string_view format, std::initializer_list<FormatArg> args)
    {
        return NumberFormat::Composite(culture, format, std::span<const FormatArg>(args.begin(), args.size()));
    }

    // string.Format(format, args...) in the current culture.
    inline std::string Format(std::string_view format, std::initializer_list<FormatArg> args)
    {
        return Format(Culture::Current(), format, args);
    }
} // namespace Engine::Text
