/*
 * Checks that date texts in three accepted forms all parse to one UTC moment and that malformed
 * ones give no value.
 */
#include "engine/net/HttpDate.h"

#include <gtest/gtest.h>

TEST(HttpDate, ReadsTheThreeFormsAndNothingElse)
{
    const Engine::DateTime expected(1994, 11, 6, 8, 49, 37, 0, Engine::DateTimeKind::Utc);
    struct Case
    {
        const char* Text;
        bool Valid;
    };
    // Outer blanks are accepted; another zone name, 31 November, hour 24 and an unpadded day after
    // the comma are not.
    const Case cases[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", true},
        {"  Sun, 06 Nov 1994 08:49:37 GMT ", true},
        {"Sunday, 06-Nov-94 08:49:37 GMT", true},
        {"Sun Nov  6 08:49:37 1994", true},
        {"Sun, 06 Nov 1994 08:49:37 UTC", false},
        {"Sun, 31 Nov 1994 08:49:37 GMT", false},
        {"Sun, 06 Nov 1994 24:00:00 GMT", false},
        {"Sun, 6 Nov 1994 08:49:37 GMT", false},
        {"yesterday", false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        const auto parsed = Engine::Net::ParseHttpDate(c.Text);
        // Stops here on a mismatch, before an empty result could be dereferenced.
        ASSERT_EQ(parsed.has_value(), c.Valid) << c.Text;
        if (c.Valid)
        {
            EXPECT_EQ(*parsed, expected) << c.Text;
            EXPECT_EQ(parsed->Kind(), Engine::DateTimeKind::Utc);
        }
    }
    // Two-digit years change century somewhere between 49 (2049) and 70 (1970).
    EXPECT_EQ(Engine::Net::ParseHttpDate("Thursday, 01-Jan-70 00:00:00 GMT")->Year(), 1970);
    EXPECT_EQ(Engine::Net::ParseHttpDate("Friday, 01-Jan-49 00:00:00 GMT")->Year(), 2049);
}
