#pragma once

#include "engine/core/Event.h"
#include "game/Timers/TimedComponent.h"

namespace Scripts::Runtime::Timers
{
    // A timed component whose expiry goes to code.
    class TimedDelegateComponent : public Engine::Behaviour<TimedDelegateComponent, TimedComponent>
    {
    public:
        TimedDelegateComponent()
        {
            OnTimerExpired.Add([] {});
        }

        Engine::Event<> OnTimerExpired;

        void TriggerExpire() override { OnTimerExpired.Invoke(); }
    };
} // namespace Scripts::Runtime::Timers
