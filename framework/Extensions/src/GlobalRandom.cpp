#include "Korvel/Framework/Core/Extensions/ArrayExtension.h"

#include "Engine/Random.h"

namespace Korvel::Framework::Core::Extensions::detail
{
    int32_t GlobalRandomRange(int32_t from, int32_t to)
    {
        return Engine::Random::Range(from, to);
    }
} // namespace Korvel::Framework::Core::Extensions::detail
