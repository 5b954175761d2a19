#pragma once

#include "engine/core/Rect.h"

#include <vector>

namespace Engine
{
    enum class FullScreenMode
    {
        ExclusiveFullScreen,
        FullScreenWindow,
        MaximizedWindow,
        Windowed,
    };

    enum class ScreenOrientation
    {
        Portrait,
        PortraitUpsideDown,
        LandscapeLeft,
        LandscapeRight,
        AutoRotation,
    };

    struct Resolution
    {
        int width = 0;
        int height = 0;
        int refreshRate = 60;

        friend bool operator==(const Resolution&, const Resolution&) = default;
    };

    // What the game reads about the screen. The renderer's creator fills in the size and
    // dots per inch; the safe area is the whole window on the desktop. The mobile
    // settings (orientation, auto-rotation) are plain values: nothing on the desktop
    // reacts to them.
    class Screen
    {
    public:
        static constexpr float DefaultDpi = 160.0f;

        static int Width();
        static int Height();
        // As the display reports it, or 160 when it does not.
        static float Dpi();
        // In screen points (bottom-left origin).
        static Rect SafeArea();
        static Resolution CurrentResolution();
        static std::vector<Resolution> Resolutions();
        static FullScreenMode GetFullScreenMode();
        static bool FullScreen();

        static ScreenOrientation Orientation();
        static void SetOrientation(ScreenOrientation orientation);
        static bool AutorotateToPortrait();
        static void SetAutorotateToPortrait(bool value);
        static bool AutorotateToPortraitUpsideDown();
        static void SetAutorotateToPortraitUpsideDown(bool value);
        static bool AutorotateToLandscapeLeft();
        static void SetAutorotateToLandscapeLeft(bool value);
        static bool AutorotateToLandscapeRight();
        static void SetAutorotateToLandscapeRight(bool value);

        // --- set by the platform layer ---

        // Also resets the safe area to the whole screen. Non-positive sizes are ignored.
        static void SetSize(int width, int height);
        // Non-positive or non-finite values mean "unknown" and give the default.
        static void SetDpi(float dpi);
        static void SetSafeArea(Rect area);
        static void SetFullScreenMode(FullScreenMode mode);
        static void SetResolutions(std::vector<Resolution> resolutions);

        // Back to a 540 × 960 window at 160 dots per inch (test fixtures).
        static void Reset();
    };
} // namespace Engine
