#pragma once

#include <functional>
#include <memory>

namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;
    struct HealthTimerUpdateParams;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::Units
{
    class CardUnitStack;
}

namespace Scripts::UI::Prefabs
{
    // Follows one stack's healing timer for a card view: each tick of that timer, and the end of
    // that stack's healing, after which it lets go of the timer. At most one timer at a time.
    class HealingTimerWatch
    {
    public:
        using Ticked = std::function<void(const Scripts::Runtime::Player::HealthTimerUpdateParams&)>;
        using Healed = std::function<void()>;

        HealingTimerWatch() = default;
        HealingTimerWatch(const HealingTimerWatch&) = delete;
        HealingTimerWatch& operator=(const HealingTimerWatch&) = delete;
        ~HealingTimerWatch() { Stop(); }

        // Lets go of the timer followed before; a null timer only does that.
        void Follow(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer,
                    std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack, Ticked ticked, Healed healed);
        void Stop();
        const std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>& Timer() const { return m_Timer; }

    private:
        void TimerUpdated(Scripts::Runtime::Player::UnitHealingTimer& timer,
                          const Scripts::Runtime::Player::HealthTimerUpdateParams& update);
        void StackHealed(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack);

        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> m_Timer;
        std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> m_Stack;
        Ticked m_Ticked;
        Healed m_Healed;
    };
} // namespace Scripts::UI::Prefabs
