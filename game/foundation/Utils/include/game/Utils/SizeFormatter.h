#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Byte sizes as the loading bar shows a download: "12.5 MB / 40 MB".
namespace Scripts::Runtime::Utils::SizeFormatter
{
    inline constexpr std::array<std::string_view, 6> UNITS{"B", "KB", "MB", "GB", "TB", "PB"};

    // Whole bytes below 1024 ("1023 B"); above, the size in the largest unit up to PB that
    // keeps it at 1024 or more, with at most one decimal (rounded half away from zero, left
    // out when zero; "." as separator): 1536 gives "1.5 KB", 1048576 "1 MB".
    std::string Format(uint64_t sizeInBytes);

    // label + ellipsis for a size of 0; otherwise label + " " + the size + ellipsis.
    std::string Format(std::string_view label, uint64_t sizeInBytes, std::string_view ellipsis);

    // label + ellipsis for a size of 0; otherwise label + " " + done + " / " + the size +
    // ellipsis, where done is the size times progress (0 to 1), computed in float.
    std::string Format(std::string_view label, uint64_t sizeInBytes, float progress, std::string_view ellipsis);
} // namespace Scripts::Runtime::Utils::SizeFormatter
