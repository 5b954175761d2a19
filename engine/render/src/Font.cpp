/*
 * Measures text and turns it into white RGBA pixels through SDL_ttf, or through plain
 * fixed-advance bars when no face can be used. The constructor decides which of the two applies,
 * and Face then opens and caches one handle per size and file for the measuring and drawing
 * methods. A process-wide state holds the default font, made on first request from a source
 * callback or from font files, and dropped when the folder or source changes.
 */
#include "engine/render/Font.h"

#include "engine/core/MathCs.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace Engine::Render
{
    namespace
    {
        constexpr int MinSize = 1;
        constexpr int MaxSize = 512;

        struct DefaultState
        {
            // The cached default. Resetting it makes the next Default call build a new one, while
            // fonts already handed out live on with their holders.
            std::shared_ptr<Font> Shared;
            std::string Folder;
            std::function<std::shared_ptr<Font>()> Source;
        };

        DefaultState& State()
        {
            static DefaultState state;
            return state;
        }

        bool FileExists(const std::string& path)
        {
            // The error_code overload reports trouble as false instead of throwing.
            std::error_code error;
            return !path.empty() && std::filesystem::is_regular_file(path, error);
        }

        // The caller's folder is tried before the system ones, so a font placed there wins. An
        // empty result means the name was found nowhere.
        std::string FindFile(const std::string& folder, const std::string& name)
        {
            std::vector<std::string> folders;
            if (!folder.empty())
                folders.push_back(folder);
            folders.push_back("/usr/share/fonts/truetype/dejavu");
            folders.push_back("/usr/share/fonts/dejavu");
            folders.push_back("/usr/share/fonts/TTF");
            for (const auto& candidate : folders)
            {
                std::string path = candidate + "/" + name;
                if (FileExists(path))
                    return path;
            }
            return {};
        }

        int ClampSize(int size)
        {
            return std::clamp(size, MinSize, MaxSize);
        }

        bool IsSpace(unsigned char c)
        {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r';
        }
    } // namespace

    int CountCodePoints(std::string_view utf8)
    {
        int count = 0;
        for (size_t i = 0; i < utf8.size(); ++i)
        {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            // UTF-8 continuation bytes have 10 as their top bits and are skipped. The bytes C3 A9
            // form one character: C3 masks to C0 and counts, A9 masks to 80 and does not.
            if ((c & 0xC0) != 0x80)
                ++count;
        }
        return count;
    }

    // A failure here does not throw. It leaves m_HasFace unset, so Face returns null and the other
    // methods take their fixed-advance path.
    Font::Font(std::string regularPath, std::string boldPath)
        : m_RegularPath(std::move(regularPath)), m_BoldPath(std::move(boldPath))
    {
        if (!FileExists(m_RegularPath))
        {
            Log::Get("Engine.Render.Font")
                .Warning("Font not found, using fixed-advance text: {}",
                         m_RegularPath.empty() ? std::string("(no path)") : m_RegularPath);
            return;
        }
        if (TTF_Init() != 0)
        {
            Log::Get("Engine.Render.Font").Error("Could not start the font library: {}", TTF_GetError());
            return;
        }
        // Remembered separately from m_HasFace, because the library has to be shut down even when
        // the font file then fails to open.
        m_TtfStarted = true;
        m_HasBold = FileExists(m_BoldPath);
        // Opening one size proves the file is a usable face.
        m_HasFace = true;
        if (Face(16, FontStyle::Normal) == nullptr)
        {
            m_HasFace = false;
            Log::Get("Engine.Render.Font")
                .Warning("Font could not be opened, using fixed-advance text: {}", m_RegularPath);
        }
    }

    Font::~Font()
    {
        // Faces must be closed while the library is still running, so this comes before TTF_Quit.
        for (auto& [key, face] : m_Faces)
            if (face != nullptr)
                TTF_CloseFont(face);
        m_Faces.clear();
        if (m_TtfStarted)
            TTF_Quit();
    }

    std::shared_ptr<Font> Font::Default()
    {
        auto& state = State();
        if (!state.Shared && state.Source)
        {
            // Taken out first: the source may itself ask for the default font.
            auto source = std::move(state.Source);
            // A moved-from std::function may still hold something, so it is emptied explicitly. A
            // nested Default call then skips the source and goes to the font files.
            state.Source = nullptr;
            state.Shared = source();
        }
        // Also reached when the source returned null, so a failing source falls back to the files.
        if (!state.Shared)
            state.Shared = FromFiles("DejaVuSans.ttf", "DejaVuSans-Bold.ttf");
        return state.Shared;
    }

    void Font::SetDefaultFolder(std::string folder)
    {
        auto& state = State();
        state.Folder = std::move(folder);
        state.Shared.reset();
    }

    void Font::ResetDefault()
    {
        auto& state = State();
        state.Folder.clear();
        state.Shared.reset();
        state.Source = nullptr;
    }

    void Font::SetDefaultSource(std::function<std::shared_ptr<Font>()> source)
    {
        auto& state = State();
        state.Source = std::move(source);
        state.Shared.reset();
    }

    std::shared_ptr<Font> Font::FromFiles(const std::string& regularFile, const std::string& boldFile)
    {
        const auto& state = State();
        const auto find = [&](const std::string& name)
        {
            // Empty and absolute names skip the folder search and go to the constructor as they
            // are, which checks that the file exists.
            if (name.empty() || std::filesystem::path(name).is_absolute())
                return name;
            return FindFile(state.Folder, name);
        };
        return std::make_shared<Font>(find(regularFile), find(boldFile));
    }

    // The handle belongs to this font and is shared by later calls for the same size and file. Its
    // style is set anew each time, so use it before asking for another style.
    TTF_Font* Font::Face(int size, FontStyle style) const
    {
        if (!m_HasFace)
            return nullptr;
        const bool boldFile = m_HasBold && HasStyle(style, FontStyle::Bold);
        // The clamped size is the key, so 600 and 512 share one entry, as do 0 and 1.
        const auto key = std::make_pair(ClampSize(size), boldFile);
        auto found = m_Faces.find(key);
        TTF_Font* face = nullptr;
        if (found != m_Faces.end())
        {
            face = found->second;
        }
        else
        {
            face = TTF_OpenFont((boldFile ? m_BoldPath : m_RegularPath).c_str(), key.first);
            if (face == nullptr)
                Log::Get("Engine.Render.Font").Error("Could not open font: {}", TTF_GetError());
            // A failed open is stored as null too, so the same size is not opened and logged again
            // on every call.
            m_Faces[key] = face;
        }
        if (face == nullptr)
            return nullptr;
        int wanted = TTF_STYLE_NORMAL;
        // Bold is synthesised only when the regular file stands in for it. Adding it to a real
        // bold file would thicken the glyphs twice.
        if (HasStyle(style, FontStyle::Bold) && !boldFile)
            wanted |= TTF_STYLE_BOLD;
        if (HasStyle(style, FontStyle::Italic))
            wanted |= TTF_STYLE_ITALIC;
        // SDL_ttf drops its cached glyphs when a style is set, even an unchanged one, so equal
        // styles are skipped.
        if (TTF_GetFontStyle(face) != wanted)
            TTF_SetFontStyle(face, wanted);
        return face;
    }

    float Font::LineHeight(int size) const
    {
        if (TTF_Font* face = Face(size, FontStyle::Normal))
            return static_cast<float>(TTF_FontLineSkip(face));
        // Rounded up to whole pixels, as Rasterize uses this value as the image height.
        return static_cast<float>(MathCs::CeilToInt(static_cast<float>(ClampSize(size)) * FallbackLineHeight));
    }

    float Font::Ascent(int size) const
    {
        if (TTF_Font* face = Face(size, FontStyle::Normal))
            return static_cast<float>(TTF_FontAscent(face));
        return static_cast<float>(ClampSize(size));
    }

    float Font::MeasureWidth(std::string_view utf8, int size, FontStyle style) const
    {
        if (utf8.empty())
            return 0;
        if (TTF_Font* face = Face(size, style))
        {
            // SDL_ttf needs a terminated string, which a string_view does not promise.
            const std::string text(utf8);
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(face, text.c_str(), &w, &h) == 0)
                return static_cast<float>(w);
        }
        // Also reached when SDL_ttf cannot size the text. Characters are counted rather than
        // bytes, so accented letters are not measured wider than plain ones.
        return static_cast<float>(CountCodePoints(utf8)) * FallbackAdvance * static_cast<float>(ClampSize(size));
    }

    PixelImage Font::Rasterize(std::string_view utf8, int size, FontStyle style) const
    {
        if (utf8.empty())
            return {};
        if (TTF_Font* face = Face(size, style))
        {
            const std::string text(utf8);
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
            if (glyphs != nullptr)
            {
                SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(glyphs);
                if (rgba != nullptr)
                {
                    PixelImage image(rgba->w, rgba->h);
                    SDL_LockSurface(rgba);
                    // Copied row by row because the surface's pitch may include padding that the
                    // image's pitch does not have.
                    for (int row = 0; row < rgba->h; ++row)
                        std::memcpy(image.Data() + static_cast<size_t>(row) * static_cast<size_t>(image.Pitch()),
                                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                                    static_cast<size_t>(image.Pitch()));
                    SDL_UnlockSurface(rgba);
                    SDL_FreeSurface(rgba);
                    return image;
                }
            }
        }

        // Fixed-advance bars: one per visible character, spanning the x-height.
        const int pixelSize = ClampSize(size);
        const float advance = FallbackAdvance * static_cast<float>(pixelSize);
        const int height = static_cast<int>(LineHeight(pixelSize));
        // At least one pixel wide, even if the bytes hold no character start and the count is 0.
        const int width = std::max(1, MathCs::CeilToInt(advance * static_cast<float>(CountCodePoints(utf8))));
        PixelImage image(width, height);
        const bool bold = HasStyle(style, FontStyle::Bold);
        // For a height of 20 the bars fill rows 6 to 13, since the upper bound is exclusive.
        const int bottom = MathCs::TruncToInt(static_cast<float>(height) * 0.3f);
        const int top = MathCs::TruncToInt(static_cast<float>(height) * 0.7f);
        int index = 0;
        for (size_t i = 0; i < utf8.size(); ++i)
        {
            const unsigned char c = static_cast<unsigned char>(utf8[i]);
            if ((c & 0xC0) == 0x80)
                continue;
            if (!IsSpace(c))
            {
                // The inset on both sides leaves a gap between bars: a normal bar covers 60
                // percent of the advance, a bold one 80 percent.
                const float left = advance * static_cast<float>(index) + advance * (bold ? 0.1f : 0.2f);
                const float right = advance * static_cast<float>(index + 1) - advance * (bold ? 0.1f : 0.2f);
                for (int x = MathCs::TruncToInt(left); x < MathCs::TruncToInt(right); ++x)
                    for (int y = bottom; y < top; ++y)
                        image.SetPixel(x, y, {255, 255, 255, 255});
            }
            // Spaces advance the index as well, so they leave an empty cell and later bars stay in
            // line with MeasureWidth's fallback.
            ++index;
        }
        return image;
    }
} // namespace Engine::Render
