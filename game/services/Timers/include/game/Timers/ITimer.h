#pragma once

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>

namespace Scripts::Runtime::Timers
{
    // A persistent countdown as its owner sees it. The manager holds the state; the owner asks
    // for the timer by its identification after every start of the game.
    class ITimer
    {
    public:
        virtual ~ITimer() = default;

        // The hash of the identification: the timer's key in the manager.
        virtual int32_t Id() const = 0;
        virtual Engine::DateTime Expire() const = 0;
        virtual Engine::DateTime Started() const = 0;
        // The last remaining time the manager pushed.
        virtual Engine::TimeSpan TimeRemaining() const = 0;
        virtual bool Running() const = 0;

        // (timer, time since expiry), (timer, remaining time), (timer).
        virtual Engine::Event<ITimer&, Engine::TimeSpan>& OnTimerExpired() = 0;
        virtual Engine::Event<ITimer&, Engine::TimeSpan>& OnRemainingTimeUpdate() = 0;
        virtual Engine::Event<ITimer&>& OnTimerCanceled() = 0;

        // Re-arms from now with a new interval and starts.
        virtual void Restart(Engine::TimeSpan interval) = 0;
        virtual void Cancel() = 0;
        virtual void Start() = 0;
        virtual void Resume() = 0;
    };
} // namespace Scripts::Runtime::Timers
