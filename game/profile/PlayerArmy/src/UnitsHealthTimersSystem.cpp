/*
 * Tracks the healing timers of the army's stacks in a running and a paused list, and passes their
 * events on to its own listeners. A request to heal resumes a paused timer if there is one,
 * otherwise returns the running one, and only then creates a timer. Healed and cancelled stacks
 * leave the running list, and pausing moves a timer to the other list. Creating and pausing go
 * through a check that the manager and the clock are present.
 */
#include "game/PlayerArmy/UnitsHealthTimersSystem.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <algorithm>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Player
{
    UnitsHealthTimersSystem::UnitsHealthTimersSystem(Timers::ITimersManager& manager,
                                                     Korvel::Framework::Core::ITimeService& clock)
        : m_Manager(&manager)
    {
        m_TimeService = &clock;
    }

    void UnitsHealthTimersSystem::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        BaseManagedTimersSystem::Initialize(context);
        // The registered manager replaces the one given to the constructor, even when the lookup
        // finds none. That only logs a warning here; the exception comes when Manager() is next
        // called.
        m_Manager = context.ServiceLocator().Get<Timers::ITimersManager>();
        if (m_Manager == nullptr || m_TimeService == nullptr)
            LoggingConfiguration::GetLogger<UnitsHealthTimersSystem>().Warning(
                "No timers manager or no clock is registered: the army's stacks cannot heal over time.");
    }

    Timers::ITimersManager& UnitsHealthTimersSystem::Manager() const
    {
        if (m_Manager == nullptr || m_TimeService == nullptr)
            throw std::logic_error("The units health timers need the timers manager (ITimersManager) and the clock "
                                   "(ITimeService); one of them is not registered.");
        return *m_Manager;
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::Find(const Timers_& timers, const Stack& stack)
    {
        // Compares the stack objects by identity, so another stack of the same unit does not
        // match. The returned shared pointer keeps the timer alive after it has been erased from
        // its list.
        for (const auto& timer : timers)
            if (timer->UnitToHeal() == stack)
                return timer;
        return nullptr;
    }

    // The raw pointer serves only for comparison. Erasing drops the list's share of the timer and
    // does not cancel it in the manager.
    void UnitsHealthTimersSystem::Erase(Timers_& timers, const UnitHealingTimer* timer)
    {
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [&](const auto& held) { return held.get() == timer; }),
            timers.end());
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::AddUnitToHeal(const Stack& unitToHeal, float healcost,
                                                                             double healTime)
    {
        // A paused timer goes on with the cost and time it was first given; the values passed here
        // matter only for a new timer.
        if (auto paused = Find(PausedTimers, unitToHeal))
        {
            paused->ResumeUnitToHeal(unitToHeal);
            Erase(PausedTimers, paused.get());
            RunningTimers.push_back(paused);
            return paused;
        }
        // Repeating the request for a stack gives back the same timer, so its healing is not
        // started twice.
        if (auto running = Find(RunningTimers, unitToHeal))
            return running;
        auto timer = std::make_shared<UnitHealingTimer>(Manager(), *m_TimeService);
        // The handlers are attached before the unit is set, because setting the unit starts the
        // timer. They capture this system, which must therefore outlive them.
        timer->OnHealed() += [this](Stack stack) { Healed(stack); };
        timer->OnTimerUpdate() += [this](UnitHealingTimer& sender, const HealthTimerUpdateParams& update)
        { m_OnTimerUpdate.Invoke(sender, update); };
        // This may load a saved timer that was paused, so the list can be chosen only afterwards.
        timer->SetUnitToHeal(unitToHeal, healTime, healcost);
        (timer->Paused() ? PausedTimers : RunningTimers).push_back(timer);
        return timer;
    }

    void UnitsHealthTimersSystem::Healed(const Stack& stack)
    {
        // Listeners run while the timer is still in the running list, so they can still look it
        // up. The search comes after them and copes with a listener that has already removed it.
        m_OnHealed.Invoke(stack);
        // The timer may be the last holder of itself: keep it until its call returns.
        if (auto timer = Find(RunningTimers, stack))
        {
            timer->OnHealed().Clear();
            timer->OnTimerUpdate().Clear();
            Erase(RunningTimers, timer.get());
            // Holds the timer until the next healed one takes its place, since its expiry still
            // has to cancel it in the manager after this returns.
            m_Finished = timer;
        }
    }

    void UnitsHealthTimersSystem::CancelTimer(const Stack& stack)
    {
        if (stack == nullptr || stack->UnitTemplate() == nullptr)
            return;
        if (auto timer = Find(RunningTimers, stack))
        {
            timer->Cancel();
            Erase(RunningTimers, timer.get());
        }
        // The manager can hold a timer for this unit that is not in the running list, such as one
        // from a save, so it is also looked up by identification.
        if (auto saved = Manager().GetTimer(UnitHealingTimer::IdentificationOf(*stack)))
            Manager().CancelTimer(*saved);
    }

    void UnitsHealthTimersSystem::PauseTimer(const Stack& stack)
    {
        // A stack with no running timer is ignored, so pausing twice does nothing the second time.
        if (auto timer = Find(RunningTimers, stack))
        {
            Manager().PauseTimer(*timer);
            Erase(RunningTimers, timer.get());
            PausedTimers.push_back(timer);
        }
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::GetLastToBeHealedUnit(const Stacks& fromUnits) const
    {
        // Among the army's stacks, the one whose healing ends last.
        Timers_ ofArmy;
        // Paused timers are left out: only healing that is under way can be the last to end.
        for (const auto& timer : RunningTimers)
            if (std::find(fromUnits.begin(), fromUnits.end(), timer->UnitToHeal()) != fromUnits.end())
                ofArmy.push_back(timer);
        return GetLatestComponent(ofArmy);
    }
} // namespace Scripts::Runtime::Player
