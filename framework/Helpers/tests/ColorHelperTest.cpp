/*
 * Checks colour parsing, its two kinds of failure, the named constants and the way back to text.
 * The cases concentrate on prefix removal and on lengths around eight, where alpha starts to
 * count.
 */
#include "framework/Helpers/ColorHelper.h"

#include "framework/Extensions/Errors.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Core::Helpers;
using Engine::Color;

TEST(ColorHelper, HexTextsToColours)
{
    struct Case
    {
        const char* hex;
        Color color;
    };
    // "0x#0000Ff" carries both prefixes and mixed letter case, and still leaves six digits.
    const Case cases[] = {
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"0xff0000", {1, 0, 0, 1}},
        {"00ff00", {0, 1, 0, 1}},
        {"0x#0000Ff", {0, 0, 1, 1}},
        {"1020304", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}},   // seven: alpha stays 255
        {"102030405", {16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1}}, // nine: alpha stays 255
        {"#c8c8c880", {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorHelper::HexToColor(c.hex), c.color) << c.hex;
}

TEST(ColorHelper, BadHexTextsFail)
{
    // Too short once the prefixes are removed: three and five characters are left. The length test
    // comes before any digit is read.
    EXPECT_THROW(ColorHelper::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(ColorHelper::HexToColor("0x12345"), std::invalid_argument);
    // Long enough, so these fail in the digit reading instead: at the first piece "GG" and at the
    // third piece "5z".
    EXPECT_THROW(ColorHelper::HexToColor("GG0000"), Korvel::Framework::Core::Extensions::FormatError);
    EXPECT_THROW(ColorHelper::HexToColor("12345z"), Korvel::Framework::Core::Extensions::FormatError);
}

TEST(ColorHelper, NamedColoursAndHexBack)
{
    // The constants are written out as fractions, so this ties each one to the text it stands for.
    const std::pair<Color, const char*> named[] = {
        {ColorHelper::COLOR_DISABLED, "80808080"}, {ColorHelper::COLOR_DISABLED2, "C8C8C880"},
        {ColorHelper::COLOR_WHITE, "FFFFFFFF"},    {ColorHelper::COLOR_AG, "ff0000"},
        {ColorHelper::COLOR_SG, "fffc00"},         {ColorHelper::COLOR_HG, "00ffff"},
        {ColorHelper::COLOR_MG, "00ff00"}};
    for (const auto& [color, text] : named)
        EXPECT_EQ(color, ColorHelper::HexToColor(text)) << text;
    // Compared with plain numbers as well, so these checks do not depend on HexToColor.
    EXPECT_EQ(ColorHelper::COLOR_DISABLED, Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 128 / 255.0f));
    EXPECT_EQ(ColorHelper::COLOR_SG, Color(1, 252 / 255.0f, 0, 1));
    EXPECT_EQ(ColorHelper::COLOR_HG, Color(0, 1, 1, 1));
    EXPECT_EQ(ColorHelper::ColorToHex(Engine::Color32{255, 0, 0, 255}), "FF0000");
    // 171 is 10 * 16 + 11, hence "AB"; the alpha of 3 does not appear.
    EXPECT_EQ(ColorHelper::ColorToHex(Engine::Color32{10, 171, 0, 3}), "0AAB00");
    EXPECT_EQ(ColorHelper::Copy(ColorHelper::COLOR_AG, 0.25f), Color(1, 0, 0, 0.25f));
}
