/*
 * Checks the scaling arithmetic on its own, without a scene: a screen, a reference size and strips
 * go into Compute, and its result goes on into Bars. The expected values are worked out by hand
 * for wide, flat and tall screens, for a bottom strip and for a safe area.
 */
#include "CanvasScaling.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Core::CanvasScaler;

TEST(CanvasScaling, GetOffset)
{
    struct Case
    {
        float d, min, max, offset;
    };
    // A d short of min gives the missing part as a positive number, 20 − 10 = 10; one short of max
    // gives it as a negative one, 5 − 20 = −15. A d that covers both gives 0. A negative d counts
    // as 0: −4 with min 6 gives 6, not 10.
    const Case cases[] = {{10, 20, 0, 10}, {5, 0, 20, -15}, {-5, 0, 0, 0},
                          {30, 20, 10, 0}, {0, 0, 0, 0},    {-4, 6, 0, 6}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Scaling::GetOffset(c.d, c.min, c.max), c.offset) << c.d << " " << c.min << " " << c.max;
}

TEST(CanvasScaling, WorkedExamplesOnAFullHdReference)
{
    struct Case
    {
        float width, height;
        float sx, sy, offsetX, offsetY;
        float sideBar, topBar;
    };
    const Case cases[] = {
        {1920, 1080, 1, 1, 0, 0, 0, 0},
        // r ≈ 2.370 > 2.3: narrower; side bars 38 / 1.29375 ≈ 29.37 wide (× 2.5 when enlarged).
        {2560, 1080, 1.29375f, 1, 38, 0, 29.3720f, 0},
        // r ≈ 1.333 < 1.59: flatter; top and bottom bars ≈ 103.95 high.
        {1440, 1080, 0.75f, 0.838574f, 0, 87.1698f, 0, 103.9496f},
    };
    for (const auto& c : cases)
    {
        Scaling::Input input;
        input.screenWidth = c.width;
        input.screenHeight = c.height;
        input.refrenceWidth = 1920;
        input.refrenceHeight = 1080;
        const Scaling::Result r = Scaling::Compute(input);
        EXPECT_FLOAT_EQ(r.orthographicSize, c.height / 2);
        EXPECT_NEAR(r.canvasScaleX, c.sx, 1e-5) << c.width;
        EXPECT_NEAR(r.canvasScaleY, c.sy, 1e-5) << c.width;
        EXPECT_NEAR(r.defaultOffsetX, c.offsetX, 1e-3) << c.width;
        EXPECT_NEAR(r.defaultOffsetY, c.offsetY, 1e-3) << c.width;
        EXPECT_FLOAT_EQ(r.shiftY, 0);

        const auto plain = Scaling::Bars(r, 1920, 1080, 90, false);
        const auto enlarged = Scaling::Bars(r, 1920, 1080, 90, true);
        // Entries 0 and 1 are the top and bottom bars, entry 2 is a side bar. Thickness is in
        // canvas units, so the free pixels are divided by the canvas scale.
        EXPECT_NEAR(plain[2].thickness, c.sideBar, 1e-3) << c.width;
        EXPECT_NEAR(enlarged[2].thickness, c.sideBar * 2.5f, 1e-3) << c.width;
        EXPECT_NEAR(plain[0].thickness, c.topBar, 1e-3) << c.width;
        EXPECT_NEAR(plain[1].thickness, c.topBar, 1e-3) << c.width;
    }
}

TEST(CanvasScaling, StripsAndTheSafeArea)
{
    // A 540 × 960 reference on a 1080 × 2400 phone with a 150 px banner strip at the bottom.
    Scaling::Input input;
    input.screenWidth = 1080;
    input.screenHeight = 2400;
    input.shiftYBottom = 150;
    Scaling::Result r = Scaling::Compute(input);
    // Usable height 2250; r = 0.48 < 1.59: sy = (540 / 960) × (2 / 1.59).
    EXPECT_FLOAT_EQ(r.canvasScaleX, 2);
    EXPECT_FLOAT_EQ(r.canvasScaleY, 0.5625f * (2 / 1.59f));
    // sy ≈ 0.7075, so the canvas is about 679 px high and leaves about 860 px at either end, far
    // more than the 150 px strip.
    EXPECT_FLOAT_EQ(r.defaultOffsetY, (2400 - r.canvasScaleY * 960) / 2);
    EXPECT_FLOAT_EQ(r.shiftY, 0) << "the margin is larger than the strip";

    // A margin smaller than the strip shifts the canvas up by the difference.
    input.screenWidth = 540;
    input.screenHeight = 1000;
    input.shiftYBottom = 60;
    // 540 / 940 ≈ 0.574 would fall below the default limit of 1.59 and flatten the canvas. The low
    // limit keeps sy at the plain 940 / 960, which leaves a margin of only 30.
    input.minimumAspectRatio = 0.1f;
    r = Scaling::Compute(input);
    EXPECT_FLOAT_EQ(r.canvasScaleY, 940.0f / 960.0f);
    EXPECT_FLOAT_EQ(r.defaultOffsetY, 30);
    EXPECT_FLOAT_EQ(r.shiftY, 30);

    // The safe area replaces the screen and the bottom strip.
    input.safeArea = Engine::Rect(20, 40, 500, 900);
    input.previousShiftX = 7;
    r = Scaling::Compute(input);
    EXPECT_FLOAT_EQ(r.screenWidth, 500);
    EXPECT_FLOAT_EQ(r.shiftYBottom, 40);
    // The width used here is 500 − 20 = 480, against the default reference width of 540.
    EXPECT_FLOAT_EQ(r.canvasScaleX, 480.0f / 540.0f);
    input.safeArea.reset();
    EXPECT_FLOAT_EQ(Scaling::Compute(input).shiftX, 7) << "kept without the safe area";
}
