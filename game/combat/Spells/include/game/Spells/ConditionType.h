#pragma once

#include <cstdint>

namespace Scripts::Runtime::Heroes
{
    // How a list of conditions combines: every one must hold (And) or one is enough (Or).
    enum class ConditionType : int32_t
    {
        And = 0,
        Or = 1,
    };
} // namespace Scripts::Runtime::Heroes
