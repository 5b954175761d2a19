/*
 * Shows a calendar of daily rewards, one group of slots per month, with tabs to switch between
 * groups. Setup rebuilds the slots, Refresh copies each slot's state from the reward service and
 * derives the tab states, and updates repeat this whenever the service reports a change. A claim
 * goes through the service first and is granted and animated only if accepted. Claiming everything
 * runs as a timed sequence for the visible group, and a counter raised by Clear ends such a
 * sequence once its slots are gone.
 */
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"

#include "engine/async/Awaiters.h"
#include "framework/Localization/Terms.h"
#include "game/Rewards/RewardGrant.h"

#include <algorithm>
#include <string>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    namespace
    {
        using SlotHandler = Engine::Event<const void*, RewardSlot&>::Handler;
    } // namespace

    Engine::Task<> DailyRewardPopup::OnSetupBeforeShow()
    {
        Clear();
        Build();
        for (size_t group = 0; group < RewardGroups.size(); ++group)
            if (DailyRewardNavigationTab* tab = RewardGroups[group].Tab.Get())
                tab->Initialize(static_cast<int32_t>(group), {this, &DailyRewardPopup::SelectGroup});
        // Drops the token kept from an earlier showing, since the freshly built slots have not
        // received a state yet.
        m_ChangeToken = -1;
        if (m_GameplayRewardService != nullptr && m_GameplayRewardService->Changed(m_ChangeToken))
            Refresh();
        // Comes after Refresh, which ends by reselecting the previous group. The division turns a
        // running day index into a group number, which relies on each earlier month holding
        // RewardsInMonth days.
        SelectGroup(FirstUnclaimedIndex() / RewardsInMonth);
        if (Engine::UI::Button* button = ButtonClaim.Get())
            button->Owner()->SetActive(m_GameplayRewardService != nullptr &&
                                       m_GameplayRewardService->HasNewDailyReward());
        return Engine::Task<>::CompletedTask();
    }

    void DailyRewardPopup::OnUpdate(float time, bool isTopScreen)
    {
        BaseRewardPopup::OnUpdate(time, isTopScreen);
        if (m_GameplayRewardService != nullptr && m_GameplayRewardService->Changed(m_ChangeToken))
            Refresh();
    }

    void DailyRewardPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        BaseRewardPopup::OnHide(stayOnStack, isOnTop);
        Clear();
    }

    void DailyRewardPopup::OnCleanUp()
    {
        if (DailyRewardDefinition* definition = DailyRewards.Get())
            definition->ReleaseAssets();
        BaseRewardPopup::OnCleanUp();
    }

    void DailyRewardPopup::Clear()
    {
        // Invalidates a running ClaimGroupInSequence, which compares its own copy of this number.
        // Setup and hide both raise it, so only equality has a meaning, not the amount.
        ++m_Shown;
        for (RewardGroup& group : RewardGroups)
        {
            for (const Engine::ObjectRef<RewardSlot>& held : group.Slots)
                if (RewardSlot* slot = held.Get())
                {
                    // The handler is rebuilt from the same object and method as in FillGroup, so
                    // that it matches the one added there.
                    slot->OnClick.Remove(SlotHandler(this, &DailyRewardPopup::SlotClicked));
                    Engine::DestroyNow(slot->Owner());
                }
            group.Slots.clear();
            // Reset here because a sequence cut short by the new m_Shown leaves without lowering
            // its flag.
            group.ClaimingCoroutine = false;
            group.CntClaimed = group.CntLocked = group.CntReady = 0;
        }
    }

    void DailyRewardPopup::Build()
    {
        // One counter runs through all groups, so the indices continue across months: if the first
        // group has 30 days, the second starts at index 30, labelled with day 31.
        int32_t rewardIndex = 0;
        for (size_t group = 0; group < RewardGroups.size(); ++group)
            FillGroup(static_cast<int32_t>(group), rewardIndex);
    }

    void DailyRewardPopup::FillGroup(int32_t group, int32_t& rewardIndex)
    {
        RewardGroup& target = RewardGroups[static_cast<size_t>(group)];
        if (Engine::SceneObject* panel = target.Panel.Get())
            panel->SetActive(false);
        const DailyRewardDefinition* definition = DailyRewards.Get();
        // A calendar with fewer months than groups leaves the extra groups empty.
        if (definition == nullptr || static_cast<size_t>(group) >= definition->Months.size())
            return;
        const std::string day = Korvel::Framework::Core::Localization::Terms::Text("Captions/Day");
        for (const DayDefinition& entry : definition->Months[static_cast<size_t>(group)].Days)
        {
            // Counted before the checks below, so a day without a reward or slot still uses up its
            // index and later days keep their place in the calendar.
            const int32_t index = rewardIndex++;
            std::shared_ptr<IRewardAmount> reward = CreateReward(entry);
            if (reward == nullptr)
                continue;
            // Passes 0 where GameplayRewardPopup passes a play time; the slot's time label takes
            // the day caption instead.
            RewardSlot* slot = CreateRewardUI(target.Panel.Get(), reward, index, 0);
            if (slot == nullptr)
                continue;
            slot->OnClick.Add(SlotHandler(this, &DailyRewardPopup::SlotClicked));
            slot->SetTimeString(day + " " + std::to_string(index + 1));
            target.Slots.emplace_back(slot);
        }
    }

    void DailyRewardPopup::Refresh()
    {
        if (m_GameplayRewardService == nullptr)
            return;
        for (RewardGroup& group : RewardGroups)
        {
            // Counted afresh on each pass, as the tab state below depends on totals for the
            // current states alone.
            group.CntClaimed = group.CntLocked = group.CntReady = 0;
            for (const Engine::ObjectRef<RewardSlot>& held : group.Slots)
            {
                RewardSlot* slot = held.Get();
                if (slot == nullptr)
                    continue;
                const GameplayRewardState state = m_GameplayRewardService->GetDailyRewardInfo(slot->RewardIndex);
                slot->SetState(state);
                switch (state)
                {
                case GameplayRewardState::Locked:
                    ++group.CntLocked;
                    break;
                case GameplayRewardState::Claimed:
                    ++group.CntClaimed;
                    break;
                case GameplayRewardState::Ready:
                    ++group.CntReady;
                    break;
                }
            }
            DailyRewardNavigationTab* tab = group.Tab.Get();
            if (tab == nullptr)
                continue;
            tab->SetSelected(false);
            using TabState = DailyRewardNavigationTab::TabState;
            // One ready slot is enough for Normal. Otherwise 7 claimed and 0 locked give Claimed,
            // 0 claimed and 7 locked give Locked, while a mix such as 3 and 4, or an empty group,
            // falls through to Normal.
            if (group.CntReady > 0)
                tab->SetState(TabState::Normal);
            else if (group.CntClaimed > 0 && group.CntLocked == 0)
                tab->SetState(TabState::Claimed);
            else if (group.CntClaimed == 0 && group.CntLocked > 0)
                tab->SetState(TabState::Locked);
            else
                tab->SetState(TabState::Normal);
        }
        // Restores the selection that the loop removed from the tabs, and shows the matching
        // panel.
        SelectGroup(m_ActiveGroup);
    }

    // Also serves as the tabs' callback. A number that matches no group leaves every panel hidden
    // and every tab unselected.
    void DailyRewardPopup::SelectGroup(int32_t group)
    {
        m_ActiveGroup = group;
        for (size_t each = 0; each < RewardGroups.size(); ++each)
        {
            const bool selected = static_cast<int32_t>(each) == group;
            if (Engine::SceneObject* panel = RewardGroups[each].Panel.Get())
                panel->SetActive(selected);
            if (DailyRewardNavigationTab* tab = RewardGroups[each].Tab.Get())
                tab->SetSelected(selected);
        }
    }

    int32_t DailyRewardPopup::FirstUnclaimedIndex() const
    {
        const DailyRewardDefinition* definition = DailyRewards.Get();
        const int32_t count = definition != nullptr ? definition->Count() : 0;
        if (m_GameplayRewardService == nullptr)
            return 0;
        for (int32_t index = 0; index < count; ++index)
            if (m_GameplayRewardService->GetDailyRewardInfo(index) != GameplayRewardState::Claimed)
                return index;
        // With everything claimed the last day is returned, so the popup opens on the final month.
        // The max turns the -1 of an empty calendar into 0.
        return std::max(0, count - 1);
    }

    void DailyRewardPopup::SlotClicked(const void*, RewardSlot& slot)
    {
        ClaimSlot(slot);
    }

    bool DailyRewardPopup::ClaimSlot(RewardSlot& slot)
    {
        // The service has to accept the claim before anything is granted; on refusal the slot
        // stays untouched and the caller learns of it through false.
        if (m_GameplayRewardService == nullptr || !m_GameplayRewardService->ClaimDailyReward(slot.RewardIndex))
            return false;
        RewardGrant::ClaimAll(m_RewardServiceFactory, {slot.Reward});
        slot.Claim();
        return true;
    }

    void DailyRewardPopup::ClaimAll()
    {
        for (size_t group = 0; group < RewardGroups.size(); ++group)
        {
            RewardGroup& target = RewardGroups[group];
            Engine::SceneObject* panel = target.Panel.Get();
            // The visible group is claimed slot by slot so that the effects follow one another;
            // hidden groups are claimed at once further down.
            if (panel != nullptr && panel->ActiveSelf())
            {
                // A second call while the sequence is running does not start another one for the
                // same group. The current m_Shown goes along as the mark of this showing.
                if (!target.ClaimingCoroutine)
                    ClaimGroupInSequence(static_cast<int32_t>(group), m_Shown).Forget();
                continue;
            }
            for (const Engine::ObjectRef<RewardSlot>& held : target.Slots)
                if (RewardSlot* slot = held.Get();
                    slot != nullptr && m_GameplayRewardService != nullptr &&
                    m_GameplayRewardService->GetDailyRewardInfo(slot->RewardIndex) == GameplayRewardState::Ready)
                    ClaimSlot(*slot);
        }
        if (Engine::UI::Button* button = ButtonClaim.Get())
            button->Owner()->SetActive(false);
    }

    Engine::Task<> DailyRewardPopup::ClaimGroupInSequence(int32_t group, int32_t shown)
    {
        RewardGroups[static_cast<size_t>(group)].ClaimingCoroutine = true;
        // The slots as they were at the press; a hide in between ends the sequence.
        const std::vector<Engine::ObjectRef<RewardSlot>> slots = RewardGroups[static_cast<size_t>(group)].Slots;
        for (const Engine::ObjectRef<RewardSlot>& held : slots)
        {
            // Tested again for each slot, because the popup can be hidden or shown anew while the
            // coroutine is suspended.
            if (IsDestroyed() || shown != m_Shown)
                co_return;
            RewardSlot* slot = held.Get();
            // The state is asked for again here, as a slot may have been claimed by a click during
            // the delay.
            if (slot == nullptr || m_GameplayRewardService == nullptr ||
                m_GameplayRewardService->GetDailyRewardInfo(slot->RewardIndex) != GameplayRewardState::Ready)
                continue;
            if (!ClaimSlot(*slot))
                continue;
            // Only a successful claim is followed by a pause, so skipped slots do not stretch the
            // sequence.
            co_await Engine::Delay(ClaimAllInterval);
        }
        // After a newer showing the flag may belong to another sequence, so it is lowered only
        // while the number still matches.
        if (!IsDestroyed() && shown == m_Shown)
            RewardGroups[static_cast<size_t>(group)].ClaimingCoroutine = false;
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
