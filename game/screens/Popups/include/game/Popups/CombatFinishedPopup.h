#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenView.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/HeroLevelDetails.h"
#include "game/RewardScreens/BattleRewardsPanel.h"
#include "game/Rewards/IRewardsTarget.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IArmyHealedAfterBattle;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Screens
{
    // The battle result popup: the header and sound of the result, both heroes, the player's
    // hero experience, the creatures the player lost, a line when the battle's end healed the
    // army at once, and the rewards won. The battle service
    // writes the rewards in after the show; closing plays the currency flights.
    class CombatFinishedPopup
        : public Korvel::Framework::Screens::ScreenView<CombatFinishedPopup,
                                                        Scripts::Runtime::Analytics::BattleStatistics>,
          public Scripts::Runtime::Boothstrap::IInitializableContext,
          public Scripts::Runtime::Rewards::IChestRewardsTarget,
          public Scripts::Runtime::Rewards::ICurrencyRewardsTarget,
          public Scripts::Runtime::Rewards::ICardRewardsTarget
    {
    public:
        ENGINE_DECLARE_BASES(CombatFinishedPopup, Korvel::Framework::Screens::Screen,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CombatFinishedPopup";
        static constexpr float ExperienceGainSeconds = 0.6f;
        // "{0}" is the number of turns.
        static constexpr const char* TurnsTerm = "Info/Turns";
        static constexpr const char* ArmyHealedTerm = "Info/Army_Healed";

        Engine::ObjectRef<Engine::UI::Text> ResultText;
        Engine::ObjectRef<Engine::UI::Text> DetailText;
        // Shown only when the army was healed at once after the battle.
        Engine::ObjectRef<Engine::UI::Text> HealedText;
        Engine::ObjectRef<HeroHeader> PlayerPanel;
        Engine::ObjectRef<HeroHeader> OpponentPanel;
        Engine::ObjectRef<Engine::UI::Text> PlayerName;
        Engine::ObjectRef<Engine::UI::Text> OpponentName;
        Engine::ObjectRef<HeroLevelDetails> PlayerHeroLevelDetails;
        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> HeroExperianceRewardType;
        Engine::ObjectRef<ArmyPanel> Loses;
        Engine::ObjectRef<BattleRewardsPanel> Rewards;
        Engine::ObjectRef<Engine::SceneObject> HeaderWin;
        Engine::ObjectRef<Engine::SceneObject> HeaderLose;
        // Index 0 sounds on a victory, index 1 on a defeat.
        std::vector<Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>> ResultSound;
        Engine::ObjectRef<Engine::SceneObject> SkipButton;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        void SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                            int32_t rank) override;
        void SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards) override;
        void SetCardRewards(
            const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& rewards) override;

        const Scripts::Runtime::Analytics::BattleStatistics& Statistics() const { return m_Statistics; }
        bool IsRewarded() const { return m_IsRewarded; }
        // The text shown for the statistics: which side won, or that neither did.
        static std::string ResultOf(const Scripts::Runtime::Analytics::BattleStatistics& statistics);

        // Bound to the close control.
        void Close();

        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(Scripts::Runtime::Analytics::BattleStatistics statistics) override;

    private:
        void PlayResultSound(bool win);

        Scripts::Runtime::Analytics::BattleStatistics m_Statistics;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Scripts::Runtime::Player::IArmyHealedAfterBattle* m_ArmyHealing = nullptr;
        bool m_IsRewarded = false;
    };
} // namespace Scripts::Runtime::Screens
