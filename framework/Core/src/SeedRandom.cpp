/*
 * Wraps one engine generator, seeded for a repeatable sequence or from entropy, and each draw
 * advances it.
 */
#include "framework/Core/Randomization/SeedRandom.h"

#include <stdexcept>

namespace Korvel::Framework::Core::Randomization
{
    // The seed is sign-extended to 64 bits, so -7 becomes 2^64 - 7.
    SeedRandom::SeedRandom(std::optional<int32_t> seed)
        : m_Random(seed.has_value() ? Engine::RandomGenerator(static_cast<uint64_t>(static_cast<int64_t>(*seed)))
                                    : Engine::RandomGenerator::FromEntropy())
    {
    }

    float SeedRandom::Value()
    {
        return m_Random.NextFloat();
    }

    int32_t SeedRandom::Next()
    {
        return m_Random.Next();
    }

    int32_t SeedRandom::Range(int32_t from, int32_t to)
    {
        // Equal bounds pass.
        if (from > to)
            throw std::invalid_argument("'minValue' cannot be greater than maxValue. (Parameter 'minValue')");
        return m_Random.Range(from, to);
    }

    float SeedRandom::Range(float from, float to)
    {
        // Reversed bounds work: 5 and 1 with a draw of 0.25 give 4.
        return from + (to - from) * Value();
    }
} // namespace Korvel::Framework::Core::Randomization
