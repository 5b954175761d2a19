#include "game/RewardScreens/ChestRewardsController.h"
#include "game/RewardScreens/IRewardDetailEffectsProvider.h"
#include "game/RewardScreens/RewardSummaryPanel.h"

#include "engine/anim/AnimatorController.h"
#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/RewardScreens/Views/IRewardPrefabService.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Screens::Rewards;
using Scripts::Runtime::Rewards::Details::RewardDetailEffectBase;
using Scripts::Runtime::Rewards::Details::RewardDetailEffects;
using Scripts::Runtime::Rewards::Views::RewardPrefab;

namespace
{
    // Leaves both setups empty because the rewards used here carry an amount but no currency, so
    // there are no details to fill in.
    class PlainView final : public Engine::Behaviour<PlainView, RewardPrefab>
    {
    protected:
        void SetupDetails(const IRewardAmount&) override {}
        void SetupDetails(const IRewardPreview&) override {}
    };

    class TemplateService final : public Scripts::Runtime::Rewards::Views::IRewardPrefabService
    {
    public:
        // Builds a single template with a face and a back, and returns it for any reward. Tests
        // that need distinct views depend on the controller making its own instance of it for each
        // reward.
        TemplateService()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Reward");
            auto* view = root->AddComponent<PlainView>();
            view->MainPanel = Engine::SceneObject::Create("Face", root);
            view->BackCover = Engine::SceneObject::Create("Back", root);
            Template = view;
        }
        RewardPrefab* GetRewardPrefab(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount&) override
        {
            return Template;
        }
        float GetRewardPrefabWidth() const override { return 450; }

        RewardPrefab* Template = nullptr;
    };

    // Holds the reveal for its time of game time, and may forbid a skip.
    class HoldingEffect final : public Engine::Behaviour<HoldingEffect, RewardDetailEffectBase>
    {
    public:
        bool CanSkip = true;
        bool Skipable() const override { return CanSkip; }
        void Setup(const std::shared_ptr<IRewardAmount>&, RewardPrefab*) override {}
        // The cancellation token is not passed to the delay, so cancelling does not shorten the
        // wait. AnimationTime is read when play starts and must be set before the reward comes
        // out.
        Engine::Task<> Play(Engine::CancellationToken) override
        {
            Engine::Task<> wait = Engine::Delay(AnimationTime);
            co_await wait;
        }
    };

    // Lends the same panel for every reward and counts both directions, so a test can tell whether
    // a panel was requested at all and whether it came back.
    class OnePanel final : public IRewardDetailEffectsProvider
    {
    public:
        explicit OnePanel(RewardDetailEffects* panel) : Panel(panel) {}
        RewardDetailEffects* Get(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>&) override
        {
            ++Lent;
            return Panel;
        }
        void Return(RewardDetailEffects* panel) override
        {
            ++Returned;
            panel->Owner()->SetActive(false);
        }

        RewardDetailEffects* Panel;
        int Lent = 0;
        int Returned = 0;
    };

    // Reads the animator from the content folder, so the step lengths in the tests depend on the
    // timings in that file.
    std::shared_ptr<const Engine::AnimatorController> RevealAnimation()
    {
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/animators/ChestReveal.controller.json");
        std::stringstream text;
        text << file.rdbuf();
        return Engine::AnimatorController::FromJson(text.str(), "ChestReveal");
    }

    class ChestRewardsControllerTest : public ::testing::Test
    {
    protected:
        ChestRewardsControllerTest()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Reveal");
            animator = root->AddComponent<Engine::Animator>();
            animator->SetController(RevealAnimation());
            controller = root->AddComponent<ChestRewardsController>();
            controller->ChestAnimator = animator;
            controller->RewardPlaceholder = Engine::SceneObject::Create("Rewards", root);
            controller->RewardDetailsPlaceholder = Engine::SceneObject::Create("Details", root);
            controller->m_SkipButton = Engine::SceneObject::Create("Skip", root);
            summary = Engine::SceneObject::Create("Summary", root)->AddComponent<RewardSummaryPanel>();
            // Starts hidden so that a test can see the controller show it on completion.
            summary->Owner()->SetActive(false);
            controller->SumaryPanel = summary;
            controller->RewardPrefabService = &service;

            auto* panel = Engine::SceneObject::Create("Panel", root)->AddComponent<RewardDetailEffects>();
            effect = Engine::SceneObject::Create("Hold", panel->Owner())->AddComponent<HoldingEffect>();
            effect->AnimationTime = 0.2f;
            panel->RewardEffects.emplace_back(effect);
            provider = std::make_unique<OnePanel>(panel);
            controller->DetailProvider = provider.get();
        }

        // Amounts run from 1 to count, so three rewards carry 1, 2 and 3.
        static ChestRewardsController::RewardList Rewards(int count)
        {
            ChestRewardsController::RewardList rewards;
            for (int index = 0; index < count; ++index)
            {
                auto reward = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
                reward->SetAmount(index + 1);
                rewards.push_back(reward);
            }
            return rewards;
        }

        // The chest type is kept in a member because SetRewards is given a reference to it, and it
        // then outlives this call. Clear goes first so that it cannot act on the new rewards.
        void StartChest(int count)
        {
            chestType = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
            controller->Clear(true);
            controller->SetRewards(Rewards(count), *chestType);
        }

        // The host's frame: the controller's update after the frame.
        void Step(float seconds)
        {
            // Adding a half rounds to the nearest frame, so a quotient that falls just below a
            // whole number does not lose one: 0.6 seconds gives 12 frames and 0.1 gives 2. Less
            // than half a frame gives none.
            const int frames = static_cast<int>(seconds / 0.05f + 0.5f);
            for (int frame = 0; frame < frames; ++frame)
            {
                runtime.RunFrames(1);
                controller->OnUpdate();
            }
        }

        // Gives up after 200 frames, 10 seconds of game time, and returns the final state, so a
        // reveal that is stuck fails the caller's assertion instead of hanging. If the reward is
        // already uncovered, no frame is run.
        bool StepUntilUncovered()
        {
            for (int frame = 0; frame < 200 && !controller->UncoveredReward(); ++frame)
                Step(0.05f);
            return controller->UncoveredReward();
        }

        // A view added twice collapses to one entry in the set, so a result below the summary's
        // size reveals a duplicate.
        size_t DistinctSummaryViews() const
        {
            std::set<const RewardPrefab*> views;
            for (const auto& view : summary->Rewards())
                views.insert(view.Get());
            return views.size();
        }

        Engine::Testing::HeadlessRuntime runtime{0.05};
        TemplateService service;
        std::unique_ptr<OnePanel> provider;
        HoldingEffect* effect = nullptr;
        Engine::Animator* animator = nullptr;
        ChestRewardsController* controller = nullptr;
        RewardSummaryPanel* summary = nullptr;
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> chestType;
    };
} // namespace

TEST_F(ChestRewardsControllerTest, TapsDuringTheIntroAreIgnored)
{
    StartChest(3);
    controller->Click();
    EXPECT_FALSE(controller->Opened());
    // Twelve frames bring the reveal past the intro; the same wait opens the chest in the tests
    // below.
    Step(0.6f);
    EXPECT_FALSE(controller->InSafeZone());
    controller->Click();
    EXPECT_TRUE(controller->Opened());
}

TEST_F(ChestRewardsControllerTest, ASecondTapSoonAfterIsIgnoredAndASpeedUpHolds)
{
    StartChest(3);
    Step(0.6f);
    controller->Click();
    // Only two frames after the opening tap, so the next tap is dropped and the speed stays at 1.
    Step(0.1f);
    controller->Click();
    EXPECT_EQ(animator->GetFloat(ChestRewardsController::Speed), 1.0f);
    // By now 0.6 seconds have passed since the chest was opened. A tap counts again, and with the
    // reward still covered it means speed up.
    Step(0.5f);
    ASSERT_FALSE(controller->Uncovered());
    controller->Click();
    EXPECT_EQ(animator->GetFloat(ChestRewardsController::Speed), 5.0f);

    ASSERT_TRUE(StepUntilUncovered());
    Step(0.5f);
    controller->Click();
    // The count falls when a reward comes out, not when it is dismissed. Of three, two are left
    // after the first, and one only once the second is uncovered. The speed of 5 carries over to
    // that second reward.
    EXPECT_EQ(controller->UnclaimedCount(), 2);
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_EQ(controller->UnclaimedCount(), 1);
    EXPECT_EQ(animator->GetFloat(ChestRewardsController::Speed), 5.0f);
}

TEST_F(ChestRewardsControllerTest, ASingleRewardHasNoSkipAndGoesStraightToTheSummary)
{
    StartChest(1);
    // With a single reward there is nothing to skip to, so the button is hidden from the start.
    EXPECT_FALSE(controller->m_SkipButton->ActiveSelf());
    Step(0.6f);
    controller->Click();
    ASSERT_TRUE(StepUntilUncovered());
    Step(0.5f);
    controller->Click();
    EXPECT_TRUE(controller->Completed);
    EXPECT_EQ(summary->Rewards().size(), 1u);
    EXPECT_TRUE(summary->Owner()->ActiveSelf());
    EXPECT_EQ(provider->Returned, 1);
}

TEST_F(ChestRewardsControllerTest, APanelThatMayNotBeSkippedHoldsTheRevealUntilFinished)
{
    // Both values are set before the chest starts, so the first reward's panel already plays for
    // three seconds and refuses a skip.
    effect->CanSkip = false;
    effect->AnimationTime = 3.0f;
    StartChest(2);
    Step(0.6f);
    controller->Click();
    // Uncovered once the detail has settled, but its panel still plays.
    for (int frame = 0; frame < 60 && !controller->Uncovered(); ++frame)
        Step(0.05f);
    ASSERT_TRUE(controller->Uncovered());
    ASSERT_FALSE(controller->CanSkipEffect());
    // Half a second rules out that the tap is dropped for coming too soon, so the panel alone must
    // be what holds the reveal.
    Step(0.5f);
    controller->Click();
    EXPECT_EQ(controller->UnclaimedCount(), 1);
    EXPECT_TRUE(controller->Uncovered()) << "nothing moved on";

    // Allows up to five seconds, more than the three the effect lasts. The same tap that was
    // refused before then moves on and puts the first view in the summary.
    for (int frame = 0; frame < 100 && !provider->Panel->Finished; ++frame)
        Step(0.05f);
    ASSERT_TRUE(provider->Panel->Finished);
    Step(0.5f);
    controller->Click();
    EXPECT_FALSE(controller->Uncovered()) << "the next reward is on its way";
    EXPECT_EQ(summary->Rewards().size(), 1u);
}

TEST_F(ChestRewardsControllerTest, SkipAfterTwoOfFivePutsEveryViewInTheSummaryOnce)
{
    StartChest(5);
    Step(0.6f);
    controller->Click();
    ASSERT_TRUE(StepUntilUncovered());
    Step(0.5f);
    controller->Click();
    ASSERT_TRUE(StepUntilUncovered());
    // The second reward is out but not yet dismissed, so there are two views and only the first is
    // in the summary.
    ASSERT_EQ(controller->RewardViews().size(), 2u);
    ASSERT_EQ(summary->Rewards().size(), 1u);
    const int lentBefore = provider->Lent;

    // Skipping has to move the second view over and create the other three: 1 + 1 + 3 makes five.
    // Adding the current view twice would show up in the distinct count.
    controller->SkipClick();
    EXPECT_TRUE(controller->Completed);
    EXPECT_EQ(controller->RewardViews().size(), 5u);
    EXPECT_EQ(summary->Rewards().size(), 5u);
    EXPECT_EQ(DistinctSummaryViews(), 5u);
    // Comparing with the count taken before the skip shows that the three remaining views were
    // made without borrowing the panel.
    EXPECT_EQ(provider->Lent, lentBefore) << "skipped rewards set up no detail panel";
    EXPECT_EQ(controller->CurrentRewardDetails(), nullptr);
    EXPECT_FALSE(controller->m_SkipButton->ActiveSelf());
}

TEST_F(ChestRewardsControllerTest, ClaimWithoutViewsCompletesAtOnce)
{
    StartChest(3);
    // No reward has come out yet, so the claim has no view to wait for and is complete without a
    // single frame being run.
    const Engine::Task<> claim = controller->Claim();
    EXPECT_TRUE(claim.IsCompleted());
}

TEST_F(ChestRewardsControllerTest, WithoutAChestATapBeforeTheFirstRewardDoesNothing)
{
    controller->Clear(true);
    // Leaving out the chest argument selects the state in which there is nothing to tap open.
    controller->SetRewards(Rewards(2));
    controller->Click();
    EXPECT_TRUE(controller->RewardViews().empty());
    // Checks the trigger as well as the views, since one left set by the ignored tap could still
    // act on a later frame.
    EXPECT_FALSE(animator->IsTriggerSet(ChestRewardsController::Reward));
    EXPECT_FALSE(controller->Completed);

    // The no-chest state brings out the first reward by itself; a tap then moves it on.
    Step(0.5f);
    ASSERT_EQ(controller->RewardViews().size(), 1u);
    controller->Click();
    EXPECT_EQ(summary->Rewards().size(), 1u);
    ASSERT_TRUE(StepUntilUncovered());
    // Both rewards are out by now, the second after the tap, so none is left unclaimed.
    EXPECT_EQ(controller->UnclaimedCount(), 0);
}
