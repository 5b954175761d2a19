#pragma once

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Utils::IntExtensions
{
    // "#,##0" in the current culture with every "," then turned into a space: 1234567 gives
    // "1 234 567". A float is rounded to a whole number (half away from zero).
    std::string WhiteSpaceFormat(int32_t num);
    std::string WhiteSpaceFormat(float num);
} // namespace Scripts::Runtime::Utils::IntExtensions
