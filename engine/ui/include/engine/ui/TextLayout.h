#pragma once

#include "engine/render/Font.h"
#include "engine/ui/RichText.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{
    enum class TextAnchor
    {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    enum class HorizontalWrapMode
    {
        Wrap,
        Overflow,
    };

    enum class VerticalWrapMode
    {
        Truncate,
        Overflow,
    };

    enum class FontStyle
    {
        Normal,
        Bold,
        Italic,
        BoldAndItalic,
    };

    struct TextSettings
    {
        std::shared_ptr<Render::Font> font;
        int fontSize = 14;
        FontStyle fontStyle = FontStyle::Normal;
        float lineSpacing = 1.0f;
        bool richText = true;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
        // Shrinks (or grows) the size between minSize and maxSize to the largest that fits.
        bool bestFit = false;
        int minSize = 10;
        int maxSize = 40;
    };

    // One run placed in its box: x from the box's left edge, top from the box's top edge
    // downwards, both in points.
    struct PlacedRun
    {
        std::string text;
        int size = 0;
        Render::FontStyle style = Render::FontStyle::Normal;
        std::optional<Color> color;
        float x = 0;
        float top = 0;
        float width = 0;
    };

    struct TextLayoutResult
    {
        std::vector<PlacedRun> runs;
        // The laid-out text's extent (the widest line, the lines' heights together).
        float width = 0;
        float height = 0;
        int lineCount = 0;
        // The size used (differs from the setting under best fit).
        int fontSize = 0;
    };

    // Lays text out in a box width × height: explicit line breaks, word wrapping (a word
    // wider than the box is cut between characters), alignment, line spacing, vertical
    // truncation (whole lines beyond the box are dropped; the first line always stays)
    // and best fit.
    TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, float width, float height);

    // The width of the text unwrapped, and its height when wrapped at width.
    float PreferredTextWidth(std::string_view text, const TextSettings& settings);
    float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width);
} // namespace Engine::UI
