#pragma once

#include "game/BoothstrapCore/NoInternetPrompt.h"

namespace Scripts::Runtime::Commands::Commands
{
    // Declared below the command pipeline, so the backend can raise one.
    using NoInternetPrompt = Boothstrap::NoInternetPrompt;
} // namespace Scripts::Runtime::Commands::Commands
