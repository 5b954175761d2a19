/*
 * Tests the steps that lead the player through a confirmation popup by framing its button and
 * pressing it when the framed area is tapped. The message popup goes through the screen stack, so
 * its step can be followed from the framing through the press to the popup's closing. The
 * pre-fight popup is instead built by hand outside the stack, and its step is set up and started
 * by the test on an overlay borrowed from another run. Counters bound to the buttons show what was
 * pressed, and how often.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/ui/Text.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/ConfirmGenericPopupStep.h"
#include "game/Tutorials/Steps/EntryTutorial/ConfirmPreBattlePopupTutorialStep.h"

#include <memory>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::Runtime::Screens::GenericZelvanPopup;
        using Scripts::Runtime::Tutorials::Steps::EntryTutorial::ConfirmGenericPopupStep;

        // Builds a popup reduced to what the step needs, which is a screen component and one
        // confirm button with its own area to frame.
        Engine::SceneObject* MessagePopup()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("GenericZelvanPopup");
            auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            auto* popup = root->AddComponent<GenericZelvanPopup>();
            popup->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
            popup->m_IsTransparentScreen = true;
            Engine::SceneObject* confirm = Engine::SceneObject::Create("Confirm", root);
            auto* confirmRect = confirm->AddComponent<Engine::UI::LayoutRect>();
            confirmRect->SetAnchorMin({0.4f, 0.2f});
            confirmRect->SetAnchorMax({0.6f, 0.3f});
            confirm->GetTransform()->SetLocalPosition({12, -80, 0});
            confirm->AddComponent<Engine::UI::Image>();
            popup->ConfirmButton = confirm->AddComponent<Engine::UI::Button>();
            // Ties the button to the popup's own handler. The first test relies on this path: one
            // press must both run ConfirmAction and take the popup off the stack.
            popup->ConfirmButton->onClick.Bind(popup, &GenericZelvanPopup::Confirm1ActionClick);
            return root;
        }
    } // namespace

    class ConfirmPopupStepsTest : public TutorialsFixture
    {
    protected:
        ConfirmPopupStepsTest()
        {
            stack.RegisterTemplate<GenericZelvanPopup>("test/Message", &MessagePopup);
            ShowOnTop(HubScreen::ID);
        }

        // Returns once the popup has been shown, so a step started afterwards finds it on top. The
        // action captures the fixture and counts its calls in confirmed.
        GenericZelvanPopup* ShowMessage()
        {
            Scripts::Runtime::Screens::GenericZelvanScreenData data;
            data.Type = Korvel::Framework::Screens::GenericPopupType::Ok;
            data.ConfirmAction = [this] { ++confirmed; };
            return runtime.Await(stack.holder->Show(GenericZelvanPopup::ID, data, true)->WaitForShow());
        }

        // The lead's step, with the guide's offset set.
        StepDefinition ConfirmStep() const
        {
            StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
            // The values come back in the first test as the position of the hidden hint, 30 across
            // and 40 up.
            definition.FollowingObjectOffset = {30, 40, 0};
            return definition;
        }

        int confirmed = 0;
    };

    TEST_F(ConfirmPopupStepsTest, OnlyATapInsideTheFramedButtonPressesItAndTheStepEndsOnceThePopupHasClosed)
    {
        GenericZelvanPopup* popup = ShowMessage();
        ASSERT_NE(popup, nullptr);
        const StepDefinition definition = ConfirmStep();
        auto step = std::make_shared<ConfirmGenericPopupStep>(&definition);
        // The wait after it keeps the run, and so its overlay, alive.
        auto run = Run("Lead", {step, std::make_shared<WaitForScreen<BarlessPopup>>()});
        int ended = 0;
        run->OnStepCompleted.Add([&ended](Korvel::Framework::TutorialManager::ITutorialStep&) { ++ended; });
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        // Read before any frame has run, so the step's own dimming must already be set by the
        // start call. The framing itself is checked only after some frames.
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, ConfirmGenericPopupStep::FramedAlpha);
        runtime.RunFrames(3);
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the button is framed";
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        EXPECT_TRUE(guide->IsFollowing);
        auto* hint = dynamic_cast<AvatarTutorialHint*>(overlay->WithHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->Owner()->ActiveSelf()) << "the hint is placed but never shown";
        EXPECT_EQ(hint->HintText->GetText(), "Over here");
        EXPECT_FLOAT_EQ(hint->Owner()->GetTransform()->Position().x, 30.0f);
        EXPECT_FLOAT_EQ(hint->Owner()->GetTransform()->Position().y, 40.0f);

        overlay->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(3);
        EXPECT_EQ(confirmed, 0) << "a tap outside does nothing";
        EXPECT_FALSE(task.IsCompleted());

        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(1);
        EXPECT_EQ(confirmed, 1) << "pressed for the player";
        // Closing the popup takes a number of frames the test does not fix, so it runs until the
        // step reports its end instead of counting them.
        ASSERT_TRUE(runtime.RunUntil([&] { return ended == 1; }));
        EXPECT_TRUE(step->Completed());
        // The second step is still waiting for its popup, which is why the overlay can be examined
        // after the first step has ended.
        EXPECT_FALSE(task.IsCompleted());
        EXPECT_EQ(stack.holder->GetOnStack<GenericZelvanPopup>(false), nullptr) << "closed by its own action";
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, run->BackgroundAlpha()) << "the run's dimming is back";
        // Guards the line above: if the two values were equal, finding the run's dimming on the
        // overlay would not show that it had been restored.
        EXPECT_NE(run->BackgroundAlpha(), ConfirmGenericPopupStep::FramedAlpha);
    }

    // No popup is shown, so the hub from the constructor is on top when the step is set up. The
    // run ends, but the step is not marked as completed.
    TEST_F(ConfirmPopupStepsTest, APopupNotOnTopAtSetUpIsLeftAlone)
    {
        auto step = std::make_shared<ConfirmGenericPopupStep>();
        auto run = Run("Lead", {step});
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted()) << "ends at once, on the hub";
        EXPECT_FALSE(step->Completed());
        EXPECT_EQ(confirmed, 0);
    }
} // namespace TutorialsTesting

namespace TutorialsTesting
{
    namespace
    {
        using PreFightPopup = Scripts::Screens::Popups::PreFightPopup;
        using Scripts::Runtime::Tutorials::Steps::EntryTutorial::ConfirmPreBattlePopupTutorialStep;

        // The counter is held by reference and must outlive the button. The position is set after
        // the anchors, so that the button stands at exactly the point the test compares with.
        Engine::UI::Button* FramedButton(Engine::SceneObject* parent, const char* name, Engine::Vector3 at,
                                         int& presses)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.3f, 0.1f});
            rect->SetAnchorMax({0.7f, 0.2f});
            object->GetTransform()->SetPosition(at);
            object->AddComponent<Engine::UI::Image>();
            auto* button = object->AddComponent<Engine::UI::Button>();
            button->onClick.AddListener([&presses] { ++presses; });
            return button;
        }
    } // namespace

    TEST_F(ConfirmPopupStepsTest, ThePreFightStepPressesTheFightButtonOrTheFightAnywayButtonWhileFightIsOff)
    {
        for (bool fightOn : {true, false})
        {
            SCOPED_TRACE(fightOn);
            // The popup is a bare scene object that never enters the stack, so the step has no
            // closing to wait for once the button is pressed.
            Engine::SceneObject* object = Engine::SceneObject::Create("PreFight");
            object->AddComponent<Engine::UI::LayoutRect>();
            auto* popup = object->AddComponent<PreFightPopup>();
            int fights = 0;
            int anyway = 0;
            popup->m_FightButton = FramedButton(object, "Fight", {100, 50, 0}, fights);
            popup->m_FightAnywayButton = FramedButton(object, "FightAnyway", {300, 70, 0}, anyway);
            // The one difference between the rounds. Both buttons exist each time, so the step has
            // to choose by whether the fight button is enabled.
            popup->m_FightButton->SetEnabled(fightOn);

            // The run's overlay, held by a wait; the step is set up on the popup as the run would.
            auto holding = Run("Lead", {std::make_shared<WaitForScreen<BarlessPopup>>()});
            auto held = holding->StartTutorialAsync();
            auto* overlay = holding->TutorialOverlayInstance();
            auto step = std::make_shared<ConfirmPreBattlePopupTutorialStep>();
            // The step is not in the run's list, so the test makes these calls itself: the context
            // first, then the popup, overlay and run, and the start last.
            step->Initialize(*tutorialContext);
            step->Setup(popup, overlay, holding.get());
            auto task = step->StartAsync();
            runtime.RunFrames(3);
            // The two places differ in both coordinates, so the guide's position alone shows which
            // button was chosen.
            const Engine::Vector3 chosen = fightOn ? Engine::Vector3{100, 50, 0} : Engine::Vector3{300, 70, 0};
            auto* guide = overlay->WithClickGuide();
            EXPECT_TRUE(guide->Visible());
            EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().x, chosen.x) << "its world position";
            EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().y, chosen.y);

            overlay->HandleClick({0, 0, 0});
            runtime.RunFrames(1);
            EXPECT_EQ(fights, fightOn ? 1 : 0);
            EXPECT_EQ(anyway, fightOn ? 0 : 1);
            EXPECT_TRUE(step->Completed());
            runtime.RunFrames(2);
            EXPECT_TRUE(task.IsCompleted()) << "a popup off the stack has nothing to wait for";
            // Destroyed while the counters its buttons refer to are still in scope, and after the
            // step's task has ended.
            Engine::DestroyNow(object);
            ShowOnTop(BarlessPopup::ID);
            runtime.RunFrames(2);
            EXPECT_TRUE(held.IsCompleted());
            // Without this the popup would still be on top in the second round, and the wait that
            // keeps the overlay alive would end as soon as it started.
            runtime.Await(stack.holder->Close(BarlessPopup::ID)->WaitForFinish());
        }
    }
} // namespace TutorialsTesting
