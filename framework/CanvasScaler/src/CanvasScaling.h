#pragma once

#include "framework/CanvasScaler/CanvasScalerSettings.h"

#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

#include <array>
#include <optional>
#include <string>

// The arithmetic of the custom canvas scaler, apart from the scene objects it moves.
namespace Korvel::Framework::Core::CanvasScaler::Scaling
{
    struct Input
    {
        float screenWidth = 0;
        float screenHeight = 0;
        // Set when the device's safe area is used.
        std::optional<Engine::Rect> safeArea;
        float shiftYTop = 0;
        float shiftYBottom = 0;
        float refrenceWidth = 540;
        float refrenceHeight = 960;
        float maximumAspectRatio = 2.3f;
        float minimumAspectRatio = 1.59f;
        // The shift the previous refresh left (kept when the safe area is not used).
        float previousShiftX = 0;
    };

    struct Result
    {
        float screenWidth = 0;
        float screenHeight = 0;
        float left = 0;
        // The bottom strip in use (the safe area's bottom edge when it is used).
        float shiftYBottom = 0;
        float orthographicSize = 0;
        float canvasScaleX = 1;
        float canvasScaleY = 1;
        float defaultOffsetX = 0;
        float defaultOffsetY = 0;
        float shiftX = 0;
        float shiftY = 0;
    };

    float GetOffset(float defaultOffset, float shiftMin, float shiftMax);

    Result Compute(const Input& input);

    struct Bar
    {
        const char* name;
        // The bar's local scale: its size in canvas units and its depth.
        Engine::Vector3 scale;
        Engine::Vector3 localPosition;
        // Top and bottom bars by their height, side bars by their width.
        float thickness = 0;
    };

    // "~Top", "~Bottom", "~Left", "~Right", in that order.
    std::array<Bar, 4> Bars(const Result& result, float refrenceWidth, float refrenceHeight, float defaultZ,
                            bool enlargeSideBars);
} // namespace Korvel::Framework::Core::CanvasScaler::Scaling
