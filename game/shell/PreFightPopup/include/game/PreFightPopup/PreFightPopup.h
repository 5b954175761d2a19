#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/Battle/IPreFightPrompt.h"
#include "game/Battle/PreFightScreenData.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/HeroCardPrefab.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/PreFightPopup/ArmyHealingPanel.h"
#include "game/PreFightPopup/HeroSelector.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Prefabs/UnitCardSelector.h"
#include "game/RewardScreens/BattleRewardsPanel.h"

#include <memory>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
}

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerSetupFactory;
}

namespace Scripts::Runtime::Screens
{
    class ITooltipService;
}

namespace Scripts::Screens::Popups
{
    // Between the decision to fight and the battle: the opponent (or a cover), the battle's
    // rules and rewards, and the current hero's army slots to fill, auto-fill, switch hero and
    // heal. The caller waits for fight, bribe or a close.
    class PreFightPopup
        : public Korvel::Framework::Screens::ScreenView<PreFightPopup, Scripts::Runtime::Battle::PreFightScreenData>,
          public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PreFightPopup, Korvel::Framework::Screens::Screen,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        using PreFightScreenData = Scripts::Runtime::Battle::PreFightScreenData;
        using PlayerSetup = Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup;
        using Modification = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>;
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;
        using HeroCardPrefab = Scripts::Runtime::Screens::HeroCardPrefab;
        using ArmySlot = Scripts::UI::Prefabs::HeroArmyCardSlot;
        using ShowHandler = Engine::Delegate<void(PreFightPopup*, const PreFightScreenData&)>;

        static constexpr const char* TemplateAddress = "ui/screens/PreFightPopup";

        // Class-wide: raised after every show and every hide of the popup.
        static void SubscribeOnShowed(ShowHandler handler);
        static void UnsubscribeOnShowed(const ShowHandler& handler);
        static void SubscribeOnHiden(ShowHandler handler);
        static void UnsubscribeOnHiden(const ShowHandler& handler);
        // Drops every listener of both events.
        static void ResetEvents();

        Engine::ObjectRef<Engine::SceneObject> m_BribeButton;
        Engine::ObjectRef<Engine::UI::Text> m_BribeCost;
        Engine::ObjectRef<Engine::UI::Button> m_FightButton;
        Engine::ObjectRef<Engine::UI::Button> m_FightAnywayButton;
        Engine::ObjectRef<Engine::UI::Text> Caption;
        Engine::ObjectRef<Scripts::UI::Prefabs::HeroArmyCardsPanel> HeroArmy;
        Engine::ObjectRef<HeroCardPrefab> HeroHeader;
        // Optional.
        Engine::ObjectRef<Scripts::UI::CombatModificators::CombatModifiersPanel> HeroCombatModifiersPanel;
        // Optional: the portrait greyed for a barred hero.
        Engine::ObjectRef<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial> HeroIcon;
        Engine::ObjectRef<::Scripts::Screens::PreFightPopup::HeroSelector> HeroSelector;
        Engine::ObjectRef<Scripts::UI::Prefabs::UnitCardSelector> UnitSelector;
        // Decides which of the two fight buttons shows.
        Engine::ObjectRef<::Scripts::Screens::PreFightPopup::ArmyHealingPanel> ArmyHealing;
        Engine::ObjectRef<Scripts::Runtime::Screens::BattleRewardsPanel> BattleRewards;
        // Optional.
        Engine::ObjectRef<Scripts::Runtime::Screens::BattleRewardsPanel> BattleRewardsPreview;
        Engine::ObjectRef<Engine::SceneObject> OpponentPanel;
        Engine::ObjectRef<HeroCardPrefab> OpponentHeader;
        Engine::ObjectRef<Scripts::Runtime::Screens::ArmyPanel> OpponentArmy;
        Engine::ObjectRef<Engine::SceneObject> HiddenArmyOverlay;
        // Where other parts of the game put their overlays.
        Engine::ObjectRef<Engine::UI::LayoutRect> MiddlePanelOverlay;
        // The bribe's currency; the currency settings' gems when not set.
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> m_GemsCurrency;
        Korvel::Framework::Localization::LocalizedTermId m_ArmyNotPlayableTooltipLocalization{
            "Tooltips/Army_Not_Playable", "Your army cannot fight this battle."};

        Engine::UI::Button* FightButton() const { return m_FightButton.Get(); }
        Engine::UI::Button* FightAnywayButton() const { return m_FightAnywayButton.Get(); }

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Completes with the choice at the update phase after the player decided or the popup was
        // cleaned up (neither fight nor bribe then) or destroyed (neither); at once when no decision
        // is pending.
        Engine::Task<Scripts::Runtime::Battle::PreFightChoice> WaitForFinished();
        bool IsWaiting() const { return m_WaitForPlayer; }

        PreFightPopup& WithPlayer(std::shared_ptr<PlayerSetup> player);
        PreFightPopup& WithOpponent(std::shared_ptr<PlayerSetup> opponentPlayer, bool showArmy);
        PreFightPopup& WithCaption(const std::string& caption);
        PreFightPopup& WithBattleSetup(
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> environment);
        PreFightPopup& WithRewards(std::shared_ptr<const Scripts::Runtime::Rewards::RewardsSetupCollection> rewards);

        // Bound to the fight and fight-anyway buttons.
        void FightClick();
        // Bound to the bribe button.
        void BribeClick();
        // Bound to the auto-fill button.
        void AutofillArmy();
        // Bound to the close control: no decision.
        void Close() { CloseScreen(); }

        // A hero army that is not empty, holds no unit the battle bars, under a hero it admits.
        bool CanFightWithArmy() const;
        bool IsHeroRestricted(const Hero* hero) const;

        void HeroClick(HeroCardPrefab* sender, IPlayerHero* hero);
        void ChangeHero(HeroCardPrefab* sender, IPlayerHero* hero);

        const std::vector<Modification>& CombatModifications() const { return m_CombatModifications; }

    protected:
        Engine::Task<> OnSetupBeforeShow(PreFightScreenData data) override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        static Engine::Task<Scripts::Runtime::Battle::PreFightChoice> ChoiceAfter(
            Engine::ObjectRef<PreFightPopup> popup, Engine::Task<> decided);
        Scripts::Runtime::Battle::PreFightChoice Choice() const;
        // No decision is pending any more: the waiters go on.
        void EndWait();
        void FillArmySlots();
        void RefreshSlotModifiers();
        void ApplyModifiers(Scripts::UI::Prefabs::UnitStackCardPrefab* card) const;
        void ShowHeroFactionModifications();
        void ShowPlayerHero();
        void SlotFilled(Scripts::UI::Prefabs::HeroArmyCardsPanel::SlotsPanel* sender, ArmySlot* slot);
        void SlotEmptied(Scripts::UI::Prefabs::HeroArmyCardsPanel::SlotsPanel* sender, ArmySlot* slot);
        void SlotClicked(Scripts::UI::Prefabs::HeroArmyCardsPanel::SlotsPanel* sender, ArmySlot* slot);
        void ArmyHealed();
        void ShowHealingTimer(ArmySlot* slot) const;
        void Subscribe(bool subscribe);
        void SubscribeHealing(bool subscribe);

        Scripts::Runtime::Screens::ITooltipService* m_Tooltips = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Scripts::Runtime::Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Scripts::Runtime::Arena::IBattleProgressService* m_Progress = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_Currencies = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_Power = nullptr;
        Scripts::Runtime::PlayerSetup::IPlayerSetupFactory* m_SetupFactory = nullptr;
        int32_t m_BribeGemCost = 25;

        PreFightScreenData m_ScreenData;
        std::shared_ptr<PlayerSetup> m_PlayerSetup;
        std::vector<Modification> m_CombatModifications;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers> m_HeroFactionModifiers;
        bool m_GoToFight = false;
        bool m_Bribe = false;
        bool m_WaitForPlayer = false;
        // Completed by the end of the wait, while something waits for it.
        Engine::Transient<std::optional<Engine::TaskCompletionSource<>>> m_WaitEnd;
        bool m_Subscribed = false;
    };
} // namespace Scripts::Screens::Popups
