#include "MapTutorialFixture.h"

#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Campaign/CampaignTutorialSteps.h"

#include <memory>

namespace TutorialsTesting
{
    using namespace Scripts::Runtime::Tutorials::Steps::Campaign;

    // The map screen on top with a world map button that counts its presses.
    class CampaignTutorialStepsTest : public MapTutorialFixture
    {
    protected:
        CampaignTutorialStepsTest()
        {
            Engine::SceneObject* button = Engine::SceneObject::Create("WorldMapButton", mapScreen->Owner());
            auto* rect = button->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.02f, 0.93f});
            rect->SetAnchorMax({0.2f, 0.97f});
            button->AddComponent<Engine::UI::Image>();
            button->AddComponent<Engine::UI::Button>()->onClick.AddListener([this] { ++presses; });
            mapScreen->WorldMapButton = button;
            runtime.RunFrames(1);
        }

        StepDefinition LeadStep() const
        {
            StepDefinition definition = *service.GetTutorialDefinition("Lead")->GetStepDefinition("go_there");
            definition.FollowingObjectOffset = {30, 40, 0};
            return definition;
        }

        int presses = 0;
    };

    TEST_F(CampaignTutorialStepsTest, TheWorldMapButtonIsPressedOnlyAfterTheTapInsideCompletedTheStep)
    {
        const StepDefinition definition = LeadStep();
        auto step = std::make_shared<ClickToWorldMapMapScreen>(&definition);
        bool completedAtPress = false;
        mapScreen->WorldMapButton->GetComponent<Engine::UI::Button>()->onClick.AddListener(
            [&] { completedAtPress = step->Completed(); });
        auto run = Run("Lead", {step, std::make_shared<Scripts::Runtime::Tutorials::WaitForScreen<BarlessPopup>>()});
        auto task = run->StartTutorialAsync();
        auto* overlay = run->TutorialOverlayInstance();
        EXPECT_FLOAT_EQ(overlay->FocusView()->Alpha, MapScreenButtonStep::FramedAlpha);
        runtime.RunFrames(3);
        EXPECT_GT(overlay->TargetRect().width, 0.0f) << "the button is framed";
        auto* guide = overlay->WithClickGuide();
        EXPECT_TRUE(guide->Visible());
        EXPECT_TRUE(guide->IsFollowing);
        EXPECT_FLOAT_EQ(guide->Offset().x, 0.0f) << "this step leaves the guide's offset alone";
        auto* hint = dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint());
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->Owner()->ActiveSelf()) << "placed, never shown";
        EXPECT_EQ(hint->HintText->GetText(), "Over here");

        overlay->HandleOutsideClick({0, 0, 0});
        runtime.RunFrames(3);
        EXPECT_EQ(presses, 0) << "a tap outside does nothing";
        EXPECT_FALSE(step->Completed());

        overlay->HandleClick({0, 0, 0});
        runtime.RunFrames(2);
        EXPECT_EQ(presses, 1);
        EXPECT_TRUE(completedAtPress);
        ShowOnTop(BarlessPopup::ID);
        runtime.RunFrames(2);
        EXPECT_TRUE(task.IsCompleted());
    }

    TEST_F(CampaignTutorialStepsTest, WithTheMapScreenCoveredTheButtonStepsEndAtOnceUncompleted)
    {
        ShowOnTop(BarlessPopup::ID);
        const StepDefinition definition = LeadStep();
        auto world = std::make_shared<ClickToWorldMapMapScreen>(&definition);
        auto info = std::make_shared<ClickToMapInfoScreen>(&definition);
        auto run = Run("Lead", {world, info});
        EXPECT_TRUE(run->StartTutorialAsync().IsCompleted());
        EXPECT_FALSE(world->Completed());
        EXPECT_FALSE(info->Completed());
        EXPECT_EQ(presses, 0);
    }
} // namespace TutorialsTesting
