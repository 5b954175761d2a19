/*
 * Ties a pair of handlers to the timer of one slot, found by the slot's index. Bind comes first;
 * before it, and after Unbind, Restart, Start and Cancel do nothing and HasRun is false.
 */
#include "game/ChestSlots/ChestSlotTimer.h"

#include "framework/Core/Guard.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/TimedSlotSystem.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

namespace Scripts::Runtime::ChestSlots
{
    Timers::ITimersManager& ChestSlotTimer::RequireTimers(Boothstrap::IZelvanGameContext& context)
    {
        auto* timers = context.ServiceLocator().Get<Timers::ITimersManager>();
        Korvel::Framework::Core::Guard::ThrowIfNull(timers);
        return *timers;
    }

    void ChestSlotTimer::Bind(Timers::ITimersManager& timers, int32_t index, Handler onRemaining, Handler onExpired)
    {
        // Binding again first detaches from the previous timer, whose handlers would otherwise
        // keep firing.
        Unbind();
        m_Timer = timers.GetOrCreateTimer(TimedSlotSystem::TimerIdentification(index), Engine::TimeSpan::Zero());
        // The handlers are kept as members because Unbind has to pass the same ones to Remove.
        m_OnRemaining = std::move(onRemaining);
        m_OnExpired = std::move(onExpired);
        m_Timer->OnRemainingTimeUpdate().Add(m_OnRemaining);
        m_Timer->OnTimerExpired().Add(m_OnExpired);
    }

    // Lets go of the timer without cancelling it, so it can go on running unheard.
    void ChestSlotTimer::Unbind()
    {
        if (m_Timer == nullptr)
            return;
        m_Timer->OnRemainingTimeUpdate().Remove(m_OnRemaining);
        m_Timer->OnTimerExpired().Remove(m_OnExpired);
        m_Timer = nullptr;
    }

    void ChestSlotTimer::Restart(Engine::TimeSpan interval)
    {
        if (m_Timer != nullptr)
            m_Timer->Restart(interval);
    }

    void ChestSlotTimer::Start()
    {
        if (m_Timer != nullptr)
            m_Timer->Start();
    }

    void ChestSlotTimer::Cancel()
    {
        if (m_Timer != nullptr)
            m_Timer->Cancel();
    }

    // Compares the two stamps and not the current time: a timer started at 12:00 that expires at
    // 15:00 counts both during and after its run, while equal stamps do not count.
    bool ChestSlotTimer::HasRun() const
    {
        return m_Timer != nullptr && m_Timer->Expire() > m_Timer->Started();
    }
} // namespace Scripts::Runtime::ChestSlots
