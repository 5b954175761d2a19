/*
 * Drives the campaign popup from the hub: map tab, world button, then a tap on the second map's
 * node. Saved preferences are written before the game starts, and its map service and popup are
 * then checked against them. Each tap is followed by a wait or some frames, because the next step
 * reads screens that the tap brings up. The last part, which loads the second map, runs only when
 * that map's scene file exists in the content directory.
 */
#include "AppTestSupport.h"

#include "game/Campaing/CampaignDetail.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/CampaignSelector.h"
#include "game/Campaing/MapDetailView.h"

#include <filesystem>
#include <regex>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Campaing::MapDetailView;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // Both maps of the shipped campaign opened (as the tutorial map's portal leaves them), the
    // tutorial map the one last played.
    void SeedBothCampaignMapsOpen()
    {
        // The two raw strings are adjacent literals, which the compiler joins into one JSON
        // document, so the comma ending the first piece is needed. Map 2 carries the new mark, and
        // the test later expects the popup to scroll to it although map 1 is current.
        Engine::Storage::Prefs::SetString("Map_Data_v2",
                                          R"({"CurrentMapId":1,"ZoomAmount":0,"Maps":[{"MapId":1,"IsValid":false},)"
                                          R"({"MapId":2,"IsValid":false,"IsNew":true}]})");
        Engine::Storage::Prefs::Save();
    }
} // namespace

// A returning player opens the campaign's map from the hub's map tab and its world button shows the
// campaign's maps over the campaign's world (picture campaign.png): the selector, a node per map and
// the star counter. A tap on the other open map's node shows that map.
TEST(Game, TheWorldButtonShowsTheCampaignsMapsAndOpensTheOtherMap)
{
    InProcessOutside outside;
    SeedReturningPlayer();
    SeedTutorialsDone({});
    SeedBothCampaignMapsOpen();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    auto* hub = SettledHubScreen(game, holder);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Map"), nullptr);
    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* maps = context->ServiceLocator().Get<Map::IMapService>();
    // Both conditions are needed: the screen being on top does not by itself tell which map is
    // loaded.
    ASSERT_TRUE(runtime.RunUntil([&] { return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMapId() == 1; },
                                 std::chrono::seconds(60)))
        << "the map tab opens the tutorial map";
    // Kept for the end of the test, where map 2 has to appear on this same screen object.
    auto* screen = holder->GetOnStack<MapScreen>(true);
    runtime.RunFrames(30);
    ASSERT_TRUE(screen->WorldMapButton->ActiveInHierarchy());

    Click(runtime, input, screen->WorldMapButton.Get());
    auto* popup = WaitForTop<CampaignDetailPopup>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "the world button opens the campaign's maps";
    runtime.RunFrames(60);
    const auto& entries = popup->m_CampaignSelector.Get()->Instances();
    ASSERT_EQ(entries.size(), 1u) << "the selector lists the shipped campaign";
    EXPECT_TRUE(entries[0]->SelectionOverlay->ActiveSelf());
    ASSERT_NE(popup->CampaignView(), nullptr);
    const std::string stars = popup->CampaignView()->m_CampaignInfoPanel.Get()->m_CompletionText.Get()->GetText();
    // The whole text must match, so "0/6" passes while "10/6" or "0/6 stars" fails.
    EXPECT_TRUE(std::regex_match(stars, std::regex("[0-9]/6"))) << stars;
    // Asserted rather than expected, because the next lines index entries 0 and 1.
    ASSERT_EQ(popup->MapDetails().size(), 2u);
    MapDetailView* other = popup->MapDetails()[1].Get();
    EXPECT_EQ(popup->MapDetails()[0]->Map().Id(), 1);
    EXPECT_TRUE(popup->MapDetails()[0]->CurrentToggle->Value());
    EXPECT_EQ(other->Map().Id(), 2);
    EXPECT_TRUE(other->Map().IsPlayable);
    EXPECT_EQ(other->NameLabel->GetText(), "The Valley");
    EXPECT_EQ(popup->CurrentMapNode(), other) << "the new map, later than the current one, is scrolled to";
    EXPECT_GT(popup->m_ScrollRect->HorizontalNormalizedPosition(), 0.5f);
    // The path is set before the frame is run and cleared after the write, so the picture shows
    // the popup as it has settled.
    game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("campaign.png"));
    runtime.RunFrames(1);
    EXPECT_TRUE(game.pipeline->WriteScreenshot()) << "campaign.png";
    game.pipeline->SetScreenshotPath("");

    // The skip returns from the test at this point. The popup checks above have already run, and a
    // failure among them still counts.
    if (!std::filesystem::exists(std::filesystem::path(ZELVAN_CONTENT_DIR) / "maps/Map2/map.scene.json"))
        GTEST_SKIP() << "map 2's scene does not ship yet";
    Click(runtime, input, other->Owner());
    EXPECT_TRUE(runtime.RunUntil(
        [&]
        {
            // The loaded map is tested for null before it is asked whether it is active, as the id
            // alone does not prove that the map is there.
            return SettledTop<MapScreen>(holder) == screen && maps->LoadedMapId() == 2 &&
                   maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(60)))
        << "map 2 is shown on the map screen";
    EXPECT_NE(holder->GetOnStack<CampaignDetailPopup>(false), nullptr) << "the popup stays under the map";
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
