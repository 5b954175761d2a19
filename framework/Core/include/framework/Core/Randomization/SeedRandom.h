#pragma once

#include "engine/core/Random.h"
#include "framework/Core/Randomization/IRandom.h"

#include <cstdint>
#include <optional>

namespace Korvel::Framework::Core::Randomization
{
    // Random numbers from a seed: instances built from the same seed give the same sequence
    // on every device, compiler and build (stored seeds regenerate event opponents and
    // challenge rewards). Without a seed, the sequence is unpredictable.
    class SeedRandom final : public IRandom
    {
    public:
        explicit SeedRandom(std::optional<int32_t> seed = std::nullopt);

        // The next draw in [0, 2^31 - 1) times 2^-31, rounded once to single precision, so
        // in [0, 1] and reaching 1 only through that rounding.
        float Value() override;
        // In [0, 2^31 - 1).
        int32_t Next() override;
        // In [from, to); `from` when they are equal; std::invalid_argument when from > to.
        int32_t Range(int32_t from, int32_t to) override;
        // from + (to - from) x Value(), in single precision; `to` may be below `from`.
        float Range(float from, float to) override;

    private:
        Engine::RandomGenerator m_Random;
    };
} // namespace Korvel::Framework::Core::Randomization
