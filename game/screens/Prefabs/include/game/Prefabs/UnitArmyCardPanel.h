#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Dropdown.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Prefabs/CardOrder.h"
#include "game/Prefabs/UnitStackCardPrefab.h"

#include <vector>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::UI::Prefabs
{
    // The owned unit stacks as cards with their power, in-army marks and healing timers. Cards
    // are kept by unit id across fills; those no longer listed are put aside hidden.
    class UnitArmyCardPanel : public Engine::Behaviour<UnitArmyCardPanel>,
                              public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitArmyCardPanel, Scripts::Runtime::Boothstrap::IInitializableContext);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;
        using Modifications = std::vector<UnitStackCardPrefab::Modification>;

        Engine::ObjectRef<UnitStackCardPrefab> Prefab;
        // Where the cards go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;
        // Kept after the cards.
        Engine::ObjectRef<Engine::UI::Dropdown> SortMode;
        // Off: a unit in the hero's army leaves the list instead of being marked.
        bool m_ShowInArmyUnits = true;

        // (panel, the tapped card).
        Engine::Event<UnitArmyCardPanel*, UnitStackCardPrefab*> OnUnitClick;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetModificators(Modifications modifications) { m_Modifications = std::move(modifications); }
        // Shows exactly these stacks, in this order.
        void Create(const std::vector<ArmyStackCard>& cards);
        // Unstable: cards that compare equal keep no particular order.
        void OrderCards(CardOrder order);
        void Refresh(const ArmyStackCard& card);
        void SetInArmy(const ArmyStackCard& card, bool inArmy);

        // The listed cards in list order.
        std::vector<UnitStackCardPrefab*> Cards() const;
        // Null when the unit is not listed.
        UnitStackCardPrefab* Find(int32_t unitId) const;

    private:
        void Show(UnitStackCardPrefab& view, const ArmyStackCard& card);
        void CardClicked(ConcreteCardPrefab* sender, ConcreteCardPrefab*);
        Engine::SceneObject* Content() const;
        void KeepSortModeLast();

        Scripts::Runtime::Player::IPlayerArmy* m_Army = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_Power = nullptr;
        Modifications m_Modifications;
        Engine::Transient<std::vector<Engine::ObjectRef<UnitStackCardPrefab>>> m_Cards;
        Engine::Transient<std::vector<Engine::ObjectRef<UnitStackCardPrefab>>> m_Spare;
    };
} // namespace Scripts::UI::Prefabs
