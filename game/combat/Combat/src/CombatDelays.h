#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace External_Assets::HexCombat::Scripts::Core::detail
{
    // The phase delays: seconds divided by the current time scale. Without a token the
    // wait counts scaled game time; with one (even a token that is never cancelled) it
    // counts real time and ends with the cancellation.
    Engine::Task<void> DelayScaled(float seconds);
    Engine::Task<void> DelayScaled(float seconds, Engine::CancellationToken token);
} // namespace External_Assets::HexCombat::Scripts::Core::detail
