#pragma once

namespace Korvel::Framework::Core::CanvasScaler
{
    // The reference canvas and the limits the scaler fits it to the screen with
    // (a designer data asset).
    class CanvasScalerSettings
    {
    public:
        float RefrenceWidth = 540;
        float RefrenceHeight = 960;
        // Screen strips reserved at the top and the bottom, in pixels. The game writes the
        // ad banner's height into the bottom strip; the safe area overwrites it.
        float ShiftYTop = 0;
        float ShiftYBottom = 0;
        // Depth at which the canvas and the bars are placed.
        float DefaultZ = 90;
        float MaximumAspectRatio = 2.3f;
        float AndroidMinimumAspectRatio = 1.59f;
        // Kept with the asset; the scaling uses the Android value.
        float iOSMinimumAspectRatio = 1.777f;
        bool BlackBorder = false;

        float MinimumAspectRatio() const { return AndroidMinimumAspectRatio; }
    };
} // namespace Korvel::Framework::Core::CanvasScaler
