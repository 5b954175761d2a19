/*
 * Shows one army stack as a card with its name, icon, power, count, health and healing time.
 * SetStackCard resets the view for a new stack; modificators and a healing timer are added by
 * later calls and are dropped by the next reset. While a timer is followed, its watch calls back
 * into this view, so it is stopped when the stack changes and when the view is destroyed. Widgets
 * that are not assigned are skipped.
 */
#include "game/Prefabs/UnitStackCardPrefab.h"

#include "engine/core/MathCs.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Prefabs/StackFactionColour.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>
#include <string>

namespace Scripts::UI::Prefabs
{
    // The in-army mark is not part of this reset; it keeps its state until SetInArmy is called.
    void UnitStackCardPrefab::SetStackCard(ArmyStackCard stackCard, float power)
    {
        m_StackCard = std::move(stackCard);
        m_Power = power;
        // The stored list and the displayed one are emptied together, so they keep describing the
        // same modificators.
        m_Modifications->clear();
        if (auto* modifiers = CombatModifiers.Get())
            modifiers->Create({});
        // Without this the previous stack's timer would go on driving the health panel of the new
        // one.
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
            // The icon, like the name, needs both the owned card and its definition; if either is
            // null the icon object is hidden.
            auto sprite = m_StackCard.Card != nullptr && m_StackCard.Card->Card() != nullptr
                              ? m_StackCard.Card->Card()->Icon()
                              : nullptr;
            icon->Owner()->SetActive(sprite != nullptr);
            icon->SetSprite(std::move(sprite));
        }
        // Rounds to the nearest whole number with halves away from zero, so 12.5 is shown as 13.
        if (auto* text = PowerText.Get())
            text->SetText(std::to_string(Engine::MathCs::SaturatingCast<int64_t>(std::round(power))));
        ShowCount();
        ShowStackFaction(UnitFractionColors.Get(), m_StackCard);
        if (auto* healing = HealingText.Get())
            healing->Owner()->SetActive(false);
    }

    // Writes the count as "3/10". Without a stack the text is emptied and the health panel keeps
    // its last values.
    void UnitStackCardPrefab::ShowCount()
    {
        const auto* stack = m_StackCard.Stack.get();
        if (auto* count = CountText.Get())
            count->SetText(stack != nullptr ? std::to_string(stack->Count()) + "/" + std::to_string(stack->MaxCount())
                                            : std::string());
        if (auto* health = CardHealthPanel.Get(); health != nullptr && stack != nullptr)
            health->SetUnit(stack->Count(), stack->MaxCount());
    }

    void UnitStackCardPrefab::DetachTimer()
    {
        // The watch is stopped but not destroyed, so SetHealingTimer can use it again.
        if (*m_Watch != nullptr)
            (*m_Watch)->Stop();
    }

    std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> UnitStackCardPrefab::HealingTimer() const
    {
        return *m_Watch != nullptr ? (*m_Watch)->Timer() : nullptr;
    }

    void UnitStackCardPrefab::OnDestroy()
    {
        // The watch's callbacks capture this view, so they are cut off before the base class tears
        // it down.
        DetachTimer();
        ConcreteCardPrefab::OnDestroy();
    }

    void UnitStackCardPrefab::AddCombatModificator(Modification modification)
    {
        if (modification == nullptr)
            return;
        // Displayed first, because storing the modificator below moves the pointer away.
        if (auto* modifiers = CombatModifiers.Get())
            modifiers->Add(modification);
        m_Modifications->push_back(std::move(modification));
    }

    void UnitStackCardPrefab::SetInArmy(bool isInArmy)
    {
        m_InArmy = isInArmy;
        if (auto* overlay = InArmyOverlay.Get())
            overlay->SetActive(isInArmy);
        // The inverse of the mark: a stack already in the army cannot be pressed.
        if (auto* button = CardButton.Get())
            button->SetInteractable(!isInArmy);
    }

    void UnitStackCardPrefab::SetDisabled(bool disabled)
    {
        ConcreteCardPrefab::SetDisabled(disabled);
        if (auto* overlay = DisabledOverlay.Get())
            overlay->SetActive(disabled);
    }

    // Creates the watch on first use and points it at the timer and the current stack, so
    // SetStackCard has to come first. A null timer hides the healing text.
    void UnitStackCardPrefab::SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        if (*m_Watch == nullptr)
            *m_Watch = std::make_unique<HealingTimerWatch>();
        (*m_Watch)->Follow(
            timer, m_StackCard.Stack,
            [this](const Scripts::Runtime::Player::HealthTimerUpdateParams& update)
            {
                ShowCount();
                if (auto* health = CardHealthPanel.Get())
                    health->UpdateHealthTimer(update.OneCountTimerPortion);
            },
            [this]
            {
                ShowCount();
                if (auto* health = CardHealthPanel.Get())
                    health->UpdateHealthTimer(1);
            });
        if (auto* healing = HealingText.Get())
        {
            const auto& shown = timer;
            healing->Owner()->SetActive(shown != nullptr);
            if (shown != nullptr)
            {
                // Whole seconds as minutes and two-digit seconds: 125.7 gives "2:05". Minutes are
                // not folded into hours, so 3600 gives "60:00".
                const int64_t seconds = static_cast<int64_t>(shown->TimeRemaining().TotalSeconds());
                healing->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                                 std::to_string(seconds % 60));
            }
        }
    }
} // namespace Scripts::UI::Prefabs
