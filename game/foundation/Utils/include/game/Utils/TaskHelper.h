#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

// Awaitable delays in seconds, ending at the frame loop's update step. The time scale is read
// once, when the call is made. The game runs battles at scales 1, 2 and 4, so the forms differ:
//
//   form                        waits                                   clock
//   DelayScaled(s, token)       s / scale                               real time
//   DelayScaled(s)              s / scale                               game time (scaled again)
//   DelayUnScaled(s, token)     s * 1000 truncated to whole ms          real time
//   DelayUnScaled(s)            s * 1000 truncated to whole ms          game time
//
// A token form, even with a token that can never be cancelled, counts real time. The token
// forms end with the cancellation error when the token is cancelled, so the awaiting caller
// is cancelled in turn; the Quiet forms wait the same time but end with success instead, for
// callers whose cancelled wait simply ends. At a time scale of 0 a scaled delay never ends
// (game time stands still); the token forms then end only by cancellation.
namespace Scripts::Runtime::Utils::TaskHelper
{
    Engine::Task<> DelayScaled(float seconds, Engine::CancellationToken cancelationToken);
    Engine::Task<> DelayUnScaled(float seconds, Engine::CancellationToken cancelationToken);
    Engine::Task<> DelayScaled(float seconds);
    Engine::Task<> DelayUnScaled(float seconds);

    Engine::Task<> DelayScaledQuiet(float seconds, Engine::CancellationToken cancelationToken);
    Engine::Task<> DelayUnScaledQuiet(float seconds, Engine::CancellationToken cancelationToken);
} // namespace Scripts::Runtime::Utils::TaskHelper
