/*
 * Checks the tutorial steps that lead the player from the map screen to the world map and through
 * the campaign selector. The first fixture adds a world map button to the map screen and counts
 * its presses, so a test can tell a completed step from a pressed button. The second opens the
 * campaign popup with too few campaigns listed, shows that the step waits, then adds the rest and
 * follows the step from frame to tap to loaded campaign. In both, clicks go straight to the
 * overlay's handlers, and frames are run between actions so that the run can advance.
 */
#include "MapTutorialFixture.h"

#include "game/Campaing/CampaignSelector.h"
#include "game/ShellTesting/CampaignPopupFixture.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Campaign/CampaignTutorialSteps.h"

#include <cmath>
#include <memory>
#include <vector>

namespace TutorialsTesting
{
    using namespace Scripts::Runtime::Tutorials::Steps::Campaign;

    // The map screen on top with a world map button that counts its presses.
    class CampaignTutorialStepsTest : public MapTutorialFixture
    {
    protected:
        CampaignTutorialStepsTest()
        {
            // The button is built by hand under the map screen. Its anchors give it an area of its
            // own, from 2% to 20% of the parent's width and 93% to 97% of its height, so that
            // there is something with a real size to frame.
            Engine::SceneObject* button = Engine::SceneObject::Create("WorldMapButton", mapScreen->Owner());
            auto* rect = button->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.02f, 0.93f});
            rect->SetAnchorMax({0.2f, 0.97f});
            button->AddComponent<Engine::UI::Image>();
            // The listener captures the fixture, whose counter the tests read after a tap.
            button->AddComponent<Engine::UI::Button>()->onClick.AddListener([this] { ++presses; });
            mapScreen->WorldMapButton = button;
            // One frame lets the new button settle into the screen before a test starts a run.
            runtime.RunFrames(1);
        }

        StepDefinition LeadStep() const
        {
            // The definition is copied out of the service, so the offset set here stays in the
            // copy and does not change the shared tutorial data. The offset is deliberately not
            // zero: a step that ignores it can then be told from one that applies it.
            StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
            definition.FollowingObjectOffset = {30, 40, 0};
            return definition;
        }

        int presses = 0;
    };

    TEST_F(CampaignTutorialStepsTest, TheWorldMapButtonIsPressedOnlyAfterTheTapInsideCompletedTheStep)
    {
        // The step gets the address of this local, so it is declared before the step and the run
        // and is destroyed after them.
        const StepDefinition definition = LeadStep();
        auto step = std::make_shared<ClickToWorldMapMapScreen>(&definition);
        bool completedAtPress = false;
        // A second listener on the same button reads the step's state at the moment of the press.
        // Checking after the tap would only show that both had happened, not which came first.
        mapScreen->WorldMapButton->GetComponent<Engine::UI::Button>()->onClick.AddListener(
            [&] { completedAtPress = step->Completed(); });
        // The second step waits for a popup that the test shows itself, which keeps the run and
        // its overlay open after the button step is done.
        auto run = Run("Lead", {step, std::make_shared<Scripts::Runtime::Tutorials::WaitForScreen<BarlessPopup>>()});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, MapScreenButtonStep::FramedAlpha);
        runtime.RunFrames(3);
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the button is framed";
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        EXPECT_TRUE(guide->IsFollowing);
        // The definition carries an x offset of 30, so a zero here proves that the step did not
        // pass it on to the guide.
        EXPECT_FLOAT_EQ(guide->Offset().x, 0.0f) << "this step leaves the guide's offset alone";
        auto* hint = dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->Owner()->ActiveSelf()) << "placed, never shown";
        EXPECT_EQ(hint->HintText->GetText(), "Over here");

        // The outside tap comes first, while the step is still open; after a tap inside there
        // would be nothing left for it to wrongly complete.
        overlay->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(3);
        EXPECT_EQ(presses, 0) << "a tap outside does nothing";
        EXPECT_FALSE(step->Completed());

        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_EQ(presses, 1);
        EXPECT_TRUE(completedAtPress);
        // Showing the awaited popup ends the second step, and with it the run.
        ShowOnTop(BarlessPopup::ID);
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(CampaignTutorialStepsTest, WithTheMapScreenCoveredTheButtonStepsEndAtOnceUncompleted)
    {
        // The cover goes on before the run starts, so the map screen is not on top when either
        // step looks for it.
        ShowOnTop(BarlessPopup::ID);
        const StepDefinition definition = LeadStep();
        auto world = std::make_shared<ClickToWorldMapMapScreen>(&definition);
        auto info = std::make_shared<ClickToMapInfoScreen>(&definition);
        auto run = Run("Lead", {world, info});
        // Both steps are passed over without a frame being run. Ending is not the same as
        // completing here: the task is done while both steps still report that they are not
        // completed.
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_FALSE(world->Completed());
        EXPECT_FALSE(info->Completed());
        EXPECT_EQ(presses, 0);
    }
} // namespace TutorialsTesting

namespace TutorialsTesting
{
    // The campaign popup over campaigns 1, 3 and 2, in the campaign service's order.
    class CampaignSelectorStepsTest : public CampaignPopupFixture
    {
    protected:
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle of the
        // rectangle, which is then turned into screen coordinates to compare with the frame's
        // centre. The object must have a LayoutRect as its transform, since the cast's result is
        // used unchecked.
        static Engine::Vector2 CentreOnScreen(Engine::SceneObject* object)
        {
            const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
            return Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        }

        // The step waits while the selector lists only the campaigns `before`, then frames the
        // entry at its place and selects whichever campaign stands there.
        void WaitsFramesAndSelects(const std::shared_ptr<CampaignSelectorFocusStep>& step,
                                   const std::vector<int32_t>& before, int32_t selected)
        {
            // The order of adding matters, because the selector lists campaigns in that order.
            // With `before` as {1}, the loop further down adds 3 and then 2; with {1, 3} it adds
            // just 2. Either way the list ends as 1, 3, 2.
            for (int32_t id : before)
                AddCampaign(id);
            // Campaign 1 is the one opened, and neither caller expects it as the result, so a step
            // that selects nothing cannot pass by chance.
            CampaignDetailPopup* popup = ShowCampaigns(1);
            ASSERT_NE(popup, nullptr);
            auto* selector = popup->m_CampaignSelector.Get();
            ASSERT_EQ(selector->Instances().size(), before.size());

            auto run = Run("Lead", {step});
            auto task = run->StartTutorialAsync();
            // Five frames give the step time to frame something too early, if it were going to.
            runtime.RunFrames(5);
            EXPECT_FALSE(step->Completed());
            EXPECT_FALSE(Scripts::Testing::FrameCentre(run.get()).has_value()) << "nothing framed yet";
            auto* overlay = run->TutorialOverlayInstance();
            EXPECT_FALSE(overlay->WithClickGuide()->Visible());

            // The rest of the campaigns come, and the selector lists them all.
            for (int32_t id : {1, 3, 2})
                if (campaigns.GetCampaign(id) == nullptr)
                    AddCampaign(id);
            // Selecting campaign 1 again is what makes the selector take in the campaigns just
            // added; the selection itself stays where it was.
            selector->CampaignSelected(*campaigns.GetCampaign(1));
            ASSERT_TRUE(runtime.RunUntil([&] { return Scripts::Testing::FrameCentre(run.get()).has_value(); }));
            // The entry is looked up only now, after the list has grown, by the index that the
            // step itself reports.
            Engine::SceneObject* entry = selector->Instances()[step->Entry()]->Owner();
            const Engine::Vector2 framed = *Scripts::Testing::FrameCentre(run.get());
            const Engine::Vector2 centre = CentreOnScreen(entry);
            // The distance is the sum of the x and y differences, and less than two pixels leaves
            // room for rounding in the conversion to the screen.
            EXPECT_LT(std::abs(framed.x - centre.x) + std::abs(framed.y - centre.y), 2.0f) << "the entry is framed";
            EXPECT_TRUE(overlay->WithClickGuide()->Visible());
            EXPECT_TRUE(overlay->WithClickGuide()->IsFollowing);

            overlay->HandleClick({0, 0, 0});
            EXPECT_TRUE(step->Completed());
            ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
            // Loading goes on after the run has ended, so the test waits for the popup to report
            // the campaign. On a timeout the message gives the one that was loaded instead.
            EXPECT_TRUE(runtime.RunUntil([&] { return popup->CurrentCampaignLoaded() == selected; }))
                << "loaded " << popup->CurrentCampaignLoaded();
            EXPECT_EQ(selector->SelectedCampaign(), selected);
        }

        // The tests hand out this member's address, so the definition lasts as long as the fixture
        // does.
        StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
    };

    TEST_F(CampaignSelectorStepsTest, TheSecondEntryStepWaitsForTwoEntriesAndSelectsTheCampaignListedSecond)
    {
        // The full list is 1, 3, 2, so the second entry is campaign 3. Campaign 2 would mean that
        // the step went by number and not by place.
        WaitsFramesAndSelects(std::make_shared<MapPortalCamapignSelectorFocusTutorialStep>(&definition), {1}, 3);
    }

    TEST_F(CampaignSelectorStepsTest, TheThirdEntryStepWaitsForThreeEntriesAndSelectsTheCampaignListedThird)
    {
        // Two entries are not enough for this step. The third place in 1, 3, 2 holds campaign 2.
        WaitsFramesAndSelects(std::make_shared<MapPortalCampaignSelectorFocusPantheonTutorialStep>(&definition), {1, 3},
                              2);
    }
} // namespace TutorialsTesting
