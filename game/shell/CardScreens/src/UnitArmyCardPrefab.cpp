/*
 * Draws one army stack as a selectable card with its name, count, health, power and healing
 * progress. SetUnitCard comes first, since it stores the card the other methods read and stops any
 * healing timer. SetHealingTimer then follows a timer for that stack, and its updates run back
 * through ShowHealth. Clicks are passed on as events together with the stored card.
 */
#include "game/CardScreens/UnitArmyCardPrefab.h"

#include "engine/core/MathCs.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Prefabs/StackFactionColour.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::CardScreens
{
    void UnitArmyCardPrefab::SetUnitCard(ArmyStackCard card)
    {
        // The view may be reused for another stack, so the selection made for the former one is
        // dropped before the card changes.
        Deselect();
        m_Card = std::move(card);
        if (auto* name = NameText.Get())
            name->SetText(m_Card.Card != nullptr && m_Card.Card->Card() != nullptr ? m_Card.Card->Card()->DisplayName()
                                                                                   : std::string());
        if (auto* header = CardDetails.Get(); header != nullptr && m_Card.Card != nullptr)
        {
            header->Show(*m_Card.Card, m_Card.Card->CurrentState());
            // No picture rather than a blank box.
            if (auto* icon = header->Icon.Get())
                icon->Owner()->SetActive(icon->GetSprite() != nullptr);
        }
        ShowHealth();
        Scripts::UI::Prefabs::ShowStackFaction(UnitFractionColors.Get(), m_Card);
        // A timer still followed here belongs to the former stack, so callers must set the healing
        // timer after this call, not before.
        DropTimer();
    }

    void UnitArmyCardPrefab::ShowHealth()
    {
        const auto* stack = m_Card.Stack.get();
        // A stack of 12 out of 20 reads "12/20"; without a stack the text is emptied and the
        // health panel is not touched.
        if (auto* count = CountText.Get())
            count->SetText(stack != nullptr ? std::to_string(stack->Count()) + "/" + std::to_string(stack->MaxCount())
                                            : std::string());
        if (auto* health = CardHealthPanel.Get(); health != nullptr && stack != nullptr)
            health->SetUnit(stack->Count(), stack->MaxCount());
    }

    void UnitArmyCardPrefab::SetCardPower(float power)
    {
        auto* text = Power.Get();
        if (text == nullptr)
            return;
        m_CardPower = power;
        // Rounds to the nearest whole number, so 1249.6 shows as 1250. Infinity and NaN show as 0,
        // and finite values beyond the 64-bit range are clamped, because a plain cast of either
        // would be undefined.
        text->SetText(std::to_string(std::isfinite(power) ? Engine::MathCs::SaturatingCast<int64_t>(std::round(power))
                                                          : int64_t{0}));
    }

    void UnitArmyCardPrefab::SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        // The watch is created on first use, so cards that never heal go without one. That is why
        // HealingTimer and DropTimer test it for null.
        if (*m_Watch == nullptr)
            *m_Watch = std::make_unique<Scripts::UI::Prefabs::HealingTimerWatch>();
        (*m_Watch)->Follow(
            std::move(timer), m_Card.Stack,
            [this](const Scripts::Runtime::Player::HealthTimerUpdateParams& update)
            {
                // The count may have changed along with the timer, so it is redrawn before the
                // progress of the next unit.
                ShowHealth();
                if (auto* health = CardHealthPanel.Get())
                    health->UpdateHealthTimer(update.OneCountTimerPortion);
            },
            [this]
            {
                if (auto* health = CardHealthPanel.Get())
                    health->UpdateHealthTimer(1);
            });
    }

    std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> UnitArmyCardPrefab::HealingTimer() const
    {
        return *m_Watch != nullptr ? (*m_Watch)->Timer() : nullptr;
    }

    void UnitArmyCardPrefab::DropTimer()
    {
        if (*m_Watch != nullptr)
            (*m_Watch)->Stop();
    }

    void UnitArmyCardPrefab::OnDestroy()
    {
        DropTimer();
        SelectableCardPrefab::OnDestroy();
    }

    void UnitArmyCardPrefab::Select()
    {
        SelectableCardPrefab::Select();
        // The info and upgrade buttons exclude each other: an upgradable card offers the upgrade,
        // and any other, including an empty one, offers info.
        const bool upgradable = m_Card.Card != nullptr && m_Card.Card->IsUpgradable();
        if (auto* info = InfoButton.Get())
            info->SetActive(!upgradable);
        if (auto* upgrade = UpgradeButton.Get())
            upgrade->SetActive(upgradable);
    }

    void UnitArmyCardPrefab::Click()
    {
        OnCardClick.Invoke(this, m_Card);
    }

    void UnitArmyCardPrefab::UseClick()
    {
        OnUseClick.Invoke(this, m_Card);
    }

    void UnitArmyCardPrefab::InfoClick()
    {
        SelectableCardPrefab::InfoClick();
        // Unlike the other clicks, this one reports the card's index instead of the view itself.
        OnInfoClick.Invoke(Index, m_Card);
    }

    void UnitArmyCardPrefab::Raycast(bool turnOn)
    {
        if (auto* graphic = raycaster.Get())
            graphic->SetRaycastTarget(turnOn);
    }
} // namespace Scripts::Runtime::CardScreens
