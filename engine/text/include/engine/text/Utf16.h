#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Texts are UTF-8 in the code; where the game counts, cuts or hashes characters it means
// UTF-16 code units, as its strings were. Malformed UTF-8 reads as U+FFFD per bad
// sequence, and a lone surrogate writes as U+FFFD, so conversions never fail.
namespace Engine::Text::Utf16
{
    std::u16string FromUtf8(std::string_view text);
    std::string ToUtf8(std::u16string_view text);

    // The number of UTF-16 code units of the text.
    int32_t Length(std::string_view text);

    // string.Substring in UTF-16 code units. Throws std::out_of_range when start or length
    // leave the text. A cut through a surrogate pair leaves U+FFFD in its place.
    std::string Substring(std::string_view text, int32_t start);
    std::string Substring(std::string_view text, int32_t start, int32_t length);
} // namespace Engine::Text::Utf16
