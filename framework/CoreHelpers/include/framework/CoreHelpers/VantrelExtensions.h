#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

// Waiting for a tween or sequence to finish, as a task bound to the frame loop or as a
// frame-stepped routine. The waits take over the tween's completion and kill callbacks
// (a tween keeps one of each), and end after whichever comes first. A wait on a null
// tween, or on one that has already completed or is no longer active, ends at once.
namespace VantrelExtensions
{
    // Despite its field's name, m_IsDone is true while the wait goes on.
    class WaitForCommandAction : public Engine::CustomWait
    {
    public:
        WaitForCommandAction() = default;

        void SetDone() { m_IsDone = false; }
        void ResetInstruction() { m_IsDone = true; }
        bool KeepWaiting() override { return m_IsDone; }

    private:
        bool m_IsDone = true;
    };

    // Completes on the first frame after the tween completes or is killed; does not start it.
    Engine::Task<> WaitForCompleteTask(Engine::Tween t);
    Engine::Task<> PlayAndWaitForCompleteTask(Engine::Tween t);
    // Routines: nothing happens until the routine runs; it yields once on the wait and
    // ends when the wait is released.
    Engine::Routine WaitForCompleteCoroutine(Engine::Tween t);
    Engine::Routine PlayAndWaitForCompleteCoroutine(Engine::Tween t);
} // namespace VantrelExtensions
