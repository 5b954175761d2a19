#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"

namespace Scripts::Runtime::Map
{
    // Calls its callback a while after it is asked, once for the last of several asks.
    class DelayedCallback : public Engine::Behaviour<DelayedCallback>
    {
    public:
        // Seconds of game time.
        float m_Delay = 0.0f;
        Engine::Event<> m_Callback;

        // Cancels a pending call and starts a new wait.
        void InvokeDelayed();
        // The pending call, if any, never happens.
        void CancelDelayed();
        bool Pending() const { return m_Routine->IsRunning(); }

    private:
        Engine::Routine Wait(float delay);

        Engine::Transient<Engine::RoutineHandle> m_Routine;
    };
} // namespace Scripts::Runtime::Map
