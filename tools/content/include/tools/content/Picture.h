#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ContentTools
{
    // A straight-alpha colour, channels 0..1.
    struct Paint
    {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 1;

        // "#rrggbb" or "#rrggbbaa"; std::invalid_argument otherwise.
        static Paint FromHex(const std::string& text);
        std::string Hex() const;
        Paint Mixed(const Paint& other, float t) const;
        Paint Scaled(float factor) const;
    };

    // The pixels a baker draws into, row 0 at the top (as PNG files have them).
    class Picture
    {
    public:
        Picture(int width, int height, Paint fill = {0, 0, 0, 0});

        int Width() const { return m_Width; }
        int Height() const { return m_Height; }
        const Paint& At(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
        void Set(int x, int y, const Paint& paint) { m_Pixels[static_cast<size_t>(y) * m_Width + x] = paint; }
        // Source-over.
        void Blend(int x, int y, const Paint& paint);
        // Another picture over this one, its top-left corner at (x, y), its alpha scaled by `opacity`.
        void Draw(const Picture& other, int x, int y, float opacity = 1.0f);

        // An SVG document drawn at the size (through SDL2_image); std::runtime_error when it cannot be.
        static Picture FromSvg(const std::string& svg, int width, int height);
        // Written whole or not at all; std::runtime_error naming the file when it cannot be.
        void SavePng(const std::filesystem::path& file) const;

    private:
        int m_Width;
        int m_Height;
        std::vector<Paint> m_Pixels;
    };
} // namespace ContentTools
