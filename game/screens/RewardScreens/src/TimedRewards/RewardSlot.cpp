/*
 * Holds one reward view in a slot and shows whether it is locked, ready or claimed. SetReward
 * takes over a view and fits it into the slot, SetState switches buttons and panels, and Claim
 * plays the effects. The slot owns its view: replacing or unsetting the reward destroys the view's
 * object.
 */
#include "game/RewardScreens/TimedRewards/RewardSlot.h"

#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Helpers/DateTimeHelper.h"

#include <stdexcept>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    void RewardSlot::SetReward(Views::RewardPrefab& view, std::shared_ptr<IRewardAmount> reward, int32_t index,
                               float rewardAtTime)
    {
        // Destroys the view held so far, so the view passed in must not be the one already in this
        // slot.
        UnsetReward();
        RewardPrefab = &view;
        Reward = reward;
        RewardIndex = index;
        view.SetReward(reward);

        Engine::Transform* transform = view.Owner()->GetTransform();
        transform->SetParent(Owner()->GetTransform(), false);
        // Takes the sibling position of Target, which places the view at that point in the drawing
        // order of the slot's children.
        if (Engine::Transform* target = Target.Get())
            transform->SetSiblingIndex(target->SiblingIndex());
        transform->SetLocalPosition({0, 0, 0});
        transform->SetLocalRotation(Engine::Quaternion::Identity());
        transform->SetLocalScale({1, 1, 1});
        if (auto* rect = view.Owner()->GetComponent<Engine::UI::LayoutRect>())
        {
            // Anchors from corner to corner with no offset and no size difference make the view
            // fill the slot at whatever size it has.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({0, 0});
        }
        // A time of 0 or less becomes an empty string, which hides the label.
        SetTimeString(rewardAtTime > 0 ? Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                                             Engine::TimeSpan::FromSeconds(rewardAtTime), true, false)
                                       : std::string());
        // The slot plays the view's effects itself, on its claim.
        for (Engine::Render::ParticleSystem* particles :
             view.Owner()->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
            particles->Stop();
        for (const char* glow : {"RewardPanel/UI_RewardRarityGlow", "RewardDetail/RarityGlow"})
            if (Engine::Transform* found = transform->Find(glow))
                found->Owner()->SetActive(false);
    }

    void RewardSlot::UnsetReward()
    {
        if (Views::RewardPrefab* view = RewardPrefab.Get())
            Engine::DestroyNow(view->Owner());
        // Only the view is dropped; Reward and RewardIndex keep their values until the next
        // SetReward.
        RewardPrefab = nullptr;
    }

    void RewardSlot::SetTimeString(const std::string& text)
    {
        Engine::UI::Text* label = TimePanel.Get();
        if (label == nullptr)
            return;
        // An empty text hides the label and leaves its old wording in place.
        label->Owner()->SetActive(!text.empty());
        if (!text.empty())
            label->SetText(text);
    }

    void RewardSlot::SetState(GameplayRewardState state)
    {
        // An unknown value is refused before anything is changed, so State and the panels stay
        // consistent with each other.
        if (state != GameplayRewardState::Locked && state != GameplayRewardState::Ready &&
            state != GameplayRewardState::Claimed)
            throw std::out_of_range("state");
        State = state;
        const bool ready = state == GameplayRewardState::Ready;
        // The first button stays visible and is merely disabled, while the second one disappears
        // unless the reward is ready.
        if (Engine::UI::Button* button = ClaimButton.Get())
            button->SetInteractable(ready);
        if (Engine::UI::Button* second = ClaimButton2.Get())
            second->Owner()->SetActive(ready);
        if (Engine::SceneObject* panel = ClaimPanel.Get())
            panel->SetActive(ready);
        if (Engine::SceneObject* panel = LockedPanel.Get())
            panel->SetActive(state == GameplayRewardState::Locked);
        if (Engine::SceneObject* panel = ClaimedPanel.Get())
            panel->SetActive(state == GameplayRewardState::Claimed);
    }

    void RewardSlot::Claim()
    {
        Views::RewardPrefab* view = RewardPrefab.Get();
        if (view == nullptr)
            return;
        // The view's claim runs on its own; the slot does not wait for it to finish.
        view->Claim().Forget();
        if (Engine::SceneObject* panel = ClaimedPanel.Get())
        {
            // Shown at once, ahead of the next SetState. State itself is not changed here. The
            // panel is activated before its particles are played.
            panel->SetActive(true);
            for (Engine::Render::ParticleSystem* particles :
                 panel->GetComponentsInChildren<Engine::Render::ParticleSystem>(true))
                particles->Play();
        }
    }
} // namespace Scripts::Runtime::Rewards::TimedRewards
