/*
 * Keeps a list of unit card views in step with the owned stacks. Create takes views from a pool of
 * listed and spare ones, instantiates what is lacking, and fills each through Show, which also
 * computes the power and attaches the healing timer. Initialize has to run first for cards to get
 * power and timers. Later updates find a listed view by unit id, and a click on a view is passed
 * on as the panel's own event.
 */
#include "game/Prefabs/UnitArmyCardPanel.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Guard.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Prefabs/ArmyStackPower.h"
#include "game/Prefabs/UnitStackCardPrefabCompare.h"
#include "game/Units/CardUnitStack.h"

#include <algorithm>

namespace Scripts::UI::Prefabs
{
    void UnitArmyCardPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Army = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_Power = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        // Only the army is required; a null power service just makes ArmyStackPower return 0.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_Army);
    }

    void UnitArmyCardPanel::DeInitialize()
    {
        // Spare views keep their subscription while put aside, so both lists have to be walked.
        for (const auto* list : {&*m_Cards, &*m_Spare})
            for (const auto& entry : *list)
                if (UnitStackCardPrefab* view = entry.Get())
                    view->OnUnitClick.Remove({this, &UnitArmyCardPanel::CardClicked});
    }

    Engine::SceneObject* UnitArmyCardPanel::Content() const
    {
        Engine::SceneObject* content = PanelContent.Get();
        return content != nullptr ? content : Owner();
    }

    void UnitArmyCardPanel::Create(const std::vector<ArmyStackCard>& cards)
    {
        std::vector<Engine::ObjectRef<UnitStackCardPrefab>> kept;
        std::vector<Engine::ObjectRef<UnitStackCardPrefab>> pool;
        for (const auto& entry : *m_Cards)
            if (entry.Get() != nullptr)
                pool.push_back(entry);
        for (const auto& entry : *m_Spare)
            if (entry.Get() != nullptr)
                pool.push_back(entry);
        for (const ArmyStackCard& card : cards)
        {
            auto same = std::find_if(pool.begin(), pool.end(),
                                     [&card](const auto& view) { return view.Get()->StackCard().Id == card.Id; });
            // Without a view of the same id, only a hidden one is taken, since a visible one may
            // belong to a card later in the list. With 1 and 2 visible and 3 spare, Create for 4
            // and 2 gives the view of 3 to 4, keeps 2 and hides 1.
            if (same == pool.end())
                same = std::find_if(pool.begin(), pool.end(),
                                    [](const auto& view) { return !view.Get()->Owner()->ActiveSelf(); });
            UnitStackCardPrefab* view = nullptr;
            if (same != pool.end())
            {
                view = same->Get();
                pool.erase(same);
            }
            else
            {
                view = Prefab.Get() != nullptr ? Engine::Instantiate(Prefab.Get(), Content()) : nullptr;
                if (view == nullptr)
                    continue;
                // Subscribed only on creation: a reused view already has this handler.
                view->OnUnitClick.Add({this, &UnitArmyCardPanel::CardClicked});
            }
            view->Owner()->SetActive(true);
            // The count of views kept so far is the place of this one: 0 for the first, 1 for the
            // next. A card skipped for lack of a prefab leaves no gap.
            view->Owner()->SetSiblingIndex(static_cast<int>(kept.size()));
            Show(*view, card);
            kept.emplace_back(view);
        }
        // Whatever is left in the pool matched no card; it is hidden and becomes the new spare
        // list.
        for (const auto& entry : pool)
            entry.Get()->Owner()->SetActive(false);
        *m_Cards = std::move(kept);
        *m_Spare = std::move(pool);
        KeepSortModeLast();
    }

    void UnitArmyCardPanel::KeepSortModeLast()
    {
        // Only when it lies among the cards; one placed elsewhere stays where it is.
        if (auto* sort = SortMode.Get(); sort != nullptr && sort->Owner()->Parent() == Content())
            sort->Owner()->SetAsLastSibling();
    }

    void UnitArmyCardPanel::Show(UnitStackCardPrefab& view, const ArmyStackCard& card)
    {
        view.SetStackCard(card, ArmyStackPower(m_Power, card, m_Modifications));
        view.OrderIndex = -1;
        // Comes after SetStackCard, which forgets the timer of the stack shown before; set
        // earlier, the new timer would be lost.
        if (m_Army != nullptr && card.Stack != nullptr)
            view.SetHealingTimer(m_Army->Healing().GetHealingTimer(card.Stack));
    }

    void UnitArmyCardPanel::OrderCards(CardOrder order)
    {
        auto less = CardOrderLess(order);
        // Cards leaves out views that no longer exist, so the list rebuilt below drops them too.
        std::vector<UnitStackCardPrefab*> views = Cards();
        std::sort(views.begin(), views.end(), less);
        std::vector<Engine::ObjectRef<UnitStackCardPrefab>> ordered;
        for (size_t i = 0; i < views.size(); ++i)
        {
            views[i]->Owner()->SetSiblingIndex(static_cast<int>(i));
            ordered.emplace_back(views[i]);
        }
        *m_Cards = std::move(ordered);
        KeepSortModeLast();
    }

    void UnitArmyCardPanel::Refresh(const ArmyStackCard& card)
    {
        if (UnitStackCardPrefab* view = Find(card.Id))
        {
            // Show resets OrderIndex to -1, so the paging place and the in-army mark are read
            // before it and put back after.
            const int order = view->OrderIndex;
            const bool inArmy = view->InArmy();
            Show(*view, card);
            view->OrderIndex = order;
            // Calls the view and not the panel's SetInArmy, so a refresh does not change whether
            // the card is visible.
            view->SetInArmy(inArmy);
        }
    }

    void UnitArmyCardPanel::SetInArmy(const ArmyStackCard& card, bool inArmy)
    {
        UnitStackCardPrefab* view = Find(card.Id);
        if (view == nullptr)
            return;
        if (inArmy && !m_ShowInArmyUnits)
        {
            // The hidden view stays in m_Cards, so Find still reaches it and a later call with
            // false shows it again. Its own in-army mark is not changed here.
            view->Owner()->SetActive(false);
            return;
        }
        view->Owner()->SetActive(true);
        view->SetInArmy(inArmy);
    }

    std::vector<UnitStackCardPrefab*> UnitArmyCardPanel::Cards() const
    {
        std::vector<UnitStackCardPrefab*> views;
        for (const auto& entry : *m_Cards)
            if (UnitStackCardPrefab* view = entry.Get())
                views.push_back(view);
        return views;
    }

    UnitStackCardPrefab* UnitArmyCardPanel::Find(int32_t unitId) const
    {
        // Searches the listed views, hidden ones included, but not the spare ones, which may still
        // carry the id of an old unit.
        for (UnitStackCardPrefab* view : Cards())
            if (view->StackCard().Id == unitId)
                return view;
        return nullptr;
    }

    void UnitArmyCardPanel::CardClicked(ConcreteCardPrefab* sender, ConcreteCardPrefab*)
    {
        // The event is declared on the base card and passes that type, so the stack view has to be
        // recovered by a cast; another kind of sender is ignored.
        if (auto* view = dynamic_cast<UnitStackCardPrefab*>(sender))
            OnUnitClick.Invoke(this, view);
    }
} // namespace Scripts::UI::Prefabs
