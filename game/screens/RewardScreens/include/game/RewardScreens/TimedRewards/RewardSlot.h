#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/Rewards/TimedRewards/GameplayRewardState.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // One reward of a track in a popup: the reward's view, a day or play-time label, and the
    // ready, locked and claimed looks.
    class RewardSlot : public Engine::Behaviour<RewardSlot>
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;

        GameplayRewardState State = GameplayRewardState::Locked;
        // Where among the slot's children the reward view goes.
        Engine::ObjectRef<Engine::Transform> Target;
        Engine::ObjectRef<Engine::UI::Button> ClaimButton;
        Engine::ObjectRef<Engine::UI::Button> ClaimButton2;
        Engine::ObjectRef<Engine::SceneObject> ClaimPanel;
        Engine::ObjectRef<Engine::SceneObject> LockedPanel;
        Engine::ObjectRef<Engine::SceneObject> ClaimedPanel;
        Engine::ObjectRef<Engine::UI::Text> TimePanel;
        int32_t RewardIndex = -1;
        std::shared_ptr<IRewardAmount> Reward;
        Engine::Event<const void*, RewardSlot&> OnClick;
        Engine::ObjectRef<Views::RewardPrefab> RewardPrefab;

        // Places the view (a copy the slot now owns) and labels the slot with rewardAtTime
        // seconds of play time, or nothing for 0.
        void SetReward(Views::RewardPrefab& view, std::shared_ptr<IRewardAmount> reward, int32_t index,
                       float rewardAtTime);
        void UnsetReward();
        // Empty hides the label.
        void SetTimeString(const std::string& text);
        // std::out_of_range for a value that is no state.
        void SetState(GameplayRewardState state);
        // Bound to the claim buttons.
        void Click() { OnClick.Invoke(this, *this); }
        // The view's claim presentation and the claimed look with its effects.
        void Claim();
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards
