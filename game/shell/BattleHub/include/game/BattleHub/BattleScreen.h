#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Screens/ScreenView.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ProfileEventArgs.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}
namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryService;
}
namespace Scripts::Runtime::Battle
{
    class IBattleService;
}
namespace Scripts::Runtime::Challenges
{
    class IChallengesService;
}
namespace Scripts::Runtime::ChestSlots
{
    class ChestSlotPrefabPanel;
    class FillerChest;
} // namespace Scripts::Runtime::ChestSlots
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerSettingsService;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::Rewards::TimedRewards
{
    class IGameplayRewardService;
}
namespace Scripts::Runtime::Utils
{
    class NestedButton;
}

namespace Scripts::Runtime::Screens
{
    class PlayerPanel;

    // The game's main screen, the battle hub: the first screen shown and the bottom of the stack.
    // It shows the player, the arena and its trophy bar, the chest slots and kill chests, the
    // entry buttons, the download bar and its own navigation bar; fight runs one arena battle,
    // and the back key asks whether to leave the game.
    class BattleScreen : public Korvel::Framework::Screens::ScreenView<BattleScreen>,
                         public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>,
                         public UI::Navigation::INavigationScreenView
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/BattleScreen";
        static constexpr const char* LeaveGameCaptionTerm = "GenericPopup/GenericPopup_Caption_LeaveGame";
        static constexpr const char* LeaveGameDescriptionTerm = "GenericPopup/GenericPopup_Description_LeaveGame";
        // Seconds of real time a download may report no progress before its bar is given up.
        static constexpr float MAX_LOADING_BAR_VISIBILITY_AFTER_STUCK = 30.0f;
        // A trophy bar filled no further than this jumps to its value instead of sliding.
        static constexpr float InstantFillAtMost = 0.05f;
        static constexpr float FillSeconds = 0.55f;

        // Designer fields.
        Engine::ObjectRef<Screens::PlayerPanel> PlayerPanel;
        Engine::ObjectRef<Engine::UI::Image> ArenaIcon;
        Engine::ObjectRef<Engine::UI::Text> ArenaName;
        Engine::ObjectRef<Engine::UI::Text> ArenaNumber;
        Engine::ObjectRef<Engine::UI::Text> ArenaRemainingScore;
        Engine::ObjectRef<Engine::UI::Image> NextArenaFill;
        Engine::ObjectRef<ChestSlots::ChestSlotPrefabPanel> ChestSlots;
        Engine::ObjectRef<ChestSlots::FillerChest> KillerChest;
        Engine::ObjectRef<ChestSlots::FillerChest> SlayerChest;
        Engine::ObjectRef<UI::Navigation::NavigationPanel> NavigationPanel;
        Engine::ObjectRef<Engine::SceneObject> DailyRewards;
        Engine::ObjectRef<Engine::SceneObject> TimeRewards;
        Engine::ObjectRef<Utils::NestedButton> Challenges;
        Engine::ObjectRef<Engine::UI::Button> LargeUpdateInfoPopupButton;
        Engine::ObjectRef<Engine::UI::Button> m_AssetBundlesProgressBarCancelButton;
        Engine::ObjectRef<Engine::UI::Button> m_DebugButton;
        Engine::ObjectRef<Engine::UI::Image> m_AssetBundlesMainDownloadProgressBar;
        Engine::ObjectRef<Engine::UI::Text> m_AssetBundlesMainDownloadProgressText;
        Engine::ObjectRef<Engine::UI::Text> DebugPanel;
        // Their clicks are bound in the template.
        Engine::ObjectRef<Engine::UI::Button> BattleButton;
        Engine::ObjectRef<Engine::UI::Button> QuestButton;
        Engine::ObjectRef<Engine::UI::Button> AdventureButton;
        Engine::ObjectRef<Engine::UI::Button> SettingsButton;
        Engine::ObjectRef<Engine::UI::Button> VersusButton;
        // The arena panel, which opens the arena information.
        Engine::ObjectRef<Engine::UI::Button> ArenaInfoButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        UI::Navigation::NavigationPanel* Navigation() const override { return NavigationPanel.Get(); }

        // Bound to the hub's controls. All but the large-update, clear and debug ones are ignored
        // while a fight started here runs.
        void FightClick();
        void VersusClick();
        void QuestClick();
        void DailyRewardClick();
        void TimeRewardClick();
        void ChallengesClick();
        void SettingsClick();
        void ArenaInfoClick();
        void OpenLargeUpdateInfoPopup();
        void ClearClick();
        void ShowDebugMenu() {}

        bool InputDisabled() const { return *m_DisableInput; }
        bool GaveUpOnLoadingBar() const { return *m_GiveUpOnLoadingBar; }
        const std::map<int32_t, float>& DownloadsProgress() const { return *m_AssetBundleDownloadsProgress; }
        // The whole download bar: the object two levels above its text.
        Engine::SceneObject* DownloadBar() const { return m_AssetBundlesMainProgressBar->Get(); }
        bool DeliveryServiceFound() const { return *m_DeliveryService != nullptr; }

        // The trophy bar as "{score}/{end of the band}" and its fill, clamped to 0..1.
        static std::string TrophyText(int32_t score, int32_t trophiesTo);
        // The download bar's text for a report from that provider: "{provider + 1} / {n}: {percent}%".
        static std::string DownloadText(int32_t providerId, size_t providers, float fill);

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        static Engine::Task<> FindDeliveryService(Engine::ObjectRef<BattleScreen> self,
                                                  Boothstrap::IZelvanGameContext* context);
        static Engine::Task<> RunFight(Engine::ObjectRef<BattleScreen> self, Battle::IBattleService* battleService);
        void OnDeliveryServiceFound(AssetDelivery::ZelvanAssetDeliveryService* service);
        void StartFight();
        void ShowLeaveGamePopup();
        // Whether the screen a button opens can be shown: a button whose screen has no template
        // yet would only log a failure, so it waits for its screen.
        bool CanShow(const Engine::TypeInfo& screenType) const;
        void ShowButtonsWhoseScreensExist();

        void RefreshArena();
        void RefreshArenaProgress();
        void SetupKillChests();
        void UpdateDownloadBar();

        void OnScoreChange(Scripts::Events::IntChangeArgs change);
        void OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args);
        void OnArenaUnlocked();
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void OnLanguageChanged();
        void OnLoadingStarted(const std::vector<int32_t>& providers);
        void OnLoadingProgressChanged(int32_t providerId, float progress);
        void OnLoadingFinished();
        void CancelDownloads();

        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<Player::IPlayerDetails*> m_PlayerDetails;
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgressService;
        Engine::Transient<Configuration::IZelvanConfiguration*> m_Configuration;
        Engine::Transient<Player::IPlayerSettingsService*> m_PlayerSettingsService;
        Engine::Transient<Battle::IBattleService*> m_BattleService;
        Engine::Transient<Rewards::TimedRewards::IGameplayRewardService*> m_GameplayRewardService;
        Engine::Transient<Challenges::IChallengesService*> m_ChallengesService;
        Engine::Transient<RemoteConfig::IZelvanRemoteConfigService*> m_RemoteConfigService;
        Engine::Transient<AssetDelivery::ZelvanAssetDeliveryService*> m_DeliveryService;

        Engine::Transient<bool> m_DisableInput;
        Engine::Transient<bool> m_InitInShow;
        // The arena messages from initializing on, a battle's result while shown.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_ArenaMessages;
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_ResultMessages;
        Engine::Transient<bool> m_ListensToLanguage;
        // By provider id; summed in id order.
        Engine::Transient<std::map<int32_t, float>> m_AssetBundleDownloadsProgress;
        Engine::Transient<float> m_LastProgressUpdateTime;
        Engine::Transient<bool> m_GiveUpOnLoadingBar;
        Engine::Transient<Engine::ObjectRef<Engine::SceneObject>> m_AssetBundlesMainProgressBar;
    };
} // namespace Scripts::Runtime::Screens
