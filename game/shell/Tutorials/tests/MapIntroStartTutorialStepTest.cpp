/*
 * Plays the map's intro step, in which the virtual camera follows a boat and then the hero, who
 * fades in, and checks that the run fails when the boat or the camera is missing. BuildScene sets
 * up the scene parts a test asks for and keeps pointers to them for the checks. It has to be
 * called before the run starts, because the step looks for these parts in the scene.
 */
#include "game/ShellTesting/MapTutorialFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/Steps/EntryTutorial/MapIntroStartTutorialStep.h"

#include <memory>
#include <string>

namespace TutorialsTesting
{
    using Scripts::Runtime::Interaction::Behaviours::MapBasicAnimationBehaviour;
    using Scripts::Runtime::Tutorials::Steps::EntryTutorial::MapIntroStartTutorialStep;

    // The intro scene's parts: the boats, the map's virtual camera and the hero with its sprite.
    class MapIntroStartTutorialStepTest : public TutorialsFixture
    {
    protected:
        // The sprite sits on a child of the hero, not on the object with the navigation component.
        // The player is registered here, before a test can start a run.
        MapIntroStartTutorialStepTest()
        {
            ShowOnTop(HubScreen::ID);
            Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
            player = hero->AddComponent<Scripts::Runtime::Map::PlayerMapNavigation>();
            sprite = Engine::SceneObject::Create("Figure", hero)->AddComponent<Engine::Render::SpriteRenderer>();
            tutorialContext->TutorialDependencyLocator().Register(
                Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(player));
        }

        // The gull is built first and in each scene, so a step that took whatever animation it
        // met, without comparing names, would pick the wrong one or miss the failure.
        void BuildScene(bool withBoat, bool withCamera)
        {
            Boat("MapAnim_Gull");
            if (withBoat)
            {
                // A later boat of the same name sits earlier in the hierarchy.
                Engine::SceneObject* harbour = Engine::SceneObject::Create("Harbour");
                // Made after the harbour but before the second boat, which then moves under the
                // harbour. Creation order and hierarchy order therefore name different boats, and
                // only the first of them is right.
                first = Boat(MapIntroStartTutorialStep::ANIMATION_NAME);
                Boat(MapIntroStartTutorialStep::ANIMATION_NAME)->Owner()->SetParent(harbour);
            }
            if (withCamera)
                camera = Engine::SceneObject::Create("MapCamera")->AddComponent<Engine::Render::VirtualCamera>();
        }

        Scripts::Runtime::Map::PlayerMapNavigation* player = nullptr;
        Engine::Render::SpriteRenderer* sprite = nullptr;
        MapBasicAnimationBehaviour* first = nullptr;
        // Stays null when the scene is built without a camera; BuildScene does not reset it.
        Engine::Render::VirtualCamera* camera = nullptr;
    };

    TEST_F(MapIntroStartTutorialStepTest, TheCameraFollowsTheFirstBoatToItsEndThenTheHeroWhoFadesIn)
    {
        BuildScene(true, true);
        auto step = std::make_shared<MapIntroStartTutorialStep>();
        // The second step waits for a popup that the test does not open, which keeps the run and
        // its overlay alive for the checks after the intro.
        auto run = Run("MapIntro", {step, std::make_shared<WaitForScreen<BarlessPopup>>()});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(2);
        EXPECT_EQ(camera->Follow.Get(), first->Animation->Owner()->GetTransform())
            << "the first made, not the first listed";
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f) << "the hero is hidden while the boat sails";
        EXPECT_FLOAT_EQ(run->TutorialOverlayInstance()->FocusView()->Alpha, 0.0f);
        EXPECT_FALSE(step->Completed());

        ASSERT_TRUE(runtime.RunUntil([&] { return step->Completed(); }));
        EXPECT_EQ(camera->Follow.Get(), player->Owner()->GetTransform());
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(run->TutorialOverlayInstance()->FocusView()->Alpha, 0.0f)
            << "the rest of the run stays undimmed";
        EXPECT_FALSE(task.IsCompleted());
    }

    TEST_F(MapIntroStartTutorialStepTest, WithoutTheBoatOrACameraTheStepFailsTheRun)
    {
        struct Case
        {
            bool boat;
            bool camera;
            const char* missing;
        };
        for (const Case c : {Case{false, true, "MapAnim_IntroBoat"}, Case{true, false, "virtual camera"}})
        {
            SCOPED_TRACE(c.missing);
            BuildScene(c.boat, c.camera);
            auto run = Run("MapIntro", {std::make_shared<MapIntroStartTutorialStep>()});
            auto task = run->StartTutorialAsync();
            // Polls instead of awaiting, because awaiting a failed task throws and the message is
            // to be examined below.
            ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
            ASSERT_TRUE(task.IsFaulted());
            try
            {
                // Only a runtime_error is caught; an exception of another type leaves the test
                // body and fails the test.
                std::rethrow_exception(task.Exception());
            }
            catch (const std::runtime_error& error)
            {
                EXPECT_NE(std::string(error.what()).find(c.missing), std::string::npos) << error.what();
            }
            // The first case leaves a camera behind, which would satisfy the second case that is
            // meant to lack one. Both kinds of part are destroyed at once, before the next scene
            // is built.
            for (auto* boat : runtime.GetWorld().FindObjectsOfType<MapBasicAnimationBehaviour>(true))
                Engine::DestroyNow(boat->Owner());
            if (camera != nullptr)
                Engine::DestroyNow(camera->Owner());
            // Without this the second round, which makes no camera, would destroy the first one
            // again through the old pointer.
            camera = nullptr;
        }
    }
} // namespace TutorialsTesting
