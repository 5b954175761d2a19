/*
 * Forwards a timer's actions to its manager and turns the manager's callbacks into events for
 * listeners.
 */
#include "game/Timers/BasicManagedTimer.h"

#include "game/Timers/ITimersManager.h"

#include <utility>

namespace Scripts::Runtime::Timers
{
    BasicManagedTimer::BasicManagedTimer(std::string identification, int32_t id, ITimersManager* manager)
        : m_Identification(std::move(identification)), m_Id(id), m_timeManager(manager)
    {
    }

    void BasicManagedTimer::SetIdentification(std::string identification, int32_t id)
    {
        m_Identification = std::move(identification);
        // The id is the manager's map key, so change it before the timer is added; afterwards the
        // manager would still hold it under the old id.
        m_Id = id;
    }

    bool BasicManagedTimer::Running() const
    {
        return m_timeManager != nullptr && m_timeManager->IsRunning(*this);
    }

    void BasicManagedTimer::Restart(Engine::TimeSpan interval)
    {
        // Adding comes first because StartTimer throws std::logic_error for a timer the manager
        // does not hold.
        m_timeManager->AddCustomTimer(shared_from_this(), interval);
        m_timeManager->StartTimer(*this);
    }

    void BasicManagedTimer::Cancel()
    {
        m_timeManager->CancelTimer(*this);
    }
    void BasicManagedTimer::Start()
    {
        m_timeManager->StartTimer(*this);
    }
    void BasicManagedTimer::Resume()
    {
        // The manager's bool result is dropped; a caller who needs it asks ResumeTimer directly.
        m_timeManager->ResumeTimer(*this);
    }

    void BasicManagedTimer::UpdateRemainingTime(Engine::TimeSpan remaining)
    {
        // Stored before the event, so a listener told of 5 seconds also reads 5 seconds from
        // TimeRemaining().
        m_TimeRemaining = remaining;
        m_OnRemainingTimeUpdate.Invoke(*this, remaining);
    }

    void BasicManagedTimer::OnExpired(Engine::TimeSpan timeFromExpired)
    {
        m_OnTimerExpired.Invoke(*this, timeFromExpired);
    }

    void BasicManagedTimer::OnPause()
    {
        if (OnTimerPaused)
            OnTimerPaused(*this);
    }

    void BasicManagedTimer::OnResume()
    {
        if (OnTimerResumed)
            OnTimerResumed(*this);
    }

    void BasicManagedTimer::OnCancel()
    {
        m_OnTimerCanceled.Invoke(*this);
    }
} // namespace Scripts::Runtime::Timers
