#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/HeroArmyUnitInfoPanel.h"
#include "game/CardScreens/SpellCardInfoPanel.h"
#include "game/CardWidgets/CardDetail.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    class ITooltipService;
}

namespace Scripts::Runtime::CardScreens
{
    // One unit or spell card in full inside the card popup: the card's header and description
    // over its unit page or its spell numbers. A tap on an ability shows what it does.
    class CardDetailPanel : public Engine::Behaviour<CardDetailPanel>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardDetailPanel, Boothstrap::IInitializableContext);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        Engine::ObjectRef<Scripts::Runtime::Screens::CardDetail> CardDetails;
        Engine::ObjectRef<SpellCardInfoPanel> SpellDetails;
        Engine::ObjectRef<HeroArmyUnitInfoPanel> UnitDetails;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // A stack of the army; the timer may be none.
        void SetUnitCard(const ArmyStackCard& card,
                         std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> healingTimer);
        // A unit not in the army.
        void SetUnitCard(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unitTemplate,
                         const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card);
        // An owned spell card, described at its current level.
        void SetSpellCard(const std::shared_ptr<Spells::ZelvanSpellCard>& card);
        // A spell card definition, described at its first level whatever the player owns.
        void SetSpellCard(const Scripts::Cards::Spells::SpellCard& spell);
        void Refresh(const ArmyStackCard& card) { SetUnitCard(card, nullptr); }

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        void ShowKind(bool unit);
        void AbilityClicked(Scripts::Runtime::Screens::AbilityPrefab* ability);

        Scripts::Runtime::Screens::ITooltipService* m_TooltipService = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
