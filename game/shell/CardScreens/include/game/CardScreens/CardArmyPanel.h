#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/CardInfoScreenData.h"
#include "game/CardScreens/LockedCardsPanel.h"
#include "game/CardScreens/UnitArmyCardPrefab.h"
#include "game/CardScreens/UnitArmyDragPanel.h"
#include "game/Prefabs/CardOrder.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Prefabs/UnitArmyCardPanel.h"

#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
    class ITooltipService;
} // namespace Scripts::Runtime::Screens

namespace Scripts::Runtime::CardScreens
{
    using Scripts::UI::Prefabs::CardOrder;
    using Scripts::UI::Prefabs::ConcreteCardPrefab;
    using Scripts::UI::Prefabs::HeroArmyCardsPanel;
    using Scripts::UI::Prefabs::UnitArmyCardPanel;
    using Scripts::UI::Prefabs::UnitStackCardPrefab;

    // The army tab: the current hero's slots on top, the owned units below. A touched unit
    // rises with use (or drop) and information; units move into, out of and between the slots
    // by that button or by dragging, and each move is saved by the hero service at once.
    class CardArmyPanel : public Engine::Behaviour<CardArmyPanel>,
                          public Boothstrap::IInitializableContext,
                          public Korvel::Framework::Core::IStarteable,
                          public INavigationIndexChangedHandler
    {
    public:
        ENGINE_DECLARE_BASES(CardArmyPanel, Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        // Where the raised card goes while nothing is selected.
        static constexpr float OutOfViewX = -5000;
        static constexpr const char* SlotsFullTerm = "Info/Slots_full";

        Engine::ObjectRef<UnitArmyCardPrefab> SelectDetailObject;
        Engine::ObjectRef<UnitArmyDragPanel> UnitDrag;
        Engine::ObjectRef<UnitArmyCardPanel> UnitCards;
        Engine::ObjectRef<HeroArmyCardsPanel> HeroArmy;
        // Optional: the units not owned yet, after the owned ones.
        Engine::ObjectRef<LockedCardsPanel> LockedUnits;
        // Optional: a plate under the raised card over the place it rose from, so that the card
        // left there takes no tap while its raised copy stands over it.
        Engine::ObjectRef<Engine::UI::LayoutRect> LiftedPlace;

        // (the touched card view, the same view).
        Engine::Event<ConcreteCardPrefab*, ConcreteCardPrefab*> OnSelectedCard;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override { FillCards(); }

        // Rebuilds the list and the slots; safe to run any number of times.
        void FillCards();
        void FillArmy();
        void OnHeroChanged() { FillArmy(); }
        void SortCards(int order);
        void Deselect();
        // As if the view had been touched; slotIndex -1 for a card of the list.
        UnitArmyCardPrefab* SelectCard(const ArmyStackCard& card, UnitStackCardPrefab* instance, int slotIndex);
        // The raised card over the card's list view, without raising it.
        UnitArmyCardPrefab* SelectCard(const ArmyStackCard& card);
        // The card at a card-info paging position; none, with an error logged, when no card has it.
        CardNavigationItem OnIndexChanged(int index) override;
        // The listed card at a paging position; none, with an error, when no card has it.
        std::optional<ArmyStackCard> CardAt(int index);
        int GetUnitSlotUnlockValue(int index) const;
        // A not-owned unit shows when it has a card reference that is not hidden.
        static bool IsVisible(const Scripts::Cards::UnOwnedZelvanUnitCard& card);

        // The sort mode the drop-down shows.
        CardOrder CurrentOrder() const;
        // The drop-down's entry texts, in CardOrder order.
        static std::vector<std::string> SortOptionTexts();

    private:
        using Slot = Scripts::UI::Prefabs::HeroArmyCardSlot;
        using SlotsPanelBase = Scripts::UI::Prefabs::SlotsPanel<Slot, UnitStackCardPrefab, ArmyStackCard>;

        void UnitClicked(UnitArmyCardPanel* sender, UnitStackCardPrefab* view);
        void SelectionClicked(UnitArmyCardPrefab* sender, const ArmyStackCard& card);
        void UseClicked(UnitArmyCardPrefab* sender, const ArmyStackCard& card);
        void InfoClicked(int index, const ArmyStackCard& card);
        void LockedClicked(LockedCardPrefab* view, int32_t cardId);
        void ShowCardInfo(const CardInfoScreenData& data);
        void CardInfoClosed();
        void UnitUpgraded(const ArmyStackCard& card);
        void DragStarted(UnitArmyDragPanel* sender, UnitArmyCardPrefab* card);
        void DragFinished(UnitArmyDragPanel* sender, const CardDragFinished& finished);
        void SlotFilled(SlotsPanelBase* sender, Slot* slot);
        void SlotEmptied(SlotsPanelBase* sender, Slot* slot);
        void SlotClicked(SlotsPanelBase* sender, Slot* slot);
        void SortChanged(int value) { SortCards(value); }

        void SetInArmy(const ArmyStackCard& card, bool inArmy);
        // Lays the raised card over a view at the view's size; with the plate under it when the
        // card rises from there.
        void PlaceOver(UnitArmyCardPrefab& selection, const UnitStackCardPrefab& view, bool lifted);
        void ShowLiftedPlace(bool shown);
        void ShowHealing(UnitStackCardPrefab* view, const ArmyStackCard& card);
        // The filled slot holding the unit; null for none.
        Slot* SlotOf(int32_t unitId) const;
        void RecomputeNavigationOrder();
        void RebuildSortOptions();

        Scripts::Runtime::Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Scripts::Runtime::Screens::ITooltipService* m_Tooltips = nullptr;
        Scripts::Runtime::Screens::IScreenHolderLocator* m_Screens = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_Power = nullptr;
        Scripts::Runtime::Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        std::optional<ArmyStackCard> m_SelectedCard;
    };
} // namespace Scripts::Runtime::CardScreens
