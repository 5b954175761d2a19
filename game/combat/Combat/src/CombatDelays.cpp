/*
 * Divides a phase's length by the time scale before waiting: 3 seconds at scale 2 become 1.5.
 */
#include "CombatDelays.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"

namespace External_Assets::HexCombat::Scripts::Core::detail
{
    Engine::Task<void> DelayScaled(float seconds)
    {
        return Engine::Delay(static_cast<double>(seconds / Engine::Time::TimeScale()));
    }

    Engine::Task<void> DelayScaled(float seconds, Engine::CancellationToken token)
    {
        // This wait is given in milliseconds, hence the factor: 1.5 seconds are passed as 1500.
        return Engine::DelayRealtime(static_cast<double>(seconds / Engine::Time::TimeScale()) * 1000.0,
                                     std::move(token));
    }
} // namespace External_Assets::HexCombat::Scripts::Core::detail
