/*
 * Derives density-independent sizes and a ratio from the screen's current size and dots per inch,
 * asked for again on each call, and reads the canvas scale from the custom scaler's static.
 */
#include "framework/Helpers/ScreenSizeHelper.h"

#include "engine/render/Screen.h"
#include "framework/CanvasScaler/CanvasScalerCustom.h"

namespace Korvel::Framework::Core::Helpers::ScreenSizeHelper
{
    float GetDpi()
    {
        return Engine::Screen::Dpi();
    }

    float GetDPIWitdth(float width, float screenWidhtReference)
    {
        return width / screenWidhtReference * (static_cast<float>(Engine::Screen::Width()) / (GetDpi() / 160.0f));
    }

    float GetDPIHeight(float height, float screenHeightReference)
    {
        // At 160 dots per inch one unit is one pixel. A height of 1920 at 320 is 960 units, so 480
        // of a 960 reference gives 480.
        return height / screenHeightReference * (static_cast<float>(Engine::Screen::Height()) / (GetDpi() / 160.0f));
    }

    double GetDevicePixelRatio()
    {
        const float d = GetDpi();
        // Upper bounds are inclusive and tested in rising order.
        if (d <= 120)
            return 1;
        if (d <= 160)
            return 0.75;
        if (d <= 240)
            return 1;
        if (d <= 320)
            return 1.5;
        if (d <= 480)
            return 2;
        if (d <= 640)
            return 3;
        return 4;
    }

    Engine::Vector3 GetCanvasScale()
    {
        return CanvasScaler::CanvasScalerCustom::m_CanvasScale.value_or(Engine::Vector3{1, 1, 1});
    }
} // namespace Korvel::Framework::Core::Helpers::ScreenSizeHelper
