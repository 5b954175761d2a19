/*
 * Tests the shop screen on fakes in a headless runtime. ShopScreenTest builds a small shop
 * template, and Open starts the screen stack on first use and shows the shop. A click returns a
 * flow that waits for the item popup, so a test starts the flow, answers the popup, awaits the
 * flow, and then reads the wallet, the recorded messages and the fakes' logs. ShopScrollTest needs
 * no stack: it sets up a scroller of known sizes and checks the scroll arithmetic.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Shop/BuyActions.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/CurrencyBoughtEventArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/AnsweringBuyAction.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/FakeCrossPromo.h"
#include "game/ServicesTesting/NoTimersManager.h"
#include "game/ShopScreen/ShopScreen.h"
#include "game/ShopScreen/ShopScreenContent.h"
#include "game/ShopScreen/ShopScreenOpener.h"
#include "game/ShopUI/CrossPromoOfferPanel.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace ShopUiTesting;
using Korvel::Framework::Core::Messages;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Korvel::Framework::Shop::InGameChestProduct;
using Korvel::Framework::Shop::InGameExchangeProduct;
using Korvel::Framework::Shop::ShopProduct;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Events::CurrencyBoughtEventArgs;
using Scripts::Runtime::Shop::ShopCardOffer;
using Scripts::Runtime::Shop::ShopScreen;
using Scripts::UI::Shop::SchopItemDetailPopup;
using Strings = std::vector<std::string>;

namespace
{
    using Korvel::Framework::Shop::Views::InAppShopProductPanel;
    using Korvel::Framework::Shop::Views::InGameChestProductPanel;
    using Korvel::Framework::Shop::Views::InGameExchangeProductPanel;

    // Both anchors lie at the middle of the parent's top edge, so the anchored y counts from that
    // edge and is negative going down. With a pivot y of 1 it is the rect's own top that is placed
    // there.
    Engine::UI::LayoutRect* Sized(Engine::SceneObject* parent, const char* name, Engine::Vector2 pivot, float width,
                                  float height)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0.5f, 1});
        rect->SetAnchorMax({0.5f, 1});
        rect->SetPivot(pivot);
        rect->SetSizeDelta({width, height});
        return rect;
    }

    // "{currency}:{amount}" of an announced currency reward.
    std::string Line(const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>& reward)
    {
        // A reward of another type gives a readable text, so the comparison fails with a message
        // instead of a null access.
        auto currency =
            std::dynamic_pointer_cast<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>(reward);
        return currency != nullptr ? currency->ToString() : "not a currency";
    }
} // namespace

// Fixture with one small shop and the services it needs. Tests change the fakes first and then
// call Open, since the constructor registers templates and services but shows nothing.
class ShopScreenTest : public ::testing::Test
{
protected:
    // The body runs after the members declared below are built, so it can register their
    // addresses. Messages is shared between tests, hence the reset before anything subscribes.
    ShopScreenTest()
    {
        Messages::Reset();
        gems->SetName("Gems");
        gems->SetId(1);
        gold->SetName("Gold");
        gold->SetId(2);
        // 1000 gems and no gold: the exchange at 50 and the chest at 300 are affordable by
        // default, and anything priced in gold is not.
        wallet.Balances[gems->Id()] = 1000;
        wallet.Balances[gold->Id()] = 0;
        auto& services = context.DependencyManager();
        services.Register(&wallet);
        services.Register(&locator);
        services.Register(&videoRewards);
        services.Register(&aggregator);
        services.Register(&store);
        services.Register(&cardOffers);
        services.Register(&adventure);
        services.Register(&progress);
        services.Register(&ads);
        // The locator and the tests must speak of the same holder, the one of the test stack.
        locator.Holder = stack.holder;

        // One unit costs 50 gems and gives two lines, 100 gold and 2 gems. Two lines of different
        // size show that both are multiplied and that the larger one bounds the count.
        exchange = Product<InGameExchangeProduct>("Exchange", 50);
        exchange->_GameRewards.Rewards = {{Engine::AssetLink<GameCurrency>(gold), 100},
                                          {Engine::AssetLink<GameCurrency>(gems), 2}};
        chest = Product<InGameChestProduct>("Chest", 300);
        for (const char* id : {"store_a", "store_b", "store_c"})
        {
            auto product = Engine::DataAsset::Create<ShopProduct>();
            product->SetName(id);
            product->_ProductId = id;
            // The store does not know the second one.
            if (std::string(id) != "store_b")
                store.Sell(id);
            storeProducts.push_back(product);
        }
        portion.Definition =
            Engine::DataAsset::Create<Scripts::Runtime::Rewards::TimedRewards::VideoRewardDefinition>();
        portion.Definition->m_Id = 5;
        videoRewards.Portions.push_back(&portion);
        // Reads the flag at the time of the call, so a test can change offerwallReady between two
        // visits.
        ads.IsOfferwallReadyFunction = [this](Scripts::Runtime::OfferwallType) { return offerwallReady; };

        // The templates are built by functions that read the fixture's members, so the products
        // and prefabs set above have to be there before the first show.
        stack.RegisterTemplate<ShopScreen>("test/Shop", [this] { return Template(); });
        stack.RegisterTemplate<SchopItemDetailPopup>("test/ItemDetail", &PopupTemplate);
        // Keeps copies of the arguments, which a test reads after the call that announced them has
        // ended.
        Messages::Subscribe(ChannelId::REWARDS_ACQUIRED,
                            Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)>(
                                [this](Scripts::Events::RewardsAcquiredArgs* args) { acquired.push_back(*args); }));
        Messages::Subscribe(ChannelId::Shop::CURRENCY_BOUGHT,
                            Engine::Delegate<void(CurrencyBoughtEventArgs*)>(
                                [this](CurrencyBoughtEventArgs* args)
                                {
                                    // Turns the message into one line, such as "Exchange x3 price
                                    // 50 first 100", so that a single comparison checks the
                                    // product, count, price and first reward.
                                    bought.push_back(args->ProductId + " x" + std::to_string(args->ProductCount) +
                                                     " price " + std::to_string(args->ProductCurrencyPrice->Value) +
                                                     " first " + std::to_string(args->Reward->Value));
                                }));
        Messages::Subscribe(ChannelId::Shop::SHOP_OPENED,
                            Engine::Delegate<void(std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*>,
                                                  std::vector<Korvel::Framework::Shop::IGameProduct*>)>(
                                [this](std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> offers,
                                       std::vector<Korvel::Framework::Shop::IGameProduct*> products)
                                {
                                    // One list for one opening, offers before products. The number
                                    // of lists tells how often the shop was announced.
                                    Strings opened;
                                    for (auto* offer : offers)
                                        opened.push_back("offer " + offer->Id());
                                    for (auto* product : products)
                                        opened.push_back("product " + product->ProductId());
                                    shopOpened.push_back(opened);
                                }));
    }

    ~ShopScreenTest() override
    {
        // Stops the stack only if it was started. A test that starts it without Open has to set
        // the flag itself.
        if (started)
            stack.Stop();
        // Drops the subscriptions whose lambdas hold this fixture, before its members are
        // destroyed.
        Messages::Reset();
    }

    // Every product made here is priced in gems and shares one buy action, so action->Answer
    // decides whether a purchase is granted and action->Calls counts the attempts. The name
    // doubles as the product ID.
    template <typename P> std::shared_ptr<P> Product(const std::string& name, int32_t price)
    {
        auto product = Engine::DataAsset::Create<P>();
        product->SetName(name);
        product->_productName = Korvel::Framework::Core::Localization::TextReference::Create(name);
        product->_ProductId = name;
        product->_BuyingCurrency = Engine::AssetLink<GameCurrency>(gems);
        product->_Price = price;
        product->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(action);
        return product;
    }

    // The item popup with its currency view, so that a test can set the count it answers.
    static Engine::SceneObject* PopupTemplate()
    {
        // Static because it uses nothing of the fixture and is registered as a plain function.
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("ItemDetail");
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* popup = root->AddComponent<SchopItemDetailPopup>();
        popup->m_IsTransparentScreen = true;
        popup->CurrencyProductDetail = Part<Scripts::UI::Shop::CurrencyOfferDetail>(root, "Currency");
        return root;
    }

    // A shop of one card row, one exchange panel, one chest panel and two store panels, the
    // first with a video tile.
    Engine::SceneObject* Template()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Shop");
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* shop = root->AddComponent<ShopScreen>();
        shop->m_IsTransparentScreen = true;
        auto* cards = Part<Scripts::UI::Shop::CardPurchaseSlotPanel>(root, "Cards");
        cards->Prefab = slotPrefab;
        shop->CardOffersPanel = cards;
        auto* exchanges = Part<InGameExchangeProductPanel>(root, "Exchanges");
        exchanges->Prefab = exchangeView;
        exchanges->PanelContent = exchanges->Owner();
        // The panel takes raw pointers. The shared pointers in the fixture keep the products
        // alive.
        exchanges->Products = {exchange.get()};
        shop->InGameProductSetups.push_back({exchanges, false, {}});
        auto* chests = Part<InGameChestProductPanel>(root, "Chests");
        chests->Prefab = chestView;
        chests->PanelContent = chests->Owner();
        chests->Products = {chest.get()};
        shop->ChestProductSetups.push_back({chests, false, {}});
        for (size_t index = 0; index < 2; ++index)
        {
            auto* panel = Part<InAppShopProductPanel>(root, index == 0 ? "Store0" : "Store1");
            panel->Prefab = storeView;
            panel->PanelContent = panel->Owner();
            // The first panel gets store_a and store_b and the second gets store_c, so a test can
            // tell that products are gathered across panels.
            if (index == 0)
                panel->Products = {storeProducts[0].get(), storeProducts[1].get()};
            else
                panel->Products = {storeProducts[2].get()};
            // Only the first panel asks for a video tile and names its reward.
            Scripts::Runtime::Shop::InAppShopPanel setup{panel, index == 0, {}};
            if (index == 0)
                setup.RewardDefinition = portion.Definition;
            shop->InAppSetups.push_back(setup);
        }
        auto* offers = Part<Scripts::Runtime::Shop::ZelvanSpecialOfferPanel>(root, "Offers");
        offers->Prefab = offerView;
        offers->PanelContent = offers->Owner();
        shop->SpecialOffers = offers;
        shop->VideoRewardPrefab = videoPrefab;
        shop->OfferwallTilePrefab = offerwallPrefab;
        shop->AdventurePanel = Engine::SceneObject::Create("Adventure", root);
        // No section is given, so scrolling to gems falls back on the fixed value 0.4, which the
        // shortfall test expects.
        shop->CurrnecyPositions.push_back({Engine::AssetLink<GameCurrency>(gems), 0.4f, {}});
        return root;
    }

    // Starts the stack on the first call only, so a test can close the shop and open it again on
    // the same stack. The two extra frames let work that follows the show settle before the test
    // looks.
    ShopScreen* Open()
    {
        if (!started)
        {
            stack.Start(context, runtime);
            started = true;
        }
        ShopScreen* shop = runtime.Await(stack.holder->Show(ShopScreen::ID, true)->WaitForShow());
        runtime.RunFrames(2);
        return shop;
    }

    // Runs frames until the item popup is up, then answers it: buy with that count, or close.
    void AnswerPopup(bool buy, int count = 1)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        SchopItemDetailPopup* popup = stack.WaitForPopup<SchopItemDetailPopup>(runtime);
        ASSERT_NE(popup, nullptr);
        if (buy)
        {
            // The count has to be set before the click, because the click is what hands over the
            // answer.
            popup->CurrencyProductDetail->MultiplyBy = count;
            popup->BuyClick();
        }
        else
            stack.holder->Close(SchopItemDetailPopup::ID);
        // Waits until the popup has left the stack, so the next step does not find the old one.
        runtime.RunUntil([&] { return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
        runtime.RunFrames(2);
    }

    // Runs a few frames before it looks, which makes it fit for checking that no popup comes as
    // well as that one does.
    bool PopupUp()
    {
        runtime.RunFrames(3);
        return stack.holder->GetOnStack<SchopItemDetailPopup>(false) != nullptr;
    }

    // An offer of 4 cards priced in gems. A test that needs another currency replaces
    // Cost.Currency afterwards.
    std::shared_ptr<ShopCardOffer> Offer(int32_t price)
    {
        auto offer = std::make_shared<ShopCardOffer>();
        offer->Count = 4;
        offer->Cost = {Engine::AssetLink<GameCurrency>(gems), price};
        return offer;
    }

    // The assets outlive the scene, whose views point at them.
    Scripts::Testing::NoTimersManager timers;
    // Members are destroyed in reverse order of declaration, so the assets here must stay above
    // the runtime and the prefabs.
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<Scripts::Testing::AnsweringBuyAction> action =
        Engine::DataAsset::Create<Scripts::Testing::AnsweringBuyAction>();
    std::shared_ptr<InGameExchangeProduct> exchange;
    std::shared_ptr<InGameChestProduct> chest;
    std::vector<std::shared_ptr<ShopProduct>> storeProducts;
    // Built from timers, which therefore has to be declared before it.
    Scripts::Runtime::Rewards::TimedRewards::VideoRewardWithDelayPortion portion{timers, "VideoRewardPortion5"};
    bool offerwallReady = false;

    // Must come before the prefabs, whose initialisers already create scene objects.
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* prefabs = Engine::SceneObject::Create("Prefabs");
    Scripts::UI::Shop::CardPurchaseSlot* slotPrefab = Part<Scripts::UI::Shop::CardPurchaseSlot>(prefabs, "Slot");
    Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate* exchangeView =
        Part<Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>(prefabs, "ExchangeView");
    Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate* chestView =
        Part<Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(prefabs, "ChestView");
    Korvel::Framework::Shop::Views::ShopProductMonoTemplate* storeView =
        Part<Korvel::Framework::Shop::Views::ShopProductMonoTemplate>(prefabs, "StoreView");
    Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate* offerView =
        Part<Scripts::Runtime::Shop::ZelvanSpecialOfferMonoTemplate>(prefabs, "OfferView");
    Scripts::UI::Shop::ShopVideoRewardPrefab* videoPrefab =
        Part<Scripts::UI::Shop::ShopVideoRewardPrefab>(prefabs, "Video");
    Scripts::UI::Shop::OfferwallRewardPrefab* offerwallPrefab =
        Part<Scripts::UI::Shop::OfferwallRewardPrefab>(prefabs, "Offerwall");

    Scripts::Testing::FakeWallet wallet;
    Scripts::Testing::ScreenHolderLocatorStub locator;
    ClaimedPortions videoRewards;
    RecordingAggregator aggregator;
    HeldStore store;
    LinedUpCardOffers cardOffers;
    Scripts::Testing::FakeAdventureService adventure;
    Scripts::Testing::InMemoryBattleProgress progress;
    Scripts::Runtime::AdEventRequest ads;
    // Registered only by the tests of the cross-promotion's tile.
    Korvel::Framework::Testing::ManualClock clock;
    Scripts::Testing::FakeCrossPromo crossPromo;
    Scripts::Testing::FakeGameContext context;
    // Declared after the services and the context, so it is destroyed before them.
    Scripts::Testing::TestScreenStack stack;
    bool started = false;

    // What the subscriptions made in the constructor have recorded, in the order of arrival.
    std::vector<Scripts::Events::RewardsAcquiredArgs> acquired;
    Strings bought;
    std::vector<Strings> shopOpened;
};

TEST_F(ShopScreenTest, SetUpPutsTheOfferwallTileFirstThenTheVideoTileThenTheProductsAndAnnouncesTheOpenShop)
{
    // An active offer is needed for the announcement to have an offer in it and for the report of
    // its showing.
    auto offer = std::make_shared<ViewOffer>("spring", storeProducts[0].get());
    aggregator.Active = {offer};
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);

    Strings first;
    auto* panel = shop->InAppSetups[0].Panel.Get();
    for (size_t i = 0; i < panel->Owner()->GetTransform()->ChildCount(); ++i)
        first.push_back(panel->Owner()->GetTransform()->GetChild(i)->Owner()->Name());
    // The offerwall tile, the video tile and the two products of the first panel. store_b counts
    // as well, although the store does not sell it.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_TRUE(first[0].starts_with("Offerwall")) << first[0];
    EXPECT_TRUE(first[1].starts_with("Video")) << first[1];
    EXPECT_EQ(shop->OfferwallRewards().size(), 1u);
    EXPECT_EQ(shop->VideoRewards().size(), 1u) << "only the first store panel has a video tile";

    ASSERT_EQ(shopOpened.size(), 1u);
    // Offers first, then the products panel by panel, so store_c of the second panel comes last.
    EXPECT_EQ(shopOpened[0], (Strings{"offer spring", "product store_a", "product store_b", "product store_c"}));
    EXPECT_EQ(aggregator.Reports, (Strings{"show:spring@ShopScreen"}));
    EXPECT_FALSE(shop->AdventurePanel->ActiveSelf()) << "the adventure is still locked";
}

TEST_F(ShopScreenTest, TheCardOffersShowOnlyWithAnUnlockedSlotAndOffers)
{
    // The row needs both conditions. The first two cases take away one each, so neither can hide a
    // fault in the other.
    struct Case
    {
        int Unlocked;
        size_t Offers;
        bool Shown;
    };
    for (const Case& c : {Case{0, 3, false}, Case{3, 0, false}, Case{2, 3, true}})
    {
        SCOPED_TRACE(std::to_string(c.Unlocked) + " unlocked, " + std::to_string(c.Offers) + " offers");
        // The fixture is shared by the cases, so the slots and offers are set anew before each
        // opening.
        cardOffers.Unlocked = c.Unlocked;
        cardOffers.Offers.clear();
        for (size_t i = 0; i < c.Offers; ++i)
            cardOffers.Offers.push_back(Offer(10));
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->CardOffersPanel->Owner()->ActiveSelf(), c.Shown);
        // The shop is closed so that the next case goes through the whole opening again with its
        // own offers.
        runtime.Await(stack.holder->Close(ShopScreen::ID)->WaitForFinish());
        runtime.RunFrames(2);
    }
}

TEST_F(ShopScreenTest, ThreeExchangeUnitsSpendThreePricesAndAnnounceThreeTimesEachLine)
{
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Starts the purchase without awaiting it: it waits for the popup's answer, which comes on the
    // next line. Awaiting it first would wait for an answer nobody gives.
    auto flow = shop->ExchangeClick(exchange.get());
    AnswerPopup(true, 3);
    runtime.Await(std::move(flow));

    // 3 * 50 = 150 gems are spent, so 1000 becomes 850. The 6 gems of the reward are not in the
    // balance, as the screen announces rewards and does not credit them.
    EXPECT_EQ(wallet.Balances[gems->Id()], 850);
    ASSERT_FALSE(wallet.Log.empty());
    // The log has one entry for the whole cost, with a count of 1 and not three entries of 50.
    EXPECT_EQ(wallet.Log.back(), (Scripts::Testing::FakeWallet::Entry{"shop_currency_exchange", "Exchange", 1, -150}));
    ASSERT_EQ(acquired.size(), 1u);
    const auto& args = acquired[0];
    EXPECT_EQ(args.Source, Scripts::Events::RewardSource::Shop);
    EXPECT_EQ(args.SourceId, 0);
    EXPECT_EQ(args.SourceName, "Shop");
    ASSERT_EQ(args.Rewards.size(), 2u);
    // The announced rewards are the totals: 3 * 100 gold and 3 * 2 gems.
    EXPECT_EQ(Line(args.Rewards[0]), "Gold:300");
    EXPECT_EQ(Line(args.Rewards[1]), "Gems:6");
    EXPECT_EQ(bought, (Strings{"Exchange x3 price 50 first 100"})) << "the unit price and the line as stored";
    EXPECT_EQ(wallet.Balances[gold->Id()], 0) << "the screen credits nothing itself";
}

TEST_F(ShopScreenTest, AShortfallSpendsNothingAndScrollsToTheCurrency)
{
    // 120 gems would pay for two units but not for three, which cost 150. The purchase is refused
    // as a whole and not cut down to what the balance allows.
    wallet.Balances[gems->Id()] = 120;
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto flow = shop->ExchangeClick(exchange.get());
    AnswerPopup(true, 3);
    runtime.Await(std::move(flow));
    EXPECT_EQ(wallet.Balances[gems->Id()], 120);
    EXPECT_TRUE(acquired.empty());
    EXPECT_TRUE(bought.empty());
    // The scroll goes to the currency that is missing, not to the one being bought.
    EXPECT_EQ(shop->ScrolledToCurrency(), gems->Id());
    EXPECT_FLOAT_EQ(shop->ScrollTarget(), 0.4f) << "the currency's fixed place";
}

// The way popups below the shop send a short player here: the shop on top, at the currency.
TEST_F(ShopScreenTest, TheOpenerShowsTheShopAtTheCurrency)
{
    // Started by hand and not through Open, since Open would show the shop and the opener has to
    // do that itself. The flag makes the destructor stop the stack.
    stack.Start(context, runtime);
    started = true;
    Scripts::Runtime::Shop::ShopScreenOpener opener;
    runtime.Await(opener.ShowShopAt(*stack.holder, gems));
    // The opener returns no screen, so the shop is fetched from the stack.
    ShopScreen* shop = stack.holder->GetOnStack<ShopScreen>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ScrolledToCurrency(), gems->Id());
}

TEST_F(ShopScreenTest, AClosedPopupBuysNothing)
{
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto flow = shop->ExchangeClick(exchange.get());
    // Closing the popup must end the flow too; otherwise the await below would not return.
    AnswerPopup(false);
    runtime.Await(std::move(flow));
    EXPECT_EQ(wallet.Balances[gems->Id()], 1000);
    EXPECT_TRUE(acquired.empty());
    EXPECT_EQ(action->Calls, 0);
}

TEST_F(ShopScreenTest, AnExchangeCountIsCutSoThatItsCostAndRewardsStayIn32Bits)
{
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    // A count that fits is left as it is, and zero is raised to one.
    EXPECT_EQ(ShopScreen::CappedCount(*exchange, 3), 3);
    EXPECT_EQ(ShopScreen::CappedCount(*exchange, 0), 1);
    // The price is 50 and the lines are 100 and 2, so 100 sets the limit: 2147483647 / 100 =
    // 21474836, and 100 times that still fits in 32 bits.
    EXPECT_EQ(ShopScreen::CappedCount(*exchange, most), most / 100) << "the largest line bounds it";
    exchange->_Price = -5;
    EXPECT_EQ(ShopScreen::CappedCount(*exchange, 3), 0) << "a negative price sells nothing";

    // Now the price is the largest factor. Three million units would cost 3,000,000,000, which
    // does not fit and would wrap to a negative number.
    exchange->_Price = 1000;
    exchange->_GameRewards.Rewards = {{Engine::AssetLink<GameCurrency>(gold), 1}};
    // The largest possible balance, so that the cap and not a shortfall decides the count.
    wallet.Balances[gems->Id()] = most;
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    // Called directly, without the popup, to pass a count of the test's own choosing.
    shop->BuyCurrencyClick(*exchange, 3'000'000);
    const int32_t n = most / 1000;
    // n is 2147483, so the cost is 2147483000 and 647 gems remain.
    EXPECT_EQ(wallet.Balances[gems->Id()], most - n * 1000) << "a wrap to a negative cost would have paid the player";
    ASSERT_EQ(acquired.size(), 1u);
    EXPECT_EQ(Line(acquired[0].Rewards[0]), "Gold:" + std::to_string(n));
}

TEST_F(ShopScreenTest, AChestIsPaidAndGrantedAndOnlyAShortfallScrolls)
{
    // One row for each outcome. A refused grant gives the price back and does not scroll, because
    // the player was not short of anything.
    struct Case
    {
        const char* Name;
        int32_t Balance;
        bool Grants;
        int32_t After;
        bool Scrolls;
    };
    for (const Case& c :
         {Case{"bought", 1000, true, 700, false}, Case{"grant fails: price back", 1000, false, 1000, false},
          Case{"short", 100, true, 100, true}})
    {
        SCOPED_TRACE(c.Name);
        // Balance, answer and call count are set again for every case, as the previous one has
        // changed them.
        wallet.Balances[gems->Id()] = c.Balance;
        action->Answer = c.Grants;
        action->Calls = 0;
        ShopScreen* shop = Open();
        ASSERT_NE(shop, nullptr);
        auto flow = shop->ChestClick(chest.get());
        AnswerPopup(true);
        runtime.Await(std::move(flow));
        // Bought: 1000 - 300 = 700. In the other two cases the balance ends where it began.
        EXPECT_EQ(wallet.Balances[gems->Id()], c.After);
        // The buy action is asked only when the balance covers the 300, so the short case must
        // show no call.
        EXPECT_EQ(action->Calls, c.Balance >= 300 ? 1 : 0);
        EXPECT_EQ(shop->ScrolledToCurrency().has_value(), c.Scrolls);
        EXPECT_EQ(stack.holder->GetOnStack<SchopItemDetailPopup>(false), nullptr);
        runtime.Await(stack.holder->Close(ShopScreen::ID)->WaitForFinish());
        runtime.RunFrames(2);
    }
}

TEST_F(ShopScreenTest, AnUnaffordableChestClosesThePopupThenScrolls)
{
    // 10 gems against a price of 300.
    wallet.Balances[gems->Id()] = 10;
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    // The buy is pressed on a popup that is still up: the screen closes it itself.
    stack.holder->Show(SchopItemDetailPopup::ID, Scripts::UI::Shop::ShopItemDetailScreenData{}, true);
    ASSERT_NE(stack.WaitForPopup<SchopItemDetailPopup>(runtime), nullptr);
    // Presses buy straight on the screen while the popup is still open, so no flow is there to
    // close it.
    shop->BuyChestClick(*chest);
    runtime.RunUntil([&] { return stack.holder->GetOnStack<SchopItemDetailPopup>(false) == nullptr; });
    EXPECT_EQ(stack.holder->GetOnStack<SchopItemDetailPopup>(false), nullptr);
    // The scroll is checked after the popup has gone, which is the order the screen has to keep.
    EXPECT_EQ(shop->ScrolledToCurrency(), gems->Id());
    EXPECT_EQ(wallet.Balances[gems->Id()], 10);
}

TEST_F(ShopScreenTest, ACardOfferIsBoughtOnceAndAShortfallScrolls)
{
    // The first offer costs 100 of the 1000 gems. The second is moved to gold below, where the
    // balance is 0, so it cannot be paid.
    cardOffers.Offers = {Offer(100), Offer(5000)};
    cardOffers.Offers[1]->Cost.Currency = Engine::AssetLink<GameCurrency>(gold);
    std::vector<ShopCardOffer*> raised;
    // Kept in a variable because the same delegate has to be passed to Remove. The event is static
    // and outlives the test, while the lambda refers to a local vector.
    const Engine::Delegate<void(const void*, ShopCardOffer*)> record([&raised](const void*, ShopCardOffer* offer)
                                                                     { raised.push_back(offer); });
    ShopScreen::OnCardProductBought.Add(record);
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto& slots = *shop->CardOffersPanel->Slots;
    ASSERT_GE(slots.size(), 2u);

    // Buys from the same slot twice. The second round still brings up the popup, but must change
    // neither the purchases nor the balance.
    for (int round = 0; round < 2; ++round)
    {
        auto flow = shop->CardOfferClick(slots[0].Get());
        AnswerPopup(true);
        runtime.Await(std::move(flow));
    }
    EXPECT_EQ(cardOffers.Purchased, (std::vector<ShopCardOffer*>{cardOffers.Offers[0].get()}))
        << "a bought offer opens the popup and buys nothing";
    EXPECT_EQ(raised, (std::vector<ShopCardOffer*>{cardOffers.Offers[0].get()}));
    // Charged once: 1000 - 100 = 900.
    EXPECT_EQ(wallet.Balances[gems->Id()], 900);
    EXPECT_EQ(wallet.Log.back(), (Scripts::Testing::FakeWallet::Entry{"shop_card_offer", "Card_Buy", 1, -100}));

    auto flow = shop->CardOfferClick(slots[1].Get());
    AnswerPopup(true);
    runtime.Await(std::move(flow));
    // Still the one purchase from before, so the gold offer was not bought.
    EXPECT_EQ(cardOffers.Purchased.size(), 1u);
    EXPECT_EQ(shop->ScrolledToCurrency(), gold->Id());
    ShopScreen::OnCardProductBought.Remove(record);
}

TEST_F(ShopScreenTest, OffersAreNotReportedAroundTheItemPopupButOnLeavingTheShop)
{
    aggregator.Active = {std::make_shared<ViewOffer>("spring", storeProducts[0].get())};
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto flow = shop->ExchangeClick(exchange.get());
    // Makes sure the popup really was over the shop; without that, the missing report would prove
    // nothing.
    ASSERT_TRUE(PopupUp());
    AnswerPopup(false);
    runtime.Await(std::move(flow));
    EXPECT_EQ(aggregator.Reports, (Strings{"show:spring@ShopScreen"})) << "the popup went over the shop";

    runtime.Await(stack.holder->Close(ShopScreen::ID)->WaitForFinish());
    runtime.RunFrames(2);
    // Leaving the shop adds the "hide" report, once.
    EXPECT_EQ(aggregator.Reports, (Strings{"show:spring@ShopScreen", "hide:spring@ShopScreen"}));
}

TEST_F(ShopScreenTest, AStoreProductIsBoughtThroughTheStoreAndItsFailureIsRaised)
{
    std::vector<std::string> failed;
    const Engine::Delegate<void(const void*, ShopProduct*)> record([&failed](const void*, ShopProduct* product)
                                                                   { failed.push_back(product->ProductId()); });
    // The event is static, so the handler is taken off again at the end of the test.
    ShopScreen::OnInAppProductFail.Add(record);
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* panel = shop->InAppSetups[0].Panel.Get();
    // Raises the panel's click event by hand, as a press on the tile would.
    panel->OnProductClick.Invoke(panel, storeProducts[0].get());
    EXPECT_EQ(store.Open, (std::vector<ShopProduct*>{storeProducts[0].get()}));
    EXPECT_FALSE(PopupUp()) << "a store product needs no item popup";

    // store_b is the product the constructor did not put on sale, so the list of open purchases
    // stays at one.
    panel->OnProductClick.Invoke(panel, storeProducts[1].get());
    EXPECT_EQ(store.Open.size(), 1u) << "the store does not sell it";
    // The failure is raised on the panel by the test itself, to check just that the screen passes
    // it on.
    Korvel::Framework::Shop::GameProductEventArgs failure{storeProducts[1].get(), "Product not Available"};
    panel->OnProductBuyFailed.Invoke(panel, failure);
    EXPECT_EQ(failed, (Strings{"store_b"})) << "the panel's failure is the screen's";
    ShopScreen::OnInAppProductFail.Remove(record);
}

TEST_F(ShopScreenTest, TheOfferwallTileIsCoveredUntilItsWallIsReadyAndOpensIt)
{
    std::vector<Scripts::Runtime::OfferwallType> opened;
    ads.ShowOfferEventHandler.Add(Engine::Delegate<void(Scripts::Runtime::IAdEventRequest*,
                                                        const Scripts::Runtime::OfferwallEventRequestParams&)>(
        [&opened](Scripts::Runtime::IAdEventRequest*, const Scripts::Runtime::OfferwallEventRequestParams& params)
        { opened.push_back(params.Type); }));
    // The first visit is there to create the tile. The prefab has no cover, so the test adds one
    // to the live tile.
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    auto* tile = shop->OfferwallRewards().at(0).Get();
    ASSERT_NE(tile, nullptr);
    tile->LockedObject = Engine::SceneObject::Create("Locked", tile->Owner());
    runtime.Await(stack.holder->Close(ShopScreen::ID)->WaitForFinish());
    runtime.RunFrames(2);
    // The screen keeps its tile from one visit to the next, so the same pointer is checked in both
    // rounds. The cover follows the wall's state as it is at the opening.
    for (bool ready : {false, true})
    {
        offerwallReady = ready;
        shop = Open();
        EXPECT_EQ(tile->LockedObject->ActiveSelf(), !ready);
        runtime.Await(stack.holder->Close(ShopScreen::ID)->WaitForFinish());
        runtime.RunFrames(2);
    }
    tile->Click();
    // The fixture's prefab sets no OfferwallType, so this is the component's own default, unlike
    // the tile in the shop's real template.
    EXPECT_EQ(opened, (std::vector<Scripts::Runtime::OfferwallType>{Scripts::Runtime::OfferwallType::IronSource}));
}

// A scroller of a 1000 high viewport over 3000 of content, the section's top 500 below the
// content's top.
TEST_F(ShopScreenTest, TheShopsTemplateShowsTheRunningCrossPromotionAmongItsOffersOnceAVisit)
{
    // Takes the real template from the registry in place of the fixture's small one, so this test
    // covers the tree that BuildShopScreen makes.
    Scripts::Runtime::Shop::RegisterShopScreenContent();
    stack.RegisterTemplate<ShopScreen>(ShopScreen::TemplateAddress,
                                       Engine::TemplateRegistry::Find(ShopScreen::TemplateAddress)->Build);
    Scripts::Runtime::Analytics::ZelvanCrossPromoItem item;
    item.Id = "tower_defense";
    item.Config.GemsReward = 50;
    // Counted from the manual clock, which does not move by itself, so the remaining time reads
    // exactly "1h 0s" below.
    item.ExpireAt = clock.UtcNow() + Engine::TimeSpan::FromHours(1);
    crossPromo.Active = item;
    // These two services have to be registered before Open, which starts the stack.
    context.DependencyManager().Register(&clock);
    context.DependencyManager().Register(&crossPromo);

    // The shop's tile, in the scrolled column right under the special offers (which no offer shows
    // here).
    const auto tileOf = [](ShopScreen* shop) -> Scripts::UI::Shop::CrossPromoOfferPrefab*
    {
        // Inactive objects are searched too, so the lambda also works after the promotion has
        // ended.
        const auto panels = shop->Owner()->GetComponentsInChildren<Scripts::UI::Shop::CrossPromoOfferPanel>(true);
        EXPECT_EQ(panels.size(), 1u);
        if (panels.empty() || panels[0]->CrossPromoOffer.Get() == nullptr)
            return nullptr;
        Engine::Transform* column = panels[0]->Owner()->GetTransform();
        Engine::Transform* offers = column->Find("SpecialOffers");
        // The banner has to be the very next child of the column after the special offers.
        EXPECT_TRUE(offers != nullptr &&
                    panels[0]->CrossPromoOffer->Owner()->GetTransform()->SiblingIndex() == offers->SiblingIndex() + 1);
        return panels[0]->CrossPromoOffer.Get();
    };
    ShopScreen* shop = Open();
    ASSERT_NE(shop, nullptr);
    Scripts::UI::Shop::CrossPromoOfferPrefab* tile = tileOf(shop);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->Owner()->ActiveInHierarchy());
    EXPECT_EQ(tile->GemsRewardLabel->GetText(), "+50");
    EXPECT_EQ(tile->RemainingTimeLabel->GetText(), "1h 0s");
    // One impression for the visit, though several frames have run since the opening.
    EXPECT_EQ(crossPromo.Calls, Strings{"impression tower_defense ShopScreen"});

    // Waits until the shop has left the stack, so that the next Open counts as a new visit.
    stack.holder->Close(ShopScreen::ID);
    runtime.RunUntil([&] { return stack.holder->GetOnStack<ShopScreen>(false) == nullptr; });
    shop = Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(crossPromo.Calls, (Strings{"impression tower_defense ShopScreen", "impression tower_defense ShopScreen"}))
        << "the next visit is a new impression";

    // The promotion ends while the shop is open. The banner has to disappear without the screen
    // being reopened.
    crossPromo.Active.reset();
    clock.Frame += 1;
    runtime.RunFrames(2);
    tile = tileOf(shop);
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->Owner()->ActiveInHierarchy()) << "the promotion ended";
}

// A shop with nothing but a scroller and one section, for checking where the scroll ends.
class ShopScrollTest : public ::testing::Test
{
protected:
    ShopScrollTest()
    {
        gems->SetId(1);
        Engine::SceneObject* root = Engine::SceneObject::Create("Shop");
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        rect->SetSizeDelta({540, 1000});
        shop = root->AddComponent<ShopScreen>();
        // A viewport of 1000 over content of 3000 leaves a scroll range of 2000.
        Engine::UI::LayoutRect* view = Sized(root, "Viewport", {0.5f, 1}, 540, 1000);
        Engine::UI::LayoutRect* content = Sized(view->Owner(), "Content", {0.5f, 1}, 540, 3000);
        section = Sized(content->Owner(), "Gems", {0.5f, 1}, 540, 400);
        // Puts the section's top 500 below the content's top. To bring it to the top of the
        // viewport the scroll value must be 1 - 500 / 2000 = 0.75.
        section->SetAnchoredPosition({0, -500});
        scroller = root->AddComponent<Engine::UI::ScrollView>();
        scroller->SetViewport(view->Owner());
        scroller->SetContent(content->Owner());
        scroller->SetHorizontal(false);
        shop->Scroller = scroller;
        // The fixed value 0.2 is far from the computed 0.75, so the result shows which of the two
        // was used.
        shop->CurrnecyPositions.push_back({Engine::AssetLink<GameCurrency>(gems), 0.2f, section});
        // Gives the layout a frame to settle before a test measures it.
        runtime.RunFrames(1);
    }

    Engine::Testing::HeadlessRuntime runtime;
    std::shared_ptr<GameCurrency> gems = Engine::DataAsset::Create<GameCurrency>();
    std::shared_ptr<GameCurrency> gold = Engine::DataAsset::Create<GameCurrency>();
    ShopScreen* shop = nullptr;
    Engine::UI::ScrollView* scroller = nullptr;
    Engine::UI::LayoutRect* section = nullptr;
};

TEST_F(ShopScrollTest, TheSectionTopComesToTheViewportTopOverHalfASecond)
{
    shop->ScrollToCurrency(*gems);
    // The target is known at once, while the scroller still has to travel there.
    EXPECT_NEAR(shop->ScrollTarget(), 0.75f, 1e-4f);
    // More frames than the half-second movement needs.
    runtime.RunFrames(60);
    EXPECT_NEAR(scroller->VerticalNormalizedPosition(), 0.75f, 1e-3f) << "the tween has landed";
}

TEST_F(ShopScrollTest, AnInactiveSectionOrContentThatDoesNotScrollUsesTheFixedValueAndNoEntryTheBottom)
{
    // An inactive section has no place to scroll to, so the entry's fixed value takes over.
    section->Owner()->SetActive(false);
    shop->ScrollToCurrency(*gems);
    EXPECT_FLOAT_EQ(shop->ScrollTarget(), 0.2f);

    // Gold has no entry in the positions. The shop then goes to the bottom, and still records
    // which currency was asked for.
    gold->SetId(2);
    shop->ScrollTo(*gold);
    EXPECT_FLOAT_EQ(shop->ScrollTarget(), 0.0f);
    EXPECT_EQ(shop->ScrolledToCurrency(), 2);

    // Content as tall as the viewport leaves no range to divide by, so there is no value at all
    // and the caller falls back on the fixed one.
    EXPECT_EQ(ShopScreen::SectionScrollValue({0, -1000, 540, 1000}, {0, -1000, 540, 1000}, -500), std::nullopt);
    // The section's top is 2900 down a range of 2000, which gives 1 - 2900 / 2000 = -0.45, below
    // the lowest position.
    EXPECT_EQ(ShopScreen::SectionScrollValue({0, -3000, 540, 3000}, {0, -1000, 540, 1000}, -2900), 0.0f)
        << "clamped at the bottom";
}
