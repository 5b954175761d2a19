#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericImagePanel.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Popups/ChestRewardScreenData.h"
#include "game/RewardScreens/ChestRewardsController.h"
#include "game/RewardScreens/IRewardDetailEffectsProvider.h"
#include "game/RewardScreens/RewardSummaryPanel.h"
#include "game/RewardScreens/Views/RewardPrefabService.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Rewards
{
    class IRewardAmountServiceFactory;
}

namespace Scripts::Runtime::Rewards::Details
{
    class RewardDetailEffects;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The one popup through which a list of rewards reaches the player: grants them unless the
    // caller already did, lets the chest controller reveal them one by one with a detail panel
    // per reward kind, offers doubling for a rewarded ad and closes only after the reveal.
    class ChestRewardPopup : public Korvel::Framework::Screens::ScreenView<ChestRewardPopup, ChestRewardScreenData>,
                             public Boothstrap::IInitializableContext,
                             public Rewards::IRewardDetailEffectsProvider
    {
    public:
        ENGINE_DECLARE_BASES(ChestRewardPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using RewardList = Rewards::ChestRewardsController::RewardList;

        static constexpr const char* TemplateAddress = "ui/screens/ChestRewardPopup";
        static constexpr const char* NoChestRewardType = "goal";

        // Detail panels by position among the popup's descendants.
        enum class DetailSlot
        {
            UnitCard = 0,
            SpellCard = 1,
            Currency = 2,
            Hero = 3,
            CardUpgrade = 4,
        };

        // Designer fields; each may be absent on a template.
        Engine::ObjectRef<Rewards::ChestRewardsController> RewardControler;
        Engine::ObjectRef<Rewards::RewardSummaryPanel> SummaryPanel;
        Engine::ObjectRef<Engine::UI::Button> DoubleRewardButton;
        Engine::ObjectRef<Engine::SceneObject> DoubleRewardInfo;
        Engine::ObjectRef<Korvel::Framework::Components::Panels::GenericImagePanel> DoubleRewardCurrency;
        // Returned detail panels are parked under its parent.
        Engine::ObjectRef<Engine::SceneObject> DeatilEffects;
        Engine::ObjectRef<Engine::UI::Text> Message;
        // The reward views the controller copies.
        Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService> RewardPrefabs;

        const ChestRewardScreenData& Data() const { return m_ChestData; }
        const RewardList& ShownRewards() const { return m_Rewards; }
        const std::string& RewardType() const { return m_RewardType; }
        bool DoublingOffered() const { return m_DoublingOffered; }
        bool Collecting() const { return m_Collecting; }
        // "x<amount>" of each reward of the current showing, in order.
        std::vector<std::string> LineTexts() const;
        static std::string LineText(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward);
        // The slot of the reward's kind; none for chests, avatars, perks and a missing reward.
        static int DetailSlotOf(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount* reward);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Bound to the summary's continue control: collects, then closes.
        void Continue();
        // Bound to the doubling button.
        void DoubbleRewardClick();

        Scripts::Runtime::Rewards::Details::RewardDetailEffects* Get(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& reward) override;
        void Return(Scripts::Runtime::Rewards::Details::RewardDetailEffects* panel) override;

        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow(ChestRewardScreenData data) override;
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        void Init();
        void ShowDoubling(bool shown);
        void DoubleReward();
        Engine::Task<> Collect();

        Runtime::IAdEventRequest* m_AdRequestorService = nullptr;
        Runtime::Rewards::IRewardAmountServiceFactory* m_RewardServiceFactory = nullptr;
        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Details::RewardDetailEffects>> m_RewardsDetails;
        ChestRewardScreenData m_ChestData;
        RewardList m_Rewards;
        std::string m_RewardType;
        bool m_Collecting = false;
        bool m_DoublingOffered = false;
        // Reset at set-up: showing again after a covering screen grants nothing more.
        bool m_Granted = false;
        bool m_AdPending = false;
        // Counts set-ups, so an ad answered after the next set-up doubles nothing of it.
        uint32_t m_Showing = 0;
    };
} // namespace Scripts::Runtime::Screens::Popups
