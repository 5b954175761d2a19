#pragma once

#include "framework/Core/Randomization/IRandom.h"

#include <cstdint>

namespace Korvel::Framework::MetaRewards::Generators
{
    // An integer from `min` to `max`, both included: from `random` when one is set, else from
    // the engine's global random source.
    int32_t RangeInclusive(Core::Randomization::IRandom* random, int32_t min, int32_t max);
} // namespace Korvel::Framework::MetaRewards::Generators
