/*
 * Makes delay tasks from seconds, with or without the time scale. The forms with a token wait
 * through DelayRealtime in milliseconds, those without one through Engine::Delay in seconds. The
 * quiet forms wrap the token forms, so a cancelled wait ends like a finished one.
 */
#include "game/Utils/TaskHelper.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/MathCs.h"
#include "engine/runtime/Time.h"

#include <utility>

namespace Scripts::Runtime::Utils::TaskHelper
{
    namespace
    {
        // Seconds over the scale of this moment, in single precision as the game computes it.
        double ScaledSeconds(float seconds)
        {
            // At scale 2, 3 seconds become 1.5; at scale 0.5 they become 6.
            return static_cast<double>(seconds / Engine::Time::TimeScale());
        }

        double WholeMilliseconds(float seconds)
        {
            // The fraction of a millisecond is cut, not rounded: 0.0018 seconds give 1.
            return static_cast<double>(Engine::MathCs::TruncToInt(seconds * 1000.0f));
        }

        // Only cancellation is swallowed; other exceptions still reach the awaiter. A caller who
        // must know whether the time ran out has to look at the token. The task is taken by value
        // so that the coroutine frame keeps it during the wait.
        Engine::Task<> Quietly(Engine::Task<> delay)
        {
            try
            {
                co_await delay;
            }
            catch (const Engine::OperationCanceled&)
            {
            }
        }
    } // namespace

    Engine::Task<> DelayScaled(float seconds, Engine::CancellationToken cancelationToken)
    {
        return Engine::DelayRealtime(ScaledSeconds(seconds) * 1000.0, std::move(cancelationToken));
    }

    Engine::Task<> DelayUnScaled(float seconds, Engine::CancellationToken cancelationToken)
    {
        return Engine::DelayRealtime(WholeMilliseconds(seconds), std::move(cancelationToken));
    }

    Engine::Task<> DelayScaled(float seconds)
    {
        return Engine::Delay(ScaledSeconds(seconds));
    }

    Engine::Task<> DelayUnScaled(float seconds)
    {
        // Going through whole milliseconds and back keeps the same truncation as the token form:
        // 0.2509 gives 250 and then 0.25.
        return Engine::Delay(WholeMilliseconds(seconds) / 1000.0);
    }

    Engine::Task<> DelayScaledQuiet(float seconds, Engine::CancellationToken cancelationToken)
    {
        return Quietly(DelayScaled(seconds, std::move(cancelationToken)));
    }

    Engine::Task<> DelayUnScaledQuiet(float seconds, Engine::CancellationToken cancelationToken)
    {
        return Quietly(DelayUnScaled(seconds, std::move(cancelationToken)));
    }
} // namespace Scripts::Runtime::Utils::TaskHelper
