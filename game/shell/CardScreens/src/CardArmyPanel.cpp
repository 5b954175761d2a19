/*
 * Runs the army tab: the list of owned cards, the locked ones, the hero's slots and the single
 * raised card laid over whatever is selected. Initialize hooks up the parts and FillCards then
 * shows the data. Clicks and drags change the slots and the list's marks, while SlotFilled and
 * SlotEmptied carry slot changes to the hero service. After such a change or a sort the cards are
 * renumbered, and the info popup pages by those numbers through OnIndexChanged.
 */
#include "game/CardScreens/CardArmyPanel.h"

#include "framework/Core/Guard.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/PlayerArmy/UnitHealingTimer.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Screens/ITooltipService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <algorithm>
#include <set>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        namespace Terms = Korvel::Framework::Core::Localization::Terms;
        using Korvel::Framework::Logging::LoggingConfiguration;
    } // namespace

    void CardArmyPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_PlayerArmy = locator.Get<Scripts::Runtime::Player::IPlayerArmy>();
        m_PlayerHeroes = locator.Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_Configuration = locator.Get<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        m_Tooltips = locator.Get<Scripts::Runtime::Screens::ITooltipService>();
        m_Power = locator.Get<Scripts::AI::Power::IPowerCalculatorService>();
        m_UnitCards = locator.Get<Scripts::Runtime::Cards::Units::IZelvanUnitCardService>();
        m_Screens = locator.Get<Scripts::Runtime::Screens::IScreenHolderLocator>();
        // The army and the heroes are required. Configuration, tooltips, unit cards and screens
        // may be missing and are tested where they are used.
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerArmy);
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerHeroes);

        if (auto* cards = UnitCards.Get())
        {
            cards->Initialize(context);
            cards->OnUnitClick.Add({this, &CardArmyPanel::UnitClicked});
        }
        if (auto* army = HeroArmy.Get())
        {
            army->Initialize(context);
            for (const auto& entry : army->Slots)
                if (Slot* slot = entry.Get())
                    slot->Power = m_Power;
            army->OnSlotFilled.Add({this, &CardArmyPanel::SlotFilled});
            army->OnEmptied.Add({this, &CardArmyPanel::SlotEmptied});
            army->OnSlotClick.Add({this, &CardArmyPanel::SlotClicked});
        }
        if (auto* selection = SelectDetailObject.Get())
        {
            selection->OnCardClick.Add({this, &CardArmyPanel::SelectionClicked});
            selection->OnUseClick.Add({this, &CardArmyPanel::UseClicked});
            selection->OnInfoClick.Add({this, &CardArmyPanel::InfoClicked});
            // A slot index of -1 means that the raised card comes from the list and not from a
            // slot; DragStarted and DragFinished choose their path by it.
            selection->SlotIndex = -1;
            selection->Owner()->GetTransform()->SetLocalPosition({OutOfViewX, 0, 0});
            selection->Owner()->SetActive(false);
        }
        if (auto* drag = UnitDrag.Get())
        {
            drag->OnDragStartedEvent.Add({this, &CardArmyPanel::DragStarted});
            drag->OnDragFinishedEvent.Add({this, &CardArmyPanel::DragFinished});
        }
        if (auto* locked = LockedUnits.Get())
            locked->OnCardClick.Add({this, &CardArmyPanel::LockedClicked});
        // The sort mode is not kept between visits: power first.
        if (auto* sort = UnitCards.Get() != nullptr ? UnitCards.Get()->SortMode.Get() : nullptr)
        {
            sort->ClearOptions();
            sort->AddOptions(SortOptionTexts());
            // Set silently, and before the listener is added, so that setting up does not start a
            // sort. The option's index is the numeric value of CardOrder.
            sort->SetValueWithoutNotify(static_cast<int>(CardOrder::Power));
            sort->onValueChanged.AddListener({this, &CardArmyPanel::SortChanged});
        }
    }

    void CardArmyPanel::DeInitialize()
    {
        if (auto* cards = UnitCards.Get())
        {
            cards->OnUnitClick.Remove({this, &CardArmyPanel::UnitClicked});
            if (auto* sort = cards->SortMode.Get())
                sort->onValueChanged.RemoveListener({this, &CardArmyPanel::SortChanged});
            cards->DeInitialize();
        }
        if (auto* army = HeroArmy.Get())
        {
            army->OnSlotFilled.Remove({this, &CardArmyPanel::SlotFilled});
            army->OnEmptied.Remove({this, &CardArmyPanel::SlotEmptied});
            army->OnSlotClick.Remove({this, &CardArmyPanel::SlotClicked});
            army->DeInitialize();
        }
        if (auto* selection = SelectDetailObject.Get())
        {
            selection->OnCardClick.Remove({this, &CardArmyPanel::SelectionClicked});
            selection->OnUseClick.Remove({this, &CardArmyPanel::UseClicked});
            selection->OnInfoClick.Remove({this, &CardArmyPanel::InfoClicked});
        }
        if (auto* drag = UnitDrag.Get())
        {
            drag->OnDragStartedEvent.Remove({this, &CardArmyPanel::DragStarted});
            drag->OnDragFinishedEvent.Remove({this, &CardArmyPanel::DragFinished});
        }
        if (auto* locked = LockedUnits.Get())
            locked->OnCardClick.Remove({this, &CardArmyPanel::LockedClicked});
        // The popup's events belong to its class and not to one popup, so handlers left on them
        // would still point at this panel.
        CardInfoClosed();
    }

    std::vector<std::string> CardArmyPanel::SortOptionTexts()
    {
        const std::string sortBy = Terms::TextOrTerm("Info/sort_by");
        // CurrentOrder casts the chosen index straight to CardOrder, so these texts must stand in
        // the order of its values.
        return {sortBy + " " + Terms::TextOrTerm("Label/stats_Power"), sortBy + " " + Terms::TextOrTerm("Label/Level"),
                sortBy + " " + Terms::TextOrTerm("Label/rarity")};
    }

    CardOrder CardArmyPanel::CurrentOrder() const
    {
        const auto* cards = UnitCards.Get();
        const auto* sort = cards != nullptr ? cards->SortMode.Get() : nullptr;
        return sort != nullptr ? static_cast<CardOrder>(sort->Value()) : CardOrder::Power;
    }

    void CardArmyPanel::FillCards()
    {
        if (m_PlayerArmy == nullptr)
            return;
        // The list comes first because FillArmy takes the slots' cards from its views. Sorting
        // comes last because it also renumbers, and that needs the slots filled.
        if (auto* cards = UnitCards.Get())
            cards->Create(m_PlayerArmy->GetCardArmy());
        if (auto* locked = LockedUnits.Get(); locked != nullptr && m_UnitCards != nullptr)
        {
            std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> shown;
            for (auto& card : m_UnitCards->GetUnOwnedCards())
                if (card != nullptr && IsVisible(*card))
                    shown.push_back(std::move(card));
            // Stable, so that cards with the same unlock rank keep the order in which the service
            // gave them.
            std::stable_sort(shown.begin(), shown.end(),
                             [](const auto& left, const auto& right) { return left->UnlockRank < right->UnlockRank; });
            locked->Create(shown);
        }
        FillArmy();
        SortCards(static_cast<int>(CurrentOrder()));
    }

    bool CardArmyPanel::IsVisible(const Scripts::Cards::UnOwnedZelvanUnitCard& card)
    {
        // A card without a reference counts as hidden.
        return card.CardReference.has_value() && !card.CardReference->Hidden();
    }

    int CardArmyPanel::GetUnitSlotUnlockValue(int index) const
    {
        const auto* heroes = m_Configuration != nullptr ? m_Configuration->HeroConfig() : nullptr;
        return heroes != nullptr ? heroes->GetUnitSlotUnlockRank(index) : 0;
    }

    // Places the units in two steps: first each one is given a slot, then the cards are shown. A
    // unit that the hero does not lead is marked as not in the army.
    void CardArmyPanel::FillArmy()
    {
        HeroArmyCardsPanel* army = HeroArmy.Get();
        UnitArmyCardPanel* cards = UnitCards.Get();
        if (army == nullptr || cards == nullptr || m_PlayerHeroes == nullptr)
            return;
        army->Clear();
        army->Init(m_PlayerHeroes->HeroUnitSlots(), [this](int index) { return GetUnitSlotUnlockValue(index); });

        std::set<int32_t> led;
        for (const ArmyStackCard& card : m_PlayerHeroes->GetHeroCardArmy())
            led.insert(card.Id);
        const auto* hero = m_PlayerHeroes->PlayerHero();

        // Stored places first, so that a unit with a sound place keeps it whatever the list
        // order; a unit without one (old or merged records) takes the first free slot and the
        // saved record stays as it is.
        std::vector<UnitStackCardPrefab*> unplaced;
        std::vector<std::pair<Slot*, UnitStackCardPrefab*>> placed;
        for (UnitStackCardPrefab* view : cards->Cards())
        {
            // Drops the number of the last fill; RecomputeNavigationOrder gives a new one once the
            // slots are filled.
            view->OrderIndex = -1;
            const int32_t id = view->StackCard().Id;
            if (led.count(id) == 0)
            {
                SetInArmy(view->StackCard(), false);
                continue;
            }
            Slot* slot = nullptr;
            // A stored place counts when its slot exists, is unlocked and is not yet taken. If two
            // units are stored for slot 2, the one earlier in the list gets it and the other waits
            // for a free slot. Without a player hero every led unit waits.
            if (hero != nullptr)
                if (auto found = hero->StackPositions().find(id); found != hero->StackPositions().end())
                    if (Slot* stored = army->GetSlot(found->second);
                        stored != nullptr && !stored->Locked && !stored->Filled)
                        slot = stored;
            if (slot == nullptr)
            {
                unplaced.push_back(view);
                continue;
            }
            // Marked at once, although the card is set later: the test above must refuse this slot
            // to the next unit.
            slot->Filled = true;
            placed.emplace_back(slot, view);
        }
        for (UnitStackCardPrefab* view : unplaced)
        {
            Slot* slot = army->GetFreeSlot();
            if (slot == nullptr)
            {
                LoggingConfiguration::GetLogger<CardArmyPanel>().Warning(
                    "The army unit {0} has no sound slot and no free one is left: it shows as not in the army.",
                    view->StackCard().Id);
                // Concerns the list's mark alone; the hero service is not told, so the unit is
                // still led.
                SetInArmy(view->StackCard(), false);
                continue;
            }
            LoggingConfiguration::GetLogger<CardArmyPanel>().Warning(
                "The army unit {0} has no sound slot: it shows in slot {1}.", view->StackCard().Id, slot->Index());
            slot->Filled = true;
            placed.emplace_back(slot, view);
        }
        for (auto& [slot, view] : placed)
        {
            slot->SetCard(view->StackCard());
            ShowHealing(slot->CardFill.Get(), view->StackCard());
            SetInArmy(view->StackCard(), true);
        }
    }

    void CardArmyPanel::SortCards(int order)
    {
        if (auto* cards = UnitCards.Get())
            cards->OrderCards(static_cast<CardOrder>(order));
        // Has to follow the sorting, since units outside the slots are numbered in the order of
        // the list.
        RecomputeNavigationOrder();
        RebuildSortOptions();
    }

    void CardArmyPanel::RebuildSortOptions()
    {
        auto* cards = UnitCards.Get();
        if (auto* sort = cards != nullptr ? cards->SortMode.Get() : nullptr)
            sort->RebuildOptionTexts(SortOptionTexts());
    }

    // Numbers the cards for paging: first those in slots, with empty places closed up, then the
    // rest of the list. With units stored at places 0, 2 and 3, the filled slots 0, 2 and 3 become
    // 0, 1 and 2, and the other cards go on from 3.
    void CardArmyPanel::RecomputeNavigationOrder()
    {
        HeroArmyCardsPanel* army = HeroArmy.Get();
        UnitArmyCardPanel* cards = UnitCards.Get();
        if (army == nullptr || cards == nullptr || m_PlayerHeroes == nullptr)
            return;
        // A set of places and not of units, so two units stored at the same place count once.
        std::set<int> used;
        if (const auto* hero = m_PlayerHeroes->PlayerHero())
            for (const auto& [unit, index] : hero->StackPositions())
                used.insert(index);
        const int stored = static_cast<int>(used.size());

        std::set<int32_t> handled;
        for (const auto& entry : army->Slots)
        {
            Slot* slot = entry.Get();
            if (slot == nullptr || !slot->Filled)
                continue;
            int gaps = 0;
            // Counts the places below this slot that no unit is stored at. For slot 3 with places
            // 0, 2 and 3 in use, place 1 is the one gap, which gives 3 - 1 = 2.
            for (int below = 0; below < slot->Index(); ++below)
                if (used.count(below) == 0)
                    ++gaps;
            const int position = slot->Index() - gaps;
            // The slot's card and the list's card of the same unit get the same number: SelectCard
            // reads it from the one that was clicked, while CardAt searches the list.
            if (UnitStackCardPrefab* view = slot->CardFill.Get())
                view->OrderIndex = position;
            if (UnitStackCardPrefab* listed = cards->Find(slot->card.Id))
                listed->OrderIndex = position;
            handled.insert(slot->card.Id);
        }
        // Starts after the stored places, so the slotted cards come before the others.
        int next = stored;
        for (UnitStackCardPrefab* view : cards->Cards())
            if (handled.count(view->StackCard().Id) == 0)
                view->OrderIndex = next++;
    }

    void CardArmyPanel::SetInArmy(const ArmyStackCard& card, bool inArmy)
    {
        if (auto* cards = UnitCards.Get())
            cards->SetInArmy(card, inArmy);
    }

    // A card without a stack has no timer to look up, and its view is left as it is.
    void CardArmyPanel::ShowHealing(UnitStackCardPrefab* view, const ArmyStackCard& card)
    {
        if (view != nullptr && m_PlayerArmy != nullptr && card.Stack != nullptr)
            view->SetHealingTimer(m_PlayerArmy->Healing().GetHealingTimer(card.Stack));
    }

    // Looks at filled slots alone, so null means that the unit stands in no slot. UseClicked tells
    // by this whether to put a unit in or take it out.
    CardArmyPanel::Slot* CardArmyPanel::SlotOf(int32_t unitId) const
    {
        if (HeroArmyCardsPanel* army = HeroArmy.Get())
            for (const auto& entry : army->Slots)
                if (Slot* slot = entry.Get(); slot != nullptr && slot->Filled && slot->card.Id == unitId)
                    return slot;
        return nullptr;
    }

    void CardArmyPanel::UnitClicked(UnitArmyCardPanel* sender, UnitStackCardPrefab* view)
    {
        (void)sender;
        if (view != nullptr)
            SelectCard(view->StackCard(), view, -1);
    }

    // Raises the selection card over the clicked one, in the list or in a slot, and tells
    // listeners. Without a view to cover, the current selection is left alone.
    UnitArmyCardPrefab* CardArmyPanel::SelectCard(const ArmyStackCard& card, UnitStackCardPrefab* instance,
                                                  int slotIndex)
    {
        UnitArmyCardPrefab* selection = SelectDetailObject.Get();
        if (selection == nullptr || instance == nullptr)
            return selection;
        // Lowers the previous selection first. It also switches the card off and parks it, so
        // activating and placing have to come after.
        Deselect();
        m_SelectedCard = card;
        selection->Owner()->SetActive(true);
        selection->SetUnitCard(card);
        selection->SetCardPower(instance->Power());
        PlaceOver(*selection, *instance, true);
        // Before it rises, so that it offers "drop" for a slotted unit.
        selection->SlotIndex = slotIndex >= 0 ? slotIndex : -1;
        selection->Select();
        // The paging number comes from the covered view, so the cards must have been numbered by
        // then.
        selection->Index = instance->OrderIndex;
        if (m_PlayerArmy != nullptr && card.Stack != nullptr)
            selection->SetHealingTimer(m_PlayerArmy->Healing().GetHealingTimer(card.Stack));
        OnSelectedCard.Invoke(instance, instance);
        return selection;
    }

    // Just lays the selection over the unit's list card: it neither sets the card nor raises it,
    // and the mark of the lifted place stays hidden. It returns the selection even when the unit
    // is not listed.
    UnitArmyCardPrefab* CardArmyPanel::SelectCard(const ArmyStackCard& card)
    {
        UnitArmyCardPrefab* selection = SelectDetailObject.Get();
        UnitArmyCardPanel* cards = UnitCards.Get();
        UnitStackCardPrefab* view = cards != nullptr ? cards->Find(card.Id) : nullptr;
        if (selection != nullptr && view != nullptr)
        {
            selection->Owner()->SetActive(true);
            PlaceOver(*selection, *view, false);
        }
        return selection;
    }

    void CardArmyPanel::PlaceOver(UnitArmyCardPrefab& selection, const UnitStackCardPrefab& view, bool lifted)
    {
        const Engine::Vector3 centre = view.Owner()->GetTransform()->Position();
        const auto* from = dynamic_cast<const Engine::UI::LayoutRect*>(view.Owner()->GetTransform());
        // A slot's card is smaller than a list card: the raised one takes the size of the one it
        // covers, so that it rises over its own place and no further than its scale.
        if (auto* to = dynamic_cast<Engine::UI::LayoutRect*>(selection.Owner()->GetTransform()); to && from)
            to->SetSizeDelta(from->GetRect().Size());
        selection.Owner()->GetTransform()->SetPosition(centre);
        // The marker takes the same size and position as the covered card, to stand for it while
        // the card is raised.
        if (Engine::UI::LayoutRect* place = LiftedPlace.Get(); place != nullptr && from != nullptr)
        {
            place->SetSizeDelta(from->GetRect().Size());
            place->SetPosition(centre);
        }
        ShowLiftedPlace(lifted);
    }

    void CardArmyPanel::ShowLiftedPlace(bool shown)
    {
        if (Engine::UI::LayoutRect* place = LiftedPlace.Get())
            place->Owner()->SetActive(shown);
    }

    void CardArmyPanel::Deselect()
    {
        UnitArmyCardPrefab* selection = SelectDetailObject.Get();
        if (selection == nullptr)
            return;
        // Empty until the first selection, when there is no raised card to lower.
        if (m_SelectedCard.has_value())
            selection->Deselect();
        // Forgets the slot, so that a later use of the card does not act on an old one. Callers
        // that still need the index must read it before this.
        selection->SlotIndex = -1;
        selection->Owner()->GetTransform()->SetLocalPosition({OutOfViewX, 0, 0});
        ShowLiftedPlace(false);
        // Hidden as well, so that nothing out there takes touches or counts in layouts.
        selection->Owner()->SetActive(false);
    }

    void CardArmyPanel::SelectionClicked(UnitArmyCardPrefab* sender, const ArmyStackCard& card)
    {
        (void)sender;
        (void)card;
        Deselect();
    }

    // Switches a unit in or out: one in a slot is taken out, another goes to a free slot. When
    // none is free, a tooltip says so and the card stays raised.
    void CardArmyPanel::UseClicked(UnitArmyCardPrefab* sender, const ArmyStackCard& used)
    {
        HeroArmyCardsPanel* army = HeroArmy.Get();
        if (army == nullptr)
            return;
        // The list's own record, so that the slot and the list share it.
        const UnitArmyCardPanel* cards = UnitCards.Get();
        const UnitStackCardPrefab* listed = cards != nullptr ? cards->Find(used.Id) : nullptr;
        // A copy, so it stays valid while the slot it may have come from is emptied.
        const ArmyStackCard card = listed != nullptr ? listed->StackCard() : used;
        if (Slot* slot = SlotOf(card.Id))
        {
            SetInArmy(card, false);
            slot->EmptySlot();
        }
        else if (Slot* free = army->GetFreeSlot())
        {
            free->FillSlot(card);
            SetInArmy(card, true);
        }
        else
        {
            if (m_Tooltips != nullptr)
            {
                Engine::SceneObject* button = sender != nullptr ? sender->UseButton.Get() : nullptr;
                m_Tooltips->Show(Terms::TextOrTerm(SlotsFullTerm), button != nullptr ? button->GetTransform() : nullptr,
                                 false, false);
            }
            return;
        }
        Deselect();
    }

    void CardArmyPanel::InfoClicked(int index, const ArmyStackCard& card)
    {
        // The list's own record: the popup pages through the same ones.
        const UnitArmyCardPanel* cards = UnitCards.Get();
        const UnitStackCardPrefab* listed = cards != nullptr ? cards->Find(card.Id) : nullptr;
        CardInfoScreenData data;
        data.ArmyStackCard = listed != nullptr ? listed->StackCard() : card;
        data.CardIndex = index;
        // The popup pages over the listed cards and asks this panel for each through
        // OnIndexChanged.
        data.SetNavigation = true;
        data.CardsCount = cards != nullptr ? static_cast<int>(cards->Cards().size()) : 0;
        data.NavigationListener = this;
        ShowCardInfo(data);
    }

    void CardArmyPanel::LockedClicked(LockedCardPrefab* view, int32_t cardId)
    {
        (void)view;
        if (m_UnitCards == nullptr)
            return;
        // No paging is set here: CardAt searches the owned cards, and a locked one has no number
        // among them.
        CardInfoScreenData data;
        data.UnitTemplate = m_UnitCards->GetPlayerUnitTemplate(cardId);
        try
        {
            data.HeroUnitCard = m_UnitCards->GetZelvanCard(cardId);
        }
        catch (const std::out_of_range& error)
        {
            // An unknown card is logged and no popup opens.
            LoggingConfiguration::GetLogger<CardArmyPanel>().Error("{0}", error.what());
            return;
        }
        ShowCardInfo(data);
    }

    void CardArmyPanel::ShowCardInfo(const CardInfoScreenData& data)
    {
        using Scripts::Runtime::Screens::CardInfoPopup;
        auto* holder = m_Screens != nullptr ? m_Screens->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            return;
        // A popup already on the stack gets the new card instead of a second one being opened over
        // it.
        if (auto* open = holder->GetOnStack<CardInfoPopup>(true))
            open->SetCard(data);
        else
            holder->Show(CardInfoPopup::ID, data, true);
        CardInfoPopup::OnBackClick.Add({this, &CardArmyPanel::CardInfoClosed});
        CardInfoPopup::OnUpgradeUnitClick.Add({this, &CardArmyPanel::UnitUpgraded});
    }

    // Runs on the popup's back click and also from DeInitialize, where no popup need have been
    // opened.
    void CardArmyPanel::CardInfoClosed()
    {
        using Scripts::Runtime::Screens::CardInfoPopup;
        CardInfoPopup::OnBackClick.Remove({this, &CardArmyPanel::CardInfoClosed});
        CardInfoPopup::OnUpgradeUnitClick.Remove({this, &CardArmyPanel::UnitUpgraded});
    }

    void CardArmyPanel::UnitUpgraded(const ArmyStackCard& card)
    {
        // The slot has a card record of its own, so it is updated beside the list. The new sort
        // follows because an upgrade can change the values that the order rests on.
        if (Slot* slot = SlotOf(card.Id))
            slot->SetCard(card);
        if (UnitArmyCardPanel* cards = UnitCards.Get())
            cards->Refresh(card);
        SortCards(static_cast<int>(CurrentOrder()));
    }

    CardNavigationItem CardArmyPanel::OnIndexChanged(int index)
    {
        if (auto card = CardAt(index))
            return std::move(*card);
        // An index without a card gives an empty item; CardAt has already logged it.
        return {};
    }

    // Searches by number and not by position in the list, because slotted cards come first in
    // paging wherever the sort puts them.
    std::optional<CardArmyPanel::ArmyStackCard> CardArmyPanel::CardAt(int index)
    {
        if (UnitArmyCardPanel* cards = UnitCards.Get())
            for (UnitStackCardPrefab* view : cards->Cards())
                if (view->OrderIndex == index)
                    return view->StackCard();
        LoggingConfiguration::GetLogger<CardArmyPanel>().Error("CARD NOT FOUND! at index: {0}", index);
        return std::nullopt;
    }

    void CardArmyPanel::DragStarted(UnitArmyDragPanel* sender, UnitArmyCardPrefab* card)
    {
        (void)sender;
        if (card == nullptr)
            return;
        // The card's own Deselect and not the panel's, which would reset SlotIndex, needed below
        // and at the drop, and hide the card under the pointer.
        card->Deselect();
        // The card leaves its place.
        ShowLiftedPlace(false);
        if (card->SlotIndex < 0)
        {
            // A card from the list is marked as in the army while it is carried; a drop outside
            // the slots takes the mark back.
            SetInArmy(card->Card(), true);
            return;
        }
        if (HeroArmyCardsPanel* army = HeroArmy.Get())
            if (Slot* source = army->GetSlot(card->SlotIndex))
                source->EmptySlot();
    }

    void CardArmyPanel::DragFinished(UnitArmyDragPanel* sender, const CardDragFinished& finished)
    {
        (void)sender;
        HeroArmyCardsPanel* army = HeroArmy.Get();
        UnitArmyCardPrefab* dragged = finished.Card;
        if (army == nullptr || dragged == nullptr)
            return;
        const UnitArmyCardPanel* cards = UnitCards.Get();
        const UnitStackCardPrefab* listed = cards != nullptr ? cards->Find(dragged->Card().Id) : nullptr;
        const ArmyStackCard card = listed != nullptr ? listed->StackCard() : dragged->Card();
        Slot* target = finished.Slot;
        if (target == nullptr || target->Locked)
        {
            SetInArmy(card, false);
            Deselect();
            return;
        }
        // Read before Deselect sets the index to -1. A card from the list has no source slot.
        Slot* source = dragged->SlotIndex >= 0 ? army->GetSlot(dragged->SlotIndex) : nullptr;
        if (source != nullptr)
            source->EmptySlot();
        if (target->Filled)
        {
            // Copied before its slot is emptied. A card dragged from slot 1 onto a filled slot 3
            // sends that slot's unit to slot 1; a card from the list sends it back to the list
            // instead.
            const ArmyStackCard displaced = target->card;
            target->EmptySlot();
            if (source == nullptr)
                SetInArmy(displaced, false);
            else
                source->FillSlot(displaced);
        }
        // Needs no SetInArmy: a list card was marked when the drag began, and one from a slot was
        // marked already.
        target->FillSlot(card);
        Deselect();
    }

    void CardArmyPanel::SlotFilled(SlotsPanelBase* sender, Slot* slot)
    {
        (void)sender;
        if (slot == nullptr || m_PlayerHeroes == nullptr)
            return;
        // Stored before the renumbering, which reads the hero's stored places.
        m_PlayerHeroes->AddUnitToHero(slot->card.Id, slot->Index());
        ShowHealing(slot->CardFill.Get(), slot->card);
        RecomputeNavigationOrder();
    }

    void CardArmyPanel::SlotEmptied(SlotsPanelBase* sender, Slot* slot)
    {
        (void)sender;
        if (slot == nullptr || m_PlayerHeroes == nullptr)
            return;
        // Needs the slot's card record, so the slot must still hold it when this event arrives.
        // The removal comes first for the same reason as in SlotFilled.
        m_PlayerHeroes->RemoveUnitFromHero(slot->card.Id);
        RecomputeNavigationOrder();
    }

    void CardArmyPanel::SlotClicked(SlotsPanelBase* sender, Slot* slot)
    {
        (void)sender;
        if (slot != nullptr && slot->Filled)
            SelectCard(slot->card, slot->CardFill.Get(), slot->Index());
    }
} // namespace Scripts::Runtime::CardScreens
