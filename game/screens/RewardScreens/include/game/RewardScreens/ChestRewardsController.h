/*
 * Walks a list of granted rewards through a chest-opening sequence, holding its progress between
 * one input and the next. A host sets the collaborators and passes the list to SetRewards; after
 * that, control arrives as taps, as animation events bound by name, and as calls to OnUpdate.
 * These entry points have one set of private fields between them: the list, an index into it, the
 * created views and a few flags. A change to one path therefore has to be checked against the
 * others.
 */
#pragma once

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "framework/Core/IUpdateable.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards::Details
{
    class RewardDetailEffects;
}

namespace Scripts::Runtime::Rewards::Views
{
    // The types declared here appear below only as pointers, references or ObjectRef arguments, so
    // their headers stay out of this one; a source file that calls into them has to include those
    // headers itself.
    class IRewardPrefabService;
    class RewardPrefab;
} // namespace Scripts::Runtime::Rewards::Views

namespace Scripts::Runtime::Screens::Rewards
{
    class IRewardDetailEffectsProvider;
    class RewardSummaryPanel;

    // Reveals granted rewards one by one: the closed chest opens on a tap, each reward comes out
    // face down, turns over and plays its detail panel, the next tap brings the next one, and the
    // last ends in the summary. The animator's clips call the five event methods in the order
    // show, uncover, then detail-uncovered and/or finished, once per reward.
    class ChestRewardsController : public Engine::Behaviour<ChestRewardsController>,
                                   public Engine::ReceivesAnimationEvents<ChestRewardsController>,
                                   public Korvel::Framework::Core::IUpdateable
    {
    public:
        using IRewardAmount = Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
        using RewardList = std::vector<std::shared_ptr<IRewardAmount>>;

        // These are declared without values, so each needs a definition in one source file, unlike
        // the constexpr numbers below, which carry theirs here.
        static const int OpenTrigger;
        static const int Reward;
        static const int Speed;
        static const int Finnish;
        static const int Reset;
        static const int NoChest;

        static constexpr float SpedUp = 5.0f;
        static constexpr float DetailSettleSeconds = 0.3f;

        Engine::ObjectRef<Engine::SceneObject> RewardPlaceholder;
        Engine::ObjectRef<Engine::SceneObject> RewardDetailsPlaceholder;
        Engine::ObjectRef<Engine::UI::Image> ChestImage;
        Engine::ObjectRef<Engine::UI::Image> OpenChestImage;
        // Set by the host.
        IRewardDetailEffectsProvider* DetailProvider = nullptr;
        Engine::ObjectRef<Korvel::Framework::Components::TexMeshAdditionAnimationScript> RewardCountText;
        // Set by the host.
        Engine::ObjectRef<RewardSummaryPanel> SumaryPanel;
        // Null until it is set, and no destructor is declared here to free it, so the service has
        // to outlive the controller's use of it.
        Scripts::Runtime::Rewards::Views::IRewardPrefabService* RewardPrefabService = nullptr;
        Engine::ObjectRef<Engine::Animator> ChestAnimator;
        float m_AfterClickIgnoreInterval = 0.5f;
        Engine::ObjectRef<Engine::SceneObject> m_SkipButton;

        bool Completed = false;

        static void DescribeAnimationEvents(Engine::AnimationEvents<ChestRewardsController>& events)
        {
            // The strings are the names that the clips send. Renaming a method leaves them
            // untouched, but changing a string cuts off clips that still send the old one.
            events.Receive("OnCardShow", &ChestRewardsController::OnCardShow)
                .Receive("OnCardUncover", &ChestRewardsController::OnCardUncover)
                .Receive("OnDetailUncovered", &ChestRewardsController::OnDetailUncovered)
                .Receive("OnCardFinished", &ChestRewardsController::OnCardFinished)
                .Receive("OnSafeZoneExpired", &ChestRewardsController::OnSafeZoneExpired);
        }

        // --- the host ---
        void Clear(bool resetAnimator);
        // The list comes by value, so a caller may move it in, and later edits to the caller's own
        // vector do not reach the controller. The reward objects behind the pointers stay shared.
        void SetRewards(RewardList rewards, const Korvel::Framework::MetaRewards::RewardChest::RewardChestType& chest);
        // Without a chest: already open, and the first reward comes out by itself.
        void SetRewards(RewardList rewards);
        void OnUpdate() override;
        void Refresh();
        Engine::Task<> Claim();

        // --- taps ---
        void Click();
        void SkipClick();

        // --- animation events ---
        void OnCardShow();
        void OnCardUncover();
        void OnDetailUncovered();
        void OnCardFinished();
        void OnSafeZoneExpired();

        // --- queries ---
        bool CanSkipEffect() const;
        bool UncoveredReward() const;
        bool UncoveredLastReward() const;
        // Returns a stored counter and does not compute it from m_Rewards, so code that changes
        // either must keep the two in step.
        int UnclaimedCount() const { return m_UnclaimedCount; }
        bool Opened() const { return m_Opened; }
        bool Uncovered() const { return m_Uncovered; }
        bool InSafeZone() const { return m_SafeZone; }
        // Hands out the live vector, not a copy. Adding or clearing views can invalidate iterators
        // into it, so do not keep them across calls that change the views.
        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& RewardViews() const
        {
            return m_RewardPrefabs;
        }
        Scripts::Runtime::Rewards::Details::RewardDetailEffects* CurrentRewardDetails() const;

    protected:
        // Ties clearing to the component's own lifecycle, so it does not depend on the host
        // calling Clear.
        void OnDisable() override { Clear(false); }

    private:
        void RefreshCount();
        void Open();
        void SpeedUp();
        void NextReward();
        void LastToSummary();
        void MoveToSummarize(Scripts::Runtime::Rewards::Views::RewardPrefab* view);
        void Summarize();
        void CreateReward(const std::shared_ptr<IRewardAmount>& reward);
        void SetupDetail(Scripts::Runtime::Rewards::Views::RewardPrefab& view);
        void ReturnDetail(bool cancel);
        void ShowSkipButton(bool shown);
        // The task can outlast the call that began it, and taps, clips or OnDisable can change the
        // fields meanwhile, so state read before an await should be read again after it.
        Engine::Task<> RevealDetail();
        // The view of the reward on show; null before the first comes out.
        Scripts::Runtime::Rewards::Views::RewardPrefab* RewardOnShow() const;

        int m_UnclaimedCount = 0;
        RewardList m_Rewards;
        // Signed, while m_Rewards.size() is unsigned: on an empty list size() - 1 wraps to a huge
        // number, so check for empty or cast before comparing.
        int m_UncoverRewardIndex = 0;
        // The flags start false, so a fresh controller reports through its queries that it is
        // neither opened, uncovered nor in the safe zone.
        bool m_Uncovered = false;
        bool m_Opened = false;
        bool m_SafeZone = false;
        bool m_SkipCLicked = false;
        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>> m_RewardPrefabs;
        Engine::ObjectRef<Scripts::Runtime::Rewards::Details::RewardDetailEffects> m_CurrentRewardDetails;
        // Separate from m_SafeZone: InSafeZone() returns that flag alone and does not look at this
        // number.
        float m_ClickSafeZone = 0.0f;
    };
} // namespace Scripts::Runtime::Screens::Rewards
