/*
 * Three placement kinds with fixed int32 values; a zero-initialised value reads as Other.
 */
#pragma once

#include <cstdint>

namespace Geodrift::WorldGraph
{
    enum class IntractablePlacementType : int32_t
    {
        Other = 0,
        Battle = 1,
        Gate = 2,
    };
} // namespace Geodrift::WorldGraph
