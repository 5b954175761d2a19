/*
 * Lets the player fill one hero slot from a list of the army's unit stacks. Initialize fetches the
 * services and subscribes to the card panel; ShowSelectorFor then remembers the slot, orders the
 * stacks by power, builds their cards and activates the object. A click and a Pick by id both end
 * in Choose, which rewrites the remembered slot and then recomputes the in-army marks. Slot and
 * modifications persist between calls, so a choice acts on whatever was last set.
 */
#include "game/Prefabs/UnitCardSelector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Guard.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/ArmyStackPower.h"

#include <algorithm>
#include <set>

namespace Scripts::UI::Prefabs
{
    void UnitCardSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Army = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_Heroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_Power = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        // The checks come before the subscription, so a missing army or heroes service leaves no
        // click handler behind.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Army);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Heroes);
        if (UnitArmyCardPanel* cards = UnitCards.Get())
        {
            cards->Initialize(context);
            cards->OnUnitClick.Add({this, &UnitCardSelector::UnitClicked});
            // Remembers the panel that was really subscribed to, so DeInitialize unsubscribes from
            // that one even if UnitCards points elsewhere by then.
            m_Listened = UnitCards;
        }
    }

    void UnitCardSelector::DeInitialize()
    {
        if (UnitArmyCardPanel* cards = m_Listened.Get())
            cards->OnUnitClick.Remove({this, &UnitCardSelector::UnitClicked});
        m_Listened = {};
    }

    void UnitCardSelector::SetModificators(Modifications modifications)
    {
        m_Modifications = std::move(modifications);
        if (UnitArmyCardPanel* cards = UnitCards.Get())
            cards->SetModificators(m_Modifications);
    }

    void UnitCardSelector::ShowSelectorFor(HeroArmyCardSlot* slot, Refreshed refreshed, Modifications modifications)
    {
        // Has to come first: the powers computed below read m_Modifications, and the panel gets
        // the new set before it creates cards.
        SetModificators(std::move(modifications));
        if (Engine::SceneObject* marker = SelectorGraphic.Get(); marker != nullptr && slot != nullptr)
        {
            // Only x and y are taken from the slot: one at (3, 5, 7) puts the marker at (3, 5, 0).
            const Engine::Vector3 at = slot->Owner()->GetTransform()->Position();
            marker->GetTransform()->SetPosition({at.x, at.y, 0});
        }
        // A null slot is stored as well; Choose then fills nothing and returns false.
        m_Slot = Engine::ObjectRef<HeroArmyCardSlot>(slot);

        // Keeps each power next to its card, so sorting does not calculate it again for every
        // comparison.
        struct Scored
        {
            Scripts::Runtime::Player::ArmyStackCard Card;
            float Power = 0;
        };
        std::vector<Scored> scored;
        if (m_Army != nullptr)
            for (auto& card : m_Army->GetCardArmy())
            {
                const float power = ArmyStackPower(m_Power, card, m_Modifications);
                scored.push_back({std::move(card), power});
            }
        // Stable: stacks of equal power keep the army's order.
        std::stable_sort(scored.begin(), scored.end(),
                         [](const Scored& left, const Scored& right) { return left.Power > right.Power; });
        // Strongest first by now: powers 10, 30, 20 arrive here as 30, 20, 10, and the panel
        // receives just the cards.
        std::vector<Scripts::Runtime::Player::ArmyStackCard> ordered;
        ordered.reserve(scored.size());
        for (Scored& entry : scored)
            ordered.push_back(std::move(entry.Card));

        if (UnitArmyCardPanel* cards = UnitCards.Get())
        {
            cards->Create(ordered);
            // Walks the panel's cards, so it must follow Create; the caller's callback runs after
            // it and has the last word on each view.
            RefreshFilled();
            if (refreshed)
                for (UnitStackCardPrefab* view : cards->Cards())
                    refreshed(view);
        }
        if (Engine::SceneObject* empty = EmptyCardButton.Get())
            empty->SetAsLastSibling();
        Owner()->SetActive(true);
    }

    // A stack counts as in the army when its id is among the heroes' cards: with hero ids 4 and 7,
    // card 7 is marked and card 9 is not. Without a heroes service every mark is cleared.
    void UnitCardSelector::RefreshFilled()
    {
        UnitArmyCardPanel* cards = UnitCards.Get();
        if (cards == nullptr)
            return;
        std::set<int32_t> inArmy;
        if (m_Heroes != nullptr)
            for (const auto& card : m_Heroes->GetHeroCardArmy())
                inArmy.insert(card.Id);
        for (UnitStackCardPrefab* view : cards->Cards())
            cards->SetInArmy(view->StackCard(), inArmy.count(view->StackCard().Id) > 0);
    }

    // Only deactivates the object; the slot, the modifications and the click subscription stay as
    // they are.
    void UnitCardSelector::Hide()
    {
        Owner()->SetActive(false);
    }

    void UnitCardSelector::OnEmptyClick()
    {
        if (HeroArmyCardSlot* slot = m_Slot.Get())
            slot->EmptySlot();
        RefreshFilled();
    }

    void UnitCardSelector::UnitClicked(UnitArmyCardPanel*, UnitStackCardPrefab* view)
    {
        if (view != nullptr)
            Choose(*view);
    }

    // Returns true only when a live slot was filled. A disabled card is refused before anything
    // changes.
    bool UnitCardSelector::Choose(UnitStackCardPrefab& view)
    {
        if (view.Disabled())
            return false;
        HeroArmyCardSlot* slot = m_Slot.Get();
        if (slot != nullptr)
        {
            // A copy: emptying the slot may reach back into the list.
            const Scripts::Runtime::Player::ArmyStackCard card = view.StackCard();
            slot->EmptySlot();
            // Set before FillSlot, so the slot already has the modifications when the card goes
            // in.
            slot->CombatModifications = m_Modifications;
            slot->FillSlot(card);
        }
        RefreshFilled();
        return slot != nullptr;
    }

    // Takes the same path as a click; an unknown id or an absent panel gives false.
    bool UnitCardSelector::Pick(int32_t cardId)
    {
        UnitArmyCardPanel* cards = UnitCards.Get();
        UnitStackCardPrefab* view = cards != nullptr ? cards->Find(cardId) : nullptr;
        return view != nullptr && Choose(*view);
    }
} // namespace Scripts::UI::Prefabs
