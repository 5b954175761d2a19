#pragma once

#include "framework/Geometry/ICameraBlurEffect.h"

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Korvel::Framework::Core::Helpers
{
    // The blurred, low-resolution picture of the screen shown behind popups, or a blur
    // rendered by a registered camera effect. A screen that wants a blurred background
    // calls RenderBlurBackground(white) and then shows the effect's material (true) or
    // GetBackgroundSprite() (false).
    class ScreenshotHelper
    {
    public:
        // The camera blur provider; none unless something registers one.
        static std::shared_ptr<ICameraBlurEffect> CameraBlur;

        // A sprite of a blurred copy of what the main camera shows, widthSize pixels wide with the
        // screen's proportions, centre pivot, one pixel per unit.
        static std::shared_ptr<Engine::Render::Sprite> TakeScreenshot(int widthSize, int blurRadius,
                                                                      int blurIterations);

        static bool HasNewBlur() { return CameraBlur != nullptr; }

        // With a provider: waits for its blur and answers true. Without: lets the previous
        // background sprite go, makes a new one and answers false.
        static Engine::Task<bool> RenderBlurBackground(Engine::Color color);

        static std::shared_ptr<Engine::Render::Sprite> GetBackgroundSprite() { return m_Sprite; }

        // The provider's material; none without a provider.
        static std::shared_ptr<Engine::Render::Material> GetUIMaterial();

        // Forgets the provider and the last sprite (test fixtures).
        static void Reset();

    private:
        // What the main camera shows, drawn once at width x height, opaque.
        static Engine::Render::PixelImage CaptureScreen(int width, int height);

        static std::shared_ptr<Engine::Render::Sprite> m_Sprite;
    };
} // namespace Korvel::Framework::Core::Helpers
