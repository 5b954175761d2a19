/*
 * Converts float colours to bytes, intersects rectangles and stores RGBA images. PixelImage takes
 * coordinates with y = 0 at the bottom while its bytes run from the top row down, so Pixel and
 * SetPixel flip the row in the same way.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Engine::Render
{
    namespace
    {
        uint8_t ToByte(float value)
        {
            // Out-of-range input saturates: 0.2 gives 51, 1.7 gives 255 and -1 gives 0.
            return static_cast<uint8_t>(MathCs::Clamp(MathCs::RoundToInt(MathCs::Clamp01(value) * 255.0f), 0, 255));
        }
    } // namespace

    Rgba32 ToRgba32(float r, float g, float b, float a)
    {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }
} // namespace Engine::Render

namespace Engine
{
    Color32 Color32::From(const Color& color)
    {
        return Render::ToRgba32(color.r, color.g, color.b, color.a);
    }
} // namespace Engine

namespace Engine::Render
{

    RectF RectF::Intersect(const RectF& other) const
    {
        const float x0 = std::max(x, other.x);
        const float y0 = std::max(y, other.y);
        const float x1 = std::min(XMax(), other.XMax());
        const float y1 = std::min(YMax(), other.YMax());
        // Spans 0 to 10 and 5 to 20 give x = 5 with width 5. Spans that do not meet, such as 0 to
        // 10 and 20 to 30, give width 0 rather than a negative one.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }

    // Negative sizes become 0 and give an empty image. The buffer size is computed from the
    // clamped members, so the class must declare them before m_Pixels.
    PixelImage::PixelImage(int width, int height, Rgba32 fill)
        : m_Width(std::max(0, width)), m_Height(std::max(0, height)),
          m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4)
    {
        for (size_t i = 0; i < m_Pixels.size(); i += 4)
        {
            m_Pixels[i] = fill.r;
            m_Pixels[i + 1] = fill.g;
            m_Pixels[i + 2] = fill.b;
            m_Pixels[i + 3] = fill.a;
        }
    }

    Rgba32 PixelImage::Pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return {0, 0, 0, 0};
        // In a 4 x 3 image, (1, 0) is in stored row 2, at byte (2 * 4 + 1) * 4 = 36. Coordinates
        // outside read as transparent black.
        const size_t row = static_cast<size_t>(m_Height - 1 - y);
        const uint8_t* p = &m_Pixels[(row * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    void PixelImage::SetPixel(int x, int y, Rgba32 color)
    {
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
            return;
        const size_t row = static_cast<size_t>(m_Height - 1 - y);
        uint8_t* p = &m_Pixels[(row * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4];
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
    }
} // namespace Engine::Render
