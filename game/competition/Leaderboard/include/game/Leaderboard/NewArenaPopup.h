#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Leaderboard/ArenaHeader.h"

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

        Engine::ObjectRef<Leaderboard::ArenaHeader> ArenaDetails;
        // The whole reward area, hidden when the move brings no rewards.
        Engine::ObjectRef<Engine::SceneObject> RewardArea;
        Engine::ObjectRef<Engine::UI::Text> MoveLabbel;
        Engine::ObjectRef<Engine::SceneObject> NewArenaDecoration;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const Scripts::Events::PlayerMovedArenaArgs& Data() const { return m_Data; }
        const RewardList& Rewards() const { return m_Rewards; }
        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(Scripts::Events::PlayerMovedArenaArgs data) override;

    private:
        const Scripts::Runtime::Rewards::ZelvanRewardChest* GetArenaChest() const;
        void ShowRewards(bool shown);

        Scripts::Events::PlayerMovedArenaArgs m_Data{};
        RewardList m_Rewards;
        Scripts::Runtime::Configuration::IZelvanConfiguration* m_ZelvanConfig = nullptr;
        Scripts::Runtime::Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
        Scripts::Runtime::Rewards::IZelvanRewardService* m_RewardService = nullptr;
        Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
    };
} // namespace Scripts::Runtime::Screens::Popups
