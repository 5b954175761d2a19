#pragma once

#include "engine/text/DateTime.h"

#include <optional>
#include <string_view>

namespace Engine::Net
{
    // The value of a Date (or Expires, Last-Modified) header as a universal time: the
    // IMF-fixdate form ("Sun, 06 Nov 1994 08:49:37 GMT"), and the obsolete RFC 850
    // ("Sunday, 06-Nov-94 08:49:37 GMT") and asctime ("Sun Nov  6 08:49:37 1994") forms.
    // Nothing for anything else.
    std::optional<Engine::DateTime> ParseHttpDate(std::string_view text);
} // namespace Engine::Net
