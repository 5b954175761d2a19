/*
 * Checks the text and colour helpers, mostly through tables that pair an input with its exact
 * expected output; no scene or runtime is needed. Text is UTF-8, so several cases tell characters
 * apart from bytes.
 */
#include "framework/Extensions/StringExtensions.h"
#include "framework/Extensions/ColorExtensions.h"
#include "framework/Extensions/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace se = Korvel::Framework::Core::Extensions::StringExtensions;
namespace ce = Korvel::Framework::Core::Extensions::ColorExtensions;

TEST(StringExtensions, NumberExtractionJoinsTheDigitRuns)
{
    struct Case
    {
        const char* Text;
        int32_t Number;
        int64_t BigNumber;
        float Decimal;
    };
    // Everything but digits is dropped, including sign, point and commas: "x1y22z3" joins 1, 22
    // and 3 into 1223, and "3.5" gives 35 even as a decimal. A number too large for its type gives
    // 0, not the nearest limit.
    const Case cases[] = {
        {"abc", 0, 0, 0.0f},
        {"x1y22z3", 1223, 1223, 1223.0f},
        {"-45", 45, 45, 45.0f},
        {"3.5", 35, 35, 35.0f},
        {"1,234,567", 1234567, 1234567, 1234567.0f},
        {"99999999999", 0, 99999999999LL, 99999999999.0f}, // does not fit 32 bits
        {"2147483647", 2147483647, 2147483647LL, 2147483647.0f},
        {"2147483648", 0, 2147483648LL, 2147483648.0f},
        {"99999999999999999999", 0, 0, 99999999999999999999.0f}, // does not fit 64 bits either
        {"", 0, 0, 0.0f},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(se::ExtractNumber(c.Text), c.Number) << c.Text;
        EXPECT_EQ(se::ExtractBigNumber(c.Text), c.BigNumber) << c.Text;
        EXPECT_EQ(se::ExtractDecimalNumber(c.Text), c.Decimal) << c.Text;
    }
    // Forty nines are about 1e40, while the largest float is about 3.4e38.
    EXPECT_EQ(se::ExtractDecimalNumber(std::string(40, '9')), 0.0f); // beyond the float range
}

TEST(StringExtensions, FormatFillsPlaceholdersOrRaises)
{
    const std::vector<std::string> args{"Won", "x", "\xC3\xA9"}; // the third is one character
    struct Case
    {
        const char* Pattern;
        // Null marks a pattern that must raise FormatError.
        const char* Expected;
    };
    // Doubled braces stand for literal ones, so "{{{0}}}" is a brace, the placeholder and a brace.
    // Width counts characters: the two-byte third argument gets one space to fill a width of 2. A
    // positive width pads on the left, a negative one on the right.
    const Case cases[] = {
        {"{0} {1}", "Won x"},
        {"{{{0}}}", "{Won}"},
        {"[{1,3}]", "[  x]"},
        {"[{1,-3}]", "[x  ]"},
        {"[{2,2}]", "[ \xC3\xA9]"},
        {"{0:N0}", "Won"},
        {"{ 0}", nullptr},
        {"{0", nullptr},
        {"}", nullptr},
        {"{3}", nullptr},
        {"{0,}", nullptr},
        {"{0:x{}", nullptr},
    };
    for (const auto& c : cases)
    {
        if (c.Expected != nullptr)
            EXPECT_EQ(se::Format(c.Pattern, args), c.Expected) << c.Pattern;
        else
            EXPECT_THROW(se::Format(c.Pattern, args), Korvel::Framework::Core::Extensions::FormatError) << c.Pattern;
    }
}

TEST(StringExtensions, SmallTextHelpers)
{
    EXPECT_EQ(se::AsText({4, 4}), "4");
    EXPECT_EQ(se::AsText({3, 5}), "3 - 5");
    EXPECT_EQ(se::AsText({-3, 5}, "to"), "-3 to 5");

    EXPECT_EQ(se::FirstCharToLower("BattleWon"), "battleWon");
    EXPECT_EQ(se::FirstCharToLower(""), "");
    EXPECT_EQ(se::FirstCharToLower("already"), "already");
    EXPECT_EQ(se::FirstCharToLower("\xC3\x89t\xC3\xA9"), "\xC3\xA9t\xC3\xA9"); // Été -> été
    EXPECT_EQ(se::FirstCharToLower("\xD0\x96"), "\xD0\xB6");                   // Ж -> ж

    const std::string* none = nullptr;
    // Ends with a no-break space, two bytes in UTF-8, which must count as white space too. The
    // text is blank but not empty, so the last check below is false.
    const std::string blanks = " \t\n\xC2\xA0";
    const std::string text = " a ";
    EXPECT_TRUE(se::IsNullOrWhiteSpace(none));
    EXPECT_TRUE(se::IsNullOrWhiteSpace(""));
    EXPECT_TRUE(se::IsNullOrWhiteSpace(&blanks));
    EXPECT_FALSE(se::IsNullOrWhiteSpace(&text));
    EXPECT_TRUE(se::IsNullOrEmpty(none));
    EXPECT_TRUE(se::IsNullOrEmpty(""));
    EXPECT_FALSE(se::IsNullOrEmpty(&blanks));
}

TEST(ColorExtensions, HexTextTruncatesClampedChannels)
{
    struct Case
    {
        Engine::Color Color;
        const char* Hex;
    };
    // Channels are clamped, multiplied by 255 and cut: 0.5 gives 127.5, then 127, or 7F; 0.999
    // gives 254.7, then FE. Not-a-number becomes 00, and alpha is left out.
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 0.0f}, "#FF7F00"},
        {{-0.2f, 2.0f, 0.999f, 1.0f}, "#00FFFE"},
        {{std::nanf(""), 0.0f, 1.0f, 1.0f}, "#0000FF"},
        {{0.1f, 0.2f, 0.3f, 0.5f}, "#19334C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ce::ToHexString(c.Color), c.Hex);

    const Engine::Color original{0.1f, 0.2f, 0.3f, 1.0f};
    EXPECT_EQ(ce::WithAlpha(original, 0.25f), (Engine::Color{0.1f, 0.2f, 0.3f, 0.25f}));
}
