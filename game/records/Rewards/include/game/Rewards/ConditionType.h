#pragma once

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // How a set of conditions combines.
    enum class ConditionType : int32_t
    {
        And = 0,
        Or = 1,
    };
} // namespace Scripts::Runtime::Rewards
