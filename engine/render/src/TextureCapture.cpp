/*
 * Runs a drawing callback against a temporary render target and returns what it drew as a texture.
 * Queued work is flushed before the target changes and again before the pixels are read, so each
 * batch lands on the target it was drawn for. Once the pixels are read, the previous target and
 * clip are put back.
 */
#include "engine/render/TextureCapture.h"

#include <algorithm>
#include <optional>

namespace Engine::Render
{
    namespace
    {
        // Drawn over transparent pixels, a colour is left multiplied by its alpha; divided back,
        // a copy to the screen blends it as drawing it there would.
        void Unpremultiply(PixelImage& image)
        {
            uint8_t* pixel = image.Data();
            const size_t count = static_cast<size_t>(image.Width()) * static_cast<size_t>(image.Height());
            for (size_t i = 0; i < count; ++i, pixel += 4)
            {
                const uint32_t alpha = pixel[3];
                // Alpha 0 would divide by zero; at 255 the division would change nothing.
                if (alpha == 0 || alpha == 255)
                    continue;
                // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
                // 128 = 128.
                for (int c = 0; c < 3; ++c)
                    pixel[c] = static_cast<uint8_t>(std::min<uint32_t>(255, (pixel[c] * 255u + alpha / 2) / alpha));
            }
        }
    } // namespace

    std::shared_ptr<Texture2D> CaptureToTexture(Painter& painter, SizeI size, const std::function<void(Painter&)>& draw)
    {
        if (size.width <= 0 || size.height <= 0)
            return nullptr;
        IRenderer& renderer = painter.Renderer();
        painter.Flush();
        const TextureHandle canvas = renderer.CreateRenderTarget(size.width, size.height);
        if (canvas == NoTexture)
            return nullptr;
        const TextureHandle previous = renderer.Target();
        const std::optional<RectI> clip = painter.Clip();
        // A clip set for the previous target would cut into the capture.
        painter.SetClip(std::nullopt);
        renderer.SetTarget(canvas);
        draw(painter);
        painter.Flush();
        PixelImage image = renderer.ReadPixels({0, 0, size.width, size.height});
        renderer.SetTarget(previous);
        renderer.DestroyTexture(canvas);
        painter.SetClip(clip);
        Unpremultiply(image);
        return std::make_shared<Texture2D>(std::move(image));
    }
} // namespace Engine::Render
