/*
 * Passes each draw on to Engine::Random and keeps no generator of its own.
 */
#include "game/Utils/VeyraRandom.h"

#include "engine/core/Random.h"

#include <limits>

namespace Scripts::Runtime::Utils
{
    float VeyraRandom::Value()
    {
        return Engine::Random::Value();
    }

    int32_t VeyraRandom::Next()
    {
        // The bounds are the limits of int32_t, so about half the results are negative; a caller
        // who wants an index needs Range instead.
        return Engine::Random::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    }

    int32_t VeyraRandom::Range(int32_t from, int32_t to)
    {
        return Engine::Random::Range(from, to);
    }

    float VeyraRandom::Range(float from, float to)
    {
        return Engine::Random::Range(from, to);
    }
} // namespace Scripts::Runtime::Utils
