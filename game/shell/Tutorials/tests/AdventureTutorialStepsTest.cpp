/*
 * Runs the adventure popup's roll, reroll and play tutorial steps against the popup over fake
 * services, and checks what the player sees at each point. The fixture puts the popup on top
 * first; a test then wraps its steps in a run, starts it, and drives it with overlay clicks and
 * counted frames. Timing is checked in frames, 60 to the second, so a wait of a second and a half
 * ends near frame 90. The popup's free and price marks tell whether a step currently presents the
 * roll as free.
 */
#include "TutorialsFixture.h"

#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakePerksService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Adventure/AdventureTutorialSteps.h"

#include <memory>

namespace TutorialsTesting
{
    using Scripts::Runtime::AdventureScreens::AdventureMainPopup;
    using namespace Scripts::Runtime::Tutorials::Steps::Adventure;

    // The adventure popup from its own template over fake services, before any roll.
    class AdventureTutorialStepsTest : public TutorialsFixture
    {
    protected:
        AdventureTutorialStepsTest()
        {
            // The template and the services go in before ShowOnTop, because the popup is asked for
            // by its ID alone and has to find both already registered.
            stack.RegisterTemplate<AdventureMainPopup>(AdventureMainPopup::TemplateAddress,
                                                       &AdventureMainPopup::BuildTemplate);
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&wallet}, {&adventure}, {&perks}, {&army}, {&cards}});
            popup = ShowOnTop(AdventureMainPopup::ID);
            runtime.RunFrames(3);
        }

        // True when no free mark is off and no price mark is on. Two empty lists would pass as
        // well, which is why the first test also checks that there are free marks. A false result
        // means that at least one mark is out of place, not that every price is back.
        bool FreeShown() const
        {
            for (const auto& mark : popup->FreeIndicators())
                if (!mark.Get()->ActiveSelf())
                    return false;
            for (const auto& mark : popup->PriceIndicators())
                if (mark.Get()->ActiveSelf())
                    return false;
            return true;
        }
        const StepDefinition* LeadStep() const
        {
            return service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
        }

        // The dependency manager is given the addresses of these fakes, so they are members of the
        // fixture and not locals of its constructor.
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeAdventureService adventure;
        Scripts::Testing::FakePerksService perks;
        Scripts::Testing::InMemoryArmy army;
        Scripts::Testing::UnitCardServiceStub cards;
        AdventureMainPopup* popup = nullptr;
    };

    TEST_F(AdventureTutorialStepsTest, ARollStepWithoutItsButtonShownEndsAtOnceWithTheFreeMarksOn)
    {
        popup->RollButton()->Owner()->SetActive(false);
        auto step = std::make_shared<RollPerksTutorialStep>(LeadStep());
        auto run = Run("Lead", {step});
        // No frame runs between the start and this check, so the step has to end inside
        // StartTutorialAsync itself.
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_TRUE(step->Completed());
        EXPECT_TRUE(FreeShown());
        EXPECT_FALSE(popup->FreeIndicators().empty());
    }

    TEST_F(AdventureTutorialStepsTest, ARollStepLastsAtLeastASecondAndAHalfAndItsTapPutsThePricesBack)
    {
        auto step = std::make_shared<RollPerksTutorialStep>(LeadStep());
        auto run = Run("Lead", {step});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_TRUE(FreeShown());
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the roll button is framed";
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        const Engine::Vector3 button = popup->RollButton()->Owner()->GetTransform()->Position();
        EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->LocalPosition().x, button.x)
            << "the world position taken as a local one";

        // The tap completes the step and restores the prices at once, while the run's task stays
        // open until the minimum time has passed.
        overlay->HandleClick({0, 0, 0});
        EXPECT_TRUE(step->Completed());
        EXPECT_FALSE(FreeShown());
        runtime.RunFrames(60);
        EXPECT_FALSE(task.IsCompleted()) << "one second in";
        // 60 + 40 = 100 frames, a little past the 90 that a second and a half takes, so the check
        // does not hang on the exact frame.
        runtime.RunFrames(40);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(AdventureTutorialStepsTest, TheRerollDimsLightlyAndPlayIsFramedASecondAndAHalfLaterWithoutDimming)
    {
        auto reroll = std::make_shared<RerollPerksTutorialStep>(LeadStep());
        auto play = std::make_shared<ClickPlayAdventureTutorialStep>(LeadStep());
        auto run = Run("Lead", {reroll, play});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, RerollPerksTutorialStep::FramedAlpha);
        EXPECT_TRUE(FreeShown());
        overlay->HandleClick({0, 0, 0});
        EXPECT_TRUE(reroll->Completed()) << "no wait after its tap";
        runtime.RunFrames(2);
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, 0.0f) << "no dimming while play waits";
        // 2 + 80 = 82 frames since the reroll's tap, still short of 90, so play is not framed yet.
        // The 15 frames that follow make 97, and by then it must be.
        runtime.RunFrames(80);
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, 0.0f);
        runtime.RunFrames(15);
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, ClickPlayAdventureTutorialStep::FramedAlpha);
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        const Engine::Vector3 button = popup->PlayButton()->Owner()->GetTransform()->Position();
        EXPECT_FLOAT_EQ(guide->Owner()->GetTransform()->Position().x, button.x) << "at the button's world position";
        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }
} // namespace TutorialsTesting
