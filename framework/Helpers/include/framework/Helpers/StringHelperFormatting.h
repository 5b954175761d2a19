#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The interface texts of StringHelper: short and large number forms, ordinals, store
// price texts, punctuation and white-space trimming and a text digest. The channel hash
// of the same helper is in StringHelper.h (framework/Core). Characters are judged as the game's UTF-16
// strings were: one code unit at a time, by its Unicode category.
namespace Korvel::Framework::Core::Helpers::StringHelper
{
    // The patterns, as the game writes them (the matching itself is done by hand).
    inline constexpr std::string_view REGEX_PARSE_NUMBER = "[^\\d\\,.]";
    inline constexpr std::string_view REGEX_PARENTHESIS_TEXT = "\\((.*?)\\)";
    inline constexpr std::string_view REGEX_WHITE_STACE = "\\s+";

    // Only decimal digits, commas and periods stay.
    std::string GetPriceStringFromMarketPriceAndCurrency(std::string_view marketPriceAndCurrency);
    // Without spaces, commas, periods and ASCII digits.
    std::string GetCurrencySymbol(std::string_view source);
    // Whether the first character other than spaces, commas and periods is not numeric.
    bool IsCurrencyLeading(std::string_view source);
    // Without every "(…)" that has no line break inside.
    std::string TrimParenthesisText(std::string_view source);
    std::string TrimAllWhiteSpaces(std::string_view source);

    // "1st", "2nd", "11th", "21st"; numbers below 1 as they are.
    std::string AddOrdinal(int32_t num);

    // 1.5K, 1000K, 1.2M, 3B; below 1000 (and every negative value) "#,##0".
    std::string FormatNumberToShortString(double value);

    // Below 10000 in size: rounded, no grouping; above: scaled by thousands with a "k",
    // "M", "B" or "T", in the current culture's "N" format with decimalSize decimals.
    std::string ToLargeNumberString(double number, int32_t decimalSize);
    std::string ToLargeNumberString(float number, int32_t decimalSize);
    std::string ToLargeNumberString(int64_t number, int32_t decimalSize);
    std::string ToLargeNumberString(int32_t number, int32_t decimalSize);

    std::string TrimPunctuation(std::string_view value);
    std::string GetStartingPunctuations(std::string_view text);
    std::string GetEndingPunctuations(std::string_view text);

    // 64 upper-case hexadecimal digits of the SHA-256 of the UTF-8 bytes; "" for "".
    std::string GetStringSha256Hash(std::string_view text);
} // namespace Korvel::Framework::Core::Helpers::StringHelper
