#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/UnitCardHealthPanel.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/CardWidgets/UnitUpgradePanel.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/HealingTimerWatch.h"
#include "game/UnitCards/UnitAbility.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}
namespace Scripts::Cards
{
    class IMapPromotionService;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;
}

namespace Scripts::Runtime::CardScreens
{
    // The unit page of the card popup: the stats and power against the next level, the
    // abilities (those of later levels locked), the creatures with their healing, the copies
    // toward the next level with its upgrade button and where the unit is promoted. It only
    // asks for a heal or an upgrade; the popup does them and then plays UpgradeEffect.
    class HeroArmyUnitInfoPanel : public Engine::Behaviour<HeroArmyUnitInfoPanel>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroArmyUnitInfoPanel, Boothstrap::IInitializableContext);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;
        using UnitAbility = Scripts::Runtime::Cards::Units::UnitAbility;

        static constexpr const char* UpgradeCheckSource = "Unit_Card_upgrade";
        static constexpr float UnlockDelaySeconds = 0.5f;

        Engine::ObjectRef<Scripts::Runtime::Screens::UnitStatsPanel> UnitStats;
        Engine::ObjectRef<Engine::UI::Text> CountText;
        // All optional but the stats.
        Engine::ObjectRef<Engine::UI::Button> HealButton;
        Engine::ObjectRef<Engine::UI::Text> HealCostCost;
        Engine::ObjectRef<Scripts::Runtime::Screens::FractionHeader> FractionHeader;
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitCardHealthPanel> HealthPanel;
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitUpgradePanel> UpgradeDetails;
        Engine::ObjectRef<Scripts::Runtime::Screens::AbilitiesPanel> AbilitiesPanel;
        // Played over an ability the upgrade has just unlocked.
        Engine::ObjectRef<Engine::Render::ParticleSystem> AbilitiesEffectPrefab;
        Engine::ObjectRef<Engine::Render::ParticleSystem> LevelUpFx;
        Engine::ObjectRef<Engine::UI::ScrollView> ScrollRect;
        Engine::ObjectRef<Engine::SceneObject> PromotionLockedObject;
        Engine::ObjectRef<Engine::UI::Text> PromotionLocation;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> UpgradeSound;
        float ScrollDuration = 0.75f;
        float ScrollDelay = 0.5f;
        float ScrollLocation = 0.9f;

        Engine::Event<HeroArmyUnitInfoPanel*, const ArmyStackCard&> OnHealClick;
        Engine::Event<HeroArmyUnitInfoPanel*, const ArmyStackCard&> OnUpgradeClick;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // A stack of the player's army; the timer, when given, is followed until the stack is whole.
        void SetCard(const ArmyStackCard& card,
                     std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> healingTimer);
        // A unit not in the army: its first level, no creatures, no upgrade.
        void SetCard(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unitTemplate,
                     const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card);
        void RefreshCard(const ArmyStackCard& card, bool scrollAbilities);
        void UpdateCount();
        void UpdateCountAndCost(int cost);
        // Bound to the heal button.
        void HealClick();
        // Bound to the upgrade button: the effect plays when the player can pay; asked either way.
        void UpgradeClick();
        // After the card was upgraded (card.Card the upgraded one): the stats that grew turn into
        // their new values, an ability the new level opens is unlocked, then the page is redrawn.
        Engine::Sequence UpgradeEffect(const ArmyStackCard& card);

        const std::optional<ArmyStackCard>& Card() const { return m_Card; }
        // None once the stack is whole or a heal was asked for.
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> HealingTimer() const;
        // The rows shown: the current abilities, then those of later levels by the level they open at.
        static std::vector<UnitAbility> PopulateUnitCardAbilities(
            const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card);

    protected:
        void Start() override;
        void OnDisable() override { SetupHealing(nullptr); }

    private:
        void SetupHealing(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer);
        float PowerAt(const ArmyStackCard& card, int level) const;
        bool CanPay() const;
        void ScrollToAbilitiesEnd();

        std::optional<ArmyStackCard> m_Card;
        Engine::Transient<std::unique_ptr<Scripts::UI::Prefabs::HealingTimerWatch>> m_HealingTimer;
        Engine::Transient<Engine::Sequence> m_Scroll;
        Engine::Transient<Engine::Sequence> m_Unlock;
        const Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
        Scripts::Cards::IMapPromotionService* m_MapPromotionService = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
