#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Prefabs/HeroArmyCardSlot.h"
#include "game/Prefabs/UnitArmyCardPanel.h"

#include <functional>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player

namespace Scripts::UI::Prefabs
{
    // The unit picker of one army slot: the player's army cards, strongest first under the
    // battle's modifications, with the cards of the hero's army marked. A tap on an enabled card
    // refills the chosen slot (raising its events); the picker stays open until hidden.
    class UnitCardSelector : public Engine::Behaviour<UnitCardSelector>,
                             public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitCardSelector, Scripts::Runtime::Boothstrap::IInitializableContext);

        using Modifications = UnitArmyCardPanel::Modifications;
        using Refreshed = std::function<void(UnitStackCardPrefab*)>;

        Engine::ObjectRef<UnitArmyCardPanel> UnitCards;
        // Optional: the mark put on the chosen slot.
        Engine::ObjectRef<Engine::SceneObject> SelectorGraphic;
        // Optional: the "empty this slot" card, kept after the unit cards.
        Engine::ObjectRef<Engine::SceneObject> EmptyCardButton;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetModificators(Modifications modifications);
        // Opens for the slot; `refreshed` runs on each listed card once the marks are set (there
        // the owner adds the battle's icons and bars the units the battle does not allow).
        void ShowSelectorFor(HeroArmyCardSlot* slot, Refreshed refreshed, Modifications modifications);
        // Marks the cards in the current hero's army.
        void RefreshFilled();
        void Hide();
        // Bound to the empty-slot card: empties the chosen slot.
        void OnEmptyClick();

        // What a tap on the listed card of that unit does; false when the unit is not listed, its
        // card is barred or no slot is chosen.
        bool Pick(int32_t cardId);

        HeroArmyCardSlot* OpenSlot() const { return m_Slot.Get(); }

    private:
        void UnitClicked(UnitArmyCardPanel* sender, UnitStackCardPrefab* view);
        bool Choose(UnitStackCardPrefab& view);

        Scripts::Runtime::Player::IPlayerArmy* m_Army = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_Heroes = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_Power = nullptr;
        Modifications m_Modifications;
        Engine::ObjectRef<HeroArmyCardSlot> m_Slot;
        Engine::ObjectRef<UnitArmyCardPanel> m_Listened;
    };
} // namespace Scripts::UI::Prefabs
