/*
 * Runs one promotion from the remote configuration to the shop's banner and its impression count.
 * The configuration file and the picture server must be ready before the game is built, because
 * the file carries the server's address. The test then waits for the downloaded picture, checks
 * the banner's place and reward, and asks the promotion service what the visit recorded.
 */
#include "AppTestSupport.h"

#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/ShopUI/CrossPromoOfferPanel.h"
#include "game/ShopUI/CrossPromoOfferPrefab.h"
#include "tools/devserver/PictureRoutes.h"

#include <fstream>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Analytics::IZelvanCrossPromoService;
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Shop::ShopScreen;

    // At namespace scope, so the route lambda below can use it without capturing it.
    const std::string PicturesFolder =
        std::string(ZELVAN_CONTENT_DIR) + "/../framework/CrossPromo/tests/fixtures/pictures";
} // namespace

// A promotion in the remote configuration, its picture on the development server: a tap on the
// hub's shop tab shows its banner under "Special offers" with the picture, and the visit records
// one impression. The picture is shop-crosspromo.png.
TEST(Game, TheShopShowsTheRunningCrossPromotionWithItsPictureUnderTheSpecialOffers)
{
    InProcessOutside outside;
    // The lambda holds outside by reference, so outside has to be declared first and thus outlive
    // this server.
    Engine::Testing::LocalHttpServer pictures{[&outside](httplib::Server& server) {
        DevServer::RegisterPictureRoutes(server, outside.backend, PicturesFolder);
    }};
    SeedTutorialsDone();
    SeedReturningPlayer();
    // No offer popup at the start (it needs impressions left): the shop is where it shows.
    std::ofstream(Engine::Storage::DataPaths::Persistent() / "remote_config.json")
        << R"({"CrossPromoItems":[{"Priority":1,"Id":"castles","PackageName":"com.studio.castles",)"
        << R"("DurationSec":86400,"MaxImpressions":0,"GemsReward":40,"ConditionIsPayer":false,"ImageUrl":")"
        << pictures.Url("/pictures/banner.png?campaign=shop") << R"("}]})";
    // Capture begins before the game is built, so messages logged during the start are searched
    // too. The configuration stream above was a temporary, closed at the end of its statement, so
    // the file is complete by now.
    Engine::Log::ScopedCapture log;
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    runtime.RunFrames(30);
    auto* promotions = Service<IZelvanCrossPromoService>();
    ASSERT_NE(promotions, nullptr) << "the services installer registers the cross-promotion service";
    // The start's list keeps the promotion's and the rate-us popup commands.
    for (const char* feature : {"Cross-promotion is not in this build", "The rate-us prompt is not in this build"})
        EXPECT_FALSE(log.Contains(feature)) << feature;

    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Shop"), nullptr);
    ShopScreen* shop = WaitForTop<ShopScreen>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(shop, nullptr);

    // Declared outside the lambda because the checks after the wait use what the last poll found.
    Engine::SceneObject* banner = nullptr;
    Scripts::UI::Shop::CrossPromoOfferPrefab* tile = nullptr;
    // Every poll looks the tile up again, since it may not exist yet. An image can already carry a
    // placeholder sprite, so a non-null sprite alone would end the wait before the picture has
    // arrived.
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            tile = shop->Owner()->GetComponentInChildren<Scripts::UI::Shop::CrossPromoOfferPrefab>(true);
            banner = tile != nullptr ? tile->Owner() : nullptr;
            const Engine::UI::Image* image = tile != nullptr ? tile->PromoImage.Get() : nullptr;
            return banner != nullptr && banner->ActiveInHierarchy() && image != nullptr &&
                   image->GetSprite() != nullptr && !image->GetSprite()->IsPlaceholder();
        },
        std::chrono::seconds(20)))
        << "the banner shows with the promotion's picture";
    // The wait has proved the sprite non-null. The size of 64 by 32 ties it to the served picture.
    const auto& sprite = tile->PromoImage->GetSprite();
    EXPECT_EQ(sprite->Texture()->Width(), 64);
    EXPECT_EQ(sprite->Texture()->Height(), 32);
    // The configured GemsReward of 40, shown with a plus sign.
    EXPECT_EQ(tile->GemsRewardLabel->GetText(), "+40");

    // Under "Special offers" in the shop's column.
    Engine::SceneObject* column = banner->Parent();
    Engine::SceneObject* offers = ChildNamed(column, "SpecialOffers");
    ASSERT_NE(offers, nullptr);
    // Directly after, not just somewhere below: with the offers at index 2 the banner must be at
    // 3.
    EXPECT_EQ(banner->SiblingIndex(), offers->SiblingIndex() + 1);

    // The banner stays up for 90 more frames, so a count taken per frame would be far above the 1
    // expected below.
    runtime.RunFrames(90);
    ZelvanCrossPromoItem item;
    // Asserted because item is filled by this call and its fields mean nothing if it fails.
    ASSERT_TRUE(promotions->TryGetActivePromoItem(item));
    EXPECT_EQ(item.Id, "castles");
    EXPECT_EQ(item.Impressions, 1) << "one impression per visit";
    EXPECT_EQ(item.Placement, "ShopScreen");
    Picture(game, "shop-crosspromo.png");
}
