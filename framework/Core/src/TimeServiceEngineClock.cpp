#include "engine/runtime/Time.h"
#include "framework/Core/TimeService.h"

namespace Korvel::Framework::Core
{
    // Apart from the rest so that code choosing its own frame clock does not need a runtime.
    TimeService::TimeService() : TimeService([] { return Engine::Time::ScaledTime(); }) {}
} // namespace Korvel::Framework::Core
