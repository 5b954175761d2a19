/*
 * Drives InteractAsync of one interactable on a headless runtime and checks which of its parts
 * run, in what order and with which results. Scripted behaviours and after-steps append their
 * labels to one shared journal, and the begin and end listeners write to it too, so comparing one
 * vector checks a whole sequence. Tests attach the components first, then call Initialize, then
 * interact. Run is the short way to a finished interaction; tests that must look at a pending or
 * failing one call InteractAsync and await the task themselves.
 */
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/InteractableMonoBase.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickupResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Interaction;

namespace
{
    // The fixture needs a concrete class it can attach. The radius plays no part in these tests,
    // so zero will do.
    class Probe final : public Engine::Behaviour<Probe, InteractableMonoBase>
    {
    public:
        float InteractionRadius() const override { return 0; }
    };

    // A behaviour that writes its name into the shared journal and answers what it is told.
    class Step final : public Engine::Behaviour<Step>, public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override { ++SetupCalls; }
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable*) override
        {
            // The label is written before the wait, so a held step already shows in the journal
            // while its task is still pending.
            Journal->push_back(Label);
            if (Hold.has_value())
                co_await Hold->GetTask();
            co_return Answer;
        }

        std::string Label;
        std::vector<std::string>* Journal = nullptr;
        // A test may replace this with a null pointer to play a behaviour that returns no result
        // at all.
        std::shared_ptr<IInteractionResult> Answer = InteractionResult::Empty(false);
        // While empty, the step finishes without suspending. Once emplaced, the step waits at the
        // co_await until the test calls TrySetResult.
        std::optional<Engine::TaskCompletionSource<>> Hold;
        int SetupCalls = 0;
    };

    class AfterStep final : public Engine::Behaviour<AfterStep>, public IInteractionFinishedBehaviour
    {
    public:
        int32_t Priority() const override { return Order; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& collection, IInteractable*) override
        {
            // The label and the count are recorded before the possible throw, so a failing step
            // still leaves its trace.
            Journal->push_back(Label);
            Seen = collection.Count();
            if (Fails)
                throw std::runtime_error("after-step broke");
            // This makes the function a coroutine even though it awaits nothing, so the throw
            // above goes into the task's promise instead of straight out of the call.
            co_return;
        }

        std::string Label;
        std::vector<std::string>* Journal = nullptr;
        int32_t Order = 0;
        bool Fails = false;
        // Zero is also what a step sees in an empty collection, so this value alone does not show
        // that the step ran; the journal does.
        size_t Seen = 0;
    };

    class InteractionPipelineTest : public ::testing::Test
    {
    protected:
        InteractionPipelineTest()
        {
            Object = Engine::SceneObject::Create("Chest", Runtime.MainScene());
            Target = Object->AddComponent<Probe>();
            Target->OnInteractionBegin().Add([this](IInteractable*) { Journal.push_back("begin"); });
            Target->OnInteractionEnd().Add([this](IInteractable*) { Journal.push_back("end"); });
        }

        // Calls attach in order, and the behaviours are expected to run in that order. The
        // returned pointer lets a test adjust the step before interacting.
        Step* AddStep(std::string label, std::shared_ptr<IInteractionResult> answer = InteractionResult::Empty(false))
        {
            auto* step = Object->AddComponent<Step>();
            step->Label = std::move(label);
            step->Journal = &Journal;
            step->Answer = std::move(answer);
            return step;
        }

        AfterStep* AddAfterStep(std::string label, int32_t priority)
        {
            auto* step = Object->AddComponent<AfterStep>();
            step->Label = std::move(label);
            step->Journal = &Journal;
            step->Order = priority;
            return step;
        }

        // Pumps the runtime until the interaction ends. An exception inside the interaction comes
        // out of Await.
        std::shared_ptr<InteractionResultsCollection> Run()
        {
            auto interaction = Target->InteractAsync();
            return Runtime.Await(interaction);
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::SceneObject* Object = nullptr;
        Probe* Target = nullptr;
        std::vector<std::string> Journal;
    };
} // namespace

TEST_F(InteractionPipelineTest, AnObjectWithoutStepsYieldsAnEmptyCollectionAndRaisesBothEvents)
{
    Target->Initialize();
    const auto collection = Run();
    // Even with nothing to run the collection exists and is merely empty; null is the answer to a
    // refused request.
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Count(), 0u);
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(InteractionPipelineTest, ASecondRequestWhileOneRunsYieldsNothingAtOnce)
{
    Step* slow = AddStep("slow");
    // The hold must be in place before the interaction starts, or the step would run straight
    // through and there would be nothing to overlap with.
    slow->Hold.emplace();
    Target->Initialize();

    auto first = Target->InteractAsync();
    // The first interaction is parked in the slow step here. The second is complete on return,
    // holds null and adds no second "begin" to the journal.
    auto second = Target->InteractAsync();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "slow"}));

    slow->Hold->TrySetResult();
    const auto collection = Runtime.Await(first);
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(collection->Count(), 1u);
}

TEST_F(InteractionPipelineTest, ACancelStopsTheBehavioursButEveryAfterStepRuns)
{
    // Each case: what the second of three behaviours answers, which behaviours run, the results kept.
    struct Case
    {
        bool FirstCancels;
        bool SecondCancels;
        std::vector<std::string> Ran;
        size_t Kept;
    };
    // In the first row "one" gives a pickup and "two" cancels: "three" never runs and the
    // cancelled result is not kept, which leaves 1. In the second row all three run, but "two" and
    // "three" answer with the same shared empty result, which is held once, so 2 are kept and not
    // 3. In the third row "one" cancels and nothing is kept.
    const std::vector<Case> cases = {
        {false, true, {"one", "two"}, 1},
        {false, false, {"one", "two", "three"}, 2},
        {true, false, {"one"}, 0},
    };
    for (const Case& c : cases)
    {
        // A fresh object for each case, without the event listeners.
        Object = Engine::SceneObject::Create("Chest", Runtime.MainScene());
        Target = Object->AddComponent<Probe>();
        Journal.clear();
        AddStep("one", c.FirstCancels ? InteractionResult::Empty(true) : std::make_shared<PickupResult>());
        AddStep("two", InteractionResult::Empty(c.SecondCancels));
        AddStep("three");
        // The low priority is attached first, so the expected high-then-low order can only come
        // from the priorities.
        AfterStep* low = AddAfterStep("after-low", 0);
        AfterStep* high = AddAfterStep("after-high", 1);
        Target->Initialize();

        const auto collection = Run();
        ASSERT_NE(collection, nullptr);
        std::vector<std::string> expected = c.Ran;
        expected.push_back("after-high");
        expected.push_back("after-low");
        EXPECT_EQ(Journal, expected);
        EXPECT_EQ(collection->Count(), c.Kept);
        EXPECT_EQ(low->Seen, c.Kept);
        EXPECT_EQ(high->Seen, c.Kept);
    }
}

TEST_F(InteractionPipelineTest, AfterStepsRunByDescendingPriorityKeepingAttachmentOrder)
{
    // Priorities 5, 10, 5 must run as 10, 5, 5 with the two fives in the order they were attached,
    // so the ordering has to be stable.
    AddAfterStep("first five", 5);
    AddAfterStep("ten", 10);
    AddAfterStep("second five", 5);
    Target->Initialize();
    Run();
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "ten", "first five", "second five", "end"}));
}

TEST_F(InteractionPipelineTest, AFailingAfterStepFailsWithoutTheEndEventAndTheObjectInteractsAgain)
{
    AddStep("step");
    AfterStep* broken = AddAfterStep("broken", 0);
    broken->Fails = true;
    Target->Initialize();

    auto failed = Target->InteractAsync();
    EXPECT_THROW(Runtime.Await(failed), std::runtime_error);
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "step", "broken"}));
    // The busy state must be cleared on failure too. If it stayed set, the next request would be
    // refused with null, like the overlapping one above.
    EXPECT_FALSE(Target->IsInteracting());

    broken->Fails = false;
    Journal.clear();
    EXPECT_NE(Run(), nullptr);
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "step", "broken", "end"}));
}

TEST_F(InteractionPipelineTest, ABehaviourWithoutAResultFailsTheInteraction)
{
    AddStep("silent", nullptr);
    AddAfterStep("after", 0);
    Target->Initialize();
    auto failed = Target->InteractAsync();
    // The null answer surfaces as a logic_error, and the journal shows that neither the after-step
    // nor the end event follows it.
    EXPECT_THROW(Runtime.Await(failed), std::logic_error);
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "silent"}));
}

TEST_F(InteractionPipelineTest, ADestroyedBehaviourIsSkippedAndTheNextRuns)
{
    Step* gone = AddStep("gone");
    AddStep("kept");
    Target->Initialize();
    // Destroyed after Initialize, so the object has already set this behaviour up and must pass
    // over it when the interaction runs.
    Engine::Destroy(gone);
    Runtime.RunFrames(1);
    Run();
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "kept", "end"}));
}

TEST_F(InteractionPipelineTest, GetMatchesTheExactClassOnly)
{
    const auto pickup = std::make_shared<PickupResult>();
    const InteractionResultsCollection onlyPickup({pickup, pickup});
    EXPECT_EQ(onlyPickup.Count(), 1u) << "one object is held once";
    EXPECT_EQ(onlyPickup.Get<PickupResult>(), pickup);
    // A pickup does not answer a request for InteractionResult. With both held, the plain one is
    // found although the pickup comes first.
    EXPECT_EQ(onlyPickup.Get<InteractionResult>(), nullptr);

    const auto plain = std::make_shared<InteractionResult>();
    const InteractionResultsCollection both({pickup, plain});
    EXPECT_EQ(both.Get<InteractionResult>(), plain);
}

TEST_F(InteractionPipelineTest, InitializeTwiceSetsEveryBehaviourUpTwiceAndKeepsTheLists)
{
    Step* one = AddStep("one");
    Step* two = AddStep("two");
    Target->Initialize();
    Target->Initialize();
    EXPECT_EQ(one->SetupCalls, 2);
    EXPECT_EQ(two->SetupCalls, 2);
    Run();
    // Each label appears once although Initialize ran twice. Lists that grew with each call would
    // give "one", "two", "one", "two".
    EXPECT_EQ(Journal, (std::vector<std::string>{"begin", "one", "two", "end"}));
}

TEST(InteractionResultTest, EmptyHandsOutTwoSharedResults)
{
    EXPECT_TRUE(InteractionResult::Empty(true)->WasCancelled());
    EXPECT_FALSE(InteractionResult::Empty(false)->WasCancelled());
    // Comparing shared pointers compares addresses, so this checks for the same instance and not
    // just for equal content.
    EXPECT_EQ(InteractionResult::Empty(true), InteractionResult::Empty(true));
    EXPECT_EQ(InteractionResult::Empty(false), InteractionResult::Empty(false));
}
