/*
 * Shows one army stack on a card view and follows its healing while a timer is attached. Setting a
 * stack first clears what belonged to the one before, so modifiers, the barred mark and the timer
 * have to be applied after it. While healing, the timer's events redraw the count and the health
 * panel until the stack is healed, another timer or stack is set, or the view is destroyed.
 */
#include "game/Prefabs/UnitStackCardPrefab.h"

#include "game/Heroes/Fraction.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>
#include <string>

namespace Scripts::UI::Prefabs
{
    void UnitStackCardPrefab::SetStackCard(ArmyStackCard stackCard, float power)
    {
        m_StackCard = std::move(stackCard);
        m_Power = power;
        m_Modifications->clear();
        DetachTimer();
        SetDisabled(false);
        SetId(m_StackCard.Id);
        SetCard(m_StackCard.Card);
        if (auto* name = NameText.Get())
            name->SetText(m_StackCard.Card != nullptr && m_StackCard.Card->Card() != nullptr
                              ? m_StackCard.Card->Card()->DisplayName()
                              : std::string());
        if (auto* icon = IconImage.Get())
        {
            auto sprite = m_StackCard.Card != nullptr && m_StackCard.Card->Card() != nullptr
                              ? m_StackCard.Card->Card()->Icon()
                              : nullptr;
            // The null test must come before the move on the next line, which may leave the
            // pointer empty.
            icon->Owner()->SetActive(sprite != nullptr);
            icon->SetSprite(std::move(sprite));
        }
        // Rounds to the nearest whole number, with halves away from zero: 12.5 is shown as 13.
        if (auto* text = PowerText.Get())
            text->SetText(std::to_string(static_cast<int64_t>(std::lround(power))));
        ShowCount();
        if (auto* colors = UnitFractionColors.Get())
        {
            const auto& stack = m_StackCard.Stack;
            const auto* fraction =
                stack != nullptr && stack->UnitTemplate() != nullptr ? stack->UnitTemplate()->UnitFraction() : nullptr;
            if (fraction != nullptr)
                colors->Show(fraction->Color());
        }
        if (auto* healing = HealingText.Get())
            healing->Owner()->SetActive(false);
    }

    // Writes present and full size, such as "7/10", reading the stack anew each time so that timer
    // events can call it after the count has changed.
    void UnitStackCardPrefab::ShowCount()
    {
        const auto* stack = m_StackCard.Stack.get();
        if (auto* count = CountText.Get())
            count->SetText(stack != nullptr ? std::to_string(stack->Count()) + "/" + std::to_string(stack->MaxCount())
                                            : std::string());
        if (auto* health = CardHealthPanel.Get(); health != nullptr && stack != nullptr)
            health->SetUnit(stack->Count(), stack->MaxCount());
    }

    // Removes exactly the two handlers that SetHealingTimer adds, then lets go of the timer. Does
    // nothing harmful when no timer is attached, so callers need not check.
    void UnitStackCardPrefab::DetachTimer()
    {
        if (const auto& timer = *m_Timer)
        {
            timer->OnTimerUpdate().Remove({this, &UnitStackCardPrefab::TimerUpdated});
            timer->OnHealed().Remove({this, &UnitStackCardPrefab::Healed});
        }
        m_Timer->reset();
    }

    void UnitStackCardPrefab::OnDestroy()
    {
        // The timer is shared and may live longer than this view, so the handlers must go before
        // the view does, or the next event would call a destroyed object.
        DetachTimer();
        ConcreteCardPrefab::OnDestroy();
    }

    void UnitStackCardPrefab::TimerUpdated(Scripts::Runtime::Player::UnitHealingTimer& timer,
                                           const Scripts::Runtime::Player::HealthTimerUpdateParams& update)
    {
        // Ignores an update from any timer other than the one now attached.
        if (&timer != m_Timer->get())
            return;
        ShowCount();
        if (auto* health = CardHealthPanel.Get())
            health->UpdateHealthTimer(update.OneCountTimerPortion);
    }

    void UnitStackCardPrefab::Healed(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack)
    {
        // Only this card's own stack ends its healing here.
        if (stack == nullptr || stack != m_StackCard.Stack)
            return;
        DetachTimer();
        ShowCount();
        if (auto* health = CardHealthPanel.Get())
            health->UpdateHealthTimer(1);
    }

    void UnitStackCardPrefab::AddCombatModificator(Modification modification)
    {
        // Null modifications are dropped here, so readers of CombatModificators() find no null
        // entries.
        if (modification != nullptr)
            m_Modifications->push_back(std::move(modification));
    }

    // A card already in the army gets its overlay and loses its button, so it cannot be clicked a
    // second time.
    void UnitStackCardPrefab::SetInArmy(bool isInArmy)
    {
        m_InArmy = isInArmy;
        if (auto* overlay = InArmyOverlay.Get())
            overlay->SetActive(isInArmy);
        if (auto* button = CardButton.Get())
            button->SetInteractable(!isInArmy);
    }

    void UnitStackCardPrefab::SetDisabled(bool disabled)
    {
        ConcreteCardPrefab::SetDisabled(disabled);
        if (auto* overlay = DisabledOverlay.Get())
            overlay->SetActive(disabled);
    }

    void UnitStackCardPrefab::SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        // Detaching first means that setting the same timer twice does not subscribe twice.
        // Passing null therefore just ends the display of healing.
        DetachTimer();
        *m_Timer = std::move(timer);
        if (const auto& shown = *m_Timer)
        {
            shown->OnTimerUpdate().Add({this, &UnitStackCardPrefab::TimerUpdated});
            shown->OnHealed().Add({this, &UnitStackCardPrefab::Healed});
        }
        if (auto* healing = HealingText.Get())
        {
            const auto& shown = *m_Timer;
            healing->Owner()->SetActive(shown != nullptr);
            if (shown != nullptr)
            {
                // The cast drops the fraction of a second. With 125.9 seconds left this gives 125,
                // shown as "2:05"; minutes are not split into hours, so 3600 seconds read "60:00".
                const int64_t seconds = static_cast<int64_t>(shown->TimeRemaining().TotalSeconds());
                healing->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                                 std::to_string(seconds % 60));
            }
        }
    }
} // namespace Scripts::UI::Prefabs
