/*
 * Holds timer state in public fields and raises expiry only through GoOff, with no clock behind
 * it. The control methods just change those fields, so time stands still between the test's own
 * edits.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "game/Timers/ITimer.h"

#include <cstdint>

namespace Scripts::Testing
{
    // A timer the test sets by hand: it ends at Expire and goes off only when the test says so.
    class FakeTimer final : public Scripts::Runtime::Timers::ITimer
    {
    public:
        FakeTimer() = default;
        explicit FakeTimer(Engine::DateTime expire) : ExpireAt(expire) {}

        int32_t Id() const override { return TimerId; }
        Engine::DateTime Expire() const override { return ExpireAt; }
        Engine::DateTime Started() const override { return StartedAt; }
        Engine::TimeSpan TimeRemaining() const override { return Remaining; }
        bool Running() const override { return IsRunning; }

        // The accessors return the events themselves, so a test can subscribe to them or raise
        // them. Within this class only the expiry event is raised, by GoOff.
        Engine::Event<ITimer&, Engine::TimeSpan>& OnTimerExpired() override { return m_Expired; }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnRemainingTimeUpdate() override { return m_Update; }
        Engine::Event<ITimer&>& OnTimerCanceled() override { return m_Canceled; }

        void Restart(Engine::TimeSpan interval) override
        {
            // ExpireAt and StartedAt keep their values; a test that compares dates after a restart
            // sets them itself.
            Remaining = interval;
            IsRunning = true;
        }
        void Cancel() override { IsRunning = false; }
        void Start() override { IsRunning = true; }
        void Resume() override { IsRunning = true; }

        // Goes off now.
        void GoOff(Engine::TimeSpan sinceExpiry = {})
        {
            // Cleared before the event, so handlers see Running() as false and a handler that
            // calls Restart leaves the timer running once GoOff returns.
            IsRunning = false;
            m_Expired.Invoke(*this, sinceExpiry);
        }

        int32_t TimerId = 0;
        Engine::DateTime ExpireAt;
        Engine::DateTime StartedAt;
        Engine::TimeSpan Remaining;
        // A new timer counts as running without a call to Start.
        bool IsRunning = true;

    private:
        Engine::Event<ITimer&, Engine::TimeSpan> m_Expired;
        Engine::Event<ITimer&, Engine::TimeSpan> m_Update;
        Engine::Event<ITimer&> m_Canceled;
    };
} // namespace Scripts::Testing
