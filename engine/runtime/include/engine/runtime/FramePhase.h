#pragma once

#include <cstddef>

namespace Engine
{
    // The phases of one frame, in the order FrameLoop runs them. Tests rely on this order.
    //
    //  1 Clock          real and scaled clocks advance (scaled delta = min(real delta,
    //                   maximum delta) x time scale); the frame count goes up by one.
    //  2 PlatformEvents window events (focus, minimise = pause, close = quit); a quit
    //                   request runs the quit sequence here and ends the loop.
    //  3 IoCompletions  work posted to the main thread, I/O and asset completions,
    //                   scenes that finished loading are activated.
    //  4 Start          Start hooks of components enabled since the last pass.
    //  5 FixedSteps     zero or more steps of the fixed step in scaled time; the
    //                   hooks of this phase run once per step.
    //  6 UiEvents       pointer and UI event dispatch.
    //  7 Update         task continuations (next frame, delays, wait-until), then the
    //                   Update hooks in creation order, then routines, then tweens.
    //  8 LateUpdate     LateUpdate hooks.
    //  9 Destroy        pending destructions.
    // 10 Render         layout, cameras, canvases, screenshots.
    // 11 EndOfFrame     end-of-frame waits, the preferences journal.
    // 12 Pacing         sleeping to the target frame rate (windowed runs only).
    //
    // Modules plug into a phase with Runtime::AddPhaseHook; within a phase, hooks run
    // by ascending order value, the phase's own work sitting at order 0 (hooks with
    // order 0 run after it), ties in registration order.
    enum class FramePhase
    {
        Clock,
        PlatformEvents,
        IoCompletions,
        Start,
        FixedSteps,
        UiEvents,
        Update,
        LateUpdate,
        Destroy,
        Render,
        EndOfFrame,
        Pacing,
    };

    inline constexpr size_t FramePhaseCount = 12;

    // Order values of the well-known steps inside the Update phase.
    namespace PhaseOrder
    {
        inline constexpr int TaskContinuations = -100;
        inline constexpr int Components = 0;
        inline constexpr int Routines = 100;
        inline constexpr int Tweens = 200;
    } // namespace PhaseOrder

    const char* FramePhaseName(FramePhase phase);
} // namespace Engine
