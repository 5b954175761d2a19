/*
 * Checks that a Guid survives the trip to a 22-character URL-friendly Base64 text and back, and
 * that malformed texts are refused with the error type that fits the fault. One fixed guid, whose
 * bytes all differ, anchors the exact byte layout and encoding; random guids then cover the round
 * trip. The last tests pin down Guid's own text form.
 */
#include "engine/crypto/Bytes.h"
#include "framework/Settings/GuidExtensions.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

using namespace Korvel::Framework::Settings;

TEST(ShortGuid, EncodesThePlatformLayoutAndDecodesBack)
{
    const Guid guid = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    // The first three groups are stored low byte first, so 00112233 becomes 33 22 11 00, while the
    // last eight bytes keep their text order. The short text encodes this layout: its first three
    // bytes, 33 22 11, give "MyIR".
    const std::array<uint8_t, 16> layout{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                         0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    EXPECT_EQ(guid.ToByteArray(), layout);

    EXPECT_EQ(GuidExtensions::ToShortGuid(guid), "MyIRAFVEd2aImaq7zN3u_w");
    EXPECT_EQ(GuidExtensions::ToGuidFromShort("MyIRAFVEd2aImaq7zN3u_w"), guid);
}

TEST(ShortGuid, EmptyGuidIsTwentyTwoLettersA)
{
    EXPECT_EQ(GuidExtensions::ToShortGuid(Guid::Empty), std::string(22, 'A'));
    EXPECT_TRUE(GuidExtensions::ToGuidFromShort(std::string(22, 'A')).IsEmpty());
}

TEST(ShortGuid, RandomGuidsRoundTrip)
{
    for (int i = 0; i < 50; ++i)
    {
        const Guid guid = Guid::NewGuid();
        const std::string text = GuidExtensions::ToShortGuid(guid);
        // 16 bytes are 128 bits, which at 6 bits a character take 22 characters once the two
        // padding signs are dropped.
        ASSERT_EQ(text.size(), 22u);
        EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << text;
        EXPECT_EQ(GuidExtensions::ToGuidFromShort(text), guid);
    }
}

TEST(ShortGuid, RejectsMalformedTexts)
{
    enum class Fault
    {
        Length,
        // The text decodes, but it is not what the encoder writes for those bytes. The final byte
        // ff ends the text as "_w", where w is 110000 and its low four bits are unused; x is
        // 110001 and sets one of them.
        NotCanonical,
        NotBase64,
    };
    const struct
    {
        std::string Text;
        Fault Expected;
    } cases[] = {
        {"MyIRAFVEd2aImaq7zN3u_", Fault::Length},   // 21 characters
        {"MyIRAFVEd2aImaq7zN3u_wA", Fault::Length}, // 23
        {"", Fault::Length},
        {"MyIRAFVEd2aImaq7zN3u_x", Fault::NotCanonical}, // stray low bits in the last character
        {"MyIRAFVEd2aImaq7zN3u/w", Fault::NotCanonical}, // standard alphabet instead of "_"
        {"MyIRAFVEd2aImaq7zN3u*w", Fault::NotBase64},
        {"MyIRAFVEd2aImaq7zN3=_w", Fault::NotBase64},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Text);
        switch (c.Expected)
        {
        case Fault::Length:
            try
            {
                GuidExtensions::ToGuidFromShort(c.Text);
                // Without this line an accepted text would pass unnoticed, since a try block that
                // throws nothing skips the checks in the handler.
                ADD_FAILURE() << "accepted";
            }
            catch (const ShortGuidLengthError& error)
            {
                EXPECT_EQ(error.ParamName(), "value");
                EXPECT_NE(std::string(error.what()).find(std::to_string(c.Text.size())), std::string::npos);
            }
            break;
        case Fault::NotCanonical:
            try
            {
                GuidExtensions::ToGuidFromShort(c.Text);
                ADD_FAILURE() << "accepted";
            }
            catch (const ShortGuidFormatError& error)
            {
                EXPECT_EQ(error.Text(), c.Text);
                // Both texts of this kind stand for the same 16 bytes, so one canonical text
                // serves for both.
                EXPECT_EQ(error.Expected(), "MyIRAFVEd2aImaq7zN3u_w");
                EXPECT_NE(std::string(error.what()).find(c.Text), std::string::npos);
            }
            break;
        case Fault::NotBase64:
            EXPECT_THROW(GuidExtensions::ToGuidFromShort(c.Text), Engine::Crypto::CryptoError);
            break;
        }
    }
}

TEST(Guid, ParsesOnlyTheHyphenatedForm)
{
    EXPECT_EQ(Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF"), Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"));
    // In order: empty, no hyphens, a digit that is not hexadecimal, a wrong last separator, and
    // braces.
    for (const char* text : {"", "00112233445566778899aabbccddeeff", "00112233-4455-6677-8899-aabbccddeefg",
                             "00112233-4455-6677-8899_aabbccddeeff", "{00112233-4455-6677-8899-aabbccddeeff}"})
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    EXPECT_THROW(Guid::Parse("nope"), std::invalid_argument);
}

// Download ids and other logged ids are NewGuid's text: random version 4, RFC variant.
TEST(Guid, NewGuidsAreRandomVersionFourInTheHyphenatedForm)
{
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i)
    {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(text, form)) << text;
        EXPECT_EQ(Guid::Parse(text).ToString(), text);
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50u);
}
