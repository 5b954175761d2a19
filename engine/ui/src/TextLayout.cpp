/*
 * Turns a string and its settings into positioned runs in a box. Split cuts the text into measured
 * pieces, BreakLines gathers them into lines, and Place picks the lines to show, aligns them and
 * emits the runs. LayoutText drives these steps and, for best fit, repeats the first two with
 * falling sizes until Fits accepts. The two preferred-size functions take the same path with
 * vertical overflow on and best fit off, so measuring and drawing share their line breaking.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI
{
    namespace
    {
        using Render::Font;

        Render::FontStyle BaseStyle(FontStyle style)
        {
            switch (style)
            {
            case FontStyle::Bold:
                return Render::FontStyle::Bold;
            case FontStyle::Italic:
                return Render::FontStyle::Italic;
            case FontStyle::BoldAndItalic:
                return Render::FontStyle::BoldItalic;
            case FontStyle::Normal:
                break;
            }
            return Render::FontStyle::Normal;
        }

        // A piece of one run: a word, a run of spaces, or a line break.
        struct Piece
        {
            std::string text;
            int size;
            Render::FontStyle style;
            std::optional<Color> color;
            bool space = false;
            bool lineBreak = false;
            // Pieces of one word (across runs) share a word number.
            int word = 0;
            float width = 0;
        };

        // Reads the length of a UTF-8 character from its first byte: 0xC3 >> 5 is 6, so two bytes.
        // A byte that cannot start a character counts as 1, which keeps CutWord moving forward on
        // malformed text.
        size_t CodePointLength(unsigned char lead)
        {
            if (lead < 0x80)
                return 1;
            if ((lead >> 5) == 0x6)
                return 2;
            if ((lead >> 4) == 0xE)
                return 3;
            if ((lead >> 3) == 0x1E)
                return 4;
            return 1;
        }

        // baseSize applies only to runs without a size of their own, so best fit's changing size
        // leaves explicitly sized runs as they are.
        std::vector<Piece> Split(std::string_view text, const TextSettings& settings, int baseSize)
        {
            std::vector<RichRun> runs;
            if (settings.richText)
                runs = ParseRichText(text);
            else if (!text.empty())
                runs.push_back(RichRun{std::string(text), std::nullopt, false, false, std::nullopt});

            const Render::FontStyle base = BaseStyle(settings.fontStyle);
            std::vector<Piece> pieces;
            int word = 0;
            bool inWord = false;
            for (const auto& run : runs)
            {
                Render::FontStyle style = base;
                if (run.bold)
                    style = style | Render::FontStyle::Bold;
                if (run.italic)
                    style = style | Render::FontStyle::Italic;
                const int size = run.size ? *run.size : baseSize;
                size_t i = 0;
                while (i < run.text.size())
                {
                    const char c = run.text[i];
                    // Dropping the carriage return makes "\r\n" a single line break.
                    if (c == '\r')
                    {
                        ++i;
                        continue;
                    }
                    if (c == '\n')
                    {
                        pieces.push_back({"\n", size, style, run.color, false, true, 0, 0});
                        inWord = false;
                        ++i;
                        continue;
                    }
                    const bool space = c == ' ' || c == '\t';
                    size_t end = i;
                    while (end < run.text.size() && run.text[end] != '\n' && run.text[end] != '\r' &&
                           ((run.text[end] == ' ' || run.text[end] == '\t') == space))
                        ++end;
                    // inWord outlives the run, so a style change inside a word does not split it.
                    // "foo", a bold "bar" and then " baz" give foo 1, bar 1, the space 0 and baz
                    // 2, and BreakLines treats foo and bar as one word.
                    if (!space && !inWord)
                        ++word;
                    inWord = !space;
                    pieces.push_back(
                        {run.text.substr(i, end - i), size, style, run.color, space, false, space ? 0 : word, 0});
                    i = end;
                }
            }
            for (auto& piece : pieces)
                if (!piece.lineBreak)
                    piece.width = settings.font->MeasureWidth(piece.text, piece.size, piece.style);
            return pieces;
        }

        struct Line
        {
            std::vector<Piece> pieces;
            float width = 0;
            float height = 0;
            bool wrapped = false;
            // A word too wide for the box was cut between characters on this line.
            bool cut = false;
        };

        float LineHeightOf(const Font& font, int size, float spacing)
        {
            return font.LineHeight(size) * spacing;
        }

        // Cuts a word wider than the box between characters.
        std::vector<Piece> CutWord(const Piece& piece, const Font& font, float width)
        {
            std::vector<Piece> parts;
            size_t start = 0;
            while (start < piece.text.size())
            {
                size_t end = start;
                size_t best = start;
                while (end < piece.text.size())
                {
                    const size_t next =
                        std::min(piece.text.size(), end + CodePointLength(static_cast<unsigned char>(piece.text[end])));
                    // The second condition lets the first character through however wide it is, so
                    // each part holds at least one and the outer loop ends even with a width of 0.
                    // With characters 4 wide and a width of 10, "abcde" becomes "ab", "cd" and
                    // "e".
                    if (font.MeasureWidth(std::string_view(piece.text).substr(start, next - start), piece.size,
                                          piece.style) > width &&
                        best > start)
                        break;
                    best = next;
                    end = next;
                }
                Piece part = piece;
                part.text = piece.text.substr(start, best - start);
                part.width = font.MeasureWidth(part.text, part.size, part.style);
                parts.push_back(std::move(part));
                start = best;
            }
            return parts;
        }

        // With wrap off, width plays no part and only line breaks start a new line.
        std::vector<Line> BreakLines(const std::vector<Piece>& pieces, const TextSettings& settings, int baseSize,
                                     float width, bool wrap)
        {
            const Font& font = *settings.font;
            // Empty text has no lines, so its height is 0 rather than one line height.
            if (pieces.empty())
                return {};
            std::vector<Line> lines(1);
            // Read lines.back() again after calling this: emplace_back may move the lines in
            // memory.
            auto wrapLine = [&lines]()
            {
                lines.emplace_back();
                lines.back().wrapped = true;
            };
            auto finish = [&](Line& line)
            {
                // Trailing spaces do not count towards the line's width.
                float w = 0;
                float trailing = 0;
                for (const auto& piece : line.pieces)
                {
                    w += piece.width;
                    trailing = piece.space ? trailing + piece.width : 0;
                }
                line.width = w - trailing;
                // The base size sets the least height: a line of smaller runs keeps it, while one
                // larger run raises the whole line.
                float height = LineHeightOf(font, baseSize, settings.lineSpacing);
                for (const auto& piece : line.pieces)
                    height = std::max(height, LineHeightOf(font, piece.size, settings.lineSpacing));
                line.height = height;
            };
            auto lineWidth = [](const Line& line)
            {
                float w = 0;
                for (const auto& piece : line.pieces)
                    w += piece.width;
                return w;
            };

            size_t i = 0;
            while (i < pieces.size())
            {
                const Piece& piece = pieces[i];
                if (piece.lineBreak)
                {
                    // The empty piece carries the size in force at the break, so a blank line
                    // inside a large run is as tall as that run. The line opened next may stay
                    // empty: "a\n" yields two lines.
                    lines.back().pieces.push_back({"", piece.size, piece.style, piece.color, false, false, 0, 0});
                    lines.emplace_back();
                    ++i;
                    continue;
                }
                if (!wrap || piece.space)
                {
                    // Spaces at the start of a wrapped line are dropped.
                    if (!(piece.space && lines.back().pieces.empty() && lines.back().wrapped))
                        lines.back().pieces.push_back(piece);
                    ++i;
                    continue;
                }
                // A whole word (it may span several runs).
                size_t end = i;
                float wordWidth = 0;
                while (end < pieces.size() && !pieces[end].lineBreak && !pieces[end].space &&
                       pieces[end].word == piece.word)
                {
                    wordWidth += pieces[end].width;
                    ++end;
                }
                // Spaces already on the line count here: in a width of 100, a used 40 and a word
                // of 70 make 110, so the word moves to a new line. An empty line takes the word
                // anyway, which avoids a blank line before a long word. The 0.001 absorbs small
                // rounding errors, so a box just as wide as the measured text need not wrap.
                const float used = lineWidth(lines.back());
                // Trailing spaces stay on the line they end.
                if (used + wordWidth > width + 0.001f && !lines.back().pieces.empty())
                    wrapLine();
                if (wordWidth > width + 0.001f)
                {
                    // The word already starts on an empty line here. Parts of later runs join the
                    // last line if they fit: with characters 4 wide and a width of 10, after "ab",
                    // "cd" and "e" an "f" from the next run joins "e" for 8.
                    for (size_t k = i; k < end; ++k)
                    {
                        for (const auto& part : CutWord(pieces[k], font, width))
                        {
                            if (lineWidth(lines.back()) + part.width > width + 0.001f && !lines.back().pieces.empty())
                                wrapLine();
                            lines.back().pieces.push_back(part);
                            lines.back().cut = true;
                        }
                    }
                }
                else
                {
                    for (size_t k = i; k < end; ++k)
                        lines.back().pieces.push_back(pieces[k]);
                }
                i = end;
            }
            for (auto& line : lines)
                finish(line);
            return lines;
        }

        TextLayoutResult Place(const std::vector<Line>& lines, const TextSettings& settings, int size, float width,
                               float height)
        {
            TextLayoutResult result;
            result.fontSize = size;
            float total = 0;
            size_t shown = 0;
            for (const auto& line : lines)
            {
                if (settings.verticalOverflow == VerticalWrapMode::Truncate && shown > 0 &&
                    total + line.height > height + 0.001f)
                    break;
                total += line.height;
                result.width = std::max(result.width, line.width);
                ++shown;
            }
            result.height = total;
            result.lineCount = static_cast<int>(shown);

            // Relies on TextAnchor being ordered in rows of three: value 5 gives column 2 and row
            // 1, so right and middle.
            const int anchor = static_cast<int>(settings.alignment);
            const int column = anchor % 3;
            const int row = anchor / 3;
            // top is measured downwards from the box's upper edge. It goes negative for centred or
            // bottom text taller than the box: height 30 and total 50 give -10 when centred, so
            // the text spills equally at both ends.
            float top = row == 0 ? 0 : (row == 1 ? (height - total) / 2 : height - total);
            for (size_t l = 0; l < shown; ++l)
            {
                const Line& line = lines[l];
                float x = column == 0 ? 0 : (column == 1 ? (width - line.width) / 2 : width - line.width);
                // The runs of a line share one baseline, below its tallest run's ascent.
                float ascent = 0;
                for (const auto& piece : line.pieces)
                    ascent = std::max(ascent, settings.font->Ascent(piece.size));
                for (const auto& piece : line.pieces)
                {
                    // Spaces are not emitted, yet x still moves past them below. With ascents of
                    // 16 and 24 on one line, the smaller run starts 8 lower, so the baselines
                    // meet.
                    if (!piece.text.empty() && !piece.space)
                        result.runs.push_back({piece.text, piece.size, piece.style, piece.color, x,
                                               top + ascent - settings.font->Ascent(piece.size), piece.width});
                    x += piece.width;
                }
                top += line.height;
            }
            return result;
        }

        // Best fit's test: the lines are within the box, and no word had to be cut to get there.
        bool Fits(const std::vector<Line>& lines, float width, float height, bool wrap)
        {
            float total = 0;
            for (const auto& line : lines)
            {
                total += line.height;
                // With wrap on, a word too wide for the box shows up as cut, so widths are
                // compared only with wrap off.
                if ((!wrap && line.width > width + 0.001f) || line.cut)
                    return false;
            }
            return total <= height + 0.001f;
        }
    } // namespace

    TextLayoutResult LayoutText(std::string_view text, const TextSettings& settingsIn, float width, float height)
    {
        // Copied so that a default font can be filled in; the helpers dereference the font without
        // a test.
        TextSettings settings = settingsIn;
        if (!settings.font)
            settings.font = Font::Default();
        const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
        const float wrapWidth = wrap ? std::max(0.0f, width) : std::numeric_limits<float>::infinity();

        int size = std::max(1, settings.fontSize);
        if (settings.bestFit)
        {
            const int largest = std::max(1, std::max(settings.minSize, settings.maxSize));
            const int smallest = std::max(1, std::min(settings.minSize, settings.maxSize));
            // Remains the result when no size fits, so the text may then exceed the box.
            size = smallest;
            // Sizes are tried from the top, so the first that fits is the largest: limits of 10
            // and 14 try 14, 13, 12, 11, 10. Each try splits and measures the whole text again, so
            // a wide range costs time.
            for (int candidate = largest; candidate >= smallest; --candidate)
            {
                const auto lines = BreakLines(Split(text, settings, candidate), settings, candidate, wrapWidth, wrap);
                if (Fits(lines, width, height, wrap))
                {
                    size = candidate;
                    break;
                }
            }
        }
        const auto lines = BreakLines(Split(text, settings, size), settings, size, wrapWidth, wrap);
        return Place(lines, settings, size, width, height);
    }

    float PreferredTextWidth(std::string_view text, const TextSettings& settingsIn)
    {
        TextSettings settings = settingsIn;
        // Overflow in both directions makes the 0 by 0 box harmless: nothing wraps and no line is
        // truncated. Best fit is turned off because it would try to shrink the text into that box.
        settings.horizontalOverflow = HorizontalWrapMode::Overflow;
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        settings.bestFit = false;
        return LayoutText(text, settings, 0, 0).width;
    }

    float PreferredTextHeight(std::string_view text, const TextSettings& settingsIn, float width)
    {
        TextSettings settings = settingsIn;
        // The horizontal mode is kept, so text wraps at width when the setting asks for it;
        // vertical overflow counts every line despite the height of 0.
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        settings.bestFit = false;
        return LayoutText(text, settings, width, 0).height;
    }
} // namespace Engine::UI
