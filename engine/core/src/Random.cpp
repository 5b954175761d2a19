/*
 * Produces random numbers from a seedable generator with 256 bits of state, and offers a shared
 * global instance of it. Scripted fractions can be queued ahead of the global generator; Value and
 * the Range functions use these up first. One mutex guards both the generator and the queue, and
 * the small helpers that return them expect the caller to hold it.
 */
#include "engine/core/Random.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>
#include <random>
#include <utility>

namespace Engine
{
    namespace
    {
        // Advances the state by a fixed odd step and scrambles the result, so even neighbouring
        // seeds such as 1 and 2 give unrelated words.
        uint64_t SplitMix64(uint64_t& state)
        {
            uint64_t z = (state += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return z ^ (z >> 31);
        }

        // k must lie between 1 and 63, since a shift by 64 is undefined.
        uint64_t RotateLeft(uint64_t x, int k)
        {
            return (x << k) | (x >> (64 - k));
        }

        std::mutex& GlobalMutex()
        {
            static std::mutex mutex;
            return mutex;
        }

        RandomGenerator& Global()
        {
            static RandomGenerator generator = RandomGenerator::FromEntropy();
            return generator;
        }

        std::deque<float>& Script()
        {
            static std::deque<float> script;
            return script;
        }

        // The next scripted fraction, when there is one; the caller holds the lock.
        bool TakeScripted(float& fraction)
        {
            auto& script = Script();
            if (script.empty())
                return false;
            fraction = script.front();
            script.pop_front();
            return true;
        }

        // Maps a fraction onto [from, to). For 10 to 20 the span is 10: 0.5 gives step 5 and so
        // 15, while 1.0 gives step 10, which is clamped to 9 and yields 19.
        int32_t ScriptedRange(float fraction, int32_t from, int32_t to)
        {
            if (to <= from)
                return from;
            const int64_t span = static_cast<int64_t>(to) - from;
            const auto step =
                MathCs::SaturatingCast<int64_t>(std::floor(static_cast<double>(fraction) * static_cast<double>(span)));
            return static_cast<int32_t>(from + std::clamp<int64_t>(step, 0, span - 1));
        }
    } // namespace

    RandomGenerator::RandomGenerator(uint64_t seed)
    {
        uint64_t state = seed;
        // The generator would stay at zero forever if all four words were zero. SplitMix64 maps
        // distinct states to distinct outputs, so at most one word can be zero, even for seed 0.
        for (auto& word : m_State)
            word = SplitMix64(state);
    }

    RandomGenerator RandomGenerator::FromEntropy()
    {
        std::random_device device;
        const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
        return RandomGenerator(seed);
    }

    uint64_t RandomGenerator::NextUInt64()
    {
        uint64_t* s = m_State;
        // This is the xoshiro256** step. The result is taken from s[1] before the state changes,
        // and the order of the updates below is part of the algorithm.
        const uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = RotateLeft(s[3], 45);
        return result;
    }

    int32_t RandomGenerator::Next()
    {
        for (;;)
        {
            // Keeps the top 31 bits and redraws on 0x7FFFFFFF, so results run from 0 to
            // 0x7FFFFFFE.
            const uint64_t value = NextUInt64() >> 33;
            if (value != 0x7FFFFFFFull)
                return static_cast<int32_t>(value);
        }
    }

    int32_t RandomGenerator::Range(int32_t from, int32_t to)
    {
        if (to <= from)
            return from;
        // The subtraction is done in 64 bits because the span of two int32 values can exceed the
        // int32 range.
        const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(to) - from);
        // Draws below 2^64 mod span would favour the low results; skip them.
        const uint64_t threshold = (0 - span) % span;
        // With a span of 3 the threshold is 1, so only the draw 0 is skipped and the remaining
        // 2^64 - 1 values divide evenly into three groups.
        for (;;)
        {
            const uint64_t value = NextUInt64();
            if (value >= threshold)
                return static_cast<int32_t>(static_cast<int64_t>(from) + static_cast<int64_t>(value % span));
        }
    }

    float RandomGenerator::NextFloat()
    {
        // The largest draw lies so close to 1 that the cast to float rounds it to 1.0f, so the
        // upper end can occur.
        return static_cast<float>(static_cast<double>(Next()) * 0x1p-31);
    }

    namespace Random
    {
        void InitState(int32_t seed)
        {
            std::lock_guard lock(GlobalMutex());
            // Negative seeds are sign-extended, so -1 becomes 64 one bits. Queued scripted draws
            // stay in place; Reset is what clears them.
            Global() = RandomGenerator(static_cast<uint64_t>(static_cast<int64_t>(seed)));
        }

        void Reset()
        {
            std::lock_guard lock(GlobalMutex());
            Global() = RandomGenerator::FromEntropy();
            Script().clear();
        }

        void ScriptDraws(std::vector<float> fractions)
        {
            std::lock_guard lock(GlobalMutex());
            auto& script = Script();
            // Fractions are made valid on entry, NaN becoming 0, so the readers need no checks.
            // New ones go behind those still queued.
            for (float fraction : fractions)
                script.push_back(std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f));
        }

        size_t ScriptedDrawsLeft()
        {
            std::lock_guard lock(GlobalMutex());
            return Script().size();
        }

        float Value()
        {
            std::lock_guard lock(GlobalMutex());
            float fraction = 0.0f;
            if (TakeScripted(fraction))
                return fraction;
            return Global().NextFloat();
        }

        int32_t Range(int32_t minInclusive, int32_t maxExclusive)
        {
            std::lock_guard lock(GlobalMutex());
            if (maxExclusive < minInclusive)
                std::swap(minInclusive, maxExclusive);
            float fraction = 0.0f;
            // A scripted fraction is used up even when the bounds are equal.
            if (TakeScripted(fraction))
                return ScriptedRange(fraction, minInclusive, maxExclusive);
            return Global().Range(minInclusive, maxExclusive);
        }

        float Range(float minInclusive, float maxInclusive)
        {
            // Value takes the mutex itself; locking it here as well would deadlock.
            const float t = Value();
            return minInclusive + (maxInclusive - minInclusive) * t;
        }

        Vector2 InsideUnitCircle()
        {
            for (;;)
            {
                // Points are drawn from the enclosing square and rejected outside the circle,
                // which keeps the density even. About 79 percent (pi/4) pass, and each try uses
                // two draws, scripted ones included.
                const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
                if (point.SqrMagnitude() <= 1.0f)
                    return point;
            }
        }
    } // namespace Random
} // namespace Engine
