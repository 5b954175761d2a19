/*
 * Keeps one process-wide record of screen size, density, safe area, window mode and orientation,
 * which the static Screen methods read and write through State(). The setters only store values;
 * none of them calls the window system. No lock guards the record, so use from several threads has
 * to be coordinated by the callers.
 */
#include "engine/render/Screen.h"

#include <cmath>

namespace Engine
{
    namespace
    {
        // These defaults describe a 540 by 960 portrait window, and Reset returns to them.
        struct ScreenState
        {
            int Width = 540;
            int Height = 960;
            float Dpi = Screen::DefaultDpi;
            Rect SafeArea{0, 0, 540, 960};
            FullScreenMode Mode = FullScreenMode::Windowed;
            std::vector<Resolution> Resolutions;
            ScreenOrientation Orientation = ScreenOrientation::Portrait;
            bool Portrait = true;
            bool PortraitUpsideDown = false;
            bool LandscapeLeft = false;
            bool LandscapeRight = false;
        };

        // Built on first call, so it can be used even while other static objects are being
        // constructed.
        ScreenState& State()
        {
            static ScreenState state;
            return state;
        }
    } // namespace

    int Screen::Width()
    {
        return State().Width;
    }
    int Screen::Height()
    {
        return State().Height;
    }
    float Screen::Dpi()
    {
        return State().Dpi;
    }
    Rect Screen::SafeArea()
    {
        return State().SafeArea;
    }

    Resolution Screen::CurrentResolution()
    {
        // The third value is a constant; only width and height follow SetSize.
        return {State().Width, State().Height, 60};
    }

    // The result is not empty: with no stored list it holds just the current resolution.
    std::vector<Resolution> Screen::Resolutions()
    {
        if (State().Resolutions.empty())
            return {CurrentResolution()};
        return State().Resolutions;
    }

    FullScreenMode Screen::GetFullScreenMode()
    {
        return State().Mode;
    }
    bool Screen::FullScreen()
    {
        return State().Mode != FullScreenMode::Windowed;
    }

    ScreenOrientation Screen::Orientation()
    {
        return State().Orientation;
    }
    // Width and height are not swapped, and the autorotate flags are not consulted.
    void Screen::SetOrientation(ScreenOrientation orientation)
    {
        State().Orientation = orientation;
    }
    bool Screen::AutorotateToPortrait()
    {
        return State().Portrait;
    }
    void Screen::SetAutorotateToPortrait(bool value)
    {
        State().Portrait = value;
    }
    bool Screen::AutorotateToPortraitUpsideDown()
    {
        return State().PortraitUpsideDown;
    }
    void Screen::SetAutorotateToPortraitUpsideDown(bool value)
    {
        State().PortraitUpsideDown = value;
    }
    bool Screen::AutorotateToLandscapeLeft()
    {
        return State().LandscapeLeft;
    }
    void Screen::SetAutorotateToLandscapeLeft(bool value)
    {
        State().LandscapeLeft = value;
    }
    bool Screen::AutorotateToLandscapeRight()
    {
        return State().LandscapeRight;
    }
    void Screen::SetAutorotateToLandscapeRight(bool value)
    {
        State().LandscapeRight = value;
    }

    // A zero or negative side leaves the whole state as it was. A valid size also resets the safe
    // area to the full screen, so SetSafeArea has to be called after SetSize, not before:
    // SetSize(1080, 1920) replaces an earlier inset with 0, 0, 1080, 1920.
    void Screen::SetSize(int width, int height)
    {
        if (width <= 0 || height <= 0)
            return;
        auto& state = State();
        state.Width = width;
        state.Height = height;
        state.SafeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    }

    void Screen::SetDpi(float dpi)
    {
        // NaN, infinity, zero and negative values all fall back to the default density.
        State().Dpi = std::isfinite(dpi) && dpi > 0 ? dpi : DefaultDpi;
    }
    // Stored as given, without clamping it to the screen size.
    void Screen::SetSafeArea(Rect area)
    {
        State().SafeArea = area;
    }
    void Screen::SetFullScreenMode(FullScreenMode mode)
    {
        State().Mode = mode;
    }
    void Screen::SetResolutions(std::vector<Resolution> resolutions)
    {
        State().Resolutions = std::move(resolutions);
    }

    void Screen::Reset()
    {
        State() = ScreenState{};
    }
} // namespace Engine
