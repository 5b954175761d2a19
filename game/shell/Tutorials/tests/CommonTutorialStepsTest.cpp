/*
 * Exercises the shared tutorial steps by running them over a stack of screens and looking at the
 * overlay, the stored progress and a tab button. A test brings a screen to the top, hands a list
 * of steps to Run, starts it and then moves time on itself with RunFrames. Taps mostly go straight
 * to the overlay: HandleClick stands for one inside the framed area, HandleOutsideClick for one
 * beside it. The task tells whether the whole list has ended, which is a different question from
 * whether a step or the tutorial is marked completed.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/input/InputInjector.h"

#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"

#include <memory>
#include <typeinfo>

namespace TutorialsTesting
{
    class CommonTutorialStepsTest : public TutorialsFixture
    {
    protected:
        CommonTutorialStepsTest()
        {
            hub = ShowOnTop(HubScreen::ID);
            // The tab that leads to TargetScreen gets an extra listener, so presses counts
            // invocations of its onClick no matter who causes them. The listener captures the
            // fixture, which therefore has to outlive the button's last click.
            auto* tab = hub->Bar->GetNavigator(Engine::TypeInfo::Of<TargetScreen>());
            tab->m_Button->onClick.AddListener([this] { ++presses; });
        }

        // The step name is in capitals here and in lower case in the other fixtures, yet both
        // yield the text "Over here", so these tests also depend on the lookup ignoring case.
        const StepDefinition* LeadStep() const
        {
            return service.GetTutorialDefinition("Lead")->GetStepDefinition("GO_THERE");
        }
        // Gives null when the overlay's hint is of another type. Tests call it after starting the
        // run, and fetch it again for a second run instead of keeping the old pointer.
        AvatarTutorialHint* Hint(Tutorial& run) const
        {
            return dynamic_cast<AvatarTutorialHint*>(run.TutorialOverlayInstance()->WithHint());
        }

        HubScreen* hub = nullptr;
        int presses = 0;
    };

    TEST_F(CommonTutorialStepsTest, AWaitEndsAtOnceForItsScreenOnTopAndWaitsWhileItIsBelow)
    {
        ShowOnTop(TargetScreen::ID);
        auto atOnce = Run("MapIntro", {std::make_shared<WaitForScreen<TargetScreen>>()});
        auto task = atOnce->StartTutorialAsync();
        EXPECT_TRUE(task.IsCompleted()) << "no frame waited";
        ASSERT_NE(service.GetTutorialData("MapIntro"), nullptr);
        // A run can end while its step stays unmarked: the finished task lets the list go on, the
        // stored flag is progress, and this step supplies the first without the second.
        EXPECT_FALSE(service.GetTutorialData("MapIntro")->Steps[0].Completed) << "the wait never completes itself";

        // The popup covers TargetScreen without removing it, which separates "is on the stack"
        // from "is on top".
        ShowOnTop(BarlessPopup::ID);
        auto waiting = Run("Lead", {std::make_shared<WaitForScreen<TargetScreen>>()});
        auto later = waiting->StartTutorialAsync();
        // Several frames, so that a wait satisfied by the covered screen would have had time to
        // end and be noticed.
        runtime.RunFrames(5);
        EXPECT_FALSE(later.IsCompleted()) << "on the stack, not on top";
        // Closing the popup uncovers TargetScreen again. Nothing new is shown, so the wait has to
        // react to a screen that returns to the top as well as to one just opened.
        runtime.Await(stack.holder->Close(BarlessPopup::ID)->WaitForFinish());
        runtime.RunFrames(2);
        EXPECT_TRUE(later.IsCompleted());
    }

    TEST_F(CommonTutorialStepsTest, ANavigationStepOnItsOwnScreenOrAPopupWithoutTheBarCompletesAtOnce)
    {
        // Both rounds share one fixture, so in the second the popup lies over the TargetScreen
        // left by the first. The press count is never reset and must still be 0 after both.
        for (bool onTarget : {true, false})
        {
            SCOPED_TRACE(onTarget);
            if (onTarget)
                ShowOnTop(TargetScreen::ID);
            else
                ShowOnTop(BarlessPopup::ID);
            auto run = Run("Lead", {std::make_shared<NavigateToScreenTutorialStep<TargetScreen>>(LeadStep())});
            // No frame runs between the start and the check, so the step has to give way inside
            // the call itself, without waiting for a tap.
            EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
            EXPECT_EQ(presses, 0);
        }
    }

    TEST_F(CommonTutorialStepsTest, ThePlainKindPressesTheTabOnceTheOtherOnlyWhenTriggered)
    {
        // The hub from the constructor is still on top here, so the tab exists and the step has
        // something to frame.
        auto plain = std::make_shared<NavigateToScreenTutorialStep<TargetScreen>>(LeadStep());
        auto run = Run("Lead", {plain});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        ASSERT_FALSE(task.IsCompleted()) << "waits for the tap on the tab";
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the tab is framed";
        EXPECT_TRUE(overlay->WithClickGuide()->Owner()->ActiveSelf());
        overlay->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(1);
        EXPECT_FALSE(task.IsCompleted()) << "no next button: a tap outside does nothing";
        // The tap goes to the overlay, not to the button, so the count of 1 below shows that the
        // step passed the press on to the tab exactly once.
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(presses, 1);

        auto later = std::make_shared<NavigateToScreenTutorialStepComplete<TargetScreen>>(LeadStep());
        auto second = Run("MapIntro", {later});
        auto secondTask = second->StartTutorialAsync();
        runtime.RunFrames(1);
        second->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(secondTask.IsCompleted());
        EXPECT_EQ(presses, 1) << "not pressed by the tap";
        // The count runs on from the first half: 1 after the plain step, still 1 after this step's
        // tap, and 2 once the action is triggered by hand. A completed step can therefore still
        // carry out its press later.
        later->TriggerAction();
        EXPECT_EQ(presses, 2);
    }

    TEST_F(CommonTutorialStepsTest, ANavigationHintIsTheSpeakersWithAnAvatarElseThePlainOneAtItsPosition)
    {
        auto withAvatar =
            Run("Lead", {std::make_shared<NavigateToScreenTutorialStep<TargetScreen>>(LeadStep(), Avatar::Castle)});
        auto task = withAvatar->StartTutorialAsync();
        runtime.RunFrames(1);
        AvatarTutorialHint* hint = Hint(*withAvatar);
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(hint->CastleObjects[0]->ActiveSelf());
        EXPECT_FALSE(hint->StrongholdObjects[0]->ActiveSelf());
        // The same definition text lands in m_AvatarHint when there is a speaker and in HintText
        // when there is none, so the two halves of this test compare one string with two different
        // fields.
        EXPECT_EQ(hint->m_AvatarHint->GetText(), "Over here");
        withAvatar->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        ASSERT_TRUE(task.IsCompleted());

        // Leaving out the avatar argument selects the plain hint. The first run has ended by now,
        // so the panel being inactive below is the doing of this run.
        auto plain = Run("Lead", {std::make_shared<NavigateToScreenTutorialStep<TargetScreen>>(LeadStep())});
        auto plainTask = plain->StartTutorialAsync();
        hint = Hint(*plain);
        EXPECT_TRUE(hint->Owner()->ActiveSelf());
        EXPECT_FALSE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_EQ(hint->HintText->GetText(), "Over here");
        // Placed where the definition says (read before the new overlay's first layout pass).
        const Engine::Vector3 at = hint->Owner()->GetTransform()->Position();
        EXPECT_FLOAT_EQ(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.y, 6.0f);
        runtime.RunFrames(1);
        plain->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(plainTask.IsCompleted());
    }

    TEST_F(CommonTutorialStepsTest, MarkingCompletedEarlyIsStoredBeforeTheNextStepStarts)
    {
        // The popup waited for is not open yet, so the second step holds the list back and the
        // state between the two steps can be inspected.
        auto run = Run(
            "Lead", {std::make_shared<SetTutorialAsCompletedStep>(), std::make_shared<WaitForScreen<BarlessPopup>>()});
        auto task = run->StartTutorialAsync();
        ASSERT_NE(service.GetTutorialData("Lead"), nullptr);
        EXPECT_TRUE(service.GetTutorialData("Lead")->Completed) << "in the frame it started";
        // The service already reports no running tutorial although the run's task is unfinished.
        // IsTutorialRunning therefore cannot tell whether the list of steps has come to its end.
        EXPECT_FALSE(service.IsTutorialRunning());
        EXPECT_FALSE(task.IsCompleted()) << "the rest of the list still runs";
        ShowOnTop(BarlessPopup::ID);
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(CommonTutorialStepsTest, TheAvatarHintShowsOneSpeakerUntilAnyTapAndHidingTakesThePanelToo)
    {
        auto run = Run("Lead", {std::make_shared<ShowAvatarTutorialHint>(Avatar::Stronghold, LeadStep())});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        AvatarTutorialHint* hint = Hint(*run);
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->Owner()->ActiveSelf()) << "the plain hint is hidden";
        EXPECT_TRUE(hint->AvatarsHolder->ActiveSelf());
        EXPECT_TRUE(hint->StrongholdObjects[0]->ActiveSelf());
        EXPECT_FALSE(hint->CastleObjects[0]->ActiveSelf());
        EXPECT_EQ(hint->m_AvatarHint->GetText(), "Over here");
        EXPECT_FALSE(task.IsCompleted());

        // Avatar::None switches the speaker's objects off but leaves the holder active, so the
        // text panel stays. Taking the panel away as well needs Hide.
        hint->WithAvatar(Avatar::None);
        EXPECT_FALSE(hint->StrongholdObjects[0]->ActiveSelf()) << "the panel's text only";
        EXPECT_TRUE(hint->AvatarsHolder->ActiveSelf());
        hint->Hide();
        EXPECT_FALSE(hint->AvatarsHolder->ActiveSelf());

        // The hint has been hidden by the test, yet the step is still waiting: its end depends on
        // the tap, not on the hint being visible.
        run->TutorialOverlayInstance()->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted()) << "any tap";
    }

    TEST_F(CommonTutorialStepsTest, AFirstAvatarHintOfARunEndsAtARealTapAnywhere)
    {
        ShowOnTop(HubScreen::ID);
        auto run = Run("Lead", {std::make_shared<ShowAvatarTutorialHint>(Avatar::Castle, LeadStep())});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(2);
        ASSERT_FALSE(task.IsCompleted());
        // Here the tap travels through the input system instead of a direct call to the overlay,
        // so the test also covers whether the overlay receives clicks when no target has been set
        // before.
        Engine::Input::InputInjector input;
        input.PressAt({30, 40});
        // The press and the release fall in different frames, so the runtime sees the button held
        // down before it sees it let go.
        runtime.RunFrames(1);
        input.ReleaseMouse();
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted()) << "nothing was framed before it";
    }

    TEST_F(CommonTutorialStepsTest, TheTextStepPutsItsTextIntoThePlainHint)
    {
        auto run = Run("Lead", {std::make_shared<ShowTextTutorialStep>(LeadStep())});
        auto task = run->StartTutorialAsync();
        runtime.RunFrames(1);
        AvatarTutorialHint* hint = Hint(*run);
        EXPECT_TRUE(hint->Owner()->ActiveSelf());
        EXPECT_EQ(hint->HintText->GetText(), "Over here");
        run->TutorialOverlayInstance()->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }
} // namespace TutorialsTesting
