/*
 * Follows a character dialogue shown by a tutorial step, from its first line until the run moves
 * on to the next step. It pins down two things that are easy to break: the overlay is switched off
 * while the dialogue is up, and the step ends without being marked completed. The end is therefore
 * watched through the run's step event and not through the step's own flag.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/assets/DataAsset.h"
#include "game/Popups/CharacterDialogPopup.h"
#include "game/Tutorials/Steps/EntryTutorial/ShowDialogPopupStep.h"

#include <memory>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::Runtime::Screens::Popups::CharacterDialogDefinition;
        using Scripts::Runtime::Screens::Popups::CharacterDialogPopup;
        using Scripts::Runtime::Tutorials::Steps::EntryTutorial::ShowDialogPopupStep;
    } // namespace

    class ShowDialogPopupStepTest : public TutorialsFixture
    {
    protected:
        ShowDialogPopupStepTest()
        {
            // The template is registered before any run starts, so the step can open the dialogue
            // by its address.
            stack.RegisterTemplate<CharacterDialogPopup>(CharacterDialogPopup::TemplateAddress,
                                                         &CharacterDialogPopup::BuildTemplate);
            ShowOnTop(HubScreen::ID);
        }
    };

    TEST_F(ShowDialogPopupStepTest, TheDialogueShowsWithoutTheOverlayAndTheStepEndsUncompletedOnceItCloses)
    {
        auto dialogue = Engine::DataAsset::Create<CharacterDialogDefinition>();
        // Two lines are the least that can show a press moving to the next line without ending the
        // dialogue.
        dialogue->DialogData.DialogLines.resize(2);
        Scripts::Runtime::Tutorials::TutorialStepDefinitionDialog definition;
        definition.CharacterDialogDefinition = dialogue;
        auto step = std::make_shared<ShowDialogPopupStep>(definition);
        // The text step that follows keeps the run alive after the dialogue, and its set-up is
        // what switches the overlay back on.
        auto run = Run("Lead", {step, std::make_shared<ShowTextTutorialStep>()});
        int ended = 0;
        run->OnStepCompleted.Add([&ended](Korvel::Framework::TutorialManager::ITutorialStep&) { ++ended; });
        auto task = run->StartTutorialAsync();
        auto* popup = stack.WaitForPopup<CharacterDialogPopup>(runtime);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Data().DialogLines.size(), 2u);
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FALSE(overlay->Owner()->ActiveSelf()) << "no dimming over the dialogue";

        // Waits until the continue button is active before pressing it, since it is not offered at
        // every moment. A failed assertion in here leaves just the lambda, not the whole test.
        const auto tapWhenAsked = [&]
        {
            ASSERT_TRUE(runtime.RunUntil([&] { return popup->m_ContinueButton->Owner()->ActiveSelf(); }));
            popup->m_ContinueButton->Press();
        };
        tapWhenAsked();
        runtime.RunFrames(2);
        EXPECT_EQ(ended, 0) << "one line still to read";
        tapWhenAsked();
        ASSERT_TRUE(runtime.RunUntil([&] { return ended == 1; }));
        // The end was reported once, yet both the saved record and the step itself say not
        // completed. Code that needs to know whether the dialogue is over cannot rely on either
        // flag.
        EXPECT_FALSE(service.GetTutorialData("Lead")->Steps[0].Completed);
        EXPECT_FALSE(step->Completed());
        EXPECT_TRUE(overlay->Owner()->ActiveSelf()) << "the next step's set-up brings it back";
        EXPECT_FALSE(task.IsCompleted());
    }
} // namespace TutorialsTesting
