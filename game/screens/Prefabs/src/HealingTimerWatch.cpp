/*
 * Ties one healing timer to a pair of callbacks. Follow replaces the previous watch and subscribes
 * to the timer's two events; ticks are passed on until Stop, or the followed stack's healing,
 * removes both subscriptions and releases the timer, the stack and the callbacks.
 */
#include "game/Prefabs/HealingTimerWatch.h"

#include "game/PlayerArmy/UnitHealingTimer.h"

namespace Scripts::UI::Prefabs
{
    void HealingTimerWatch::Follow(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer,
                                   std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack, Ticked ticked,
                                   Healed healed)
    {
        // Must come before the members are replaced: Stop unsubscribes through the old m_Timer.
        Stop();
        if (timer == nullptr)
            return;
        m_Timer = std::move(timer);
        m_Stack = std::move(stack);
        m_Ticked = std::move(ticked);
        m_Healed = std::move(healed);
        m_Timer->OnTimerUpdate().Add({this, &HealingTimerWatch::TimerUpdated});
        m_Timer->OnHealed().Add({this, &HealingTimerWatch::StackHealed});
    }

    void HealingTimerWatch::Stop()
    {
        if (m_Timer != nullptr)
        {
            m_Timer->OnTimerUpdate().Remove({this, &HealingTimerWatch::TimerUpdated});
            m_Timer->OnHealed().Remove({this, &HealingTimerWatch::StackHealed});
        }
        m_Timer.reset();
        m_Stack.reset();
        m_Ticked = nullptr;
        m_Healed = nullptr;
    }

    void HealingTimerWatch::TimerUpdated(Scripts::Runtime::Player::UnitHealingTimer& timer,
                                         const Scripts::Runtime::Player::HealthTimerUpdateParams& update)
    {
        if (&timer == m_Timer.get() && m_Ticked)
            m_Ticked(update);
    }

    void HealingTimerWatch::StackHealed(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack)
    {
        // Only the followed stack's healing ends the watch.
        if (stack == nullptr || stack != m_Stack)
            return;
        // Stop clears m_Healed, so the callback is moved out first. It runs last, when the watch
        // is already empty, so a Follow started from inside it is not undone here.
        Healed healed = std::move(m_Healed);
        Stop();
        if (healed)
            healed();
    }
} // namespace Scripts::UI::Prefabs
