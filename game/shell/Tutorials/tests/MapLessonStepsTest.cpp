#include "game/ShellTesting/MapTutorialFixture.h"

#include "engine/log/Log.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/FoundationTesting/FixedRewardAmount.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/PickupResult.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RewardScreens/Details/RewardDetailEffects.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToChestAndGetReward.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndContinue.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndForceFinish.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/Steps/EntryTutorial/MapExitTutorialStep.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    using namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial;
    using Korvel::Framework::MetaRewards::Interfaces::IRewardAmount;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;

    // Writes down each claimed amount, in order.
    class ClaimJournal final : public Korvel::Framework::MetaRewards::Amounts::IRewardAmountService
    {
    public:
        ENGINE_DECLARE_BASES(ClaimJournal, IRewardAmountService);

        // Journal is dereferenced unchecked, so a test has to set it before the first claim.
        void Claim(const IRewardAmount& reward) override { Journal->Add("claim " + std::to_string(reward.Amount())); }
        // Hands the same object back, so an amount that passes through here stays the one that was
        // rolled.
        std::shared_ptr<IRewardAmount> GenerateIfNecessary(const std::shared_ptr<IRewardAmount>& amount) override
        {
            return amount;
        }

        MapJournal* Journal = nullptr;
    };

    class ClaimsFactory final : public Scripts::Runtime::Rewards::IRewardAmountServiceFactory
    {
    public:
        ENGINE_DECLARE_BASES(ClaimsFactory, IRewardAmountServiceFactory);

        // The same service answers for any amount, so claims of different rewards end up in one
        // journal in their order. The factory owns it, and the pointer is good only as long as the
        // factory lives.
        Korvel::Framework::MetaRewards::Amounts::IRewardAmountService* GetService(const IRewardAmount&) override
        {
            return &Claims;
        }

        ClaimJournal Claims;
    };

    // An after-step of the chest that tells whether it saw the pick-up.
    class JournalledAfterStep final : public Engine::Behaviour<JournalledAfterStep>,
                                      public Scripts::Runtime::Interaction::IInteractionFinishedBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(JournalledAfterStep, Scripts::Runtime::Interaction::IInteractionFinishedBehaviour);

        int32_t Priority() const override { return m_Priority; }
        // Get yields null when the results hold no pick-up, and the entry then lacks the word
        // "picked". Nothing is awaited here, so the entries appear in the order in which the
        // after-steps are called.
        Engine::Task<> OnInteractionFinished(const Scripts::Runtime::Interaction::InteractionResultsCollection& results,
                                             Scripts::Runtime::Interaction::IInteractable*) override
        {
            const bool picked = results.Get<Scripts::Runtime::Interaction::PickupResult>() != nullptr;
            Journal->Add("after " + Name + (picked ? " picked" : ""));
            co_return;
        }

        // Not owned; it has to be set before the interaction finishes.
        MapJournal* Journal = nullptr;
        std::string Name;
        int32_t m_Priority = 0;
    };

    class MapLessonStepsTest : public MapTutorialFixture
    {
    protected:
        MapLessonStepsTest() { RegisterMapDependencies(); }

        // Relies on the fixture defining Lead with a step go_there; the first lookup is
        // dereferenced without a check.
        const Korvel::Framework::TutorialManager::TutorialStepDefinition* LeadStep() const
        {
            return service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
        }
        // Needs an overlay to exist, so call it only once the run has shown something; the cast
        // gives null for a hint of another type.
        AvatarTutorialHint* Hint(Tutorial& run) const
        {
            return dynamic_cast<AvatarTutorialHint*>(run.TutorialOverlayInstance()->WithHint());
        }
        bool GuideShown(Tutorial& run) const
        {
            // Polled from the start of a run, when the overlay may still be null.
            auto* overlay = run.TutorialOverlayInstance();
            return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
        }
        // Looks at the tutorial as a whole, whereas the Steps[0] checks look at a single step.
        bool Completed() const { return service.GetTutorialData("Lead")->Completed; }
    };

    // The order under test is walk, roll, claim, after-steps, popup. The step counts as completed
    // while the popup is still open, but the run goes on until it has closed.
    TEST_F(MapLessonStepsTest, TheChestStepClaimsRankOneRewardsShowsThemClaimedAndEndsOnlyWhenThePopupCloses)
    {
        stack.RegisterPlain<ChestRewardPopup>("ChestRewards");
        // Differs from the expected rank 1, so a step that rolled with the map's own rank would
        // ask for 6 and be noticed.
        definition.MapRank = 6;
        // Hands out the two fixed amounts and writes down each request as a pair of chest id and
        // rank, here 42 and 1.
        Scripts::Testing::ChestRollsRecorder rolls;
        rolls.Rolled = {std::make_shared<Scripts::Testing::FixedRewardAmount>(5),
                        std::make_shared<Scripts::Testing::FixedRewardAmount>(7)};
        ClaimsFactory claims;
        claims.Claims.Journal = &journal;
        // Both objects are locals registered by address, so they have to stay in scope for as long
        // as the run may use them.
        context.DependencyManager().Register(Descriptor(&rolls));
        context.DependencyManager().Register(Descriptor(&claims));

        Engine::SceneObject* chestObject = Object(200)->Owner();
        auto* opening = chestObject->AddComponent<Scripts::Runtime::Interaction::Behaviours::OpenChestBehaviour>();
        opening->PickupChest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
        opening->PickupChest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
        opening->PickupChest->Chest->Id = 42;
        auto chestType = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
        opening->PickupChest->Chest->Type = chestType;
        // Higher priorities first, equal ones in component order.
        for (auto [name, priority] : {std::pair{"low", 1}, std::pair{"high", 5}, std::pair{"low too", 1}})
        {
            // Added as low 1, high 5, low too 1, they have to run as high, low, low too. The two
            // equal priorities show that the sort keeps component order.
            auto* step = chestObject->AddComponent<JournalledAfterStep>();
            step->Journal = &journal;
            step->Name = name;
            step->m_Priority = priority;
        }

        auto chestStep = std::make_shared<ClickToChestAndGetReward>(200, LeadStep());
        auto run = Run("Lead", {chestStep});
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(runtime.RunUntil([&] { return GuideShown(*run); }));
        Tap(ScreenPointOf(Object(200)->WorldPosition()));
        ChestRewardPopup* popup = stack.WaitForPopup<ChestRewardPopup>(runtime);
        ASSERT_NE(popup, nullptr);
        runtime.RunFrames(2);

        EXPECT_EQ(rolls.Asked, (std::vector<std::pair<int32_t, int32_t>>{{42, 1}})) << "rank 1 on a rank 6 map";
        // Compares with the very list that was rolled, so the popup must show the amounts that
        // were claimed and not a second roll.
        EXPECT_EQ(popup->Data().Rewards, rolls.Rolled);
        EXPECT_EQ(popup->Data().RewardGraphic, chestType.get());
        EXPECT_FALSE(popup->Data().DoubleRewardsAvailable);
        // The step has claimed the rewards before the popup opens, so the popup must know that
        // nothing is left to claim.
        EXPECT_TRUE(popup->Data().Claimed);
        // The full list also proves what is absent: an "interact 200" entry would make it differ.
        // Both claims stand before the first after-step, and each after-step sees the pick-up
        // result.
        EXPECT_EQ(journal.Entries,
                  (std::vector<std::string>{"focus 200 on", "focus 200 off", "claim 5", "claim 7", "after high picked",
                                            "after low picked", "after low too picked"}))
            << "the chest's own interaction does not run";
        EXPECT_FALSE(run->TutorialOverlayInstance()->FocusView()->MouseBlock) << "the popup takes the taps";
        EXPECT_TRUE(chestStep->Completed());
        EXPECT_FALSE(task.IsCompleted()) << "until the player closes the popup";

        // Waits for the closing to finish, as the run is released by the closed popup and not by
        // the request to close it.
        runtime.Await(stack.holder->Close(ChestRewardPopup::ID)->WaitForFinish());
        runtime.Await(task);
        EXPECT_TRUE(service.GetTutorialData("Lead")->Steps[0].Completed);
    }

    // Both kinds finish the tutorial at the tap, while the hero is still walking. They differ on
    // arrival: the forced kind uses the object although interaction was switched off, the other
    // leaves it alone.
    TEST_F(MapLessonStepsTest, HandingOverCompletesTheTutorialBeforeTheWalkAndOnlyTheForcedKindUsesTheObject)
    {
        for (bool forced : {true, false})
        {
            SCOPED_TRACE(forced);
            // The forced round leaves "interact 400" in the journal, which the second round
            // expects not to find.
            journal.Entries.clear();
            mover->Owner()->GetTransform()->SetPosition({0, 0, 0});
            // As the map tutorials leave it: the hero uses nothing on arrival.
            player->AllowInteract(false);
            // The used object 400 is found too.
            std::shared_ptr<Korvel::Framework::TutorialManager::ITutorialStep> step;
            if (forced)
                step = std::make_shared<ClickToInteractAndForceFinish>(400, LeadStep());
            else
                step = std::make_shared<ClickToInteractAndContinue>(400);
            // Each round completes a tutorial of its own, so the second check cannot pass on a
            // flag left by the first round.
            auto run = Run(forced ? "Lead" : "MapIntro", {step});
            auto task = run->StartTutorialAsync();
            ASSERT_TRUE(runtime.RunUntil([&] { return GuideShown(*run); }));
            Tap(ScreenPointOf(Object(400)->WorldPosition()));
            runtime.Await(task);
            EXPECT_TRUE(service.GetTutorialData(forced ? "Lead" : "MapIntro")->Completed);
            EXPECT_TRUE(mover->Moving()) << "the run ended before the hero got there";
            EXPECT_FALSE(journal.Has("interact 400"));
            // The run is over by now, so the walk is followed through the mover; the frames after
            // it leave room for an interaction on arrival.
            runtime.RunUntil([&] { return !mover->Moving(); });
            runtime.RunFrames(3);
            EXPECT_EQ(journal.Has("interact 400"), forced);
        }
    }

    // Unlike the steps that end quietly when their object is missing, handing over raises an
    // error, which Await passes on, and the tutorial stays uncompleted.
    TEST_F(MapLessonStepsTest, HandingOverAnObjectTheMapDoesNotHoldFailsTheRun)
    {
        auto run = Run("Lead", {std::make_shared<ClickToInteractAndForceFinish>(999, LeadStep())});
        auto task = run->StartTutorialAsync();
        EXPECT_THROW(runtime.Await(task), std::runtime_error);
        EXPECT_FALSE(Completed());
    }

    TEST_F(MapLessonStepsTest, FocusGlidesToTheObjectPingsItAndAnyTapGoesOnWithAHintOnlyForASpeaker)
    {
        struct Case
        {
            const char* Name;
            int32_t Id;
            // Empty means that nobody speaks: the object is still focused and pinged, but the
            // avatars stay hidden.
            std::optional<Avatar> Speaker;
            bool Found;
        };
        // The used object is found here without a flag. An id that is not on the map ends the step
        // at once, before any frame has run.
        const Case cases[] = {
            {"far, with the castle", 300, Avatar::Castle, true},
            {"used, without a speaker", 400, std::nullopt, true},
            {"not on the map", 999, Avatar::Castle, false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            journal.Entries.clear();
            // A finished round leaves the camera in free look, so without this the later state
            // check could pass without the step doing anything.
            camera->SetState(CameraControl::CameraState::Player);
            auto run = Run("Lead", {std::make_shared<FocusMapInteractableTutorialStep>(c.Id, c.Speaker, LeadStep())});
            auto task = run->StartTutorialAsync();
            if (!c.Found)
            {
                EXPECT_TRUE(task.IsCompleted());
                continue;
            }
            // The ping comes once the glide is over, which is why the camera can be compared with
            // the object straight away.
            ASSERT_TRUE(runtime.RunUntil([&] { return journal.Has("ping " + std::to_string(c.Id)); }));
            const Engine::Vector3 at = Object(c.Id)->WorldPosition();
            EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook);
            EXPECT_NEAR(camera->CameraPosition().x, at.x, 0.01f);
            EXPECT_NEAR(camera->CameraPosition().y, at.y, 0.01f);
            AvatarTutorialHint* hint = Hint(*run);
            EXPECT_EQ(hint->AvatarsHolder->ActiveSelf(), c.Speaker.has_value());
            EXPECT_FALSE(hint->Owner()->ActiveSelf());
            runtime.RunFrames(3);
            EXPECT_FALSE(task.IsCompleted());
            // The tap lies outside any target and still moves the step on, since this lesson only
            // shows the object.
            run->TutorialOverlayInstance()->HandleOutsideClick({10, 10, 0});
            runtime.Await(task);
            EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook) << "the camera stays";
            // The step ends without being recorded as completed, unlike the steps that ask for a
            // tap on the object.
            EXPECT_FALSE(service.GetTutorialData("Lead")->Steps[0].Completed);
        }
    }

    // Map 1 with the goblin, id 10, beside the hero.
    class MapExitStepTest : public MapTutorialFixture
    {
    protected:
        // By default this is map 1 with the goblin at x 2, y 3, the place the camera has to reach.
        // Passing false leaves the map empty, and another map number keeps the goblin but changes
        // the map the step finds itself on.
        explicit MapExitStepTest(int32_t map = 1, bool goblin = true)
            : MapTutorialFixture(map, goblin ? std::vector<Placed>{{10, {2, 3, 0}, true}} : std::vector<Placed>{})
        {
            RegisterMapDependencies();
        }

        std::unique_ptr<Tutorial> Exit()
        {
            return Run("Lead", {std::make_shared<MapExitTutorialStep>(
                                   service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there"))});
        }
    };

    class MapExitWithoutGoblinTest : public MapExitStepTest
    {
    protected:
        // TEST_F builds its fixture without arguments, so each variation of the map needs a class
        // of its own.
        MapExitWithoutGoblinTest() : MapExitStepTest(1, false) {}
    };

    class MapExitOnAnotherMapTest : public MapExitStepTest
    {
    protected:
        // The goblin is kept, so only the map number can be what ends the step.
        MapExitOnAnotherMapTest() : MapExitStepTest(5, true) {}
    };

    TEST_F(MapExitStepTest, TheSceneGlidesToTheGoblinWaitsForItsInteractionAndGoesBackToFollowingTheHero)
    {
        // Keeps the goblin's interaction open, so the camera and the hint can be examined in the
        // middle of the scene.
        InteractionOf(10)->Hold = true;
        auto run = Exit();
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(runtime.RunUntil([&] { return journal.Has("interact 10"); }));
        EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook);
        EXPECT_NEAR(camera->CameraPosition().x, 2.0f, 0.01f);
        EXPECT_NEAR(camera->CameraPosition().y, 3.0f, 0.01f);
        auto* hint = dynamic_cast<AvatarTutorialHint*>(run->TutorialOverlayInstance()->WithHint());
        EXPECT_TRUE(hint->StrongholdObjects[0]->ActiveSelf());
        runtime.RunFrames(5);
        EXPECT_FALSE(task.IsCompleted()) << "the goblin's whole interaction";
        InteractionOf(10)->Release();
        runtime.Await(task);
        // The hero has not moved from x 0, so the camera must have travelled back from x 2 before
        // the run ended.
        EXPECT_NEAR(camera->CameraPosition().x, 0.0f, 0.01f) << "back at the hero";
        EXPECT_EQ(camera->State(), CameraControl::CameraState::Player);
    }

    TEST_F(MapExitWithoutGoblinTest, AMissingGoblinIsLoggedAndEndsTheStep)
    {
        // Has to exist before the start, because the step logs and ends within the starting call.
        Engine::Log::ScopedCapture log;
        auto run = Exit();
        auto task = run->StartTutorialAsync();
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(log.Contains("[MapExitTutorialStep] Goblin id 10 not found in loaded map interactables despite "
                                 "MapObjectExistsCondition passing. Scene/condition mismatch."));
        // The step gave up before it took over the camera, so there is nothing to put back.
        EXPECT_EQ(camera->State(), CameraControl::CameraState::Player);
    }

    TEST_F(MapExitOnAnotherMapTest, AnotherMapIsLoggedWithItsIdAndEndsTheStep)
    {
        Engine::Log::ScopedCapture log;
        auto run = Exit();
        auto task = run->StartTutorialAsync();
        EXPECT_TRUE(task.IsCompleted());
        // The message carries the number the fixture was built with, 5, beside the expected 1.
        EXPECT_TRUE(log.Contains("[MapExitTutorialStep] Expected to run on map 1 but triggerScreen.CurrentMap = 5. "
                                 "Condition pipeline should have filtered this."));
        // The goblin with id 10 does stand on this map, so the missing entry shows that the map
        // check comes before its use.
        EXPECT_FALSE(journal.Has("interact 10"));
    }
} // namespace TutorialsTesting
