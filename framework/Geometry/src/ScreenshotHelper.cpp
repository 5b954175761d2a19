#include "Korvel/Framework/Core/Helpers/ScreenshotHelper.h"

#include "Korvel/Framework/Core/Helpers/LinearBlur.h"

#include "Engine/Log.h"
#include "Engine/MathCs.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Screen.h"

#include <algorithm>

namespace Korvel::Framework::Core::Helpers
{
    std::shared_ptr<ICameraBlurEffect> ScreenshotHelper::CameraBlur;
    std::shared_ptr<Engine::Render::Sprite> ScreenshotHelper::m_Sprite;

    namespace
    {
        // Each target pixel averages the screen pixels it covers.
        Engine::Render::PixelImage Downscale(const Engine::Render::PixelImage& source, int width, int height)
        {
            Engine::Render::PixelImage result(width, height, {0, 0, 0, 255});
            if (source.Empty())
                return result;
            for (int y = 0; y < height; ++y)
            {
                const int y0 = y * source.Height() / height;
                const int y1 = std::max(y0 + 1, (y + 1) * source.Height() / height);
                for (int x = 0; x < width; ++x)
                {
                    const int x0 = x * source.Width() / width;
                    const int x1 = std::max(x0 + 1, (x + 1) * source.Width() / width);
                    uint64_t r = 0;
                    uint64_t g = 0;
                    uint64_t b = 0;
                    uint64_t count = 0;
                    for (int sy = y0; sy < y1; ++sy)
                        for (int sx = x0; sx < x1; ++sx)
                        {
                            const Engine::Render::Rgba32 pixel = source.Pixel(sx, sy);
                            r += pixel.r;
                            g += pixel.g;
                            b += pixel.b;
                            ++count;
                        }
                    const auto average = [count](uint64_t sum)
                    { return static_cast<uint8_t>((sum + count / 2) / count); };
                    result.SetPixel(x, y, {average(r), average(g), average(b), 255});
                }
            }
            return result;
        }
    } // namespace

    Engine::Render::PixelImage ScreenshotHelper::CaptureScreen(int width, int height)
    {
        Engine::Render::RenderPipeline* pipeline = Engine::Render::RenderPipeline::Current();
        if (pipeline == nullptr)
        {
            Engine::Console::Warning("Nothing draws the screen; the blurred background is black");
            return Engine::Render::PixelImage(width, height, {0, 0, 0, 255});
        }
        Engine::Render::IRenderer& renderer = pipeline->Renderer();
        const Engine::Render::TextureHandle previous = renderer.Target();
        renderer.SetTarget(Engine::Render::NoTexture);
        const Engine::Render::SizeI size = renderer.OutputSize();
        const Engine::Render::PixelImage screen = renderer.ReadPixels({0, 0, size.width, size.height});
        renderer.SetTarget(previous);
        return Downscale(screen, width, height);
    }

    std::shared_ptr<Engine::Render::Sprite> ScreenshotHelper::TakeScreenshot(int widthSize, int blurRadius,
                                                                             int blurIterations)
    {
        const int width = std::max(widthSize, 1);
        const float screenWidth = static_cast<float>(std::max(Engine::Screen::Width(), 1));
        const float screenHeight = static_cast<float>(Engine::Screen::Height());
        const int height =
            std::max(Engine::MathCs::TruncToInt(screenHeight / screenWidth * static_cast<float>(width)), 1);

        auto screenshot = std::make_shared<Engine::Render::Texture2D>(CaptureScreen(width, height), "Screenshot");
        screenshot->Apply();

        LinearBlur blur;
        std::shared_ptr<Engine::Render::Texture2D> blurred =
            blur.Blur(std::move(screenshot), blurRadius, blurIterations);
        blur.Dispose();

        return Engine::Render::Sprite::Create(
            blurred, Engine::Render::RectF{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)},
            {0.5f, 0.5f}, 1.0f, {}, "BlurredScreenshot");
    }

    Engine::Task<bool> ScreenshotHelper::RenderBlurBackground(Engine::Color color)
    {
        if (std::shared_ptr<ICameraBlurEffect> provider = CameraBlur)
        {
            co_await provider->RenderBlur(color);
            co_return true;
        }
        m_Sprite.reset();
        m_Sprite = TakeScreenshot(75, 2, 2);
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
