#pragma once

#include "engine/render/RenderTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace Engine::Render
{
    enum class FontStyle : uint8_t
    {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        BoldItalic = 3,
    };

    inline FontStyle operator|(FontStyle a, FontStyle b)
    {
        return static_cast<FontStyle>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
    }
    inline bool HasStyle(FontStyle value, FontStyle flag)
    {
        return (static_cast<uint8_t>(value) & static_cast<uint8_t>(flag)) != 0;
    }

    // A typeface in a regular and a bold file, measured and rasterised through SDL2_ttf
    // at any pixel size. Without a usable file it falls back to a fixed advance of
    // 0.6 × size a character and draws each glyph as a bar, so layout and screens
    // still work (and stay legible) with no font installed.
    class Font
    {
    public:
        static constexpr float FallbackAdvance = 0.6f;
        static constexpr float FallbackLineHeight = 1.2f;

        // Either path may be empty or missing; a missing bold face is synthesised.
        Font(std::string regularPath, std::string boldPath);
        ~Font();
        Font(const Font&) = delete;
        Font& operator=(const Font&) = delete;

        // DejaVu Sans and Sans Bold, from the configured folder or the system's.
        static std::shared_ptr<Font> Default();
        // The folder searched for DejaVuSans.ttf and DejaVuSans-Bold.ttf (empty: the
        // system folders). Takes effect for the next Default().
        static void SetDefaultFolder(std::string folder);
        // Drops the shared default font, the folder setting and the source (test fixtures).
        static void ResetDefault();
        // Where Default() takes its font from first (a package that serves fonts as assets);
        // when there is none or it gives null, the DejaVu files are used. Asked once.
        static void SetDefaultSource(std::function<std::shared_ptr<Font>()> source);
        // The font of two file names searched like the default's (the configured folder, then
        // the system's); an absolute path is taken as it is.
        static std::shared_ptr<Font> FromFiles(const std::string& regularFile, const std::string& boldFile);

        bool HasFace() const { return m_HasFace; }
        const std::string& RegularPath() const { return m_RegularPath; }

        // Distance between baselines of two lines at this size.
        float LineHeight(int size) const;
        // From the top of a line to its baseline.
        float Ascent(int size) const;
        float MeasureWidth(std::string_view utf8, int size, FontStyle style = FontStyle::Normal) const;

        // White glyphs with alpha coverage; LineHeight(size) high. Empty for empty text.
        PixelImage Rasterize(std::string_view utf8, int size, FontStyle style = FontStyle::Normal) const;

    private:
        TTF_Font* Face(int size, FontStyle style) const;

        std::string m_RegularPath;
        std::string m_BoldPath;
        bool m_HasFace = false;
        bool m_HasBold = false;
        bool m_TtfStarted = false;
        mutable std::map<std::pair<int, bool>, TTF_Font*> m_Faces;
    };

    // Code points in a UTF-8 text (malformed bytes count one each).
    int CountCodePoints(std::string_view utf8);
} // namespace Engine::Render
