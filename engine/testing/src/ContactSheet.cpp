/*
 * Builds one sheet that shows several pictures side by side, each under its caption, on a dark
 * opaque ground. ContactSheet first shrinks every picture, since the largest shrunk width and
 * height set the size of all cells, and only then allocates the sheet. Place then writes each
 * picture and its rasterized caption into the cell. Coordinates count from the bottom-left corner,
 * so the row is laid out from the top edge by subtracting from the height.
 */
#include "engine/testing/ContactSheet.h"

#include "engine/render/Font.h"

#include <algorithm>

namespace Engine::Testing
{
    namespace
    {
        constexpr int Gap = 12;
        constexpr int CaptionSize = 18;
        const Render::Rgba32 Background{24, 24, 28, 255};

        // Averages each block of `shrink` by `shrink` pixels into one. `shrink` must be at least
        // 1, which ContactSheet sees to before it calls.
        Render::PixelImage Shrunk(const Render::PixelImage& picture, int shrink)
        {
            // Integer division drops columns and rows that do not fill a block: 10 pixels shrunk
            // by 4 give 2, and the last 2 are not read.
            Render::PixelImage small(picture.Width() / shrink, picture.Height() / shrink);
            const int area = shrink * shrink;
            for (int y = 0; y < small.Height(); ++y)
                for (int x = 0; x < small.Width(); ++x)
                {
                    int r = 0, g = 0, b = 0, a = 0;
                    for (int dy = 0; dy < shrink; ++dy)
                        for (int dx = 0; dx < shrink; ++dx)
                        {
                            const Render::Rgba32 p = picture.Pixel(x * shrink + dx, y * shrink + dy);
                            r += p.r;
                            g += p.g;
                            b += p.b;
                            a += p.a;
                        }
                    small.SetPixel(x, y,
                                   {static_cast<uint8_t>(r / area), static_cast<uint8_t>(g / area),
                                    static_cast<uint8_t>(b / area), static_cast<uint8_t>(a / area)});
                }
            return small;
        }

        // Draws `source` with its bottom-left corner at (left, bottom); white glyph coverage
        // blends by its alpha, a picture is copied.
        void Place(Render::PixelImage& sheet, const Render::PixelImage& source, int left, int bottom, bool blend)
        {
            for (int y = 0; y < source.Height(); ++y)
                for (int x = 0; x < source.Width(); ++x)
                {
                    Render::Rgba32 p = source.Pixel(x, y);
                    if (blend)
                    {
                        // With alpha 128, white over a ground of 24 gives (24 * 127 + 255 * 128) /
                        // 255 = 139.
                        const Render::Rgba32 under = sheet.Pixel(left + x, bottom + y);
                        const auto mix = [&](uint8_t from, uint8_t to)
                        { return static_cast<uint8_t>((from * (255 - p.a) + to * p.a) / 255); };
                        // `mix` reads p.a by reference; the new colour is complete before it is
                        // assigned to p, so all three channels blend with the glyph's own alpha.
                        p = {mix(under.r, p.r), mix(under.g, p.g), mix(under.b, p.b), 255};
                    }
                    else
                        p.a = 255;
                    sheet.SetPixel(left + x, bottom + y, p);
                }
        }
    } // namespace

    Render::PixelImage ContactSheet(const std::vector<ContactSheetEntry>& entries, int shrink)
    {
        if (entries.empty())
            return {};
        shrink = std::max(1, shrink);
        std::vector<Render::PixelImage> pictures;
        int cellWidth = 0;
        int pictureHeight = 0;
        for (const ContactSheetEntry& entry : entries)
        {
            pictures.push_back(Shrunk(entry.Picture, shrink));
            cellWidth = std::max(cellWidth, pictures.back().Width());
            pictureHeight = std::max(pictureHeight, pictures.back().Height());
        }
        const auto font = Render::Font::Default();
        const int captionHeight = static_cast<int>(font->LineHeight(CaptionSize));
        const int width = Gap + static_cast<int>(entries.size()) * (cellWidth + Gap);
        // With a caption 20 high and the tallest picture 100 high this is 12 + 20 + 6 + 100 + 12 =
        // 150.
        const int height = Gap + captionHeight + Gap / 2 + pictureHeight + Gap;
        Render::PixelImage sheet(width, height, Background);
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const int left = Gap + static_cast<int>(i) * (cellWidth + Gap);
            // Pictures line up at their tops, under the caption: in a sheet 150 high with captions
            // of 20, a picture 100 high starts at 12 and one 60 high at 52.
            Place(sheet, pictures[i], left, height - Gap - captionHeight - Gap / 2 - pictures[i].Height(), false);
            const Render::PixelImage caption = font->Rasterize(entries[i].Caption, CaptionSize);
            Place(sheet, caption, left, height - Gap - captionHeight, true);
        }
        return sheet;
    }
} // namespace Engine::Testing
