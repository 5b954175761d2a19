#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI
{
    // A stretch of text with one look.
    struct RichRun
    {
        std::string text;
        // The colour tag's colour; it replaces the text's own colour (the alphas multiply).
        std::optional<Color> color;
        bool bold = false;
        bool italic = false;
        // The size tag's size, else the text's own.
        std::optional<int> size;

        friend bool operator==(const RichRun&, const RichRun&) = default;
    };

    // Splits rich text into runs. Tags: <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name> (the
    // usual colour names: red, green, white, ...), <b>, <i>, <size=n> and <uppercase>,
    // each closed by its </…> tag (nested tags close in any order). Text inside
    // <uppercase> is upper-cased (ASCII and Latin-1 letters). A tag that is not one of
    // these, a malformed value or a closing tag with nothing open stays as text.
    // Adjacent runs with the same look are merged.
    std::vector<RichRun> ParseRichText(std::string_view text);

    // The colour of a colour tag's value; nullopt when it is not one.
    std::optional<Color> ParseTagColor(std::string_view value);

    // The text without its tags.
    std::string StripRichText(std::string_view text);
} // namespace Engine::UI
