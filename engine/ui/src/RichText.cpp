/*
 * Turns text with inline tags into runs of equally styled text. ParseRichText scans for angle
 * brackets, ParseTag decides whether what lies between them is a known and well-formed tag, and a
 * list of open tags determines the style of the text that follows. Anything that is not accepted
 * as a tag stays in the output as ordinary text. StripRichText uses the same parser and joins the
 * runs, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace Engine::UI
{
    namespace
    {
        struct NamedColor
        {
            std::string_view name;
            Color color;
        };

        // Maps a byte value to the 0 to 1 range of Color, so 165 becomes about 0.647.
        constexpr float B(int v)
        {
            return static_cast<float>(v) / 255.0f;
        }

        // Searched from the start without regard to case. Green is half intensity (128) and lime
        // is full green. The array's length is fixed in its type, so it has to change along with
        // the entries.
        const std::array<NamedColor, 22> NamedColors = {{
            {"aqua", {0, 1, 1, 1}},
            {"black", {0, 0, 0, 1}},
            {"blue", {0, 0, 1, 1}},
            {"brown", {B(165), B(42), B(42), 1}},
            {"cyan", {0, 1, 1, 1}},
            {"darkblue", {0, 0, B(160), 1}},
            {"fuchsia", {1, 0, 1, 1}},
            {"green", {0, B(128), 0, 1}},
            {"grey", {B(128), B(128), B(128), 1}},
            {"lightblue", {B(173), B(216), B(230), 1}},
            {"lime", {0, 1, 0, 1}},
            {"magenta", {1, 0, 1, 1}},
            {"maroon", {B(128), 0, 0, 1}},
            {"navy", {0, 0, B(128), 1}},
            {"olive", {B(128), B(128), 0, 1}},
            {"orange", {1, B(165), 0, 1}},
            {"purple", {B(128), 0, B(128), 1}},
            {"red", {1, 0, 0, 1}},
            {"silver", {B(192), B(192), B(192), 1}},
            {"teal", {0, B(128), B(128), 1}},
            {"white", {1, 1, 1, 1}},
            {"yellow", {1, 1, 0, 1}},
        }};

        // Gives -1 for a character that is not a hex digit, which ParseTagColor uses to reject the
        // whole value.
        int Hex(char c)
        {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        }

        // Handles ASCII letters only and does not depend on the locale, so bytes of multi-byte
        // characters pass through unchanged.
        char ToLower(char c)
        {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }

        bool EqualsIgnoreCase(std::string_view a, std::string_view b)
        {
            if (a.size() != b.size())
                return false;
            for (size_t i = 0; i < a.size(); ++i)
                if (ToLower(a[i]) != ToLower(b[i]))
                    return false;
            return true;
        }

        // Works on UTF-8 and keeps the byte length. Besides a to z it converts the accented
        // letters whose first byte is C3; other multi-byte characters are copied as they are,
        // since their bytes never fall in a to z.
        std::string Upper(std::string_view text)
        {
            std::string result(text);
            for (size_t i = 0; i < result.size(); ++i)
            {
                const unsigned char c = static_cast<unsigned char>(result[i]);
                if (c >= 'a' && c <= 'z')
                {
                    result[i] = static_cast<char>(c - 'a' + 'A');
                }
                else if (c == 0xC3 && i + 1 < result.size())
                {
                    // Latin-1 letters à..þ (except ÷) are two bytes: C3 A0..BE.
                    const unsigned char next = static_cast<unsigned char>(result[i + 1]);
                    // Upper and lower case lie 0x20 apart here: é is C3 A9 and É is C3 89. B7 is
                    // excluded because ÷ would turn into ×.
                    if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                        result[i + 1] = static_cast<char>(next - 0x20);
                    // Steps over the second byte so that it is not examined as a character of its
                    // own.
                    ++i;
                }
            }
            return result;
        }

        enum class Tag
        {
            Color,
            Bold,
            Italic,
            Size,
            Uppercase,
        };

        // A tag that is in effect. The color is set for color tags and the size for size tags;
        // otherwise they keep their empty defaults.
        struct Open
        {
            Tag tag;
            std::optional<Color> color;
            int size = 0;
        };

        struct ParsedTag
        {
            Tag tag;
            bool closing = false;
            std::optional<Color> color;
            int size = 0;
        };

        // Takes the text between the brackets and returns nothing unless it is exactly a supported
        // tag. Spaces are not trimmed, so "b " is not a tag.
        std::optional<ParsedTag> ParseTag(std::string_view body)
        {
            ParsedTag parsed{};
            if (!body.empty() && body.front() == '/')
            {
                parsed.closing = true;
                body.remove_prefix(1);
            }
            std::string_view name = body;
            std::string_view value;
            const size_t equals = body.find('=');
            if (equals != std::string_view::npos)
            {
                name = body.substr(0, equals);
                value = body.substr(equals + 1);
                // Quotes come off only as a matching pair, so "20" in quotes reads as 20, while a
                // value with a quote at one end keeps it and fails later.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
            }
            if (EqualsIgnoreCase(name, "b"))
                parsed.tag = Tag::Bold;
            else if (EqualsIgnoreCase(name, "i"))
                parsed.tag = Tag::Italic;
            else if (EqualsIgnoreCase(name, "uppercase"))
                parsed.tag = Tag::Uppercase;
            else if (EqualsIgnoreCase(name, "color"))
                parsed.tag = Tag::Color;
            else if (EqualsIgnoreCase(name, "size"))
                parsed.tag = Tag::Size;
            else
                return std::nullopt;

            const bool takesValue = parsed.tag == Tag::Color || parsed.tag == Tag::Size;
            // A closing tag must be bare: /color is accepted, /color=red is not.
            if (parsed.closing)
                return equals == std::string_view::npos ? std::optional(parsed) : std::nullopt;
            // Rejects both a missing value, as in color alone, and an unwanted one, as in b=1.
            if (takesValue != (equals != std::string_view::npos))
                return std::nullopt;
            if (parsed.tag == Tag::Color)
            {
                parsed.color = ParseTagColor(value);
                if (!parsed.color)
                    return std::nullopt;
            }
            else if (parsed.tag == Tag::Size)
            {
                int size = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
                // The number has to fill the whole value and be positive. That rules out 20px, an
                // empty value, -5, 0 and numbers too large for an int.
                if (error != std::errc{} || end != value.data() + value.size() || size <= 0)
                    return std::nullopt;
                parsed.size = size;
            }
            return parsed;
        }
    } // namespace

    // Accepts a name from the table, or # followed by 3, 4, 6 or 8 hex digits; the forms with 4
    // and 8 digits carry alpha.
    std::optional<Color> ParseTagColor(std::string_view value)
    {
        if (value.empty())
            return std::nullopt;
        if (value.front() != '#')
        {
            for (const auto& named : NamedColors)
                if (EqualsIgnoreCase(named.name, value))
                    return named.color;
            return std::nullopt;
        }
        value.remove_prefix(1);
        std::array<int, 8> digits{};
        // The length check also keeps the loop below within the eight slots of digits.
        if (value.size() != 3 && value.size() != 4 && value.size() != 6 && value.size() != 8)
            return std::nullopt;
        for (size_t i = 0; i < value.size(); ++i)
        {
            digits[i] = Hex(value[i]);
            if (digits[i] < 0)
                return std::nullopt;
        }
        auto channel = [&](size_t index)
        {
            // A single digit is doubled, and 17 times the digit does that: f gives 255 and 8 gives
            // 136, the same as 88 in the long form, where it is 8 * 16 + 8.
            if (value.size() <= 4)
                return static_cast<float>(digits[index] * 17) / 255.0f;
            return static_cast<float>(digits[index * 2] * 16 + digits[index * 2 + 1]) / 255.0f;
        };
        const bool alpha = value.size() == 4 || value.size() == 8;
        return Color(channel(0), channel(1), channel(2), alpha ? channel(3) : 1.0f);
    }

    // Tags still open at the end of the text simply apply up to the end. Empty text gives no runs.
    std::vector<RichRun> ParseRichText(std::string_view text)
    {
        std::vector<RichRun> runs;
        std::vector<Open> open;

        // Rebuilds the style from the open tags, outermost first, so the innermost color and size
        // win. Closing an inner tag brings back the outer value: in a red span holding a blue one,
        // the text after the blue span is red again.
        auto current = [&]()
        {
            RichRun run;
            int bold = 0;
            int italic = 0;
            for (const auto& entry : open)
            {
                switch (entry.tag)
                {
                case Tag::Color:
                    run.color = entry.color;
                    break;
                case Tag::Bold:
                    ++bold;
                    break;
                case Tag::Italic:
                    ++italic;
                    break;
                case Tag::Size:
                    run.size = entry.size;
                    break;
                case Tag::Uppercase:
                    break;
                }
            }
            run.bold = bold > 0;
            run.italic = italic > 0;
            return run;
        };
        auto isUpper = [&]()
        {
            for (const auto& entry : open)
                if (entry.tag == Tag::Uppercase)
                    return true;
            return false;
        };

        // Uses the tags open at the moment of the call, so it has to run before the open list
        // changes.
        auto append = [&](std::string_view piece)
        {
            if (piece.empty())
                return;
            RichRun run = current();
            std::string content = isUpper() ? Upper(piece) : std::string(piece);
            if (!runs.empty())
            {
                RichRun& last = runs.back();
                // Joins a piece to the previous run when the style is equal, for example around an
                // empty bold span. Uppercase is not part of a run's style, so converted text can
                // join its neighbour too.
                if (last.color == run.color && last.bold == run.bold && last.italic == run.italic &&
                    last.size == run.size)
                {
                    last.text += content;
                    return;
                }
            }
            run.text = std::move(content);
            runs.push_back(std::move(run));
        };

        size_t i = 0;
        size_t textStart = 0;
        while (i < text.size())
        {
            if (text[i] != '<')
            {
                ++i;
                continue;
            }
            const size_t close = text.find('>', i + 1);
            // No closing bracket is left, so no further tag is possible and the rest is added as
            // text after the loop.
            if (close == std::string_view::npos)
                break;
            const std::string_view body = text.substr(i + 1, close - i - 1);
            const auto tag = ParseTag(body);
            bool consumed = false;
            if (tag)
            {
                if (!tag->closing)
                {
                    append(text.substr(textStart, i - textStart));
                    open.push_back(Open{tag->tag, tag->color, tag->size});
                    consumed = true;
                }
                else
                {
                    // Close the innermost open tag of that kind.
                    for (size_t k = open.size(); k > 0; --k)
                    {
                        if (open[k - 1].tag == tag->tag)
                        {
                            append(text.substr(textStart, i - textStart));
                            open.erase(open.begin() + static_cast<std::ptrdiff_t>(k - 1));
                            consumed = true;
                            break;
                        }
                    }
                }
            }
            if (consumed)
            {
                i = close + 1;
                textStart = i;
            }
            else
            {
                // Advances by one character rather than past the closing bracket, since a real tag
                // may start in between. In "a < b <i>c</i>" the first bracket yields " b <i",
                // which is no tag, and the scan then finds <i>.
                ++i;
            }
        }
        append(text.substr(textStart));
        return runs;
    }

    // Tags are removed but uppercase still takes effect, because the runs already hold the
    // converted text.
    std::string StripRichText(std::string_view text)
    {
        std::string plain;
        for (const auto& run : ParseRichText(text))
            plain += run.text;
        return plain;
    }
} // namespace Engine::UI
