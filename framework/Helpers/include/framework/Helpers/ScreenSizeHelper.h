#pragma once

#include "engine/core/Vector3.h"

// Density-independent sizes and a pixel-ratio bucket from the screen's dots per inch,
// and the canvas scale of the custom canvas scaler.
namespace Korvel::Framework::Core::Helpers::ScreenSizeHelper
{
    float GetDpi();
    // width / reference × (screen width / (dots per inch / 160)).
    float GetDPIWitdth(float width, float screenWidhtReference);
    float GetDPIHeight(float height, float screenHeightReference);
    // 1 up to 120 dpi, 0.75 to 160, 1 to 240, 1.5 to 320, 2 to 480, 3 to 640, 4 above.
    double GetDevicePixelRatio();
    // The scale the custom canvas scaler last applied, or (1, 1, 1) before its first refresh.
    Engine::Vector3 GetCanvasScale();
} // namespace Korvel::Framework::Core::Helpers::ScreenSizeHelper
