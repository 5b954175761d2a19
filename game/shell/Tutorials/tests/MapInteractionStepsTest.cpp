/*
 * Drives the tutorial steps that lead the hero to a map object by a tap, from the on-screen check
 * through the click guide and the walk to the interaction. The step tests run a one-step Lead
 * tutorial, let frames pass until the guide shows, click the object and read the fixture's
 * journal, whose entries keep the order in which focus, interaction and its end happened. An
 * interaction put on hold stays open until it is released, which tells a step that ends on arrival
 * from one that waits for the result.
 */
#include "game/ShellTesting/MapTutorialFixture.h"

#include "engine/render/Camera.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToAttackEnemy.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndWaitForResult.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToOpenChest.h"

#include <memory>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    using namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial;

    class MapInteractionStepsTest : public MapTutorialFixture
    {
    protected:
        MapInteractionStepsTest() { RegisterMapDependencies(); }

        // Needs the fixture to define a tutorial Lead with a step go_there, since the result of
        // the first lookup is dereferenced at once.
        const Korvel::Framework::TutorialManager::TutorialStepDefinition* LeadStep() const
        {
            return service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
        }
        Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay* Overlay(Tutorial& run) const
        {
            return run.TutorialOverlayInstance();
        }
        bool GuideShown(Tutorial& run) const
        {
            // There may be no overlay yet while WaitForGuide is polling, so null counts as not
            // shown.
            auto* overlay = Overlay(run);
            return overlay != nullptr && overlay->WithClickGuide()->Owner()->ActiveSelf();
        }
        // Frames until the click guide shows over the object; false when it never does.
        bool WaitForGuide(Tutorial& run)
        {
            return runtime.RunUntil([&] { return GuideShown(run); });
        }
        // The target square is 250 wide, so it reaches 125 to each side of its middle; 200 to the
        // right lands outside it.
        Engine::Vector2 Beside(Engine::Vector2 point) const { return {point.x + 200, point.y}; }
    };

    TEST_F(MapInteractionStepsTest, OnScreenMeansInFrontAndInsideTheCentralEightyPercent)
    {
        // A camera at the origin sees 5.625 by 10 world units on the 540 x 960 screen.
        Engine::SceneObject* object = Engine::SceneObject::Create("Probe");
        // Ten units back along z, which puts the case at z -20 behind the lens although its x and
        // y are central.
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* probe = object->AddComponent<Engine::Render::Camera>();
        struct Case
        {
            const char* Name;
            Engine::Vector3 Position;
            bool OnScreen;
        };
        // Half the view is 2.8125 wide and 5 high, and 80 percent of that gives limits of 2.25 and
        // 4. The limits themselves count as off screen: -2.2 passes, -2.25 does not.
        const Case cases[] = {
            {"the centre", {0, 0, 0}, true},
            {"just inside the left tenth", {-2.2f, 0, 0}, true},
            {"on the left tenth", {-2.25f, 0, 0}, false},
            {"on the top tenth", {0, 4, 0}, false},
            {"just inside the bottom tenth", {0, -3.9f, 0}, true},
            {"behind the camera", {0, 0, -20}, false},
        };
        for (const Case& c : cases)
            EXPECT_EQ(ClickToMapInetractabeBase::IsOnScreen(probe, c.Position), c.OnScreen) << c.Name;
        EXPECT_FALSE(ClickToMapInetractabeBase::IsOnScreen(nullptr, {0, 0, 0}));
    }

    TEST_F(MapInteractionStepsTest, OnlyATapInsideTheSquareWalksTheHeroAndArrivalStartsTheBattleWithoutWaitingForIt)
    {
        // Held open, so the run can end only if the step does not wait for the battle.
        InteractionOf(100)->Hold = true;
        auto run = Run("Lead", {std::make_shared<ClickToAttackEnemy>(100, LeadStep())});
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(WaitForGuide(*run));
        EXPECT_EQ(camera->State(), CameraControl::CameraState::Player) << "on screen: no pan";
        auto* overlay = Overlay(*run);
        EXPECT_FLOAT_EQ(overlay->TargetRect().width, 250.0f);
        EXPECT_FLOAT_EQ(overlay->TargetRect().height, 250.0f);
        auto* hint = dynamic_cast<AvatarTutorialHint*>(overlay->WithHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->CastleObjects[0]->ActiveSelf());
        EXPECT_EQ(hint->m_AvatarHint->GetText(), "Over here");

        const Engine::Vector2 at = ScreenPointOf(Object(100)->WorldPosition());
        Tap(Beside(at));
        // Gives a wrongly accepted tap time to show up as a journal entry or a moving hero.
        runtime.RunFrames(5);
        EXPECT_TRUE(journal.Entries.empty()) << "a tap outside does nothing";
        EXPECT_FALSE(mover->Moving());

        Tap(at);
        runtime.RunFrames(1);
        EXPECT_TRUE(journal.Has("focus 100 on"));
        EXPECT_FALSE(GuideShown(*run));
        runtime.Await(task);
        // The whole list is compared: focus goes on at the tap and off before the interaction
        // starts, and "done 100" must still be absent.
        EXPECT_EQ(journal.Entries, (std::vector<std::string>{"focus 100 on", "focus 100 off", "interact 100"}))
            << "the run ends while the battle still runs";
        EXPECT_TRUE(service.GetTutorialData("Lead")->Steps[0].Completed);
        // The entry that follows shows that the battle outlived the run and was not cut off by it.
        InteractionOf(100)->Release();
        runtime.RunFrames(2);
        EXPECT_TRUE(journal.Has("done 100"));
    }

    TEST_F(MapInteractionStepsTest, AnObjectOffScreenIsPannedToThenFramedAlsoWhenTheCameraCannotShowIt)
    {
        for (bool cameraFollows : {true, false})
        {
            SCOPED_TRACE(cameraFollows);
            // The first round walks the hero away and moves the camera, so both are put back
            // before the second.
            mover->Owner()->GetTransform()->SetPosition({0, 0, 0});
            camera->SetState(CameraControl::CameraState::Player);
            runtime.RunFrames(1);
            // A camera held at its bounds never brings the object into view.
            lookCamera->Follow = cameraFollows ? camera->m_FreeTarget.Get() : nullptr;
            // From here the view reaches 2.25 to each side, so the chest at x 20 starts off screen
            // in both rounds.
            lookCamera->Owner()->GetTransform()->SetPosition({0, 0, -10});
            auto run = Run("Lead", {std::make_shared<ClickToOpenChest>(300, LeadStep())});
            auto task = run->StartTutorialAsync();
            // Stops short of the 120-frame limit, so the held camera must still be waiting. The 30
            // frames run further down take the wait past it: 100 + 30 is more than 120.
            runtime.RunFrames(2 + 30 + 100);
            EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook);
            // Holds in both rounds, so it reads where the pan has got to and not where the held
            // camera stands.
            EXPECT_NEAR(camera->CameraPosition().x, 20.0f, 0.01f) << "the pan's end";
            EXPECT_EQ(GuideShown(*run), cameraFollows) << "waits up to 120 frames for the object to show";
            runtime.RunFrames(30);
            ASSERT_TRUE(GuideShown(*run)) << "then frames it anyway";
            EXPECT_EQ(ClickToMapInetractabeBase::IsOnScreen(mapCamera, Object(300)->WorldPosition()), cameraFollows);
            // Called directly because in the second round the object lies outside the view and has
            // no point on the screen to tap.
            Overlay(*run)->HandleClick({0, 0, 0});
            runtime.Await(task);
            EXPECT_TRUE(journal.Has("interact 300"));
        }
    }

    TEST_F(MapInteractionStepsTest, AUsedObjectEndsTheStepAtOnceUnlessTheStepFindsItEvenWhenNotActive)
    {
        struct Case
        {
            const char* Name;
            std::shared_ptr<Korvel::Framework::TutorialManager::ITutorialStep> Step;
            bool Leads;
        };
        // Object 400 is on the map but already used. The flag of the move step decides whether
        // that still counts as found; it does not help with 999, which is missing altogether.
        const Case cases[] = {
            {"a battle", std::make_shared<ClickToAttackEnemy>(400, LeadStep()), false},
            {"a chest", std::make_shared<ClickToOpenChest>(400, LeadStep()), false},
            {"a move", std::make_shared<ClickToMoveToMapObject>(400, false, LeadStep()), false},
            {"a move even when used", std::make_shared<ClickToMoveToMapObject>(400, true, LeadStep()), true},
            {"an id not on the map", std::make_shared<ClickToMoveToMapObject>(999, true, LeadStep()), false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.Name);
            journal.Entries.clear();
            auto run = Run("Lead", {c.Step});
            auto task = run->StartTutorialAsync();
            if (!c.Leads)
            {
                // No frame has run since the start, so the step must have ended within the call
                // itself.
                EXPECT_TRUE(task.IsCompleted()) << "nothing shown, nothing waited";
                EXPECT_FALSE(service.GetTutorialData("Lead")->Steps[0].Completed);
                continue;
            }
            ASSERT_TRUE(WaitForGuide(*run));
            Tap(ScreenPointOf(Object(400)->WorldPosition()));
            runtime.Await(task);
            EXPECT_TRUE(journal.Has("interact 400"));
        }
    }

    TEST_F(MapInteractionStepsTest, WaitingForTheResultLetsTapsThroughUntilTheInteractionHasFinished)
    {
        InteractionOf(100)->Hold = true;
        auto run = Run("Lead", {std::make_shared<ClickToInteractAndWaitForResult>(100, LeadStep())});
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(WaitForGuide(*run));
        Tap(ScreenPointOf(Object(100)->WorldPosition()));
        ASSERT_TRUE(runtime.RunUntil([&] { return journal.Has("interact 100"); }));
        // The interaction has begun but is held; these frames would expose a step that ends at its
        // start.
        runtime.RunFrames(3);
        auto* overlay = Overlay(*run);
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_FALSE(overlay->FocusView()->MouseBlock) << "the battle takes the taps";
        EXPECT_FLOAT_EQ(overlay->TargetRect().width, 0.0f);
        InteractionOf(100)->Release();
        runtime.Await(task);
        EXPECT_TRUE(journal.Has("done 100"));
        EXPECT_TRUE(service.GetTutorialData("Lead")->Steps[0].Completed);
    }
} // namespace TutorialsTesting
