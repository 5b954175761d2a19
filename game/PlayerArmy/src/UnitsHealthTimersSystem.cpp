/*
 * Keeps the timer of a healing stack in a running or a paused list and moves it between them as
 * healing starts, pauses, resumes or ends. Stacks are matched by pointer, so an equal copy counts
 * as another stack. A new timer's events are wired to this object before it starts: updates are
 * passed on unchanged, and the healed event also takes the timer off the running list. Those
 * handlers capture this object, so it must stay in place while its timers can fire.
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
        : m_Manager(&manager), m_Clock(&clock)
    {
    }

    // A missing service only causes a warning here; the exception comes from Manager() once a
    // timer has to be created, paused, resumed or looked up.
    void UnitsHealthTimersSystem::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Manager = locator.Get<Timers::ITimersManager>();
        m_Clock = locator.Get<Korvel::Framework::Core::ITimeService>();
        if (m_Manager == nullptr || m_Clock == nullptr)
            LoggingConfiguration::GetLogger<UnitsHealthTimersSystem>().Warning(
                "No timers manager or no clock is registered: the army's stacks cannot heal over time.");
    }

    // The clock is checked along with the manager because new timers are built from both.
    Timers::ITimersManager& UnitsHealthTimersSystem::Manager() const
    {
        if (m_Manager == nullptr || m_Clock == nullptr)
            throw std::logic_error("The units health timers need the timers manager (ITimersManager) and the clock "
                                   "(ITimeService); one of them is not registered.");
        return *m_Manager;
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::Find(const Timers_& timers, const Stack& stack)
    {
        for (const auto& timer : timers)
            if (timer->UnitToHeal() == stack)
                return timer;
        return nullptr;
    }

    void UnitsHealthTimersSystem::Erase(Timers_& timers, const UnitHealingTimer* timer)
    {
        // Compares addresses only. Callers hold their own shared pointer, so erasing the list's
        // entry does not destroy the timer they are still using.
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [&](const auto& held) { return held.get() == timer; }),
            timers.end());
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::AddUnitToHeal(const Stack& unitToHeal, float healcost,
                                                                             double healTime)
    {
        // A stack that already has a timer, paused or running, gets that one back; healcost and
        // healTime are then ignored.
        if (auto paused = Find(m_PausedTimers, unitToHeal))
        {
            paused->ResumeUnitToHeal(unitToHeal);
            Erase(m_PausedTimers, paused.get());
            m_RunningTimers.push_back(paused);
            return paused;
        }
        if (auto running = Find(m_RunningTimers, unitToHeal))
            return running;
        auto timer = std::make_shared<UnitHealingTimer>(Manager(), *m_Clock);
        // Attached before SetUnitToHeal, which starts the timer, so that events raised during the
        // start are not missed.
        timer->OnHealed() += [this](Stack stack) { Healed(stack); };
        timer->OnTimerUpdate() += [this](UnitHealingTimer& sender, const HealthTimerUpdateParams& update)
        { m_OnTimerUpdate.Invoke(sender, update); };
        // A saved timer taken over here may still be paused, which decides the list it joins.
        timer->SetUnitToHeal(unitToHeal, healTime, healcost);
        (timer->Paused() ? m_PausedTimers : m_RunningTimers).push_back(timer);
        return timer;
    }

    void UnitsHealthTimersSystem::Healed(const Stack& stack)
    {
        // Listeners run first, while IsHealing still answers true for the stack; the timer is
        // dropped afterwards, if it is still listed.
        m_OnHealed.Invoke(stack);
        // The timer may be the last holder of itself: keep it until its call returns.
        if (auto timer = Find(m_RunningTimers, stack))
        {
            timer->OnHealed().Clear();
            timer->OnTimerUpdate().Clear();
            Erase(m_RunningTimers, timer.get());
            m_Finished = timer;
        }
    }

    void UnitsHealthTimersSystem::CancelTimer(const Stack& stack)
    {
        // Leaves before Manager() can throw; the identification below also needs a real stack to
        // read.
        if (stack == nullptr || stack->UnitTemplate() == nullptr)
            return;
        if (auto timer = Find(m_RunningTimers, stack))
        {
            timer->Cancel();
            Erase(m_RunningTimers, timer.get());
        }
        if (auto saved = Manager().GetTimer(UnitHealingTimer::IdentificationOf(*stack)))
            Manager().CancelTimer(*saved);
    }

    void UnitsHealthTimersSystem::PauseTimer(const Stack& stack)
    {
        if (auto timer = Find(m_RunningTimers, stack))
        {
            Manager().PauseTimer(*timer);
            Erase(m_RunningTimers, timer.get());
            m_PausedTimers.push_back(timer);
        }
    }

    void UnitsHealthTimersSystem::Resume()
    {
        // The loop walks its own list, so a call back into this object while a timer resumes
        // cannot disturb the iteration.
        const Timers_ paused = std::move(m_PausedTimers);
        m_PausedTimers.clear();
        for (const auto& timer : paused)
        {
            Manager().ResumeTimer(*timer);
            m_RunningTimers.push_back(timer);
        }
    }

    std::shared_ptr<UnitHealingTimer> UnitsHealthTimersSystem::GetLastToBeHealedUnit(const Stacks& fromUnits) const
    {
        if (m_Clock == nullptr)
            return nullptr;
        const Engine::DateTime now = m_Clock->Now();
        std::shared_ptr<UnitHealingTimer> last;
        for (const auto& timer : m_RunningTimers)
        {
            if (std::find(fromUnits.begin(), fromUnits.end(), timer->UnitToHeal()) == fromUnits.end())
                continue;
            // With now at 15 and expiries at 10, 30 and 20, the first is skipped and 30 wins. On
            // equal expiries the one earlier in the list stays.
            if (timer->ExpireIn() > now && (last == nullptr || timer->ExpireIn() > last->ExpireIn()))
                last = timer;
        }
        return last;
    }
} // namespace Scripts::Runtime::Player
