/*
 * Checks the conversion between RGB and HSV in both directions, with hue, saturation and value as
 * fractions where a full hue turn is 1. A shared table drives both directions, and a second test
 * covers values above one, zero saturation and hue wrapping.
 */
#include "engine/core/ColorHsv.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
    // Alpha is expected to be 1 whatever the colour, because HSV carries no alpha.
    void ExpectColor(const Color& actual, const Color& expected, const char* what)
    {
        EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
        EXPECT_FLOAT_EQ(actual.a, 1.0f) << what;
    }
} // namespace

TEST(ColorHsv, ConvertsEachHueSectorBothWays)
{
    struct Case
    {
        const char* name;
        Color rgb;
        Hsv hsv;
    };
    // Pale rose traced: the maximum is 0.8 and the minimum 0.4, so saturation is 0.4 / 0.8 = 0.5.
    // Red leads and green minus blue is -0.2, giving -0.5 / 6, which wraps to 11/12.
    const Case cases[] = {
        {"red", {1, 0, 0}, {0, 1, 1}},
        {"yellow", {1, 1, 0}, {1.0f / 6, 1, 1}},
        {"green", {0, 1, 0}, {2.0f / 6, 1, 1}},
        {"cyan", {0, 1, 1}, {3.0f / 6, 1, 1}},
        {"blue", {0, 0, 1}, {4.0f / 6, 1, 1}},
        {"magenta", {1, 0, 1}, {5.0f / 6, 1, 1}},
        {"dark orange", {0.5f, 0.25f, 0}, {1.0f / 12, 1, 0.5f}},
        {"pale rose", {0.8f, 0.4f, 0.6f}, {5.0f / 6 + 1.0f / 12, 0.5f, 0.8f}},
        {"grey", {0.4f, 0.4f, 0.4f}, {0, 0, 0.4f}},
        {"black", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const Hsv hsv = ColorHsv::RGBToHSV(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f) << c.name;
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f) << c.name;
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f) << c.name;
        // Converts back from the table's HSV, not from the result above, so an error in one
        // direction cannot hide one in the other.
        ExpectColor(ColorHsv::HSVToRGB(c.hsv.h, c.hsv.s, c.hsv.v), c.rgb, c.name);
    }
}

TEST(ColorHsv, KeepsBrightnessAboveOneOnlyWhenHighDynamicRangeIsAllowed)
{
    const Color bright{2.0f, 1.0f, 0.0f};
    const Hsv hsv = ColorHsv::RGBToHSV(bright);
    EXPECT_FLOAT_EQ(hsv.v, 2.0f);
    ExpectColor(ColorHsv::HSVToRGB(hsv.h, hsv.s, hsv.v, true), bright, "hdr");
    // Clamping acts on the finished channels: {2, 1, 0} becomes {1, 1, 0}. Limiting the value to 1
    // beforehand would give {1, 0.5, 0}.
    ExpectColor(ColorHsv::HSVToRGB(hsv.h, hsv.s, hsv.v, false), {1, 1, 0}, "clamped");
    // No saturation is the colour's brightness as grey, whatever the hue.
    ExpectColor(ColorHsv::HSVToRGB(0.3f, 0.0f, 0.7f), {0.7f, 0.7f, 0.7f}, "unsaturated");
    // The hue wraps around.
    ExpectColor(ColorHsv::HSVToRGB(1.0f + 1.0f / 3, 1, 1), {0, 1, 0}, "wrapped");
}
