/*
 * Ties a reward portion to a named timer of the timers manager. Initialize picks up a timer that
 * already exists, while Start restarts the held timer or creates one. While attached, the portion
 * stores the remaining time and passes it on to its own listeners.
 */
#include "game/Rewards/TimedRewards/RewardPortionTimer.h"

#include "game/Timers/ITimersManager.h"

#include <utility>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    RewardPortionTimer::RewardPortionTimer(Timers::ITimersManager& timeManager, std::string identification)
        : Identification(std::move(identification)), m_timeManager(&timeManager)
    {
    }

    RewardPortionTimer::~RewardPortionTimer()
    {
        // The manager outlives its portions; a handler left behind would call a dead portion.
        if (m_Timer != nullptr)
        {
            m_Timer->OnRemainingTimeUpdate().Remove({this, &RewardPortionTimer::ForwardRemainingTime});
            m_Timer->OnTimerExpired().Remove({this, &RewardPortionTimer::Expire});
        }
    }

    void RewardPortionTimer::Initialize()
    {
        m_Timer = m_timeManager->GetTimer(Identification);
        // No timer of this name exists yet, so the portion waits until Start creates one.
        if (m_Timer == nullptr)
            return;
        Attach();
        m_Timer->Start();
    }

    void RewardPortionTimer::Start(Engine::TimeSpan interval)
    {
        Expired = false;
        if (m_Timer != nullptr)
        {
            // The held timer is reused with the new interval, so no second one is created under
            // the same Identification.
            m_Timer->Restart(interval);
            return;
        }
        m_Timer = m_timeManager->CreateTimer(Identification, interval);
        // Handlers go on before the timer starts, so that nothing raised by Start is missed.
        Attach();
        m_Timer->Start();
    }

    void RewardPortionTimer::OnExpired(Timers::ITimer&, Engine::TimeSpan)
    {
        Expired = true;
    }

    void RewardPortionTimer::DeInitialize()
    {
        if (m_Timer == nullptr)
            return;
        // Only the handlers are taken off; the timer itself is not stopped here.
        m_Timer->OnRemainingTimeUpdate().Remove({this, &RewardPortionTimer::ForwardRemainingTime});
        m_Timer->OnTimerExpired().Remove({this, &RewardPortionTimer::Expire});
    }

    void RewardPortionTimer::Attach()
    {
        m_Timer->OnRemainingTimeUpdate().Add({this, &RewardPortionTimer::ForwardRemainingTime});
        m_Timer->OnTimerExpired().Add({this, &RewardPortionTimer::Expire});
    }

    void RewardPortionTimer::ForwardRemainingTime(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        // Stored before the listeners are called, so one that reads TimeRemaining sees the new
        // value.
        TimeRemaining = remaining;
        OnRemainingTimeUpdate.Invoke(timer, remaining);
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
