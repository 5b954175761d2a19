/*
 * Builds and orders the unit card views of one tier. Both Initialise overloads create views
 * through Add, but only the one taking an id sorts them; the rarity overload keeps the order it
 * was given. Refresh updates existing views by card id and sorts again. The stored list is sorted
 * in place, so Views returns the cards in the order they are displayed.
 */
#include "game/CardScreens/UnitTierCardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/MetaCards/GameCardRarity.h"

#include <algorithm>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        // A card counts as held only with a state and at least one unit; a null card is simply not
        // held.
        bool Held(const ConcreteCardPrefab::CardPointer& card)
        {
            return card != nullptr && card->CurrentState() != nullptr && card->CurrentState()->Count() > 0;
        }

        int32_t HeldCount(const ConcreteCardPrefab* view)
        {
            const auto& card = view->Card();
            return card != nullptr && card->CurrentState() != nullptr ? card->CurrentState()->Count() : 0;
        }

        int32_t RarityValue(const ConcreteCardPrefab* view)
        {
            const auto& card = view->Card();
            return card != nullptr && card->Rarity() != nullptr ? card->Rarity()->Value : 0;
        }
    } // namespace

    void UnitTierCardsPanel::Initialise(const Cards& shown, int32_t id)
    {
        Id = id;
        Add(shown);
        Order();
    }

    void UnitTierCardsPanel::Initialise(const Cards& shown, const Korvel::Framework::MetaCards::GameCardRarity& rarity)
    {
        Id = rarity.Value;
        if (auto* caption = Caption.Get())
            caption->SetText(rarity.Name());
        Add(shown);
    }

    void UnitTierCardsPanel::Add(const Cards& shown)
    {
        const ConcreteCardPrefab* prefab = CardPrefab.Get();
        // Without a separate parent the panel's own object holds the cards, and GetHeight measures
        // the same object.
        Engine::SceneObject* parent = Parent.Get() != nullptr ? Parent.Get() : Owner();
        if (prefab == nullptr)
            return;
        // A view is made for each entry, even a null one, so there are as many new views as cards
        // passed in.
        for (const auto& card : shown)
        {
            Engine::SceneObject* object = Engine::Instantiate(prefab->Owner(), parent);
            object->SetActive(true);
            auto* view = object->GetComponent<ConcreteCardPrefab>();
            view->SetCard(card, Held(card));
            view->OnUnitClick.Add({this, &UnitTierCardsPanel::Clicked});
            cards->emplace_back(view);
        }
    }

    void UnitTierCardsPanel::Refresh(const Cards& shown)
    {
        for (const auto& card : shown)
        {
            if (card == nullptr)
                continue;
            // Only existing views are updated. A card with no view is ignored, and a view whose
            // card is not in the list keeps what it shows.
            for (const auto& entry : *cards)
                if (ConcreteCardPrefab* view = entry.Get(); view != nullptr && view->CardId() == card->Id())
                {
                    view->SetCard(card, Held(card));
                    break;
                }
        }
        // New counts can change the order, for example when a first unit moves a card ahead of
        // those not held.
        Order();
    }

    void UnitTierCardsPanel::Order()
    {
        auto& views = *cards;
        std::stable_sort(
            views.begin(), views.end(),
            [](const Engine::ObjectRef<ConcreteCardPrefab>& left, const Engine::ObjectRef<ConcreteCardPrefab>& right)
            {
                const ConcreteCardPrefab* a = left.Get();
                const ConcreteCardPrefab* b = right.Get();
                // Destroyed views go to the end. Two of them compare as equal, which the sort
                // requires for a consistent order.
                if (a == nullptr || b == nullptr)
                    return a != nullptr;
                // Larger counts come first and lower rarity breaks ties: counts of 3, 0 and 5 are
                // shown as 5, 3, 0.
                if (HeldCount(a) != HeldCount(b))
                    return HeldCount(a) > HeldCount(b);
                return RarityValue(a) < RarityValue(b);
            });
        // Destroyed views are last, so the live ones get consecutive sibling indices from 0.
        for (size_t i = 0; i < views.size(); ++i)
            if (ConcreteCardPrefab* view = views[i].Get())
                view->Owner()->GetTransform()->SetSiblingIndex(static_cast<int>(i));
        // Must follow the loop, which has just given index 0 to a card. First among its siblings,
        // the background is drawn behind them.
        if (auto* background = Background.Get())
            background->Owner()->GetTransform()->SetAsFirstSibling();
    }

    float UnitTierCardsPanel::GetHeight() const
    {
        const Engine::SceneObject* parent = Parent.Get() != nullptr ? Parent.Get() : Owner();
        const auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(parent->GetTransform());
        // The height is the one the layout has at this moment, so a call before layout can return
        // an outdated value.
        return rect != nullptr ? rect->GetRect().height : 0;
    }

    const std::vector<ConcreteCardPrefab*> UnitTierCardsPanel::Views() const
    {
        std::vector<ConcreteCardPrefab*> views;
        for (const auto& entry : *cards)
            if (ConcreteCardPrefab* view = entry.Get())
                views.push_back(view);
        return views;
    }

    void UnitTierCardsPanel::OnDestroy()
    {
        for (const auto& entry : *cards)
            if (ConcreteCardPrefab* view = entry.Get())
                view->OnUnitClick.Remove({this, &UnitTierCardsPanel::Clicked});
        cards->clear();
    }
} // namespace Scripts::Runtime::CardScreens
