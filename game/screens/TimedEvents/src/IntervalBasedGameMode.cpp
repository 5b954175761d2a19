/*
 * Splits an event into equal intervals and, on each update, moves the current interval forward to
 * match the time elapsed.
 */
#include "game/TimedEvents/GameModes/IntervalBasedGameMode.h"

#include "engine/core/MathCs.h"
#include "framework/Core/ITimeService.h"

#include <algorithm>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // A count of zero or less gives a zero interval, which makes OnUpdate skip its division.
    Engine::TimeSpan IntervalBasedGameMode::GetInterval(const ITimedEvent& timedEvent, int32_t intervalCount)
    {
        if (intervalCount <= 0)
            return Engine::TimeSpan::Zero();
        return Engine::TimeSpan::FromSeconds(timedEvent.Lenght().TotalSeconds() / intervalCount);
    }

    void IntervalBasedGameMode::OnUpdate()
    {
        if (m_Event == nullptr || m_TimeService == nullptr)
            return;
        const Engine::DateTime now = m_TimeService->Now();
        const Engine::TimeSpan elapsed = now - m_Event->ScheduledIn();
        const Engine::TimeSpan interval = GetInterval(*m_Event, IntervalCount());
        if (!m_Event->Finished() && interval.Ticks() > 0)
        {
            // Several intervals can be caught up at once, but not past the last. Six hours in 3
            // intervals, at hour 5: 5 / 2 truncates to 2, and IntervalRemaining becomes 2 * 3 - 5
            // = 1 hour.
            const int32_t reached = std::min(
                Engine::MathCs::TruncToInt(elapsed.TotalSeconds() / interval.TotalSeconds()), IntervalCount() - 1);
            if (CurrentInterval() < reached)
                AdvanceInterval(reached - CurrentInterval());
        }
        IntervalRemaining = m_Event->ScheduledIn() + Engine::TimeSpan(interval.Ticks() * (CurrentInterval() + 1)) - now;
    }
} // namespace Scripts::Runtime::TimedEvents::GameModes
