/*
 * Builds display texts from numbers and store prices. The text functions convert UTF-8 to UTF-16,
 * judge one code unit at a time, mostly by its ICU category, and convert the result back. The
 * number functions pick a scale by size and leave the digits to the engine's number formatter, in
 * either the invariant or the current culture. The only state kept here is the ICU function
 * pointer, bound on the first category question.
 */
#include "framework/Helpers/StringHelperFormatting.h"

#include "engine/core/MathCs.h"
#include "engine/core/SharedLibrary.h"
#include "engine/crypto/Sha256.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Utf16.h"

#include <unicode/uchar.h>
#include <unicode/uvernum.h>

#include <cctype>
#include <cmath>
#include <string>

// ICU's functions carry its version in their names ("u_charType_72"); the header's renaming
// macros give the name to look up.
#define KORVEL_ICU_NAME(function) KORVEL_ICU_QUOTED(function)
// A second macro is needed because # quotes its argument unexpanded. Passing through the macro
// above first lets ICU's renaming take effect, so the text carries the version suffix.
#define KORVEL_ICU_QUOTED(name) #name

namespace Korvel::Framework::Core::Helpers::StringHelper
{
    namespace
    {
        using Engine::Text::Utf16::FromUtf8;
        using Engine::Text::Utf16::ToUtf8;

        // A lone code unit's category: surrogate halves are neither digits nor punctuation,
        // as for the game's per-character tests.
        int8_t Category(char16_t c)
        {
            // From the library opened with the first question: the game's start does not load
            // ICU. Throws std::runtime_error when it cannot be loaded.
            static const auto charType = []
            {
                // Static, so the library object outlives this lambda, whose pointer is kept for
                // later calls. The major version in the file name has to agree with the suffix of
                // the function name looked up below. If loading throws, neither static counts as
                // initialised and the next call tries again.
                static const Engine::SharedLibrary library(
                    ("libicuuc.so." + std::to_string(U_ICU_VERSION_MAJOR_NUM)).c_str());
                decltype(&::u_charType) function = nullptr;
                library.Bind(function, KORVEL_ICU_NAME(u_charType));
                return function;
            }();
            return charType(static_cast<UChar32>(c));
        }

        bool IsDecimalDigit(char16_t c)
        {
            return Category(c) == U_DECIMAL_DIGIT_NUMBER;
        }

        bool IsNumeric(char16_t c)
        {
            // Wider than IsDecimalDigit: letter numbers such as a Roman numeral sign and other
            // numbers such as a fraction sign count too.
            const int8_t category = Category(c);
            return category == U_DECIMAL_DIGIT_NUMBER || category == U_LETTER_NUMBER || category == U_OTHER_NUMBER;
        }

        bool IsPunctuation(char16_t c)
        {
            switch (Category(c))
            {
            case U_CONNECTOR_PUNCTUATION:
            case U_DASH_PUNCTUATION:
            case U_START_PUNCTUATION:
            case U_END_PUNCTUATION:
            case U_INITIAL_PUNCTUATION:
            case U_FINAL_PUNCTUATION:
            case U_OTHER_PUNCTUATION:
                return true;
            default:
                return false;
            }
        }

        // The regular-expression class \s: the control white space, U+0085 and the separators.
        bool IsWhiteSpace(char16_t c)
        {
            // Tab to carriage return and U+0085 are control characters by category, so the
            // separator test below would miss them. The no-break space is left to that test.
            if (c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85)
                return true;
            const int8_t category = Category(c);
            return category == U_SPACE_SEPARATOR || category == U_LINE_SEPARATOR || category == U_PARAGRAPH_SEPARATOR;
        }

        template <typename Keep> std::string Filter(std::string_view text, Keep keep)
        {
            // Kept units stay in their order. The tests passed in here give both halves of a
            // surrogate pair the same answer, so no pair is split.
            const std::u16string units = FromUtf8(text);
            std::u16string kept;
            kept.reserve(units.size());
            for (char16_t c : units)
                if (keep(c))
                    kept.push_back(c);
            return ToUtf8(kept);
        }

        std::string Invariant(double value, std::string_view format)
        {
            return Engine::Text::NumberFormat::Format(value, format, Engine::Text::Culture::Invariant());
        }
    } // namespace

    std::string GetPriceStringFromMarketPriceAndCurrency(std::string_view marketPriceAndCurrency)
    {
        // Separators stay as written and are not interpreted: "US$ 1,234.50" gives "1,234.50" and
        // "4,99 €" gives "4,99".
        return Filter(marketPriceAndCurrency, [](char16_t c) { return IsDecimalDigit(c) || c == u',' || c == u'.'; });
    }

    std::string GetCurrencySymbol(std::string_view source)
    {
        // Only the plain space and ASCII digits go, so a no-break space or a digit of another
        // script stays in the result.
        return Filter(source,
                      [](char16_t c) { return !(c == u' ' || c == u',' || c == u'.' || (c >= u'0' && c <= u'9')); });
    }

    bool IsCurrencyLeading(std::string_view source)
    {
        // The first character that is not skipped decides: "$4.99" is true at "$", "4,99 €" is
        // false at "4". A leading minus sign also gives true, since it is not numeric.
        for (char16_t c : FromUtf8(source))
        {
            if (c == u' ' || c == u',' || c == u'.')
                continue;
            return !IsNumeric(c);
        }
        // Reached for an empty text or one made only of spaces, commas and periods.
        return false;
    }

    std::string TrimParenthesisText(std::string_view source)
    {
        const std::u16string units = FromUtf8(source);
        std::u16string result;
        result.reserve(units.size());
        size_t i = 0;
        while (i < units.size())
        {
            if (units[i] == u'(')
            {
                // The shortest "(…)" from here whose inside has no line break.
                size_t close = i + 1;
                // Stops at the first ")" without counting nested openings, so "((nested))" loses
                // "((nested)" and keeps the last ")".
                while (close < units.size() && units[close] != u')' && units[close] != u'\n')
                    ++close;
                if (close < units.size() && units[close] == u')')
                {
                    i = close + 1;
                    continue;
                }
            }
            // An opening without a usable close is copied like any other character, and the scan
            // goes on right behind it, so a later "(" still gets its own try.
            result.push_back(units[i]);
            ++i;
        }
        return ToUtf8(result);
    }

    std::string TrimAllWhiteSpaces(std::string_view source)
    {
        return Filter(source, [](char16_t c) { return !IsWhiteSpace(c); });
    }

    std::string AddOrdinal(int32_t num)
    {
        const std::string text = std::to_string(num);
        // Returning here also keeps the remainders below from being negative.
        if (num < 1)
            return text;
        // The last two digits are tested before the last one: 111 leaves 11 and takes "th", while
        // 21 passes through and takes "st" from its 1.
        switch (num % 100)
        {
        case 11:
        case 12:
        case 13:
            return text + "th";
        default:
            break;
        }
        switch (num % 10)
        {
        case 1:
            return text + "st";
        case 2:
            return text + "nd";
        case 3:
            return text + "rd";
        default:
            return text + "th";
        }
    }

    std::string FormatNumberToShortString(double value)
    {
        // Each comma before the decimal point in these formats divides by 1000, and "#" drops a
        // zero decimal: 1234567 gives "1.2M", 1000 gives "1K". The band is chosen before rounding,
        // so 999950 stays in thousands and reads "1000K".
        if (value >= 1000000000)
            return Invariant(value, "0,,,.#B");
        if (value >= 1000000)
            return Invariant(value, "0,,.#M");
        if (value >= 1000)
            return Invariant(value, "0,.#K");
        return Invariant(value, "#,##0");
    }

    std::string ToLargeNumberString(double number, int32_t decimalSize)
    {
        // Tested on the unrounded number, so 9999.6 takes this branch and gives "10000". It also
        // keeps zero away from the logarithm below.
        if (number > -10000 && number < 10000)
            return Invariant(number, "F0");
        // The number of whole thousands steps: 12345 has the floored logarithm 4, and 4 / 3
        // truncates to 1. The size is at least 10000 here, so the quotient is positive and
        // truncating equals rounding down.
        const int32_t e = Engine::MathCs::TruncToInt(std::floor(std::log10(std::fabs(number))) / 3.0);
        // The sign survives the division: -25000 becomes -25. Rounding comes later, so 999999 with
        // one decimal reads "1,000.0k" and does not move up to "M".
        const double scaled = number / std::pow(10.0, 3.0 * static_cast<double>(e));
        std::string text = Engine::Text::NumberFormat::Format(scaled, "N" + std::to_string(decimalSize),
                                                              Engine::Text::Culture::Current());
        switch (e)
        {
        case 1:
            return text + "k";
        case 2:
            return text + "M";
        case 3:
            return text + "B";
        case 4:
            return text + "T";
        default:
            return text;
        }
    }

    std::string ToLargeNumberString(float number, int32_t decimalSize)
    {
        // The cast selects the double overload; without it the call would resolve to this function
        // again and never end. The integer overloads below depend on it too.
        return ToLargeNumberString(static_cast<double>(number), decimalSize);
    }

    std::string ToLargeNumberString(int64_t number, int32_t decimalSize)
    {
        // Integers beyond 2^53 in size may be rounded by this conversion.
        return ToLargeNumberString(static_cast<double>(number), decimalSize);
    }

    std::string ToLargeNumberString(int32_t number, int32_t decimalSize)
    {
        return ToLargeNumberString(static_cast<double>(number), decimalSize);
    }

    std::string TrimPunctuation(std::string_view value)
    {
        const std::u16string units = FromUtf8(value);
        size_t begin = 0;
        size_t end = units.size();
        while (begin < end && IsPunctuation(units[begin]))
            ++begin;
        // Bounded by begin, so a text of punctuation alone yields an empty result. Punctuation
        // between other characters is never reached.
        while (end > begin && IsPunctuation(units[end - 1]))
            --end;
        return ToUtf8(std::u16string_view(units).substr(begin, end - begin));
    }

    std::string GetStartingPunctuations(std::string_view text)
    {
        const std::u16string units = FromUtf8(text);
        size_t end = 0;
        // Stops at the first other character; symbols such as "$" are not punctuation and end the
        // run.
        while (end < units.size() && IsPunctuation(units[end]))
            ++end;
        return ToUtf8(std::u16string_view(units).substr(0, end));
    }

    std::string GetEndingPunctuations(std::string_view text)
    {
        const std::u16string units = FromUtf8(text);
        size_t begin = units.size();
        // Counts back from the end independently of the leading run, so for "!?." this and
        // GetStartingPunctuations both return the whole text.
        while (begin > 0 && IsPunctuation(units[begin - 1]))
            --begin;
        return ToUtf8(std::u16string_view(units).substr(begin));
    }

    std::string GetStringSha256Hash(std::string_view text)
    {
        // Without this an empty text would get the digest of zero bytes, which is a full-length
        // value.
        if (text.empty())
            return {};
        std::string hex = Engine::Crypto::Sha256::Hex(Engine::Crypto::Sha256::Hash(text));
        // Only the letters a to f can change. The cast to unsigned char is required because
        // toupper is undefined for negative values other than EOF.
        for (char& c : hex)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return hex;
    }
} // namespace Korvel::Framework::Core::Helpers::StringHelper
