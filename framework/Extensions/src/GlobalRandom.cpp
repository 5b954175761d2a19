/*
 * Forwards an integer range draw to the engine's Random, passing both bounds on unchanged.
 */
#include "framework/Extensions/ArrayExtension.h"

#include "engine/core/Random.h"

namespace Korvel::Framework::Core::Extensions::detail
{
    int32_t GlobalRandomRange(int32_t from, int32_t to)
    {
        return Engine::Random::Range(from, to);
    }
} // namespace Korvel::Framework::Core::Extensions::detail
