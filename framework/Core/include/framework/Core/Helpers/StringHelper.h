#pragma once

#include <cstdint>
#include <string_view>

namespace Korvel::Framework::Core::Helpers::StringHelper
{
    // A 32-bit hash of a text's UTF-16 code units that is the same on every run and every
    // device (unlike std::hash). It keys message channels and template pools.
    int32_t GetDeterministicHashCode(std::string_view text);
    int32_t GetDeterministicHashCode(std::u16string_view text);
} // namespace Korvel::Framework::Core::Helpers::StringHelper
