/*
 * Produces the blurred background, either through a registered camera effect or as a small blurred
 * screenshot. RenderBlurBackground makes that choice; on the screenshot path TakeScreenshot
 * captures the main camera, runs LinearBlur over the pixels and wraps the result in a sprite. The
 * effect and the latest sprite are static, so they are shared by all callers and last until
 * replaced or Reset.
 */
#include "framework/Geometry/ScreenshotHelper.h"

#include "framework/Geometry/LinearBlur.h"

#include "engine/core/MathCs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Helpers
{
    // While set, this effect takes over RenderBlurBackground and supplies the UI material.
    std::shared_ptr<ICameraBlurEffect> ScreenshotHelper::CameraBlur;
    std::shared_ptr<Engine::Render::Sprite> ScreenshotHelper::m_Sprite;

    Engine::Render::PixelImage ScreenshotHelper::CaptureScreen(int width, int height)
    {
        const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        if (Engine::Render::RenderPipeline::Current() == nullptr || camera == nullptr)
        {
            LoggingConfiguration::GetLogger<ScreenshotHelper>().Warning(
                "No camera draws the screen; the blurred background is black");
            // Failure still yields an opaque image of the requested size, so the blur and sprite
            // steps need no special case.
            return Engine::Render::PixelImage(width, height, {0, 0, 0, 255});
        }
        Engine::Render::RenderTexture target(width, height, "Screenshot");
        if (!camera->RenderOnce(target))
            return Engine::Render::PixelImage(width, height, {0, 0, 0, 255});
        Engine::Render::PixelImage pixels = target.ReadPixels({0, 0, width, height});
        // The copy keeps red, green and blue only.
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
            {
                Engine::Render::Rgba32 pixel = pixels.Pixel(x, y);
                pixel.a = 255;
                pixels.SetPixel(x, y, pixel);
            }
        return pixels;
    }

    std::shared_ptr<Engine::Render::Sprite> ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius,
                                                                             int blurIterations)
    {
        const int width = std::max(widthSize, 1);
        const float screenWidth = static_cast<float>(std::max(Engine::Screen::Width(), 1));
        const float screenHeight = static_cast<float>(Engine::Screen::Height());
        // Keeps the screen's aspect ratio: a 540 by 960 screen at width 75 gives 133.3, cut to
        // 133. The lower limit of 1 prevents an empty texture on very flat screens.
        const int height =
            std::max(Engine::MathCs::TruncToInt(screenHeight / screenWidth * static_cast<float>(width)), 1);

        auto screenshot = std::make_shared<Engine::Render::Texture2D>(CaptureScreen(width, height), "Screenshot");
        screenshot->Apply();

        LinearBlur blur;
        std::shared_ptr<Engine::Render::Texture2D> blurred =
            blur.Blur(std::move(screenshot), blurRadius, blurIterations);
        blur.Dispose();

        // The pivot is the centre, and one pixel per unit makes the sprite as many units wide as
        // the texture has pixels.
        return Engine::Render::Sprite::Create(
            blurred, Engine::Render::RectF{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
            {0.5f, 0.5f}, 1.0f, {}, "BlurredScreenshot");
    }

    Engine::Task<bool> ScreenshotHelper::RenderBlurBackground(Engine::Color color)
    {
        // The local copy keeps the effect alive across the co_await, even if Reset or a new
        // registration drops the static reference meanwhile.
        if (std::shared_ptr<ICameraBlurEffect> provider = CameraBlur)
        {
            co_await provider->RenderBlur(color);
            co_return true;
        }
        // Drops the old sprite before the new capture, so this class does not hold two backgrounds
        // at once.
        m_Sprite.reset();
        m_Sprite = TakeScreenshot(75, 2, 2);
        // The result tells the caller which path ran: true for the camera effect, false when the
        // sprite holds the background. color has no influence on the sprite.
        co_return false;
    }

    std::shared_ptr<Engine::Render::Material> ScreenshotHelper::GetUIMaterial()
    {
        return CameraBlur != nullptr ? CameraBlur->GetUIMaterial() : nullptr;
    }

    void ScreenshotHelper::Reset()
    {
        CameraBlur.reset();
        m_Sprite.reset();
    }
} // namespace Korvel::Framework::Core::Helpers
