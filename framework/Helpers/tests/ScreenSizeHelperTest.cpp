/*
 * Sets a simulated screen and the scaler's static scale, then checks the values derived from them.
 * Both are shared by the whole process, so the fixture puts them back after each test.
 */
#include "framework/Helpers/ScreenSizeHelper.h"

#include "engine/render/Screen.h"
#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include <gtest/gtest.h>

namespace ScreenSizeHelper = Korvel::Framework::Core::Helpers::ScreenSizeHelper;

class ScreenSizeHelperTest : public ::testing::Test
{
protected:
    // Runs even when a test has failed, so no screen size or scale leaks into the next one.
    void TearDown() override
    {
        Engine::Screen::Reset();
        Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom::ResetStatics();
    }
};

TEST_F(ScreenSizeHelperTest, PixelRatioBuckets)
{
    // Covers the upper bounds themselves and values just past some of them: 160 is still 0.75,
    // 160.5 is already 1.
    const std::pair<float, double> cases[] = {{100, 1}, {120, 1},   {140, 0.75}, {160, 0.75}, {160.5f, 1},
                                              {240, 1}, {300, 1.5}, {320, 1.5},  {400, 2},    {480, 2},
                                              {600, 3}, {640, 3},   {641, 4}};
    for (const auto& [dpi, ratio] : cases)
    {
        Engine::Screen::SetDpi(dpi);
        EXPECT_EQ(ScreenSizeHelper::GetDevicePixelRatio(), ratio) << dpi;
    }
}

TEST_F(ScreenSizeHelperTest, DensityIndependentSizesAndTheCanvasScale)
{
    Engine::Screen::SetSize(1080, 1920);
    Engine::Screen::SetDpi(320);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDpi(), 320);
    // 100 of a 540 reference: 100 / 540 × (1080 / 2) = 100.
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDPIWitdth(100, 540), 100);
    EXPECT_FLOAT_EQ(ScreenSizeHelper::GetDPIHeight(480, 960), 480);

    // Holds only while no scale has been stored, so it must come before the assignment below.
    EXPECT_EQ(ScreenSizeHelper::GetCanvasScale(), Engine::Vector3(1, 1, 1));
    Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom::m_CanvasScale = Engine::Vector3(2, 1.5f, 1.5f);
    EXPECT_EQ(ScreenSizeHelper::GetCanvasScale(), Engine::Vector3(2, 1.5f, 1.5f));
}
