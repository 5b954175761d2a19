/*
 * Exercises the tutorial steps that point at the map screen: framing an overlay panel, sending the
 * hero to a spot, and panning the camera to a position. Taps go in at screen points worked out
 * from the laid-out click area, or straight into the overlay where nothing is framed. Two outcomes
 * are kept apart throughout: whether the run's task has ended, and whether the tutorial service
 * has recorded the step as completed. The fixture adds the overlay panels, while the hero and
 * camera tests also have to register the map's objects before they start a run.
 */
#include "game/ShellTesting/MapTutorialFixture.h"

#include "engine/core/Rect.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Localization/TextReference.h"
#include "game/Map/MapOverlays.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Common/ClickPlayerToMoveOnMap.h"
#include "game/Tutorials/Steps/Common/FocusMapPositionStep.h"
#include "game/Tutorials/Steps/FocusOnMapOverlay.h"

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

namespace TutorialsTesting
{
    using Korvel::Framework::TutorialManager::StepDescription;
    using Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using Scripts::Runtime::Screens::MapOverlays;
    using Scripts::Runtime::Screens::OverlayType;
    using Scripts::Runtime::Tutorials::Steps::FocusOnMapOverlay;
    using Scripts::Runtime::Tutorials::Steps::Common::ClickPlayerToMoveOnMap;
    using Scripts::Runtime::Tutorials::Steps::Common::FocusMapPositionStep;

    class MapFocusStepsTest : public MapTutorialFixture
    {
    protected:
        MapFocusStepsTest() { BuildOverlayPanels(); }

        // Builds a definition on the spot. The offset means different things to different steps: a
        // shift of the click guide for overlay steps, a map position for the hero and camera
        // steps.
        static TutorialStepDefinition Step(const char* text, Engine::Vector3 offset = {}, bool next = false)
        {
            TutorialStepDefinition step;
            step.StepName = "step";
            // A null text leaves the description unset, while an empty string gives a description
            // with an empty text. The tests use both, as neither may bring up a hint.
            if (text != nullptr)
                step.Description =
                    StepDescription{Korvel::Framework::Core::Localization::TextReference::Create(text), false, {}};
            step.FollowingObjectOffset = offset;
            step.HasNextClick = next;
            return step;
        }

        // The screen point at a fraction of the laid-out object's width and height; fractions
        // outside 0 to 1 lie outside it.
        static Engine::Vector2 PointOf(Engine::SceneObject* object, Engine::Vector2 fraction)
        {
            // Corners 0 and 2 are opposite ones, and the point is interpolated between them. If x
            // runs from 100 to 300, a fraction of 0.5 gives 200 and a fraction of 2 gives 500, one
            // full width beyond the far edge.
            const auto corners = RectOf(object)->GetWorldCorners();
            const Engine::Vector3 low = corners[0], high = corners[2];
            return Engine::UI::LayoutRect::WorldToScreenPoint(
                {low.x + (high.x - low.x) * fraction.x, low.y + (high.y - low.y) * fraction.y, 0});
        }

        // Reads the first step's state from the service's data for MapIntro, not from the step
        // object. No data, or no steps in it, counts as not completed. The data outlasts a run, so
        // tests that loop over cases reset it.
        bool StepCompleted() const
        {
            const auto* data = service.GetTutorialData("MapIntro");
            return data != nullptr && !data->Steps.empty() && data->Steps[0].Completed;
        }

        AvatarTutorialHint* Hint(Tutorial& run) const
        {
            // Needs a run that already has its overlay. The cast gives null if the overlay's hint
            // is of another type, and callers use the result unchecked.
            return dynamic_cast<AvatarTutorialHint*>(run.TutorialOverlayInstance()->WithHint());
        }

        // Runs frames until the task ends, at most `frames`.
        void RunUntil(const Engine::Task<>& task, int frames)
        {
            // Reaching the limit is not reported, so callers check the task afterwards.
            for (int frame = 0; frame < frames && !task.IsCompleted(); ++frame)
                runtime.RunFrames(1);
        }

        // The map screen's panels, spread as the shipped screen spreads them.
        void BuildOverlayPanels()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Overlays", mapScreen->Owner());
            Stretch(root, {0, 0}, {1, 1});
            overlays = root->AddComponent<MapOverlays>();
            // Pairs each panel reference of MapOverlays with the anchors its panel gets: full
            // screen, or a strip a fifth of the screen deep along one side.
            const std::pair<Engine::ObjectRef<Engine::SceneObject>*, std::pair<Engine::Vector2, Engine::Vector2>>
                sides[] = {{&overlays->FullScreenOverlayParent, {{0, 0}, {1, 1}}},
                           {&overlays->BottomScreenOverlayParent, {{0, 0}, {1, 0.2f}}},
                           {&overlays->TopScreenOverlayParent, {{0, 0.8f}, {1, 1}}},
                           {&overlays->LeftScreenOverlayParent, {{0, 0}, {0.2f, 1}}},
                           {&overlays->RightScreenOverlayParent, {{0.8f, 0}, {1, 1}}}};
            for (const auto& [parent, anchors] : sides)
            {
                Engine::SceneObject* panel = Engine::SceneObject::Create("Overlay", root);
                Stretch(panel, anchors.first, anchors.second);
                *parent = panel;
            }
            mapScreen->Overlays = overlays;
            // One frame lets the layout settle, so the panels have their sizes before a test
            // measures them.
            runtime.RunFrames(1);
        }

        static void Stretch(Engine::SceneObject* object, Engine::Vector2 min, Engine::Vector2 max)
        {
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin(min);
            rect->SetAnchorMax(max);
        }

        // The camera the interface is drawn through, twice the map camera's height, at the origin.
        static bool Near(Engine::Vector3 a, Engine::Vector3 b)
        {
            // Looks at x and y and ignores z, with room for rounding of less than 0.01 on each
            // axis.
            return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
        }

        MapOverlays* overlays = nullptr;
    };

    TEST_F(MapFocusStepsTest, AnOverlayStepFramesThePanelOfItsTypeOrTheWidgetItselfAndATapInsideCompletesIt)
    {
        using Panel = Engine::ObjectRef<Engine::SceneObject> MapOverlays::*;
        // The panel is named by a pointer to member and looked up on the overlays object in the
        // loop; a null one selects the widget's own object.
        struct Case
        {
            OverlayType type;
            // None: the widget's own object.
            Panel panel;
        };
        // The last two values, 5 and -1, lie on either side of the types that have a panel here,
        // and both fall back to the widget itself.
        const Case cases[] = {
            {OverlayType::Right, &MapOverlays::RightScreenOverlayParent},
            {OverlayType::Bottom, &MapOverlays::BottomScreenOverlayParent},
            {OverlayType::Top, &MapOverlays::TopScreenOverlayParent},
            {static_cast<OverlayType>(5), nullptr},
            {static_cast<OverlayType>(-1), nullptr},
        };
        const TutorialStepDefinition definition = Step("The panel", {0, -40, 0});
        for (const Case& c : cases)
        {
            SCOPED_TRACE(static_cast<int>(c.type));
            // All cases run under the same tutorial name. Without the reset, StepCompleted could
            // report the completion of the case before.
            service.ResetTutorials();
            Engine::SceneObject* panel = c.panel != nullptr ? (overlays->*c.panel).Get() : overlays->Owner();
            // The panel's own size is the yardstick for the frame; half a unit of tolerance
            // absorbs rounding between the two.
            const Engine::Rect own = RectOf(panel)->GetRect();
            auto run = Run("MapIntro", {std::make_shared<FocusOnMapOverlay>(c.type, &definition)});
            auto task = run->StartTutorialAsync();
            runtime.RunFrames(1);
            auto* overlay = run->TutorialOverlayInstance();
            const Engine::Rect framed = overlay->TargetRect();
            EXPECT_NEAR(framed.width, own.width, 0.5f);
            EXPECT_NEAR(framed.height, own.height, 0.5f);
            EXPECT_EQ(Hint(*run)->HintText->GetText(), "The panel");
            EXPECT_TRUE(Hint(*run)->Owner()->ActiveSelf());
            auto* guide = overlay->WithClickGuide();
            EXPECT_TRUE(guide->Visible());
            EXPECT_TRUE(guide->IsFollowing);
            EXPECT_FLOAT_EQ(guide->Offset().y, -40.0f);
            ASSERT_FALSE(task.IsCompleted());

            // Goes through the screen at the centre of the click area, so it also checks that the
            // area lies where taps are let through.
            Tap(CentreOf(overlay->FocusView()->ClickAbleArea.Get()));
            RunUntil(task, 3);
            EXPECT_TRUE(task.IsCompleted());
            EXPECT_TRUE(StepCompleted());
        }
    }

    TEST_F(MapFocusStepsTest, ATapOutsideThePanelEndsTheStepCompletedOnlyWithANextButtonAndNoTextShowsNoHint)
    {
        struct Case
        {
            const char* what;
            const char* text;
            // Becomes HasNextClick, and decides whether a tap outside the panel counts as
            // completing the step.
            bool next;
        };
        const Case cases[] = {
            {"no next button", "Left side", false},
            {"a next button", "Left side", true},
            {"no description", nullptr, false},
            {"an empty text", "", false},
        };
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.what);
            service.ResetTutorials();
            const TutorialStepDefinition definition = Step(c.text, {}, c.next);
            auto run = Run("MapIntro", {std::make_shared<FocusOnMapOverlay>(OverlayType::Left, &definition)});
            auto task = run->StartTutorialAsync();
            runtime.RunFrames(1);
            auto* overlay = run->TutorialOverlayInstance();
            EXPECT_NEAR(overlay->TargetRect().width, RectOf(overlays->LeftScreenOverlayParent.Get())->GetRect().width,
                        0.5f)
                << "the panel is framed";
            EXPECT_TRUE(overlay->WithClickGuide()->Visible());
            // A hint is due only for a text that is present and not empty, so the last two cases
            // expect none although the panel is framed as usual.
            const bool hinted = c.text != nullptr && std::string(c.text).size() > 0;
            EXPECT_EQ(Hint(*run)->Owner()->ActiveSelf(), hinted);

            // Two widths along and halfway up: one full width to the right of the click area's
            // edge, and so clearly outside it.
            Tap(PointOf(overlay->FocusView()->ClickAbleArea.Get(), {2.0f, 0.5f}));
            RunUntil(task, 3);
            EXPECT_TRUE(task.IsCompleted()) << "the first tap anywhere ends it";
            // The task ends in all four cases, but completion is recorded only in the one with a
            // next button.
            EXPECT_EQ(StepCompleted(), c.next);
        }
    }

    TEST_F(MapFocusStepsTest, AnOverlayStepOffTheMapScreenEndsAtOnce)
    {
        // The popup covers the map screen before the run starts, so the step does not find the map
        // on top.
        ShowOnTop(BarlessPopup::ID);
        const TutorialStepDefinition definition = Step("The panel");
        auto run = Run("MapIntro", {std::make_shared<FocusOnMapOverlay>(OverlayType::Right, &definition)});
        // Finished on return without a frame run; the next check shows that ending this way is not
        // recorded as completion.
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_FALSE(StepCompleted());
    }

    TEST_F(MapFocusStepsTest, OnlyATapInTheSquareAroundTheSpotWalksTheHeroToTheMapPointDrawnUnderIt)
    {
        // Both calls come before the run: the step needs the map's objects, and the main camera is
        // the one through which the spot is converted to a map point.
        RegisterMapDependencies();
        AddMainCamera();
        const Engine::Vector3 spot{16, -8, 0};
        const TutorialStepDefinition definition = Step("Tap there", spot);
        // A step after it keeps the run's overlay to look at.
        auto run = Run("MapIntro", {std::make_shared<ClickPlayerToMoveOnMap>(&definition),
                                    std::make_shared<WaitForScreen<BarlessPopup>>()});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        auto* overlay = run->TutorialOverlayInstance();
        const Engine::Rect hole = overlay->TargetRect();
        EXPECT_FLOAT_EQ(hole.x, spot.x);
        EXPECT_FLOAT_EQ(hole.y, spot.y);
        EXPECT_FLOAT_EQ(hole.width, 150.0f);
        EXPECT_FLOAT_EQ(hole.height, 150.0f);
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        EXPECT_TRUE(Near(guide->Owner()->GetTransform()->LocalPosition(), spot));
        AvatarTutorialHint* hint = Hint(*run);
        EXPECT_TRUE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(hint->CastleObjects[0]->ActiveSelf());
        EXPECT_EQ(hint->m_AvatarHint->GetText(), "Tap there");

        Engine::SceneObject* area = overlay->FocusView()->ClickAbleArea.Get();
        const Engine::Vector3 heroAt = mover->WorldPosition();
        // Taken before the accepted tap, so a camera that moves while the hero walks cannot change
        // the expected destination.
        const Engine::Vector3 look = mapCamera->Owner()->GetTransform()->Position();
        // One point lies a tenth of the width past the right edge, the other a tenth of the height
        // below the lower one, so both directions are tried just outside the square.
        for (Engine::Vector2 outside : {Engine::Vector2{1.1f, 0.5f}, Engine::Vector2{0.5f, -0.1f}})
        {
            Tap(PointOf(area, outside));
            runtime.RunFrames(2);
            EXPECT_FALSE(task.IsCompleted());
            EXPECT_FALSE(mover->Moving()) << "the hero waits for the tap in the square";
            EXPECT_TRUE(Near(mover->WorldPosition(), heroAt));
        }

        // Deliberately near a corner: the hero has to walk to the spot in the definition and not
        // to the point that was tapped.
        Tap(PointOf(area, {0.9f, 0.1f}));
        runtime.RunFrames(1);
        EXPECT_FALSE(guide->Visible());
        EXPECT_FALSE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(StepCompleted());
        EXPECT_TRUE(mover->Moving());
        // Drawn through the main camera at twice the map camera's height, the spot stands for
        // half of it on the map, from where the map camera looks.
        const Engine::Vector3 destination = worldMap->GetGridPosition({look.x + spot.x / 2, look.y + spot.y / 2, 0});
        // Waits for the walk to end but gives up after 120 frames; the position check then fails
        // and prints where the hero was.
        for (int frame = 0; frame < 120 && mover->Moving(); ++frame)
            runtime.RunFrames(1);
        EXPECT_TRUE(Near(mover->WorldPosition(), destination))
            << mover->WorldPosition().x << ", " << mover->WorldPosition().y;
    }
    TEST_F(MapFocusStepsTest, APanStopsTheWalkingHeroAndGlidesTheFreeCameraToThePositionOrJumpsThereForNoTime)
    {
        RegisterMapDependencies();
        struct Case
        {
            float duration;
            // Frames the pan lasts at least.
            int atLeast;
        };
        // Passed as the definition's offset, which this step reads as the place to pan to.
        const Engine::Vector3 position{6, -3, 0};
        for (const Case c : {Case{0.0f, 1}, Case{0.5f, 10}})
        {
            SCOPED_TRACE(c.duration);
            // The first pass leaves the camera in free look. Setting it back to following the
            // player makes the later check prove that this pass changed it.
            camera->SetState(CameraControl::CameraState::Player);
            mover->MoveToDestination({10, 10});
            runtime.RunFrames(1);
            ASSERT_TRUE(mover->Moving());
            // Read after the walk has begun, so a higher count later can only come from the step
            // stopping the hero.
            const int stops = mover->Stops;

            // Carries a text and a next button on purpose; the checks below expect neither to be
            // shown, since the step takes just the position from it.
            const TutorialStepDefinition definition = Step("Not shown", position, true);
            auto run = Run("MapIntro", {std::make_shared<FocusMapPositionStep>(&definition, c.duration)});
            auto task = run->StartTutorialAsync();
            EXPECT_GT(mover->Stops, stops);
            EXPECT_FALSE(mover->Moving());
            EXPECT_EQ(camera->State(), CameraControl::CameraState::FreeLook);
            EXPECT_FALSE(Hint(*run)->Owner()->ActiveSelf()) << "the definition given is not its own";
            EXPECT_FALSE(run->TutorialOverlayInstance()->WithNavigation()->NextButton->Owner()->ActiveSelf());
            // Checked before any frame has run, so a pan without duration must already have
            // arrived inside StartTutorialAsync.
            if (c.duration == 0.0f)
            {
                EXPECT_FLOAT_EQ(camera->CameraPosition().x, position.x) << "at once";
                EXPECT_FLOAT_EQ(camera->CameraPosition().y, position.y);
            }
            int frames = 0;
            for (; frames < 120 && !task.IsCompleted(); ++frames)
                runtime.RunFrames(1);
            ASSERT_TRUE(task.IsCompleted());
            EXPECT_FALSE(task.IsFaulted());
            // Guards against a timed pan that jumps. Half a second is about 30 frames at 1/60 s,
            // so the lower bound of 10 leaves a wide margin.
            EXPECT_GE(frames, c.atLeast);
            EXPECT_FLOAT_EQ(camera->CameraPosition().x, position.x);
            EXPECT_FLOAT_EQ(camera->CameraPosition().y, position.y);
            EXPECT_FALSE(StepCompleted()) << "untapped";
        }
    }

    TEST_F(MapFocusStepsTest, ATapDuringThePanCompletesItWithoutCuttingThePanShort)
    {
        RegisterMapDependencies();
        const TutorialStepDefinition definition = Step(nullptr, {8, 5, 0});
        // A full second, so that the tap after two frames falls well inside the pan.
        auto run = Run("MapIntro", {std::make_shared<FocusMapPositionStep>(&definition, 1.0f)});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(2);
        // The overlay frames nothing here; its report of a tap outside is what the step hears.
        run->TutorialOverlayInstance()->HandleOutsideClick({10, 10, 0});
        runtime.RunFrames(1);
        // One frame after the tap the task must still be running: the tap marks the step but does
        // not end the pan.
        ASSERT_FALSE(task.IsCompleted());
        EXPECT_LT(camera->CameraPosition().x, 8.0f) << "still gliding";
        // Allows about three times the length of the pan before giving up.
        RunUntil(task, 180);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FLOAT_EQ(camera->CameraPosition().x, 8.0f);
        EXPECT_FLOAT_EQ(camera->CameraPosition().y, 5.0f);
        // The same pan without a tap ends uncompleted in the test above, so this completion comes
        // from the tap.
        EXPECT_TRUE(StepCompleted());
    }

    // Leaves out RegisterMapDependencies, which the other hero and camera tests call first, and
    // expects the run's task to carry the failure instead of hanging.
    TEST_F(MapFocusStepsTest, TheMapStepsFailTheirRunWithoutTheMapsObjects)
    {
        const TutorialStepDefinition definition = Step("Tap there", {4, -2, 0});
        const std::shared_ptr<Korvel::Framework::TutorialManager::ITutorialStep> steps[] = {
            std::make_shared<ClickPlayerToMoveOnMap>(&definition),
            std::make_shared<FocusMapPositionStep>(&definition, 0.5f)};
        for (const auto& step : steps)
        {
            auto run = Run("MapIntro", {step});
            auto task = run->StartTutorialAsync();
            runtime.RunFrames(1);
            // Must hold before the next line, which rethrows the task's exception and needs one to
            // be there.
            ASSERT_TRUE(task.IsFaulted());
            // Accepts std::logic_error and types derived from it; any other exception fails the
            // test.
            EXPECT_THROW(std::rethrow_exception(task.Exception()), std::logic_error);
        }
    }
} // namespace TutorialsTesting
