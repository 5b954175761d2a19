#pragma once

#include <cstdint>

namespace Korvel::Framework::Core::Randomization
{
    // An injectable source of random numbers.
    class IRandom
    {
    public:
        virtual ~IRandom() = default;

        // In [0, 1].
        virtual float Value() = 0;
        // An int in the source's own range (a seeded source's never negative).
        virtual int32_t Next() = 0;
        // From `from` inclusive to `to` exclusive.
        virtual int32_t Range(int32_t from, int32_t to) = 0;
        virtual float Range(float from, float to) = 0;
    };
} // namespace Korvel::Framework::Core::Randomization
