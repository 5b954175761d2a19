/*
 * Keeps one countdown's state and passes what its owner asks for to the ITimersManager it was
 * built with. Control runs both ways: Restart, Start, Resume and Cancel call the manager, while
 * the setters and the On... methods are the manager's way back in, storing moments and raising
 * events or hooks. None of the code here reads a clock, so the getters return what was last
 * stored.
 */
#pragma once

#include "engine/core/Delegate.h"
#include "game/Timers/IManagedTimer.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Timers
{
    class ITimersManager;

    // The stock timer: its state plus listener lists; every action goes to the manager. Owners
    // with a timer class of their own build on it.
    class BasicManagedTimer : public IManagedTimer, public std::enable_shared_from_this<BasicManagedTimer>
    {
    public:
        // The manager may be null for a timer that is only read: Running then answers false. The
        // actions and Manager() dereference it unchecked and need a real one.
        BasicManagedTimer(std::string identification, int32_t id, ITimersManager* manager);

        int32_t Id() const override { return m_Id; }
        // An absolute moment, not a span; Expire and ExpireIn return the same field.
        Engine::DateTime Expire() const override { return m_ExpireIn; }
        Engine::DateTime Started() const override { return m_StartedTime; }
        Engine::TimeSpan TimeRemaining() const override { return m_TimeRemaining; }
        // Asked of the manager at each call, because the running state is not stored here.
        bool Running() const override;

        Engine::Event<ITimer&, Engine::TimeSpan>& OnTimerExpired() override { return m_OnTimerExpired; }
        Engine::Event<ITimer&, Engine::TimeSpan>& OnRemainingTimeUpdate() override { return m_OnRemainingTimeUpdate; }
        Engine::Event<ITimer&>& OnTimerCanceled() override { return m_OnTimerCanceled; }
        // Hooks without add or remove: one listener each.
        Engine::Delegate<void(ITimer&)> OnTimerPaused;
        // Assigning replaces the previous listener; an unset hook is skipped.
        Engine::Delegate<void(ITimer&)> OnTimerResumed;

        // Needs the timer to be held by a shared_ptr already, since it hands shared_from_this to
        // the manager; on a stack object or inside a constructor that throws std::bad_weak_ptr.
        void Restart(Engine::TimeSpan interval) override;
        void Cancel() override;
        void Start() override;
        void Resume() override;

        std::string Identification() const override { return m_Identification; }
        Engine::DateTime ExpireIn() const override { return m_ExpireIn; }
        void SetExpireIn(Engine::DateTime value) override { m_ExpireIn = value; }
        Engine::DateTime StartedTime() const override { return m_StartedTime; }
        void SetStartedTime(Engine::DateTime value) override { m_StartedTime = value; }
        Engine::DateTime LastRefreshed() const override { return m_LastRefreshed; }
        void SetLastRefreshed(Engine::DateTime value) override { m_LastRefreshed = value; }
        bool Paused() const override { return m_Paused; }
        void SetPaused(bool value) override { m_Paused = value; }
        Engine::DateTime PauseTime() const override { return m_PauseTime; }
        void SetPauseTime(Engine::DateTime value) override { m_PauseTime = value; }

        void UpdateRemainingTime(Engine::TimeSpan remaining) override;
        void OnExpired(Engine::TimeSpan timeFromExpired) override;
        void OnPause() override;
        void OnResume() override;
        void OnCancel() override;

        int32_t GetHashCode() const { return m_Id; }

    protected:
        // For a timer that learns its name after it is made (from what it times).
        void SetIdentification(std::string identification, int32_t id);
        // Keeps the remaining time without raising OnRemainingTimeUpdate.
        void SetTimeRemaining(Engine::TimeSpan remaining) { m_TimeRemaining = remaining; }
        ITimersManager& Manager() const { return *m_timeManager; }

    private:
        std::string m_Identification;
        int32_t m_Id;
        // MinValue stands for a moment nobody has set yet.
        Engine::DateTime m_ExpireIn = Engine::DateTime::MinValue();
        Engine::DateTime m_StartedTime = Engine::DateTime::MinValue();
        Engine::DateTime m_LastRefreshed = Engine::DateTime::MinValue();
        bool m_Paused = false;
        Engine::DateTime m_PauseTime = Engine::DateTime::MinValue();
        Engine::TimeSpan m_TimeRemaining;
        Engine::Event<ITimer&, Engine::TimeSpan> m_OnTimerExpired;
        Engine::Event<ITimer&, Engine::TimeSpan> m_OnRemainingTimeUpdate;
        Engine::Event<ITimer&> m_OnTimerCanceled;
        // Not owned, so the manager must outlive every use of the timer. The manager holds its
        // timers by shared_ptr, and an owning pointer back would form a cycle.
        ITimersManager* m_timeManager;
    };
} // namespace Scripts::Runtime::Timers
