#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core::Localization::Terms
{
    // The current language's text of a term id ("Category/Name"); none when the term has no
    // text.
    std::optional<std::string> Find(std::string_view term);
    // The text, or empty text when the term has none.
    std::string Text(std::string_view term);
    // The text, or the term id itself when the term has none, so a missing text still shows.
    std::string TextOrTerm(std::string_view term);
} // namespace Korvel::Framework::Core::Localization::Terms
