#pragma once

#include "game/BoothstrapCore/ServiceContainerGameContext.h"

namespace Scripts::AI::Harness
{
    // The game context of a battle made in code: a service container the caller may fill,
    // no game state and no general locator.
    using HarnessGameContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;
} // namespace Scripts::AI::Harness
