#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <functional>

// Waits bound to the frame loop of the current runtime. Each returns a task that ends
// at the update phase of a later frame (never the frame it was started in), except
// NextUpdate and EndOfFrame; with a token it ends canceled at the first such phase after
// the token is cancelled, and at once when the token already is.
namespace Engine
{
    // The update phase of the next frame.
    Task<> NextFrame(CancellationToken token = {});

    // The coming update phase: this frame's when the frame has not reached it yet, otherwise
    // the next frame's. After an event that completes elsewhere in the frame, the waiter goes
    // on where a wait polled at the update phase would have.
    Task<> NextUpdate(CancellationToken token = {});

    // The coming update phase of a frame after `frame` (the frame count when a wait began):
    // where a wait polled at the update phase from the frame after `frame` on would go on.
    Task<> NextUpdateAfter(int64_t frame, CancellationToken token = {});

    // `seconds` of scaled game time (it advances by the scaled delta, so the time scale
    // applies throughout the wait); ends at the update phase of the first frame at
    // which that much has passed. Zero, negative or NaN waits one frame.
    Task<> Delay(double seconds, CancellationToken token = {});

    // `milliseconds` of real time (virtual under a virtual clock); the time scale does
    // not apply. Ends at the update phase like Delay.
    Task<> DelayRealtime(double milliseconds, CancellationToken token = {});

    // Polled at the update phase of every frame until it returns true; true at the call
    // completes at once. An exception from the predicate ends the wait with it.
    Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

    // The end-of-frame phase of this frame (of the next one when already there).
    Task<> EndOfFrame(CancellationToken token = {});
} // namespace Engine
