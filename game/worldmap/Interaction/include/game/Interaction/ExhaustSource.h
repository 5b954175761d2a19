#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // Why an object is being removed or disabled.
    enum class ExhaustSource : int32_t
    {
        // A running interaction used it up.
        Interaction = 0,
        // Its saved progress says it is no longer active.
        Load = 1,
    };
} // namespace Scripts::Runtime::Interaction
