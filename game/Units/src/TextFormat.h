#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The few .NET text conversions the unit code writes into captions and log lines.
namespace Scripts::Runtime::Units::TextFormat
{
    // A float in its shortest round-trip form without an exponent: 10 gives "10", 2.5 "2.5".
    std::string Float(float value);
    // "True" or "False".
    std::string Bool(bool value);
    // Composite formatting: {0}, {1}, ... replaced by the arguments; a placeholder
    // without an argument is left as it stands.
    std::string Format(std::string_view pattern, const std::vector<std::string>& args);
} // namespace Scripts::Runtime::Units::TextFormat

namespace Scripts::Runtime::Units::TextFormat
{
    // "#,##0" with every group comma turned into a blank: 1234567 gives "1 234 567".
    std::string WhiteSpaceFormat(int64_t value);
} // namespace Scripts::Runtime::Units::TextFormat
