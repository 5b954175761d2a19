#pragma once

#include "engine/core/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine
{
    // A seedable pseudo-random generator whose sequence depends on the seed alone, on every
    // machine, compiler and build: xoshiro256** over a splitmix64 expansion of the seed,
    // with hand-written mappings to ranges (the standard distributions differ between
    // standard libraries).
    class RandomGenerator
    {
    public:
        explicit RandomGenerator(uint64_t seed);
        // Seeded from the platform's entropy source: a different sequence every time.
        static RandomGenerator FromEntropy();

        uint64_t NextUInt64();
        // Uniform in [0, 2^31 - 1).
        int32_t Next();
        // Uniform in [from, to); `from` when to <= from.
        int32_t Range(int32_t from, int32_t to);
        // Next() x 2^-31 rounded once to single precision: [0, 1], reaching 1 only by rounding.
        float NextFloat();

    private:
        uint64_t m_State[4];
    };

    // The engine's global random source: seeded from entropy at start, or from --seed.
    // Safe to call from any thread.
    namespace Random
    {
        void InitState(int32_t seed);
        // A fresh unpredictable state, as at start, with no scripted draws left; for test
        // fixtures.
        void Reset();

        // Test hook: the next draws come from these fractions in [0, 1], one per draw, before
        // the generator takes over again. Value() gives the fraction itself, Range(float)
        // from + (to - from) x fraction, Range(int) from + the fraction of the span, short of
        // its upper end.
        void ScriptDraws(std::vector<float> fractions);
        // Scripted draws not yet used.
        size_t ScriptedDrawsLeft();

        // Uniform in [0, 1].
        float Value();
        // Uniform in [minInclusive, maxExclusive); minInclusive when they are equal; a
        // reversed pair is swapped.
        int32_t Range(int32_t minInclusive, int32_t maxExclusive);
        // minInclusive + (maxInclusive - minInclusive) x Value().
        float Range(float minInclusive, float maxInclusive);
        // A uniform point in the unit disc.
        Vector2 InsideUnitCircle();
    } // namespace Random
} // namespace Engine
