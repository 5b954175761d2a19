#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/RewardScreens/TimedRewards/BaseRewardPopup.h"
#include "game/RewardScreens/TimedRewards/DailyRewardNavigationTab.h"
#include "game/RewardScreens/TimedRewards/RewardSlot.h"
#include "game/Rewards/TimedRewards/DailyRewardDefinition.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The slots of one month of the calendar, its panel and its tab.
    struct RewardGroup
    {
        Engine::ObjectRef<DailyRewardNavigationTab> Tab;
        Engine::ObjectRef<Engine::SceneObject> Panel;
        // A claim-all sequence is running over the group.
        bool ClaimingCoroutine = false;
        std::vector<Engine::ObjectRef<RewardSlot>> Slots;
        int32_t CntClaimed = 0;
        int32_t CntLocked = 0;
        int32_t CntReady = 0;
    };

    // The daily-login calendar: a tab per month over a grid of day slots, and a button that
    // claims every ready day.
    class DailyRewardPopup : public BaseRewardPopup<DailyRewardPopup>
    {
    public:
        ENGINE_DECLARE_BASES(DailyRewardPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/DailyRewardPopup";
        static constexpr int32_t RewardsInMonth = 30;
        // The seconds between two claims of the shown month's claim-all.
        static constexpr double ClaimAllInterval = 0.2;

        Engine::AssetLink<DailyRewardDefinition> DailyRewards;
        Engine::ObjectRef<Engine::UI::Button> ButtonClaim;
        std::vector<RewardGroup> RewardGroups;
        int32_t m_ChangeToken = -1;
        int32_t m_ActiveGroup = 0;

        void OnUpdate(float time, bool isTopScreen) override;
        // Bound to the close control.
        void Close() { CloseScreen(); }
        void SelectGroup(int32_t group);
        // Bound to the claim-all button.
        void ClaimAll();
        int32_t ActiveGroup() const { return m_ActiveGroup; }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnCleanUp() override;

    private:
        void Clear();
        void Build();
        void FillGroup(int32_t group, int32_t& rewardIndex);
        void Refresh();
        int32_t FirstUnclaimedIndex() const;
        void SlotClicked(const void* sender, RewardSlot& slot);
        bool ClaimSlot(RewardSlot& slot);
        Engine::Task<> ClaimGroupInSequence(int32_t group, int32_t shown);

        // Raised at every clear, so a running claim-all stops at the next hide.
        int32_t m_Shown = 0;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
