/*
 * Heals one stack over time as a managed timer that ends when the stack should be full. The
 * starting count, the start moment and the time per creature together tell how many creatures are
 * due; listeners get the difference as a heal amount, and the timer itself never changes the
 * stack's count. When the count changes from outside, start and end are moved so that the progress
 * towards the next creature is kept. Reaching the full count early finishes the healing at once.
 */
#include "game/PlayerArmy/UnitHealingTimer.h"

#include "framework/Core/Helpers/StringHelper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::Player
{
    UnitHealingTimer::UnitHealingTimer(Timers::ITimersManager& manager, Korvel::Framework::Core::ITimeService& clock)
        : BasicManagedTimer({}, 0, &manager), m_Clock(clock)
    {
    }

    std::string UnitHealingTimer::IdentificationOf(const Units::CardUnitStack& stack)
    {
        // The manager finds a saved timer by this text, so changing the prefix would cut off
        // healings that are already saved. The stack must have a unit template.
        return "Stack_healing" + stack.UnitTemplate()->Name();
    }

    int32_t UnitHealingTimer::HealCost() const
    {
        // Counts the creatures missing now, not those missing when the healing began, so the price
        // falls as the stack fills. The fraction is cut off: 3 missing at 7.5 give 22.
        const int32_t missing = m_UnitToHeal != nullptr ? m_UnitToHeal->MaxCount() - m_UnitToHeal->Count() : 0;
        return static_cast<int32_t>(m_CostTohealOnCount * static_cast<float>(missing));
    }

    Engine::TimeSpan UnitHealingTimer::TimeToFull(int32_t fromCount) const
    {
        return Engine::TimeSpan::FromSeconds(m_TimeTohealOneCount * (m_UnitToHeal->MaxCount() - fromCount));
    }

    int32_t UnitHealingTimer::CreaturesDue(Engine::TimeSpan elapsed) const
    {
        // Avoids a division by zero; with no time per creature, none ever becomes due.
        if (m_TimeTohealOneCount <= 0)
            return 0;
        // The cast drops the unfinished creature: 150 s at 60 s each give 2.
        return static_cast<int32_t>(elapsed.TotalSeconds() / m_TimeTohealOneCount);
    }

    // Continues a saved healing of this unit or starts a new one. The timer must already be owned
    // by a shared pointer, because it hands itself to the manager through shared_from_this.
    void UnitHealingTimer::SetUnitToHeal(std::shared_ptr<Units::CardUnitStack> stack, double timeTohealOneCount,
                                         float costTohealOnCount)
    {
        if (stack == nullptr || stack->UnitTemplate() == nullptr)
            throw std::invalid_argument("A healing timer needs a stack with a unit.");
        m_UnitToHeal = std::move(stack);
        m_StartingHealth = m_UnitToHeal->Count();
        const std::string identification = IdentificationOf(*m_UnitToHeal);
        SetIdentification(identification,
                          Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode(identification));
        m_TimeTohealOneCount = timeTohealOneCount;
        m_CostTohealOnCount = costTohealOnCount;
        // The identification has to be set before this call, since a saved timer is looked up by
        // it.
        if (Manager().LoadCustomTimer(shared_from_this()))
        {
            // The saved moments say which count the healing started from; counting from the
            // saved count instead would give again every creature healed before the save.
            if (m_TimeTohealOneCount > 0)
            {
                // A saved span of 300 s at 60 s each means 5 creatures to heal, so a stack with a
                // maximum of 10 started from 5, even if it was saved holding 7. The clamp covers a
                // maximum that has changed since the save.
                const int32_t toHeal = CreaturesDue(ExpireIn() - StartedTime());
                m_StartingHealth =
                    std::clamp(m_UnitToHeal->MaxCount() - toHeal, 0, std::max(0, m_UnitToHeal->MaxCount()));
            }
            Manager().StartTimer(*this);
            return;
        }
        Manager().AddCustomTimer(shared_from_this(), TimeToFull(m_UnitToHeal->Count()));
        Manager().StartTimer(*this);
    }

    // Keeps only the time spent on the unfinished creature and plans the rest from the present
    // count. With 60 s each and 150 s elapsed, 30 s are kept: the start becomes now - 30 s, and a
    // stack of 6 out of 10 ends 240 s after that start, 210 s from now.
    void UnitHealingTimer::RebaseOnCount(Engine::TimeSpan elapsed)
    {
        const Engine::DateTime now = m_Clock.Now();
        m_StartingHealth = m_UnitToHeal->Count();
        const int32_t whole = CreaturesDue(elapsed);
        const Engine::TimeSpan progress = elapsed - Engine::TimeSpan::FromSeconds(whole * m_TimeTohealOneCount);
        // A negative progress is replaced by zero, so the start never lies in the future.
        SetStartedTime(now - (progress.Ticks() > 0 ? progress : Engine::TimeSpan::Zero()));
        SetExpireIn(StartedTime() + TimeToFull(m_StartingHealth));
    }

    void UnitHealingTimer::ResumeUnitToHeal(std::shared_ptr<Units::CardUnitStack> stack)
    {
        m_UnitToHeal = std::move(stack);
        // What the stack would hold had nothing happened to it during the pause.
        const int32_t expected =
            std::min(m_UnitToHeal->MaxCount(), m_StartingHealth + CreaturesDue(PauseTime() - StartedTime()));
        // The expected count is worked out before this call because resuming shifts the start by
        // the length of the pause. If the manager cannot resume the timer, healing begins anew
        // from the present count.
        if (!Manager().ResumeTimer(*this))
        {
            m_StartingHealth = m_UnitToHeal->Count();
            Manager().AddCustomTimer(shared_from_this(), TimeToFull(m_StartingHealth));
            Manager().StartTimer(*this);
            return;
        }
        // An emptied stack loses the progress on its unfinished creature too and gets the full
        // duration from now.
        if (m_UnitToHeal->Count() < 1)
        {
            const Engine::DateTime now = m_Clock.Now();
            m_StartingHealth = m_UnitToHeal->Count();
            SetStartedTime(now);
            // Elapsed time is measured up to the last refresh, so an older moment left here would
            // lie before the new start and make it negative.
            SetLastRefreshed(now);
            SetExpireIn(now + TimeToFull(m_StartingHealth));
        }
        else if (m_UnitToHeal->Count() != expected)
            RebaseOnCount(m_Clock.Now() - StartedTime());
        // Otherwise the manager's shift by the pause keeps the healing where it was.
    }

    void UnitHealingTimer::UnitCountChanged()
    {
        if (m_UnitToHeal != nullptr)
            RebaseOnCount(m_Clock.Now() - StartedTime());
    }

    void UnitHealingTimer::UpdateRemainingTime(Engine::TimeSpan remaining)
    {
        SetTimeRemaining(remaining);
        if (m_UnitToHeal == nullptr)
            return;
        const Engine::TimeSpan elapsed = LastRefreshed() - StartedTime();
        const int32_t due = CreaturesDue(elapsed);
        if (!m_OnTimerUpdate.Empty())
        {
            HealthTimerUpdateParams update;
            update.Stack = m_UnitToHeal;
            // Never negative: a stack healed past the count is not wounded again.
            update.HealAmount = std::max(0, m_StartingHealth + due - m_UnitToHeal->Count());
            // With 60 s each and 150 s elapsed, two creatures are due and the portion of the third
            // is (150 - 120) / 60 = 0.5.
            const double seconds = elapsed.TotalSeconds();
            update.OneCountTimerPortion =
                m_TimeTohealOneCount > 0
                    ? static_cast<float>((seconds - m_TimeTohealOneCount * due) / m_TimeTohealOneCount)
                    : 0.0f;
            // A healing of no length is reported as complete instead of dividing by zero.
            const double whole = (ExpireIn() - StartedTime()).TotalMilliseconds();
            update.FullyHealedPortion = whole > 0 ? static_cast<float>(elapsed.TotalMilliseconds() / whole) : 1.0f;
            update.RemainingToNextHeal = elapsed - Engine::TimeSpan::FromSeconds(due * m_TimeTohealOneCount);
            update.Reaminig = ExpireIn() - m_Clock.Now();
            m_OnTimerUpdate.Invoke(*this, update);
        }
        // Checked after the listeners have run, because they may just have raised the count to the
        // maximum.
        if (m_UnitToHeal->Count() >= m_UnitToHeal->MaxCount() && remaining > Engine::TimeSpan::Zero())
            OnExpired(Engine::TimeSpan::Zero());
    }

    void UnitHealingTimer::OnExpired(Engine::TimeSpan timeFromExpired)
    {
        BasicManagedTimer::OnExpired(timeFromExpired);
        m_OnHealed.Invoke(m_UnitToHeal);
        // Listeners may have dropped their references to this timer by now, so something must
        // still hold it until this call returns.
        Manager().CancelTimer(*this);
    }
} // namespace Scripts::Runtime::Player
