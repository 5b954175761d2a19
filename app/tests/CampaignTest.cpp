/*
 * Plays the game in process on injected taps and checks how the hub, the world map and the
 * campaign popups lead to one another. Each test first brings the game to a settled screen, then
 * taps, then waits with a time limit for the screen or map that should follow, because walking,
 * loading and screen changes take many frames. Screens are read through the holder and the loaded
 * map through the map service, so a test can tell what is shown from what is loaded.
 */
#include "AppTestSupport.h"

#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/CampaignFinishedPopupView.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Interaction/IMapInteractable.h"

#include <filesystem>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The map object the first test looks up; its position on the tutorial map decides where the
    // tap lands.
    constexpr int32_t PortalId = 100070;

    // The path is set before the frame runs, so that frame is the one captured, and cleared
    // afterwards so that later frames leave the picture alone. A failed write marks the test as
    // failed but lets it go on.
    void Shoot(InProcessGame& game, const char* name)
    {
        game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath(name));
        game.runtime.RunFrames(1);
        EXPECT_TRUE(game.pipeline->WriteScreenshot()) << name;
        game.pipeline->SetScreenshotPath("");
    }

    // The loaded map of that id shown on an idle holder.
    bool MapShown(Map::IMapService* maps, int32_t id)
    {
        ZelvanScreenHolder* holder = nullptr;
        // The order matters: the null check comes before the map is asked whether it is active, so
        // this can be polled while nothing is loaded yet. Comparing the id keeps a previous map
        // that is still up from passing for the awaited one.
        return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMap() != nullptr && maps->LoadedMapId() == id &&
               maps->LoadedMap()->Active();
    }
} // namespace

// On a fresh profile a tap on the tutorial map's portal walks the hero to it and shows the first
// campaign's maps (picture campaign-detail.png); choosing map 2 there opens map 2.
TEST(Game, TheTutorialMapsPortalShowsTheCampaignAndOpensItsSecondMap)
{
    // The seeding has to come before the game is constructed, so that its start already finds the
    // tutorials done.
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    auto& runtime = game.runtime;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    runtime.RunFrames(10);
    // This reference is used only up to the tap, since opening map 2 changes what the service
    // returns as the loaded map.
    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* portal = MapObject(map, PortalId);
    ASSERT_NE(portal, nullptr);

    // The portal stands in world space, while the pointer takes screen points, so the map's own
    // camera converts the position; the depth in z is dropped.
    const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(portal->GetTransform()->Position());
    InjectedPointer{runtime, {}}.Click({at.x, at.y});
    ZelvanScreenHolder* holder = nullptr;
    CampaignDetailPopup* popup = WaitForTop<CampaignDetailPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(popup, nullptr) << "the hero walks to the portal and it shows the campaign";
    EXPECT_EQ(popup->Data().CurrentCampaignId, 1);
    runtime.RunFrames(30);
    Shoot(game, "campaign-detail.png");

    Scripts::Runtime::Campaing::MapDetailView* second = nullptr;
    // A node may be null, hence the check before its map is read.
    for (const auto& node : popup->MapDetails())
        if (node.Get() != nullptr && node.Get()->Map().Id() == 2)
            second = node.Get();
    ASSERT_NE(second, nullptr) << "map 2 has its node";
    EXPECT_TRUE(second->Map().IsPlayable) << "the portal opens it";
    Engine::Input::InputInjector input;
    Click(runtime, input, second->Owner());
    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* campaigns = context->ServiceLocator().Get<Scripts::Runtime::Campaing::ICampaignService>();
    // No frame is run between the tap and this check, so the choice must have set the current
    // campaign by the time Click returns.
    ASSERT_NE(campaigns->CurrentCampaign(), nullptr);
    EXPECT_EQ(campaigns->CurrentCampaign()->CampaingId, 1);
    // On this early return the error count at the end is not checked either.
    if (!std::filesystem::exists(std::filesystem::path(ZELVAN_CONTENT_DIR) / "maps/Map2/map.scene.json"))
    {
        // Until map 2's files ship, the way ends where the campaign map service asks for them.
        return;
    }
    EXPECT_TRUE(runtime.RunUntil([&] { return MapShown(maps, 2); }, std::chrono::seconds(60)))
        << "map 2 is loaded and shown";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A returning player's hub has the map tab; a tap on it opens the map the player last played
// (picture map-tab.png).
TEST_F(ReturningPlayer, TheHubsMapTabOpensTheDefaultMap)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    Scripts::Runtime::UI::Navigation::NavigationItem* tab =
        hub->Owner()->GetComponentInChildren<Scripts::Runtime::UI::Navigation::MapScreenNavigationItem>(true);
    ASSERT_NE(tab, nullptr) << "the bar has its map tab";
    runtime.RunFrames(30);
    // Finding the tab does not show that it can be tapped, so its visibility is asserted
    // separately.
    ASSERT_TRUE(tab->Owner()->ActiveInHierarchy());
    Engine::Input::InputInjector input;
    Click(runtime, input, tab->Owner());
    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* maps = context->ServiceLocator().Get<Map::IMapService>();
    ASSERT_TRUE(runtime.RunUntil([&] { return MapShown(maps, 1); }, std::chrono::seconds(60)))
        << "the saved map (the first, for a player who has not left it) opens";
    runtime.RunFrames(30);
    Shoot(game, "map-tab.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}

// A campaign completed on its map is not congratulated over the map: the popup waits for the
// player's next visit of the hub and shows over it; its "Continue" finishes the campaign.
TEST_F(ReturningPlayer, ACampaignCompletedOnItsMapIsCongratulatedAtTheNextVisitOfTheHub)
{
    using Scripts::Runtime::Campaing::CampaignFinishedPopupView;
    using Scripts::Runtime::Campaing::CampaingState;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::Popups::CampaingFinishedPopup;
    namespace Navigation = Scripts::Runtime::UI::Navigation;
    auto* hub = SettledHubScreen(game, holder, 0);
    ASSERT_NE(hub, nullptr);
    runtime.RunFrames(30);
    Engine::Input::InputInjector input;
    auto* mapTab = hub->Owner()->GetComponentInChildren<Navigation::MapScreenNavigationItem>(true);
    ASSERT_TRUE(mapTab != nullptr && mapTab->Owner()->ActiveInHierarchy());
    Click(runtime, input, mapTab->Owner());
    auto* maps = Service<Map::IMapService>();
    ASSERT_TRUE(runtime.RunUntil([&] { return MapShown(maps, 1); }, std::chrono::seconds(60)));

    // As a map object that completes the campaign does.
    auto* campaigns = Service<Scripts::Runtime::Campaing::ICampaignService>();
    ASSERT_NE(campaigns->CurrentCampaign(), nullptr);
    // The id is kept because the later checks look the campaign up by id, whether or not it is
    // still the current one.
    const int32_t campaign = campaigns->CurrentCampaign()->CampaingId;
    campaigns->CompleteCurrentCampaign();
    // The popup gets 60 frames in which to appear; checked at once, its absence would prove
    // nothing.
    runtime.RunFrames(60);
    EXPECT_EQ(holder->GetOnStack<CampaingFinishedPopup>(false), nullptr) << "not over the map";

    auto* map = SettledTop<MapScreen>(holder);
    ASSERT_NE(map, nullptr);
    // The way back is the battle tab in the map screen's own hierarchy, so the search starts there
    // and not at the hub found earlier.
    auto* battleTab = map->Owner()->GetComponentInChildren<Navigation::BattleScreenNavigation>(true);
    ASSERT_TRUE(battleTab != nullptr && battleTab->Owner()->ActiveInHierarchy());
    Click(runtime, input, battleTab->Owner());
    // The wait is for the popup's screen type, and the cast reaches the view; a timeout and a
    // popup of another class both give null and fail the next assertion.
    auto* popup = dynamic_cast<CampaignFinishedPopupView*>(
        WaitForTop<CampaingFinishedPopup>(runtime, holder, std::chrono::seconds(30)));
    ASSERT_NE(popup, nullptr) << "shown at the first visit of the hub";
    // Two entries are the hub and the popup; a map screen left underneath would make it three.
    EXPECT_EQ(holder->StackCount(), 2) << "over the hub";
    // The state moves in two steps: Completed while the popup is still open, and Finished once it
    // has been closed and the hub is on top again.
    EXPECT_EQ(campaigns->GetCampaign(campaign)->State, CampaingState::Completed);

    runtime.RunFrames(10);
    popup->CloseClick();
    ASSERT_NE(WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(30)), nullptr);
    EXPECT_EQ(campaigns->GetCampaign(campaign)->State, CampaingState::Finished);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
