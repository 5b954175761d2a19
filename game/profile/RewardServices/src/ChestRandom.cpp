/*
 * Gathers the chest's random draws in one place, all taken from the engine's random generator.
 */
#include "game/RewardServices/ChestRandom.h"

#include "engine/core/Random.h"

namespace Scripts::Runtime::Rewards::ChestRandom
{
    int32_t Integer(int32_t from, int32_t to)
    {
        return Engine::Random::Range(from, to);
    }

    float Float(float from, float to)
    {
        return Engine::Random::Range(from, to);
    }

    float Unit()
    {
        return Engine::Random::Value();
    }

    std::optional<size_t> Index(size_t count)
    {
        // Callers index a list with the result, so an empty list gives nullopt and a count of 3
        // must give 0, 1 or 2.
        if (count == 0)
            return std::nullopt;
        return static_cast<size_t>(Integer(0, static_cast<int32_t>(count)));
    }
} // namespace Scripts::Runtime::Rewards::ChestRandom
