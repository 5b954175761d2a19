#include "AppTestSupport.h"

#include "game/Campaing/CampaignDetailPopup.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::UI::SetupScreen::SetupScreen;
} // namespace

// The map tab's campaign map shows the world button, which opens the campaign's maps.
TEST_F(ReturningPlayer, TheMapsWorldButtonOpensTheCampaignsMaps)
{
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Map"), nullptr);
    auto* map = WaitForTop<MapScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(map, nullptr);
    runtime.RunFrames(30);
    ASSERT_TRUE(map->WorldMapButton->ActiveInHierarchy()) << "a campaign map shows its world button";
    Click(runtime, input, map->WorldMapButton.Get());
    auto* popup = WaitForTop<CampaignDetailPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "the world button opens the campaign's maps";
    EXPECT_GT(popup->Data().CurrentCampaignId, 0);
    EXPECT_TRUE(popup->Data().UnlockMapsIds.empty());
}

// On the hub of a player new to the arenas: the locked adventure says why on a tap, and the
// versus set-up answers a quick drag and, started with an empty side, names that side.
TEST_F(ReturningPlayer, TheLockedAdventureAndTheVersusStartSayWhyTheyDoNotOpen)
{
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;

    ASSERT_FALSE(hub->AdventureButton->Interactable()) << "the adventure is locked on the sample content";
    Click(runtime, input, hub->AdventureButton->Owner());
    auto* why = WaitForTop<GenericZelvanPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(why, nullptr) << "a tap on the locked adventure answers";
    EXPECT_FALSE(why->Data().Description.empty());
    PressBack(runtime, input);
    ASSERT_EQ(WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(10)), hub);

    Click(runtime, input, hub->VersusButton->Owner());
    auto* setup = WaitForTop<SetupScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(setup, nullptr);
    runtime.RunFrames(10);
    const auto& entries = setup->_unitOrder->Instances();
    ASSERT_FALSE(entries.empty());
    auto* side = setup->PlayerOneSetup.Get();
    auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(side->Owner()->GetTransform());
    const auto corners = rect->GetWorldCorners();
    // A flick: the press and the first move in one frame, let go over the first side.
    input.PressAt(CentreOf(entries[0]->Owner()));
    input.MoveMouse({(corners[0].x + corners[2].x) / 2, corners[0].y + 60});
    runtime.RunFrames(2);
    input.ReleaseMouse();
    runtime.RunFrames(3);
    EXPECT_EQ(side->Setup()->Units->size(), 1u) << "a quick drag lands";

    Click(runtime, input, ChildNamed(setup->Owner(), "Start"));
    auto* empty = WaitForTop<GenericZelvanPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(empty, nullptr) << "a start with an empty side answers";
    EXPECT_NE(empty->Data().Description.find("Side 2"), std::string::npos) << empty->Data().Description;
    EXPECT_EQ(holder->GetOnStack<Scripts::UI::CombatScreen::CombatScreen>(false), nullptr);
}
