/*
 * Moves values between JSON text, the JSON tree and plain C++ numbers. ParseText checks the depth
 * and builds the tree; the Read functions then take one tree value with the JsonPath that led to
 * it, and either return a number within range or throw. Faults found here leave as a FormatError.
 * A path is a chain of parent links that becomes text only in ThrowAt, so successful reads build
 * no path strings.
 */
#include "engine/reflect/detail/JsonCodec.h"
#include "engine/reflect/JsonDepth.h"
#include "engine/reflect/detail/JsonTape.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace Engine::Reflect::detail
{
    namespace
    {
        // What kind of value was found; never the value itself, which may be saved data.
        std::string Describe(const JsonValue& value)
        {
            switch (value.type())
            {
            case JsonValue::value_t::null:
                return "null";
            case JsonValue::value_t::boolean:
                return "a boolean";
            case JsonValue::value_t::number_integer:
            case JsonValue::value_t::number_unsigned:
                return "an integer";
            case JsonValue::value_t::number_float:
                return "a number with a fraction";
            case JsonValue::value_t::string:
                return "a string";
            case JsonValue::value_t::array:
                return "an array";
            case JsonValue::value_t::object:
                return "an object";
            default:
                return "an unexpected value";
            }
        }

        // "[json.exception.parse_error.101] parse error at ...; last read: '...'" ->
        // "parse error at ...", without the fragment of the text it quotes.
        std::string LibraryMessage(const std::exception& error)
        {
            std::string text = error.what();
            if (!text.empty() && text.front() == '[')
            {
                // Either cut is skipped when its mark is missing, so a message of another shape
                // passes through unchanged.
                auto close = text.find("] ");
                if (close != std::string::npos)
                    text.erase(0, close + 2);
            }
            auto quoted = text.find("; last read: ");
            if (quoted != std::string::npos)
                text.erase(quoted);
            return text;
        }

        [[noreturn]] void ThrowOutOfRange(const JsonPath& path, const JsonValue&)
        {
            ThrowAt(path, "the number is out of range");
        }
    } // namespace

    void JsonPath::Append(std::string& out) const
    {
        // Parents write first, which puts the root's end of the path on the left: field items,
        // index 2, field name gives items[2].name.
        if (m_Parent != nullptr)
            m_Parent->Append(out);
        switch (m_Kind)
        {
        case Kind::Root:
            break;
        case Kind::Field:
            // No dot before the first name; index and key steps bring their own brackets.
            if (!out.empty())
                out += '.';
            out += m_Text;
            break;
        case Kind::Index:
            out += '[';
            out += std::to_string(m_Index);
            out += ']';
            break;
        case Kind::Key:
            out += "[\"";
            out += m_Text;
            out += "\"]";
            break;
        }
    }

    std::string JsonPath::ToString() const
    {
        std::string out;
        Append(out);
        return out;
    }

    void ThrowMismatch(const JsonPath& path, std::string_view expected, const JsonValue& found)
    {
        ThrowAt(path, "expected " + std::string(expected) + " but found " + Describe(found));
    }

    void ThrowAt(const JsonPath& path, std::string reason)
    {
        throw FormatError(path.ToString(), std::move(reason));
    }

    void Rethrow(const JsonPath& path, const std::exception& error)
    {
        ThrowAt(path, LibraryMessage(error));
    }

    bool ParseText(std::string_view text, JsonValue& out)
    {
        // A blank text is not a fault: the result is false and out keeps what it held.
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
            return false;
        // Counted on the raw text, so a text that is too deep is refused before any tree is built.
        if (NestedDeeperThan(text, MaxJsonDepth))
            throw FormatError({}, "the text nests deeper than " + std::to_string(MaxJsonDepth) + " levels");
        try
        {
            out = JsonValue::parse(text.begin(), text.end());
        }
        catch (const nlohmann::json::exception& error)
        {
            throw FormatError({}, LibraryMessage(error));
        }
        return true;
    }

    std::string DumpCompact(const JsonValue& value)
    {
        // An indent of -1 puts everything on one line, false keeps UTF-8 as it is instead of
        // escaping it, and replace swaps broken UTF-8 for U+FFFD where the default handler would
        // throw.
        return value.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
    }

    JsonValue FloatValue(double value, bool single)
    {
        // JSON has no number for NaN or the infinities, so they become the three strings that
        // ReadDouble accepts. Change the spellings in both places, and in the tape's reader and
        // writer.
        if (std::isnan(value))
            return "NaN";
        if (std::isinf(value))
            return value > 0 ? "Infinity" : "-Infinity";
        if (!single)
            return value;
        // Widening a float directly would show its rounding error: 0.1f would be written as
        // 0.10000000149011612 instead of 0.1.
        return ShortestFloatAsDouble(value);
    }

    double ReadDouble(const JsonValue& in, const JsonPath& path)
    {
        if (in.is_number())
            return in.get<double>();
        if (in.is_string())
        {
            // The match is exact, case included; any other string, even "1.5", ends in the
            // mismatch below.
            const auto& text = in.get_ref<const std::string&>();
            if (text == "NaN")
                return std::nan("");
            if (text == "Infinity")
                return HUGE_VAL;
            if (text == "-Infinity")
                return -HUGE_VAL;
        }
        ThrowMismatch(path, "a number", in);
    }

    float NarrowToFloat(double value)
    {
        // A text may round the largest float upwards: 3.40282347e38 is slightly above it as a
        // double, and must come back as the largest float, not as infinity.
        constexpr double largest = std::numeric_limits<float>::max();
        // Half an ulp above the largest float: from here on the float is infinite.
        constexpr double overflow = 3.4028235677973366e38;
        // NaN and the infinities convert directly; only finite values beyond the float range need
        // the steps below.
        if (!std::isfinite(value) || std::fabs(value) <= largest)
            return static_cast<float>(value);
        if (std::fabs(value) < overflow)
            return static_cast<float>(std::copysign(largest, value));
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(value > 0 ? 1 : -1));
    }

    int64_t ReadSigned(const JsonValue& in, const JsonPath& path, int64_t min, int64_t max)
    {
        // Tested first because is_number_integer is also true for unsigned values. Such a number
        // is never negative, so only max is compared; max itself must not be negative, or the cast
        // would turn it into a huge limit.
        if (in.is_number_unsigned())
        {
            const uint64_t number = in.get<uint64_t>();
            if (number > static_cast<uint64_t>(max))
                ThrowOutOfRange(path, in);
            return static_cast<int64_t>(number);
        }
        if (in.is_number_integer())
        {
            const int64_t number = in.get<int64_t>();
            if (number < min || number > max)
                ThrowOutOfRange(path, in);
            return number;
        }
        if (in.is_number_float())
        {
            const double number = in.get<double>();
            // Whole numbers written as 3.0 or 1e3 are accepted as 3 and 1000, while 2.5 is a
            // mismatch, not a range error.
            if (!std::isfinite(number) || std::trunc(number) != number)
                ThrowMismatch(path, "an integer", in);
            const long double wide = number;
            if (wide < static_cast<long double>(min) || wide > static_cast<long double>(max))
                ThrowOutOfRange(path, in);
            return static_cast<int64_t>(number);
        }
        ThrowMismatch(path, "an integer", in);
    }

    uint64_t ReadUnsigned(const JsonValue& in, const JsonPath& path, uint64_t max)
    {
        if (in.is_number_unsigned())
        {
            const uint64_t number = in.get<uint64_t>();
            if (number > max)
                ThrowOutOfRange(path, in);
            return number;
        }
        if (in.is_number_integer())
        {
            // A signed node can still hold a non-negative number when the tree was built from C++
            // values. The sign is tested before the cast, which would turn -1 into
            // 18446744073709551615.
            const int64_t number = in.get<int64_t>();
            if (number < 0 || static_cast<uint64_t>(number) > max)
                ThrowOutOfRange(path, in);
            return static_cast<uint64_t>(number);
        }
        if (in.is_number_float())
        {
            const double number = in.get<double>();
            // The same rule as for signed fields: 3.0 reads as 3 and 2.5 is refused.
            if (!std::isfinite(number) || std::trunc(number) != number)
                ThrowMismatch(path, "an integer", in);
            const long double wide = number;
            if (wide < 0 || wide > static_cast<long double>(max))
                ThrowOutOfRange(path, in);
            return static_cast<uint64_t>(number);
        }
        ThrowMismatch(path, "an integer", in);
    }
} // namespace Engine::Reflect::detail
