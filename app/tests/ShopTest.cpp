#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/platform/Store.h"
#include "engine/testing/LayoutCheck.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/Shop/SingleProductSpecialOfferPrefab.h"
#include "game/ShopScreen/ShopScreen.h"

#include <optional>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    using Scripts::Runtime::Shop::ShopScreen;

    // A returning player's game on the settled hub, the shop opened by a tap on the hub's shop tab.
    struct ShopVisit
    {
        explicit ShopVisit(bool storeGrants = true, int arena = 1, bool waitForOffers = false)
        {
            Engine::Platform::Store::Options().PurchaseFails = !storeGrants;
            SeedTutorialsDone();
            SeedReturningPlayer(arena);
            game = std::make_unique<InProcessGame>();
            // One fixed draw at the start: the festival's card row, drawn then, may leave a slot
            // empty when two of its random picks meet the same card.
            Engine::Random::InitState(20270102);
            // Taps go to the running game's input.
            input.emplace();
            if (!game->ReachTheSettledHub(holder))
                return;
            auto* hub = holder->GetOnStack<BattleScreen>(true);
            game->runtime.RunFrames(30);
            if (waitForOffers)
                game->runtime.RunUntil(
                    []
                    {
                        auto* offers = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                                           ->ServiceLocator()
                                           .Get<Scripts::Runtime::Shop::IZelvanSpecialOffersAggregator>();
                        return offers != nullptr && !offers->GetActive().empty();
                    },
                    std::chrono::seconds(20));
            Engine::SceneObject* tab = hub != nullptr ? ChildNamed(hub->NavigationPanel->Owner(), "Shop") : nullptr;
            if (tab == nullptr || !tab->ActiveInHierarchy())
                return;
            Click(game->runtime, *input, tab);
            shop = WaitForTop<ShopScreen>(game->runtime, holder, std::chrono::seconds(10));
            if (shop != nullptr)
                game->runtime.RunFrames(30);
        }

        Scripts::Runtime::Currencies::ICurrencyInventory* Wallet() const
        {
            return Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                ->ServiceLocator()
                .Get<Scripts::Runtime::Currencies::ICurrencyInventory>();
        }
        const Korvel::Framework::Currencies::GameCurrency& Gems() const
        {
            const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
                Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
            return *currencies->Gems.Get();
        }

        InProcessOutside outside;
        std::unique_ptr<InProcessGame> game;
        ZelvanScreenHolder* holder = nullptr;
        std::optional<Engine::Input::InputInjector> input;
        ShopScreen* shop = nullptr;
    };

    // The object called `name` anywhere under `parent`, or null.
    Engine::SceneObject* Descendant(Engine::SceneObject* parent, const std::string& name)
    {
        for (size_t i = 0; i < parent->ChildCount(); ++i)
        {
            Engine::SceneObject* child = parent->GetChild(i);
            if (child->Name() == name)
                return child;
            if (Engine::SceneObject* found = Descendant(child, name))
                return found;
        }
        return nullptr;
    }

    // The first view a product panel made.
    template <typename Panel> Engine::SceneObject* FirstView(Panel* panel)
    {
        for (const auto& view : panel->Instances())
            if (auto* alive = view.Get())
                return alive->Owner();
        return nullptr;
    }
} // namespace

// The hub's shop tab opens the shop: the card offers, chests, gold and gem sections laid out in
// the screen, with their products, the video tiles and the offerwall tile. The picture is shop.png.
TEST(Game, TheHubsShopTabOpensTheShopWithItsSections)
{
    ShopVisit visit;
    ASSERT_NE(visit.shop, nullptr) << "the hub's shop tab opens the shop";
    ShopScreen* shop = visit.shop;
    ASSERT_EQ(shop->InAppSetups.size(), 1u);
    EXPECT_EQ(shop->InAppSetups[0].Panel->Products.size(), 3u) << "the three gem packs";
    EXPECT_EQ(shop->InGameProductSetups[0].Panel->Products.size(), 2u) << "two gold exchanges";
    EXPECT_EQ(shop->ChestProductSetups[0].Panel->Products.size(), 2u) << "two chests";
    EXPECT_EQ(shop->VideoRewards().size(), 2u);
    EXPECT_EQ(shop->OfferwallRewards().size(), 1u);
    for (const char* name : {"Chests", "Gold", "Gems"})
    {
        Engine::SceneObject* section = Descendant(shop->Owner(), name);
        ASSERT_NE(section, nullptr) << name;
        EXPECT_TRUE(section->ActiveInHierarchy()) << name;
    }
    EXPECT_EQ(shop->Navigation(), shop->NavigationPanel.Get());
    const auto faults = Engine::Testing::CheckLayout(*shop->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(*visit.game, "shop.png");
}

// A gem pack bought from a store that grants it is announced and claimed through the reward
// popup; the picture is shop-purchase.png. A store that refuses grants nothing.
TEST(Game, AGemPackTheStoreGrantsIsClaimedThroughTheRewardPopupAndARefusedOneGivesNothing)
{
    for (bool grants : {true, false})
    {
        SCOPED_TRACE(grants ? "the store grants" : "the store refuses");
        ShopVisit visit(grants);
        ASSERT_NE(visit.shop, nullptr);
        auto& runtime = visit.game->runtime;
        const int32_t before = (*visit.Wallet())[visit.Gems()];
        // The gem section lies below the first screenful, as the player scrolls to it.
        visit.shop->ScrollToCurrency(visit.Gems());
        runtime.RunFrames(60);
        Engine::SceneObject* pack = FirstView(visit.shop->InAppSetups[0].Panel.Get());
        ASSERT_NE(pack, nullptr);
        Click(runtime, *visit.input, pack);
        if (!grants)
        {
            runtime.RunFrames(120);
            EXPECT_EQ(visit.holder->GetOnStack<ChestRewardPopup>(false), nullptr);
            EXPECT_EQ((*visit.Wallet())[visit.Gems()], before) << "nothing is granted";
            continue;
        }
        ChestRewardPopup* popup = WaitForTop<ChestRewardPopup>(runtime, visit.holder, std::chrono::seconds(10));
        ASSERT_NE(popup, nullptr) << "the bought gems are shown";
        ASSERT_TRUE(WaitForTheFirstReward(runtime, *popup)) << "the gems come out without a tap";
        Picture(*visit.game, "shop-purchase.png");
        Engine::SceneObject* next = TapThroughTheReveal(runtime, *visit.input, *popup);
        ASSERT_NE(next, nullptr);
        Click(runtime, *visit.input, next);
        ASSERT_NE(WaitForTop<ShopScreen>(runtime, visit.holder, std::chrono::seconds(10)), nullptr)
            << "back in the shop";
        EXPECT_EQ((*visit.Wallet())[visit.Gems()], before + 100) << "the small pack's gems, once";
    }
}

// The free gold video tile gives its rewards at a tap and then waits for its next portion.
TEST(Game, TheFreeVideoTileAnnouncesItsRewardsAndWaits)
{
    ShopVisit visit;
    ASSERT_NE(visit.shop, nullptr);
    Scripts::UI::Shop::ShopVideoRewardPrefab* free = nullptr;
    Engine::SceneObject* gold = Descendant(visit.shop->Owner(), "Gold");
    ASSERT_NE(gold, nullptr);
    for (const auto& tile : visit.shop->VideoRewards())
        if (auto* alive = tile.Get();
            alive != nullptr && alive->Owner()->GetTransform()->Parent() == gold->GetTransform()->Find("Tiles"))
            free = alive;
    ASSERT_NE(free, nullptr) << "the gold section carries the free video tile";
    ASSERT_FALSE(free->Watched->Owner()->ActiveSelf());
    size_t announced = 0;
    const Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> listen(
        [&announced](Scripts::Events::RewardsAcquiredArgs* args) { announced += args->Rewards.size(); });
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, listen);
    Click(visit.game->runtime, *visit.input, free->Owner());
    visit.game->runtime.RunFrames(10);
    Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, listen);
    EXPECT_GT(announced, 0u) << "the tile's rewards are announced";
    EXPECT_TRUE(free->Watched->Owner()->ActiveSelf()) << "the tile waits for its next portion";
}

// Past the first arena the card offers section shows the shop's main row: a card with its copies
// and price on each open slot, the slots past the offers locked, and the countdown to the next
// renewal. The picture is shop-card-offers.png.
TEST(Game, PastTheFirstArenaTheShopShowsTheCardOffersOfItsMainRow)
{
    ShopVisit visit(true, 2);
    ASSERT_NE(visit.shop, nullptr);
    Scripts::UI::Shop::CardPurchaseSlotPanel* row = visit.shop->CardOffersPanel.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Owner()->ActiveInHierarchy()) << "the section is shown once the row has opened";
    ASSERT_EQ(row->Slots->size(), 3u) << "the shipped row's three slots";
    ASSERT_GT(row->SlotsUnlocked, 0) << "the row has its offers";
    for (int i = 0; i < static_cast<int>(row->Slots->size()); ++i)
    {
        SCOPED_TRACE(i);
        Scripts::UI::Shop::CardPurchaseSlot* slot = (*row->Slots)[static_cast<size_t>(i)].Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->Locked, i >= row->SlotsUnlocked);
        if (slot->Locked)
            continue;
        ASSERT_NE(slot->Offer, nullptr);
        EXPECT_FALSE(slot->Offer->Purchased);
        EXPECT_EQ(slot->CountText->GetText(), std::to_string(slot->Offer->Count) + "x");
        EXPECT_EQ(slot->PriceText->GetText(), std::to_string(slot->Offer->Cost.Value));
    }
    ASSERT_NE(row->RefreshTimer.Get(), nullptr);
    EXPECT_FALSE(row->RefreshTimer->GetText().empty()) << "the renewal countdown runs";
    Picture(*visit.game, "shop-card-offers.png");
}

// With a sample gem offer running, the shop's offer strip shows it in its view asset: its name,
// its price and the countdown. The picture is shop-offer-strip.png.
TEST(Game, TheShopsOfferStripShowsARunningSampleOfferInItsView)
{
    ShopVisit visit(true, 1, true);
    ASSERT_NE(visit.shop, nullptr);
    auto& runtime = visit.game->runtime;
    Scripts::Runtime::Shop::ZelvanSpecialOfferPanel* strip = visit.shop->SpecialOffers.Get();
    ASSERT_NE(strip, nullptr);
    const std::vector<Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate*> tiles = strip->Views();
    ASSERT_FALSE(tiles.empty()) << "a sample offer runs";
    runtime.RunUntil([&tiles] { return tiles[0]->OfferView() != nullptr; }, std::chrono::seconds(10));
    auto* view = dynamic_cast<Scripts::Runtime::Shop::SingleProductSpecialOfferPrefab*>(tiles[0]->OfferView());
    ASSERT_NE(view, nullptr) << "the gem offer's view asset is placed in its tile";
    runtime.RunFrames(2);
    EXPECT_EQ(view->NameLabel->GetText(), tiles[0]->CurrentOffer()->Name());
    EXPECT_FALSE(view->ProductPrice->GetText().empty());
    EXPECT_FALSE(view->RemainingTimeLabel->GetText().empty()) << "the countdown runs";
    Picture(*visit.game, "shop-offer-strip.png");
}

// The gems video tile plays the ads stand-in's video and announces its gems after it, not at the
// tap. The picture is shop-video.png.
TEST(Game, TheGemsVideoTileAnnouncesItsGemsAfterTheVideo)
{
    ShopVisit visit;
    ASSERT_NE(visit.shop, nullptr);
    auto& runtime = visit.game->runtime;
    Engine::SceneObject* gold = Descendant(visit.shop->Owner(), "Gold");
    ASSERT_NE(gold, nullptr);
    Scripts::UI::Shop::ShopVideoRewardPrefab* gems = nullptr;
    for (const auto& tile : visit.shop->VideoRewards())
        if (auto* alive = tile.Get();
            alive != nullptr && alive->Owner()->GetTransform()->Parent() != gold->GetTransform()->Find("Tiles"))
            gems = alive;
    ASSERT_NE(gems, nullptr) << "the gem section carries the video tile";
    visit.shop->ScrollToCurrency(visit.Gems());
    runtime.RunFrames(60);
    size_t announced = 0;
    const Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> listen(
        [&announced](Scripts::Events::RewardsAcquiredArgs* args) { announced += args->Rewards.size(); });
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, listen);
    Click(runtime, *visit.input, gems->Owner());
    runtime.RunFrames(30);
    EXPECT_EQ(announced, 0u) << "not while the video plays";
    EXPECT_TRUE(runtime.RunUntil([&announced] { return announced > 0; }, std::chrono::seconds(10)))
        << "the gems are announced after the video";
    Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, listen);
    ChestRewardPopup* popup = WaitForTop<ChestRewardPopup>(runtime, visit.holder, std::chrono::seconds(10));
    ASSERT_NE(popup, nullptr) << "the video's reward is shown";
    ASSERT_TRUE(WaitForTheFirstReward(runtime, *popup)) << "the gems come out without a tap";
    Picture(*visit.game, "shop-video.png");
}

// The offerwall tile is uncovered once the wall is connected, and a tap opens the wall's one
// placement. The picture is shop-offerwall.png.
TEST(Game, TheOfferwallTileIsUncoveredAndOpensTheWall)
{
    ShopVisit visit;
    ASSERT_NE(visit.shop, nullptr);
    auto& runtime = visit.game->runtime;
    ASSERT_EQ(visit.shop->OfferwallRewards().size(), 1u);
    auto* tile = visit.shop->OfferwallRewards()[0].Get();
    ASSERT_NE(tile, nullptr);
    visit.shop->ScrollToCurrency(visit.Gems());
    runtime.RunFrames(60);
    ASSERT_NE(tile->LockedObject.Get(), nullptr);
    EXPECT_FALSE(tile->LockedObject.Get()->ActiveSelf()) << "the wall is ready";
    Click(runtime, *visit.input, tile->Owner());
    EXPECT_EQ(Engine::Platform::OfferwallSdk::CallsOf("ShowContent"),
              (std::vector<Engine::Platform::OfferwallSdk::Call>{{"ShowContent", "DefaultOfferWall"}}));
    Picture(*visit.game, "shop-offerwall.png");
}

// The festival's shop opens from the shop's Events button in the column's place: its gems, its
// card offers with their copies and prices, its chest and its gold exchange, each with its
// picture, name and price in gems; Back brings the column again. The picture is event-shop.png.
TEST(Game, TheShopsEventsButtonOpensTheFestivalsShopWithItsEntriesForGems)
{
    ShopVisit visit;
    ASSERT_NE(visit.shop, nullptr);
    auto& runtime = visit.game->runtime;
    ShopScreen* shop = visit.shop;
    ASSERT_TRUE(shop->EventShopToggle->Owner()->ActiveInHierarchy()) << "the festival is among the market's events";
    ASSERT_TRUE(shop->EventShopButton->Owner()->ActiveInHierarchy());
    Click(runtime, *visit.input, shop->EventShopButton->Owner());
    runtime.RunFrames(30);
    Scripts::UI::ShopScreen::EventShopPanel* eventShop = shop->EventShop.Get();
    ASSERT_NE(eventShop, nullptr);
    ASSERT_TRUE(eventShop->Owner()->ActiveInHierarchy()) << "the button opens the event shop";
    EXPECT_FALSE(shop->Scroller->Owner()->ActiveInHierarchy()) << "in the column's place";
    ASSERT_EQ(eventShop->ActiveShops().size(), 1u) << "the festival's one shop";
    auto& setup = eventShop->EventShopPanelsSetup[0];
    const std::string gems = visit.Gems().Name();

    ASSERT_NE(setup.CurrencyDisplay.Get(), nullptr);
    ASSERT_NE(setup.CurrencyDisplay->_Stat, nullptr);
    EXPECT_EQ(setup.CurrencyDisplay->_Stat->Name(), gems) << "the event's currency is shown";

    Scripts::UI::Shop::CardPurchaseSlotPanel* cards = setup.CardOffersPanel.Get();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->Owner()->ActiveInHierarchy());
    ASSERT_EQ(cards->SlotsUnlocked, 2) << "the festival row's two offers";
    for (int i = 0; i < cards->SlotsUnlocked; ++i)
    {
        SCOPED_TRACE(i);
        Scripts::UI::Shop::CardPurchaseSlot* slot = (*cards->Slots)[static_cast<size_t>(i)].Get();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->Offer, nullptr);
        ASSERT_NE(slot->Offer->Cost.Currency.Get(), nullptr);
        EXPECT_EQ(slot->Offer->Cost.Currency.Get()->Name(), gems) << "priced in the event's currency";
        EXPECT_EQ(slot->CountText->GetText(), std::to_string(slot->Offer->Count) + "x");
        EXPECT_EQ(slot->PriceText->GetText(), std::to_string(slot->Offer->Cost.Value));
    }

    // Each product shows its picture, its name and its price.
    const auto expectShown = [&visit](auto* panel, const char* name, int price)
    {
        SCOPED_TRACE(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Owner()->ActiveInHierarchy());
        ASSERT_EQ(panel->Instances().size(), 1u);
        auto* view = panel->Instances()[0].Get();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->Owner()->ActiveInHierarchy());
        EXPECT_EQ(view->_ProductName->GetText(), name);
        EXPECT_EQ(view->_ProductPrice->GetText(), std::to_string(price));
        ASSERT_NE(view->_BuingCurrencyImage.Get(), nullptr);
        EXPECT_EQ(view->_BuingCurrencyImage->GetSprite(), visit.Gems().Icon.Get()->Sprite()) << "in gems";
        ASSERT_NE(view->_ProductIcon.Get(), nullptr);
        EXPECT_NE(view->_ProductIcon->GetSprite(), nullptr) << "with its picture";
    };
    expectShown(setup.ChestProducts.Get(), "Festival Chest", 30);
    expectShown(setup.InGameProducts.Get(), "Festival Gold", 10);

    const auto faults = Engine::Testing::CheckLayout(*shop->Owner(), Engine::Rect{0, 0, 540, 960});
    EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
    Picture(*visit.game, "event-shop.png");

    Click(runtime, *visit.input, shop->EventShopBackButton->Owner());
    runtime.RunFrames(10);
    EXPECT_FALSE(eventShop->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(shop->Scroller->Owner()->ActiveInHierarchy()) << "Back brings the column again";
    EXPECT_TRUE(shop->EventShopButton->Owner()->ActiveInHierarchy());
}
