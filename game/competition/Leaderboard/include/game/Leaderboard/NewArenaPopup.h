#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/UnlocksPanel.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Leaderboard/ArenaHeader.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}
namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}
namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
    class IZelvanRewardService;
    class ZelvanRewardChest;
} // namespace Scripts::Runtime::Rewards

namespace Scripts::Runtime::Screens::Popups
{
    // The arena the player has just reached. A newly reached arena's rewards are granted as the
    // popup is set up, so closing it (or quitting with it open) neither repeats nor loses them.
    class NewArenaPopup
        : public Korvel::Framework::Screens::ScreenView<NewArenaPopup, Scripts::Events::PlayerMovedArenaArgs>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(NewArenaPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

        static constexpr const char* TemplateAddress = "ui/screens/NewArenaPopup";
        static void RegisterTemplate();
        // The side of each reward view in the row.
        static constexpr float RewardViewSize = 200.0f;

        Engine::ObjectRef<Leaderboard::ArenaHeader> ArenaDetails;
        // The whole reward area, hidden when the move brings no rewards.
        Engine::ObjectRef<Engine::SceneObject> RewardArea;
        // Holds the reward views, inside the reward area.
        Engine::ObjectRef<Engine::SceneObject> RewardPanel;
        // The cards the new arena unlocks, shown and hidden with the rewards.
        Engine::ObjectRef<Screens::UnlocksPanel> UnlocksPanel;
        // The reward views' templates by reward kind.
        Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService> RewardPrefabs;
        Engine::ObjectRef<Engine::UI::Text> MoveLabbel;
        Engine::ObjectRef<Engine::SceneObject> NewArenaDecoration;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const Scripts::Events::PlayerMovedArenaArgs& Data() const { return m_Data; }
        const RewardList& Rewards() const { return m_Rewards; }
        // The views of this showing's rewards, in order.
        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& RewardViews() const
        {
            return m_RewardViews;
        }
        bool OnCanHideScreen(bool isTopScreen) override;
        // The OK button.
        void Close();

    protected:
        Engine::Task<> OnSetupBeforeShow(Scripts::Events::PlayerMovedArenaArgs data) override;

    private:
        const Scripts::Runtime::Rewards::ZelvanRewardChest* GetArenaChest() const;
        void ShowRewards(bool shown);
        void SetRewards(const RewardList& rewards);
        void ClearRewards();
        void SetUnlocks(int32_t rank);

        Scripts::Events::PlayerMovedArenaArgs m_Data{};
        RewardList m_Rewards;
        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>> m_RewardViews;
        Scripts::Runtime::Rewards::Views::IRewardPrefabService* m_RewardPrefabService = nullptr;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_ZelvanConfig = nullptr;
        Scripts::Runtime::Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
        Scripts::Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Popups
