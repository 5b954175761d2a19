#pragma once

#include <cstdint>

namespace Korvel::Framework::MetaRewards::Generators
{
    // A count under a reward scaling: the single-precision product rounded half to even,
    // and never below 1.
    int32_t ScaledAmount(int32_t count, float rewardScaling);
} // namespace Korvel::Framework::MetaRewards::Generators
