#pragma once

#include "engine/render/Texture2D.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    // A box blur on the CPU: per iteration one horizontal and one vertical sliding-window
    // pass with edge clamping. Only red, green and blue are filtered; the result is opaque.
    class LinearBlur
    {
    public:
        LinearBlur() = default;
        LinearBlur(const LinearBlur&) = delete;
        LinearBlur& operator=(const LinearBlur&) = delete;

        // The last pass's result (the image itself when iterations < 1).
        std::shared_ptr<Engine::Render::Texture2D> Blur(std::shared_ptr<Engine::Render::Texture2D> image, int radius,
                                                        int iterations);

        // Releases the textures the passes read and made, except the result, which now
        // belongs to the caller.
        void Dispose();

    private:
        std::shared_ptr<Engine::Render::Texture2D> OneDimensialBlur(std::shared_ptr<Engine::Render::Texture2D> image,
                                                                    int radius, bool horizontal);
        Engine::Render::Rgba32 GetPixelWithXCheck(int x, int y) const;
        Engine::Render::Rgba32 GetPixelWithYCheck(int x, int y) const;
        void AddPixel(Engine::Render::Rgba32 pixel);
        void SubstPixel(Engine::Render::Rgba32 pixel);

        float _rSum = 0.0f;
        float _gSum = 0.0f;
        float _bSum = 0.0f;
        std::shared_ptr<Engine::Render::Texture2D> _sourceImage;
        int _sourceWidth = 0;
        int _sourceHeight = 0;
        int _windowSize = 0;
        std::vector<std::shared_ptr<Engine::Render::Texture2D>> blurredTextures;
    };
} // namespace Korvel::Framework::Core::Helpers
