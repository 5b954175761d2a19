/*
 * Pins the exact texts of the number, price, trimming and digest functions, mostly through tables
 * of input and expected output. Many rows sit on a boundary: a rounding step, a change of suffix,
 * an empty text or a text made of only one kind of character. Non-ASCII input is spelled as UTF-8
 * bytes. One test changes the current culture and has to restore it.
 */
#include "framework/Helpers/StringHelperFormatting.h"

#include "engine/text/Culture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace StringHelper = Korvel::Framework::Core::Helpers::StringHelper;

TEST(StringHelper, Ordinals)
{
    // 111 and 112 show that the teens rule looks at the last two digits, and 102 that it does not
    // catch every number above 100.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"}, {11, "11th"}, {12, "12th"},  {13, "13th"},
        {21, "21st"}, {111, "111th"}, {112, "112th"}, {0, "0"},   {-3, "-3"},   {102, "102nd"}};
    for (const auto& [num, text] : cases)
        EXPECT_EQ(StringHelper::AddOrdinal(num), text) << num;
}

TEST(StringHelper, ShortNumbers)
{
    // 999.5 is below 1000 when the band is chosen and rounds afterwards, hence "1,000" and not
    // "1K". 1050 scales to 1.05 and rounds up to "1.1K".
    const std::pair<double, const char*> cases[] = {
        {1500, "1.5K"},   {1000, "1K"}, {999950, "1000K"},      {1234567, "1.2M"}, {-5000, "-5,000"}, {999, "999"},
        {999.5, "1,000"}, {0, "0"},     {2500000000.0, "2.5B"}, {1050, "1.1K"},    {12.4, "12"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(StringHelper::FormatNumberToShortString(value), text) << value;
}

TEST(StringHelper, LargeNumbers)
{
    struct Case
    {
        double number;
        int32_t decimals;
        const char* text;
    };
    // Numbers under 10000 in size ignore the decimals asked for: 1234 with three stays "1234".
    // From 10000 on they are padded, as in "10.00k".
    const Case cases[] = {
        {12345, 1, "12.3k"},  {2500000, 1, "2.5M"}, {999999, 1, "1,000.0k"}, {9999.6, 2, "10000"},
        {10000, 2, "10.00k"}, {-25000, 0, "-25k"},  {-9999.4, 0, "-9999"},   {3.2e9, 1, "3.2B"},
        {4.5e12, 1, "4.5T"},  {7e15, 0, "7"},       {1234, 3, "1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringHelper::ToLargeNumberString(c.number, c.decimals), c.text) << c.number;
    // The explicit types select the integer and float overloads, which the table of doubles above
    // does not reach.
    EXPECT_EQ(StringHelper::ToLargeNumberString(int64_t{5000000}, 0), "5M");
    EXPECT_EQ(StringHelper::ToLargeNumberString(int32_t{-20000}, 1), "-20.0k");
    EXPECT_EQ(StringHelper::ToLargeNumberString(12345.0f, 1), "12.3k");
}

TEST(StringHelper, LargeNumbersUseTheCurrentCulture)
{
    // Czech writes a decimal comma, so 1.234567 with two decimals reads "1,23M".
    Engine::Text::Culture::SetCurrent("cs-CZ");
    EXPECT_EQ(StringHelper::ToLargeNumberString(1234567.0, 2), "1,23M");
    EXPECT_EQ(StringHelper::ToLargeNumberString(9999.6, 2), "10000") << "the small form is culture-independent";
    // The culture is shared state. The checks above do not stop the test when they fail, so this
    // line is still reached and later tests see the default again.
    Engine::Text::Culture::ResetCurrent();
}

TEST(StringHelper, StorePrices)
{
    struct Case
    {
        const char* source;
        const char* price;
        const char* symbol;
        bool leading;
    };
    // Each row runs through all three functions. In the last one only separators are left: the
    // price keeps them, the symbol drops them, and no character remains to decide which side
    // leads.
    const Case cases[] = {
        {"$4.99", "4.99", "$", true},
        {"4,99 \xE2\x82\xAC", "4,99", "\xE2\x82\xAC", false}, // 4,99 €
        {"US$ 1,234.50", "1,234.50", "US$", true},
        // Arabic-Indic digits are decimal digits, but not the ASCII ones the symbol drops.
        {"\xD9\xA3\xD9\xA4 \xD8\xB1.\xD8\xB3", "\xD9\xA3\xD9\xA4.", "\xD9\xA3\xD9\xA4\xD8\xB1\xD8\xB3", false},
        {"", "", "", false},
        {" ., ", ".,", "", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(StringHelper::GetPriceStringFromMarketPriceAndCurrency(c.source), c.price) << c.source;
        EXPECT_EQ(StringHelper::GetCurrencySymbol(c.source), c.symbol) << c.source;
        EXPECT_EQ(StringHelper::IsCurrencyLeading(c.source), c.leading) << c.source;
    }
}

TEST(StringHelper, TrimsParenthesesAndWhiteSpace)
{
    // In "(one\nline) (two)" the line break protects the first pair while the second is removed;
    // the space between them stays.
    const std::pair<const char*, const char*> parentheses[] = {
        {"Gems (x100)", "Gems "}, {"a(b)c(d)e", "ace"}, {"(open", "(open"}, {"(one\nline) (two)", "(one\nline) "},
        {"((nested))", ")"},      {"none", "none"},
    };
    for (const auto& [source, result] : parentheses)
        EXPECT_EQ(StringHelper::TrimParenthesisText(source), result) << source;

    // The literal is split because a hexadecimal escape takes in every hexadecimal digit that
    // follows, and "d" and "e" would be read as part of it. The escapes are the no-break space and
    // the line separator.
    EXPECT_EQ(StringHelper::TrimAllWhiteSpaces(" a\tb\nc\xC2\xA0"
                                               "d\xE2\x80\xA8"
                                               "e "),
              "abcde");
}

TEST(StringHelper, Punctuation)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
        const char* starting;
        const char* ending;
    };
    // The comma inside "Hello, world" stays, since only the ends are trimmed. For "!?." nothing is
    // left, and the leading and trailing runs are each the whole text.
    const Case cases[] = {
        {"...Hello, world!", "Hello, world", "...", "!"},
        {"\xC2\xBF"
         "Qu\xC3\xA9?",
         "Qu\xC3\xA9", "\xC2\xBF", "?"},
        {"!?.", "", "!?.", "!?."},
        {"plain", "plain", "", ""},
        {"", "", "", ""},
        {"$5+", "$5+", "", ""}, // symbols are not punctuation
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(StringHelper::TrimPunctuation(c.text), c.trimmed) << c.text;
        EXPECT_EQ(StringHelper::GetStartingPunctuations(c.text), c.starting) << c.text;
        EXPECT_EQ(StringHelper::GetEndingPunctuations(c.text), c.ending) << c.text;
    }
}

TEST(StringHelper, Sha256Digest)
{
    // "abc" is a standard SHA-256 test message, so the expected value does not come from this
    // code; it also fixes the upper-case letters.
    EXPECT_EQ(StringHelper::GetStringSha256Hash("abc"),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(StringHelper::GetStringSha256Hash(""), "");
}
