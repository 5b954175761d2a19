#include "AppTestSupport.h"

#include "game/Popups/SpecialOfferPopup.h"
#include "game/Shop/IVideoOfferPrepareService.h"
#include "game/Shop/VideoOfferShopPrefab.h"
#include "game/Shop/ZelvanSpecialOfferPanel.h"
#include "game/ShopScreen/ShopScreen.h"

#include <string>
#include <vector>

using namespace AppTests;

// A returning player's start puts each sample offer on sale in front of him in turn: the video
// offer's popup plays its intro from the video service's texture (offer-popup.png). Closed with
// "Not now", the offers wait in the shop's strip with their countdowns running (shop-offers.png).
TEST_F(ReturningPlayer, TheSampleVideoOfferOpensTheOfferPopupWithItsIntroAndTheShopKeepsTheOffersOnSale)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
    using Scripts::Runtime::Shop::ShopScreen;
    using Scripts::Runtime::Shop::VideoOfferShopPrefab;
    Engine::Input::InputInjector input;
    ASSERT_TRUE(game.ReachTheSettledHub(holder, true));

    bool videoShown = false;
    for (int popups = 0; popups < 4 && !videoShown; ++popups)
    {
        SpecialOfferPopup* popup = game.NextOfferPopup(*holder);
        ASSERT_NE(popup, nullptr) << "an offer on sale is put in front of the player";
        auto* video =
            popup->Offer.Get() != nullptr ? dynamic_cast<VideoOfferShopPrefab*>(popup->Offer->OfferView()) : nullptr;
        if (video != nullptr)
        {
            auto* service = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                                ->ServiceLocator()
                                .Get<Scripts::Runtime::Shop::IVideoOfferPrepareService>();
            ASSERT_NE(service, nullptr);
            EXPECT_TRUE(video->IsInPopup());
            EXPECT_TRUE(runtime.RunUntil(
                [&]
                {
                    const auto& shown = video->m_IntroImage->GetRenderTexture();
                    return shown != nullptr && shown == service->GetIntroRenderTexture();
                },
                std::chrono::seconds(10)))
                << "the intro plays from the video service's texture once it is ready";
            EXPECT_FALSE(video->IntroFinished());
            runtime.RunFrames(5);
            Picture(game, "offer-popup.png");
            videoShown = true;
        }
        // "Not now": the popup leaves the stack; the next offer on sale (or the same one again, for
        // the start may pick an offer already shown) may come up in it soon after, in a new view.
        const auto viewId = [&]
        {
            return popup->Offer.Get() != nullptr && popup->Offer->OfferView() != nullptr
                       ? popup->Offer->OfferView()->InstanceId()
                       : 0;
        };
        const uint64_t closedView = viewId();
        Engine::SceneObject* close = popup->Owner()->Find("Panel/Close");
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);
        ASSERT_TRUE(runtime.RunUntil([&] { return !popup->IsScreenOnStack() || viewId() != closedView; },
                                     std::chrono::seconds(10)))
            << "\"Not now\" closes the popup";
    }
    ASSERT_TRUE(videoShown) << "the video offer came up among the offers on sale";
    ASSERT_TRUE(game.SettleOffers(*holder));

    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Shop"), nullptr);
    ShopScreen* shop = WaitForTop<ShopScreen>(runtime, holder, std::chrono::seconds(10));
    ASSERT_NE(shop, nullptr);
    const std::vector<Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate*> tiles = shop->SpecialOffers->Views();
    ASSERT_GE(tiles.size(), 2u) << "the gem offer and the video offer are still on sale";
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            for (auto* tile : tiles)
                if (tile->OfferView() == nullptr || tile->OfferView()->RemainingTimeLabel.Get() == nullptr ||
                    tile->OfferView()->RemainingTimeLabel->GetText().empty())
                    return false;
            return true;
        },
        std::chrono::seconds(10)))
        << "each offer is shown in its own view with its countdown";
    const std::string before = tiles[0]->OfferView()->RemainingTimeLabel->GetText();
    EXPECT_TRUE(runtime.RunUntil([&] { return tiles[0]->OfferView()->RemainingTimeLabel->GetText() != before; },
                                 std::chrono::seconds(10)))
        << "the countdown runs";
    Picture(game, "shop-offers.png");
}
