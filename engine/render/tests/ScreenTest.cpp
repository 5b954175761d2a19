/*
 * Checks the static Screen values: the defaults, what follows from setting a size, and that values
 * which make no sense are refused.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Engine;

class ScreenTest : public ::testing::Test
{
protected:
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, SizeSetsTheSafeAreaToTheWholeWindowAndBadValuesAreRefused)
{
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1080, 1920, 60}));
    EXPECT_EQ(Screen::Resolutions().size(), 1u);
    // A refused size leaves the old one in place.
    Screen::SetSize(0, -5);
    EXPECT_EQ(Screen::Width(), 1080);

    // Zero, negative, not-a-number and infinite values must all leave the default density.
    for (float dpi : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        Screen::SetDpi(dpi);
        EXPECT_EQ(Screen::Dpi(), Screen::DefaultDpi) << dpi;
    }
    Screen::SetDpi(326);
    EXPECT_EQ(Screen::Dpi(), 326);
}
