/*
 * Runs a callback once after a delay; each new InvokeDelayed stops the pending wait and starts the
 * delay over.
 */
#include "game/Map/DelayedCallback.h"

namespace Scripts::Runtime::Map
{
    void DelayedCallback::InvokeDelayed()
    {
        CancelDelayed();
        *m_Routine = StartRoutine(Wait(m_Delay));
    }

    void DelayedCallback::CancelDelayed()
    {
        if (m_Routine->IsValid())
            StopRoutine(*m_Routine);
        *m_Routine = Engine::RoutineHandle();
    }

    Engine::Routine DelayedCallback::Wait(float delay)
    {
        co_yield Engine::Routine::WaitSeconds{static_cast<double>(delay)};
        *m_Routine = Engine::RoutineHandle();
        // The handle is already empty here, so a callback that calls InvokeDelayed or
        // CancelDelayed does not stop the routine it runs in.
        m_Callback.Invoke();
    }
} // namespace Scripts::Runtime::Map
