#pragma once

#include "engine/render/Color32.h"

#include <cstdint>
#include <vector>

// The values that cross the renderer boundary. Screen points are pixels with the
// origin at the bottom left (y up), like the rest of the engine; texture
// coordinates have (0, 0) at the bottom left of the image.
namespace Engine::Render
{
    using Rgba32 = Engine::Color32;

    // Component-wise product, as a tint applies to a colour.
    inline Rgba32 Multiply(Rgba32 x, Rgba32 y)
    {
        auto mul = [](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * q + 127) / 255); };
        return {mul(x.r, y.r), mul(x.g, y.g), mul(x.b, y.b), mul(x.a, y.a)};
    }

    // From float components in [0, 1] (clamped; NaN counts as 0).
    Rgba32 ToRgba32(float r, float g, float b, float a);

    struct PointF
    {
        float x = 0;
        float y = 0;
    };

    // An axis-aligned rectangle in screen points: (x, y) is the bottom-left corner.
    struct RectF
    {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;

        float XMax() const { return x + width; }
        float YMax() const { return y + height; }
        bool Contains(PointF p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
        RectF Intersect(const RectF& other) const;
    };

    // Whole pixels, bottom-left origin.
    struct RectI
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        friend bool operator==(const RectI&, const RectI&) = default;
    };

    struct SizeI
    {
        int width = 0;
        int height = 0;

        friend bool operator==(const SizeI&, const SizeI&) = default;
    };

    // A 2D affine map: (x, y) -> (a·x + c·y + tx, b·x + d·y + ty).
    struct Affine2D
    {
        float a = 1;
        float b = 0;
        float c = 0;
        float d = 1;
        float tx = 0;
        float ty = 0;

        PointF Apply(PointF p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        bool IsAxisAligned() const { return b == 0 && c == 0; }
        static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    };

    struct Vertex
    {
        PointF position;
        PointF uv;
        Rgba32 color;
    };

    enum class BlendMode
    {
        None,
        Alpha,
        Additive,
        Multiply,
    };

    enum class PixelFormat
    {
        Rgba32, // four bytes a pixel in r, g, b, a order
    };

    // A texture or render target owned by one renderer; 0 is "none" (or the screen
    // when given as a target).
    using TextureHandle = uint32_t;
    inline constexpr TextureHandle NoTexture = 0;

    // A block of RGBA pixels. Rows are stored top row first (file order); Pixel()
    // and SetPixel() take bottom-left based coordinates like everything else.
    class PixelImage
    {
    public:
        PixelImage() = default;
        PixelImage(int width, int height, Rgba32 fill = {0, 0, 0, 0});

        int Width() const { return m_Width; }
        int Height() const { return m_Height; }
        bool Empty() const { return m_Width == 0 || m_Height == 0; }

        // Transparent black outside the image.
        Rgba32 Pixel(int x, int y) const;
        void SetPixel(int x, int y, Rgba32 color);

        uint8_t* Data() { return m_Pixels.data(); }
        const uint8_t* Data() const { return m_Pixels.data(); }
        int Pitch() const { return m_Width * 4; }

    private:
        int m_Width = 0;
        int m_Height = 0;
        std::vector<uint8_t> m_Pixels;
    };
} // namespace Engine::Render
