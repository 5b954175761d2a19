/*
 * Shows one army stack as a card and passes its clicks on as events that carry the stored card.
 * SetUnitCard starts a new display and drops the healing timer, so SetHealingTimer has to follow
 * it, not precede it.
 */
#include "game/CardScreens/UnitArmyCardPrefab.h"

#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>
#include <string>

namespace Scripts::Runtime::CardScreens
{
    void UnitArmyCardPrefab::SetUnitCard(ArmyStackCard card)
    {
        // The selection belongs to the card shown before, so it is cleared before the new one is
        // stored.
        Deselect();
        m_Card = std::move(card);
        if (auto* name = NameText.Get())
            name->SetText(m_Card.Card != nullptr && m_Card.Card->Card() != nullptr ? m_Card.Card->Card()->DisplayName()
                                                                                   : std::string());
        // A stack of 3 with a maximum of 10 reads "3/10"; without a stack the label is emptied.
        if (auto* count = CountText.Get())
            count->SetText(m_Card.Stack != nullptr
                               ? std::to_string(m_Card.Stack->Count()) + "/" + std::to_string(m_Card.Stack->MaxCount())
                               : std::string());
        m_Timer->reset();
    }

    void UnitArmyCardPrefab::SetCardPower(float power)
    {
        auto* text = Power.Get();
        if (text == nullptr)
            return;
        m_CardPower = power;
        // Rounds to the nearest whole number, halves away from zero, so 12.5 shows 13. NaN and
        // infinity show 0, since lround has no defined result for them.
        text->SetText(std::to_string(static_cast<int64_t>(std::isfinite(power) ? std::lround(power) : 0)));
    }

    void UnitArmyCardPrefab::SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer)
    {
        *m_Timer = std::move(timer);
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
        // Listeners get the card's Index here, not the prefab pointer that the other two click
        // events send.
        OnInfoClick.Invoke(Index, m_Card);
    }

    void UnitArmyCardPrefab::Raycast(bool turnOn)
    {
        if (auto* graphic = raycaster.Get())
            graphic->SetRaycastTarget(turnOn);
    }
} // namespace Scripts::Runtime::CardScreens
