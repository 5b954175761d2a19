#include "AppTestSupport.h"

#include "engine/storage/DataPaths.h"
#include "game/Map/IMerchantService.h"
#include "game/Map/MapLoadSetup.h"
#include "game/Map/MapScreen.h"
#include "game/Merchant/MerchantButton.h"
#include "game/Merchant/MerchantPopup.h"
#include "game/Merchant/MerchantPopupReward.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"

#include <fstream>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Merchant::MerchantButton;
    using Scripts::Runtime::Merchant::MerchantPopup;

    constexpr int32_t MapTwo = 2;
    // The merchant of map 2 (its scene object's id).
    constexpr int32_t MerchantId = 200;
} // namespace

// With the merchant switched on remotely, map 2 is opened by the map screen, and a tap on
// its merchant walks the hero there: his popup shows the loaded map's three items
// (merchant.png). Once it is closed his offer runs and the map screen's merchant button shows.
TEST(Game, OnMapTwoATapOnTheMerchantWalksTheHeroToHimAndOpensHisPopup)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    std::ofstream(Engine::Storage::DataPaths::Persistent() / "remote_config.json")
        << R"({"MapFeatureMerchantEnabled":true})";
    InProcessGame game;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));

    auto* folder = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(
        Scripts::Runtime::Settings::SettingsManager::MapsSettings());
    ASSERT_NE(folder, nullptr);
    Map::MapDefinition* definition = nullptr;
    ASSERT_TRUE(folder->TryGetMap(MapTwo, definition));
    Map::MapLoadSetup setup;
    setup.Map = definition;
    // As the portal does: the open map screen loads the other map, so its buttons follow it.
    auto* screen = Engine::World::Current()->FindObjectOfType<Scripts::Runtime::Screens::MapScreen>();
    ASSERT_NE(screen, nullptr);
    Scripts::Runtime::Screens::MapScreenData data;
    data.MapSetup = setup;
    screen->WithButtons(data);
    auto loading = screen->ShowMapAsync(setup, true);
    game.runtime.Await(loading);
    ASSERT_TRUE(game.runtime.RunUntil(
        [&] { return maps->LoadedMapId() == MapTwo && maps->LoadedMap() != nullptr && maps->LoadedMap()->Active(); },
        std::chrono::seconds(20)));
    game.runtime.RunFrames(10);

    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* merchant = MapObject(map, MerchantId);
    ASSERT_NE(merchant, nullptr);
    EXPECT_TRUE(merchant->ActiveSelf()) << "the remote switch keeps the merchant on the map";
    auto* merchants =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<Map::IMerchantService>();
    ASSERT_NE(merchants, nullptr);
    EXPECT_FALSE(merchants->IsMerchantVisited(MapTwo));

    const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(merchant->GetTransform()->Position());
    InjectedPointer pointer{game.runtime, {}};
    pointer.Click({at.x, at.y});
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    MerchantPopup* popup = nullptr;
    ASSERT_TRUE(game.runtime.RunUntil([&] { return (popup = SettledTop<MerchantPopup>(holder)) != nullptr; },
                                      std::chrono::seconds(20)))
        << "the hero walks to the merchant and meets him";
    EXPECT_EQ(popup->MapId(), MapTwo);
    ASSERT_TRUE(game.runtime.RunUntil([&] { return popup->Offers().size() == 3; }, std::chrono::seconds(10)))
        << "the free, the paid and the video offer";
    EXPECT_EQ(popup->InstantiatedCount(), 4u) << "with the campaign's avatar";
    game.runtime.RunFrames(30);
    const std::string shot = Engine::Testing::ScreenshotPath("merchant.png");
    game.pipeline->SetScreenshotPath(shot);
    game.runtime.RunFrames(1);
    EXPECT_TRUE(game.pipeline->WriteScreenshot()) << shot;
    game.pipeline->SetScreenshotPath({});

    popup->Offers()[0]->OnClaimButtonClicked();
    popup->CloseClick();
    ASSERT_TRUE(game.runtime.RunUntil([&] { return merchants->IsMerchantVisited(MapTwo); }, std::chrono::seconds(10)));
    EXPECT_TRUE(merchants->IsRewardClaimed(MapTwo, 0));
    EXPECT_FALSE(merchants->IsMerchantExpired(MapTwo));
    // A fresh profile's map screen keeps its controls hidden until the first battle.
    auto* button = Engine::World::Current()->FindObjectOfType<MerchantButton>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(game.runtime.RunUntil([&] { return button->Shown(); }, std::chrono::seconds(5)))
        << "the map screen's merchant button follows the running offer";
}
