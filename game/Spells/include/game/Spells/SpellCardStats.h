#pragma once

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    // One level of a spell card.
    class SpellCardStats
    {
    public:
        int32_t level = 0;
        // The spell's power at this level.
        float Value = 1.0f;
        int32_t DurationMin = 0;
        int32_t DurationMax = 0;
        int32_t ManaCost = 0;
    };
} // namespace Scripts::Runtime::Spells
