/*
 * Shows the rewards earned by play time as a row of slots and lets ready ones be claimed. Setup
 * builds the slots from the definition, and Refresh then updates the countdown and the slot states
 * on every update, so a claim needs no refresh of its own. Hiding destroys the slots again.
 */
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"

#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Rewards/RewardGrant.h"

namespace Scripts::Runtime::Rewards::TimedRewards
{
    namespace
    {
        using SlotHandler = Engine::Event<const void*, RewardSlot&>::Handler;
    } // namespace

    Engine::Task<> GameplayRewardPopup::OnSetupBeforeShow()
    {
        // Removes slots left from an earlier setup, which would otherwise stay beside the new
        // ones.
        Clear();
        if (const GameplayRewardDefinition* definition = GameplayRewards.Get())
        {
            Engine::SceneObject* parent = RegularRewards.Get();
            if (parent != nullptr)
                parent->SetActive(true);
            for (size_t index = 0; index < definition->Rewards.size(); ++index)
            {
                const TimeRewardAmount& entry = definition->Rewards[index];
                std::shared_ptr<IRewardAmount> reward = CreateReward(entry);
                if (reward == nullptr)
                    continue;
                // The index is the position in the definition, not in Slots. If entry 1 yields no
                // reward, entry 2 still keeps index 2, which is what the service is asked about.
                RewardSlot* slot = CreateRewardUI(parent, reward, static_cast<int32_t>(index), entry.GameplayTime);
                if (slot == nullptr)
                    continue;
                slot->OnClick.Add(SlotHandler(this, &GameplayRewardPopup::SlotClicked));
                Slots.emplace_back(slot);
            }
        }
        Refresh();
        return Engine::Task<>::CompletedTask();
    }

    void GameplayRewardPopup::OnUpdate(float time, bool isTopScreen)
    {
        BaseRewardPopup::OnUpdate(time, isTopScreen);
        Refresh();
    }

    void GameplayRewardPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        BaseRewardPopup::OnHide(stayOnStack, isOnTop);
        Clear();
    }

    void GameplayRewardPopup::Clear()
    {
        for (const Engine::ObjectRef<RewardSlot>& held : Slots)
            if (RewardSlot* slot = held.Get())
            {
                // Unsubscribed with an equal handler before the slot's object is destroyed.
                slot->OnClick.Remove(SlotHandler(this, &GameplayRewardPopup::SlotClicked));
                Engine::DestroyNow(slot->Owner());
            }
        Slots.clear();
    }

    void GameplayRewardPopup::Refresh()
    {
        // Without a service neither countdown nor states change; the slots keep what they were
        // built with.
        if (m_GameplayRewardService == nullptr)
            return;
        if (Engine::UI::Text* countdown = RefreshTimer.Get())
            countdown->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_GameplayRewardService->NewGameplayRewardTime(), true, false));
        for (const Engine::ObjectRef<RewardSlot>& held : Slots)
            if (RewardSlot* slot = held.Get())
                slot->SetState(m_GameplayRewardService->GetGameplayRewardInfo(slot->RewardIndex));
    }

    void GameplayRewardPopup::SlotClicked(const void*, RewardSlot& slot)
    {
        // The service decides first. Only an accepted claim hands out the reward and plays the
        // slot's effect, so a refused click changes nothing.
        if (m_GameplayRewardService == nullptr || !m_GameplayRewardService->ClaimGameplayReward(slot.RewardIndex))
            return;
        RewardGrant::ClaimAll(m_RewardServiceFactory, {slot.Reward});
        slot.Claim();
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
