/*
 * Checks the helpers that treat UTF-8 text as a row of UTF-16 units: counting, converting both
 * ways and cutting out a part. Malformed input turns into U+FFFD, while positions outside the text
 * throw.
 */
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    namespace Utf16 = Engine::Text::Utf16;

    TEST(Utf16, CountsCodeUnits)
    {
        EXPECT_EQ(Utf16::Length(""), 0);
        EXPECT_EQ(Utf16::Length("abc"), 3);
        EXPECT_EQ(Utf16::Length("\u00E9t\u00E9"), 3);
        EXPECT_EQ(Utf16::Length("\U0001F600"), 2); // outside the basic plane: a surrogate pair
        EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2);   // each bad byte reads as one U+FFFD
    }

    TEST(Utf16, ConvertsBothWaysAndReplacesWhatIsMalformed)
    {
        const std::string text = "a\u00E9\u4E2D\U0001F600";
        // The four characters take one, two, three and four bytes in UTF-8, so each encoded length
        // makes the round trip.
        EXPECT_EQ(Utf16::ToUtf8(Utf16::FromUtf8(text)), text);
        EXPECT_EQ(Utf16::FromUtf8("\xC3"), u"\uFFFD");                     // cut short
        EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD"); // an encoded surrogate
        EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");           // overlong
        EXPECT_EQ(Utf16::ToUtf8(std::u16string(1, char16_t(0xD800))), "\uFFFD");
    }

    TEST(Utf16, SubstringCountsUnitsAndRefusesOutOfRange)
    {
        // The units are a at 0, the pair at 1 and 2, and b at 3.
        EXPECT_EQ(Utf16::Substring("a\U0001F600b", 1, 2), "\U0001F600");
        EXPECT_EQ(Utf16::Substring("a\U0001F600b", 3), "b");
        EXPECT_EQ(Utf16::Substring("a\U0001F600b", 1, 1), "\uFFFD"); // half of a pair
        EXPECT_EQ(Utf16::Substring("abc", 3), "");
        EXPECT_THROW(Utf16::Substring("abc", 4), std::out_of_range);
        // A length that runs past the end throws; it isn't shortened to fit.
        EXPECT_THROW(Utf16::Substring("abc", 2, 2), std::out_of_range);
        EXPECT_THROW(Utf16::Substring("abc", -1, 1), std::out_of_range);
    }
} // namespace
