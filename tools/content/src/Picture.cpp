/*
 * Holds a picture as floating-point straight-alpha colours and moves it in and out of 8-bit form.
 * Drawing goes through Blend, which does the clipping and the alpha arithmetic, so Draw can place
 * a picture partly off the edge. SVG input and PNG output pass through SDL surfaces with the byte
 * order R, G, B, A, whose rows must be stepped by their pitch. Each surface is freed by hand,
 * before any error about its use is thrown.
 */
#include "tools/content/Picture.h"

#include "engine/core/MathCs.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ContentTools
{
    namespace
    {
        // Clamps first, then rounds to the nearest step: 0.5 gives 127.5 and so 128. A channel
        // read from a byte comes back as the same byte.
        uint8_t Byte(float value)
        {
            return Engine::MathCs::SaturatingCast<uint8_t>(std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f));
        }
    } // namespace

    Paint Paint::FromHex(const std::string& text)
    {
        // Length and digits are checked before any conversion, so std::stoi below sees nothing but
        // pairs of hex digits. For "#ff8000" channel(3) reads "80", which is 128 / 255 or about
        // 0.502, and alpha becomes 1.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
            text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
            throw std::invalid_argument("'" + text + "' is not a colour (#rrggbb or #rrggbbaa)");
        const auto channel = [&](size_t at)
        { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }

    std::string Paint::Hex() const
    {
        // Room for '#', six digits and the terminator. Alpha is not written, so a colour read back
        // from this text is opaque.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", Byte(r), Byte(g), Byte(b));
        return text;
    }

    // `t` is not clamped: 0 gives this paint, 1 the other, and values outside that range go beyond
    // them. Alpha is mixed like the colour channels and does not weight them.
    Paint Paint::Mixed(const Paint& other, float t) const
    {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
    }

    // Changes brightness only: a channel of 0.8 scaled by 1.5 stops at 1, and alpha is kept.
    Paint Paint::Scaled(float factor) const
    {
        return {std::clamp(r * factor, 0.0f, 1.0f), std::clamp(g * factor, 0.0f, 1.0f),
                std::clamp(b * factor, 0.0f, 1.0f), a};
    }

    Picture::Picture(int width, int height, Paint fill)
        : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height, fill)
    {
    }

    void Picture::Blend(int x, int y, const Paint& paint)
    {
        // Places outside the picture are ignored, which is what lets Draw take negative or
        // overhanging positions.
        if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || paint.a <= 0)
            return;
        Paint& under = m_Pixels[static_cast<size_t>(y) * m_Width + x];
        // Half-opaque red over half-opaque blue gives 0.5 + 0.5 * 0.5 = 0.75. The colours are
        // stored unmultiplied, so each sum is divided by that: red becomes 0.5 / 0.75, about 0.67,
        // and blue 0.25 / 0.75, about 0.33.
        const float alpha = paint.a + under.a * (1 - paint.a);
        if (alpha <= 0)
            return;
        const auto over = [&](float top, float bottom)
        { return (top * paint.a + bottom * under.a * (1 - paint.a)) / alpha; };
        // `over` reads the old alpha through the reference, so all four values are worked out
        // before the pixel is replaced.
        under = {over(paint.r, under.r), over(paint.g, under.g), over(paint.b, under.b), alpha};
    }

    void Picture::Draw(const Picture& other, int x, int y, float opacity)
    {
        for (int row = 0; row < other.Height(); ++row)
            for (int column = 0; column < other.Width(); ++column)
            {
                // A copy, so the opacity does not change the source picture.
                Paint paint = other.At(column, row);
                paint.a *= opacity;
                Blend(x + column, y + row, paint);
            }
    }

    Picture Picture::FromSvg(const std::string& svg, int width, int height)
    {
        SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
        SDL_Surface* drawn = source != nullptr ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
        // The loader does not close the source, so it is closed here whether or not the drawing
        // succeeded.
        if (source != nullptr)
            SDL_RWclose(source);
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, which the pixel indices
        // below rely on.
        SDL_Surface* rgba = drawn != nullptr ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (drawn != nullptr)
            SDL_FreeSurface(drawn);
        // One test for all three steps, since a failure in any of them leaves this pointer null.
        if (rgba == nullptr)
            throw std::runtime_error(std::string("the SVG cannot be drawn: ") + IMG_GetError());
        // The size comes from the surface: the loader keeps the document's proportions, so it can
        // differ from the size asked for.
        Picture picture(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        for (int row = 0; row < rgba->h; ++row)
        {
            // The pitch is the row length in bytes and may be more than four times the width.
            const auto* line = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
            for (int column = 0; column < rgba->w; ++column)
            {
                const uint8_t* pixel = line + static_cast<ptrdiff_t>(column) * 4;
                picture.Set(column, row, {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f});
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return picture;
    }

    void Picture::SavePng(const std::filesystem::path& file) const
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr)
            throw std::runtime_error("no surface for '" + file.string() + "': " + SDL_GetError());
        SDL_LockSurface(surface);
        for (int row = 0; row < m_Height; ++row)
        {
            auto* line = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
            for (int column = 0; column < m_Width; ++column)
            {
                const Paint& paint = At(column, row);
                uint8_t* pixel = line + static_cast<ptrdiff_t>(column) * 4;
                pixel[0] = Byte(paint.r);
                pixel[1] = Byte(paint.g);
                pixel[2] = Byte(paint.b);
                pixel[3] = Byte(paint.a);
            }
        }
        SDL_UnlockSurface(surface);
        std::error_code failure;
        // An error here is not thrown, since a bare file name has an empty parent path. If the
        // folder is really missing, saving the PNG fails and reports it.
        std::filesystem::create_directories(file.parent_path(), failure);
        // Beside the target, so the rename stays within one folder and replaces the file in a
        // single step.
        const std::filesystem::path partial = file.string() + ".partial";
        const int written = IMG_SavePNG(surface, partial.c_str());
        // Freed before the result is tested, so the failing path releases it too.
        SDL_FreeSurface(surface);
        if (written != 0)
            throw std::runtime_error("cannot write '" + file.string() + "': " + IMG_GetError());
        std::filesystem::rename(partial, file, failure);
        if (failure)
            throw std::runtime_error("cannot write '" + file.string() + "': " + failure.message());
    }
} // namespace ContentTools
