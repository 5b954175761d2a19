/*
 * Checks which part of the pre-fight popup the tutorial step frames, how a tap finishes it and how
 * it fails when that popup is not on top. The popup is assembled by hand from bare panels and
 * handed straight to the step, without going through the screen stack. The first test borrows the
 * overlay of a separate run that is kept waiting, and the second lets a run start the step itself.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "game/PreFightPopup/ArmyHealingPanel.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/Prefabs/HeroArmyCardsPanel.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/PreFightScreen/PreFightTutorialStep.h"

#include <memory>
#include <stdexcept>

namespace TutorialsTesting
{
    namespace
    {
        using PreFightPopup = Scripts::Screens::Popups::PreFightPopup;
        using Scripts::Runtime::Tutorials::Steps::PreFightScreen::PreFightTutorialStep;

        // Makes a child whose anchors span 80% of its parent's width (0.1 to 0.9) and 30% of its
        // height (0.3 to 0.6), so it has an area to frame once the parent has a size.
        Engine::UI::LayoutRect* Panel(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.1f, 0.3f});
            rect->SetAnchorMax({0.9f, 0.6f});
            return rect;
        }
    } // namespace

    class PreFightTutorialStepTest : public TutorialsFixture
    {
    protected:
        PreFightTutorialStepTest()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("PreFight");
            object->AddComponent<Engine::UI::LayoutRect>();
            popup = object->AddComponent<PreFightPopup>();
            army = Panel(object, "HeroArmy");
            popup->HeroArmy = army->Owner()->AddComponent<Scripts::UI::Prefabs::HeroArmyCardsPanel>();
            Engine::UI::LayoutRect* healing = Panel(object, "ArmyHealing");
            auto* panel = healing->Owner()->AddComponent<Scripts::Screens::PreFightPopup::ArmyHealingPanel>();
            // The fill is a child of the healing panel, not of the popup, so its anchors are
            // relative to that panel.
            fill = Panel(healing->Owner(), "FullyHealed");
            panel->FulleHealedFill = fill->Owner()->AddComponent<Engine::UI::Image>();
            popup->ArmyHealing = panel;
        }

        // Plain pointers into the object tree built by the constructor; the fixture does not
        // delete them.
        PreFightPopup* popup = nullptr;
        Engine::UI::LayoutRect* army = nullptr;
        Engine::UI::LayoutRect* fill = nullptr;
    };

    TEST_F(PreFightTutorialStepTest, TheArmyIsFramedExceptAtTheHealingStepAndATapInsideGoesOn)
    {
        // This run supplies the overlay and the step index. Its own step waits for a popup that is
        // shown at the end, so the overlay stays available throughout.
        auto run = Run("Lead", {std::make_shared<WaitForScreen<BarlessPopup>>()});
        auto held = run->StartTutorialAsync();
        EXPECT_EQ(PreFightTutorialStep::GetTarget(*popup, run.get()), army);
        // The index is set by hand to choose the target: 2 gives the healed fill, while 0, the
        // value before and after, gives the army panel.
        run->LastStep = 2;
        EXPECT_EQ(PreFightTutorialStep::GetTarget(*popup, run.get()), fill) << "the healing lesson";
        run->LastStep = 0;

        auto step = std::make_shared<PreFightTutorialStep>();
        step->Initialize(*tutorialContext);
        // The step is started outside a run, so the test makes the calls in order itself: context
        // first, then popup, overlay and run, then the start.
        step->Setup(popup, run->TutorialOverlayInstance(), run.get());
        auto task = step->StartAsync();
        runtime.RunFrames(1);
        // A width above zero after one frame shows that the overlay has been given a target; the
        // step itself is still waiting for a tap.
        EXPECT_GT(run->TutorialOverlayInstance()->TargetRect().width, 0.0f);
        EXPECT_FALSE(task.IsCompleted());
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(step->Completed());
        // Lets the waiting run finish, so no run is left open when the fixture is torn down.
        ShowOnTop(BarlessPopup::ID);
        runtime.RunFrames(2);
        EXPECT_TRUE(held.IsCompleted());
    }

    TEST_F(PreFightTutorialStepTest, WithoutThePopupOnTopTheStepFails)
    {
        // The hub is on top here. The popup made by the fixture exists as an object but was never
        // shown on the stack, so it does not count.
        ShowOnTop(HubScreen::ID);
        auto run = Run("Lead", {std::make_shared<PreFightTutorialStep>()});
        auto task = run->StartTutorialAsync();
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        // The failure arrives through the run's task as a stored exception and is not thrown out
        // of the start call.
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_NE(task.Exception(), nullptr);
    }
} // namespace TutorialsTesting
