/*
 * Box-blurs a texture by averaging a window around a pixel, split into a horizontal and a vertical
 * pass. Blur sets the window size and image dimensions that OneDimensialBlur reads, and feeds each
 * pass the output of the one before. Within a pass, running colour sums slide along a line, so
 * only the first pixel of a line pays for the full window. Textures met on the way stay referenced
 * until Dispose.
 */
#include "framework/Geometry/LinearBlur.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Korvel::Framework::Core::Helpers
{
    namespace
    {
        // Rounding to nearest absorbs the small float drift that the running sums pick up.
        uint8_t ToByte(float channel)
        {
            return Engine::MathCs::SaturatingCast<uint8_t>(
                Engine::MathCs::Round(Engine::MathCs::Clamp01(channel) * 255.0f));
        }
    } // namespace

    std::shared_ptr<Engine::Render::Texture2D> LinearBlur::Blur(std::shared_ptr<Engine::Render::Texture2D> image,
                                                                int radius, int iterations)
    {
        if (image == nullptr)
            return nullptr;
        _windowSize = 2 * std::max(radius, 0) + 1;
        _sourceWidth = image->Width();
        _sourceHeight = image->Height();
        // With no iterations this same texture is returned, alpha included; otherwise the result
        // is a new, opaque one.
        std::shared_ptr<Engine::Render::Texture2D> result = std::move(image);
        for (int i = 0; i < iterations; ++i)
        {
            result = OneDimensialBlur(result, radius, true);
            result = OneDimensialBlur(result, radius, false);
        }
        return result;
    }

    std::shared_ptr<Engine::Render::Texture2D> LinearBlur::OneDimensialBlur(
        std::shared_ptr<Engine::Render::Texture2D> image, int radius, bool horizontal)
    {
        radius = std::max(radius, 0);
        _sourceImage = image;
        // A texture between two passes is listed twice, as output and then as input; the duplicate
        // merely holds one more reference.
        blurredTextures.push_back(image);
        auto output = std::make_shared<Engine::Render::Texture2D>(_sourceWidth, _sourceHeight);
        blurredTextures.push_back(output);

        const float window = static_cast<float>(_windowSize);
        const auto write = [&](int x, int y) {
            output->SetPixel(x, y, {ToByte(_rSum / window), ToByte(_gSum / window), ToByte(_bSum / window), 255});
        };
        if (horizontal)
        {
            for (int y = 0; y < _sourceHeight; ++y)
            {
                // Starting from zero on a new row keeps rounding errors from carrying over.
                _rSum = _gSum = _bSum = 0.0f;
                for (int x = 0; x < _sourceWidth; ++x)
                {
                    if (x == 0)
                    {
                        for (int k = -radius; k <= radius; ++k)
                            AddPixel(GetPixelWithXCheck(k, y));
                    }
                    else
                    {
                        // With radius 1 at x = 2 the window moves from columns 0..2 to 1..3, so
                        // column 0 leaves the sums and column 3 enters.
                        SubstPixel(GetPixelWithXCheck(x - radius - 1, y));
                        AddPixel(GetPixelWithXCheck(x + radius, y));
                    }
                    write(x, y);
                }
            }
        }
        else
        {
            for (int x = 0; x < _sourceWidth; ++x)
            {
                _rSum = _gSum = _bSum = 0.0f;
                for (int y = 0; y < _sourceHeight; ++y)
                {
                    if (y == 0)
                    {
                        for (int k = -radius; k <= radius; ++k)
                            AddPixel(GetPixelWithYCheck(x, k));
                    }
                    else
                    {
                        SubstPixel(GetPixelWithYCheck(x, y - radius - 1));
                        AddPixel(GetPixelWithYCheck(x, y + radius));
                    }
                    write(x, y);
                }
            }
        }
        output->Apply();
        return output;
    }

    Engine::Render::Rgba32 LinearBlur::GetPixelWithXCheck(int x, int y) const
    {
        // Coordinates past the edge repeat the border pixel. The window therefore holds 2 * radius
        // + 1 samples even at the border, which the fixed divisor relies on, and a repeated sample
        // leaves the sums through the same clamping by which it entered.
        return _sourceImage->GetPixel(std::clamp(x, 0, _sourceWidth - 1), y);
    }

    Engine::Render::Rgba32 LinearBlur::GetPixelWithYCheck(int x, int y) const
    {
        return _sourceImage->GetPixel(x, std::clamp(y, 0, _sourceHeight - 1));
    }

    void LinearBlur::AddPixel(Engine::Render::Rgba32 pixel)
    {
        _rSum += static_cast<float>(pixel.r) / 255.0f;
        _gSum += static_cast<float>(pixel.g) / 255.0f;
        _bSum += static_cast<float>(pixel.b) / 255.0f;
    }

    void LinearBlur::SubstPixel(Engine::Render::Rgba32 pixel)
    {
        _rSum -= static_cast<float>(pixel.r) / 255.0f;
        _gSum -= static_cast<float>(pixel.g) / 255.0f;
        _bSum -= static_cast<float>(pixel.b) / 255.0f;
    }

    void LinearBlur::Dispose()
    {
        // The result stays with whoever holds it; the rest goes with our references.
        _sourceImage.reset();
        blurredTextures.clear();
    }
} // namespace Korvel::Framework::Core::Helpers
