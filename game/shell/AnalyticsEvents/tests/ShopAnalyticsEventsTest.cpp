#include "game/AnalyticsEvents/ShopAnalyticsEvents.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/Messages.h"
#include "framework/Shop/ShopProduct.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/ServicesTesting/FakeAnalytics.h"

#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using AnalyticsTesting::Params;
using AnalyticsTesting::Text;
using Korvel::Framework::Core::Messages;
using Korvel::Framework::Shop::IGameProduct;
using Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer;
using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::AnalyticsEvents::OfferImpressionsData;
using Scripts::Runtime::AnalyticsEvents::ShopOpenAnalyticsEvent;
using Scripts::Runtime::AnalyticsEvents::SpecialOfferAnalyticsEvent;
using Scripts::Runtime::Events::ChannelId;

namespace
{
    std::shared_ptr<Korvel::Framework::Shop::ShopProduct> Product(const std::string& id,
                                                                  const std::string& analyticsId = "",
                                                                  bool withArena = false)
    {
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
        product->_ProductId = id;
        product->_AnalyticsProductId = analyticsId;
        product->_UseArenaInAnalytics = withArena;
        return product;
    }

    // An offer of several products, of which those in Bought are already bought.
    class BundleOffer final : public Scripts::Testing::PlainOffer, public IMultipleProductsSpecialOffer
    {
    public:
        BundleOffer(std::string id, std::vector<IGameProduct*> products)
            : PlainOffer(std::move(id), products.empty() ? nullptr : products.front()), m_Products(std::move(products))
        {
        }
        bool AllowBuyEachProduct() const override { return true; }
        const std::vector<std::string>& BoughtProducts() const override { return Bought; }
        std::vector<IGameProduct*> OfferProducts() override { return m_Products; }
        void ChoseProduct(IGameProduct*) override {}
        void SetProductBought(IGameProduct* product) override { Bought.push_back(product->ProductId()); }
        bool AllBought() const override { return Bought.size() == m_Products.size(); }

        std::vector<std::string> Bought;

    private:
        std::vector<IGameProduct*> m_Products;
    };

    class ShopAnalyticsEventsTest : public ::testing::Test
    {
    protected:
        ShopAnalyticsEventsTest()
        {
            AnalyticsTesting::Register(m_Context, &Recorder, &Progress, &Offers, &Purchaser);
            Progress.State.ArenaProgres.ArenaRank = 3;
            Progress.State.ArenaProgres.MaxArenaReached = 4;
            Start();
        }
        ~ShopAnalyticsEventsTest() override
        {
            Stop();
            Messages::ClearAll();
        }

        // A new run: the kinds made afresh over the same repository.
        void Start()
        {
            ShopOpen = std::make_unique<ShopOpenAnalyticsEvent>(&Recorder, "shop_open");
            SpecialOffers = std::make_unique<SpecialOfferAnalyticsEvent>(
                &Recorder, &Repository, SpecialOfferAnalyticsEvent::ParamDefinitions{});
            ShopOpen->Initialize(m_Context);
            SpecialOffers->Initialize(m_Context);
        }
        void Stop()
        {
            ShopOpen->DeInitialize();
            SpecialOffers->DeInitialize();
        }

        OfferImpressionsData Stored()
        {
            return Engine::Reflect::FieldJson::FromJson<OfferImpressionsData>(Repository.Slots.at("offer_event"));
        }
        std::vector<std::string> Names() const
        {
            std::vector<std::string> names;
            for (const auto& tracked : Recorder.Backend.Events)
                names.push_back(tracked.Name);
            return names;
        }

        Scripts::Testing::FakeAnalytics Recorder;
        Scripts::Testing::InMemoryAnalyticsRepository Repository;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Scripts::Testing::RecordingOffersAggregator Offers;
        Scripts::Testing::FakePurchaser Purchaser;
        std::unique_ptr<ShopOpenAnalyticsEvent> ShopOpen;
        std::unique_ptr<SpecialOfferAnalyticsEvent> SpecialOffers;

    private:
        Scripts::Testing::FakeGameContext m_Context;
    };
} // namespace

TEST_F(ShopAnalyticsEventsTest, TheShopsOffersAndFirstTenProductsFillTheFifteenPlacements)
{
    const auto pack = Product("gems_pack", "gems", true);
    const auto a = Product("a", "A");
    const auto b = Product("b", "B");
    const auto c = Product("c", "C");
    Scripts::Testing::PlainOffer single("single", pack.get());
    BundleOffer bundle("bundle", {a.get(), b.get(), c.get()});
    bundle.Bought = {"b"};
    std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> shown;
    std::vector<IGameProduct*> products;
    for (int i = 0; i < 12; ++i)
    {
        shown.push_back(Product("p" + std::to_string(i)));
        products.push_back(shown.back().get());
    }

    Messages::Publish(ChannelId::Shop::SHOP_OPENED, std::vector<ISpecialOffer*>{&single, &bundle}, products);

    Params expected{{"session_guid", Text("session")},    {"placement_01", Text("gems_4")},
                    {"placement_02", Text("bundle:A,C")}, {"placement_03", Text("")},
                    {"placement_04", Text("")},           {"placement_05", Text("")}};
    for (int i = 0; i < 10; ++i)
        expected.emplace_back((i < 4 ? "placement_0" : "placement_") + std::to_string(i + 6),
                              Text("p" + std::to_string(i)));
    ASSERT_EQ(Recorder.Backend.Events.size(), 1u);
    EXPECT_EQ(Recorder.Backend.Events[0].Name, "shop_open");
    EXPECT_EQ(Recorder.Backend.Events[0].Params, expected);
}

TEST_F(ShopAnalyticsEventsTest, ABundlesTextIsCutAtAHundredUnits)
{
    std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> owned;
    std::vector<IGameProduct*> products;
    for (int i = 0; i < 20; ++i)
    {
        owned.push_back(Product("item_" + std::to_string(i)));
        products.push_back(owned.back().get());
    }
    BundleOffer bundle("bundle", products);
    const std::string text = ShopOpen->OfferText(bundle);
    EXPECT_EQ(text.size(), 100u);
    EXPECT_EQ(text.substr(0, 21), "bundle:item_0,item_1,");
}

TEST_F(ShopAnalyticsEventsTest, AShopWhoseOfferCannotBeDescribedIsLoggedAndTheNextListenerStillHearsIt)
{
    Scripts::Testing::PlainOffer empty("empty", nullptr);
    int heard = 0;
    Messages::Subscribe(ChannelId::Shop::SHOP_OPENED,
                        [&](std::vector<ISpecialOffer*>, std::vector<IGameProduct*>) { ++heard; });
    Engine::Log::ScopedCapture log;
    Messages::Publish(ChannelId::Shop::SHOP_OPENED, std::vector<ISpecialOffer*>{&empty}, std::vector<IGameProduct*>{});
    EXPECT_TRUE(Recorder.Backend.Events.empty());
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.Contains("The analytics event shop_open was dropped"));
}

TEST_F(ShopAnalyticsEventsTest, ShownThenBoughtWhileACloseIsIgnoredGivesImpressionConversionAndPurchase)
{
    const auto pack = Product("gems_pack");
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    Offers.OnSpecialOfferImpression.Invoke(offer, "hub");
    Offers.OnSpecialOfferPurchase.Invoke(offer, "hub");
    Offers.OnSpecialOfferImpressionClose.Invoke(offer, "hub");
    Offers.OnSpecialOfferResult.Invoke(offer, true, "hub");

    ASSERT_EQ(Names(), (std::vector<std::string>{"offer_impression", "offer_conversion", "offer_purchase"}));
    const auto& events = Recorder.Backend.Events;
    const AnalyticsValue id = *events[0].Find("impression_guid");
    EXPECT_EQ(std::get<std::string>(id).size(), 36u);
    EXPECT_EQ(events[0].Params, (Params{{"session_guid", Text("session")},
                                        {"impression_guid", id},
                                        {"offer_id", Text("spring")},
                                        {"placement", Text("hub")},
                                        {"arena_id", AnalyticsValue(3)},
                                        {"product_id_1", Text("gems_pack")}}));
    EXPECT_EQ(events[1].Params, (Params{{"session_guid", Text("session")},
                                        {"impression_guid", id},
                                        {"offer_id", Text("spring")},
                                        {"placement", Text("hub")},
                                        {"product_id", Text("gems_pack")},
                                        {"arena_id", AnalyticsValue(3)}}));
    EXPECT_EQ(events[2].Params, (Params{{"session_guid", Text("session")},
                                        {"impression_guid", id},
                                        {"offer_id", Text("spring")},
                                        {"placement", Text("hub")},
                                        {"result", Text("buy")},
                                        {"product_id", Text("gems_pack")},
                                        {"arena_id", AnalyticsValue(3)}}));
    EXPECT_TRUE(Stored().Impressions.empty());
}

TEST_F(ShopAnalyticsEventsTest, WithoutAnImpressionOnlyABoughtResultIsReported)
{
    Scripts::Testing::PlainOffer offer("never_shown", nullptr);
    Offers.OnSpecialOfferPurchase.Invoke(offer, "shop");
    Offers.OnSpecialOfferResult.Invoke(offer, false, "shop");
    Offers.OnSpecialOfferPurchase.Invoke(offer, "shop");
    Offers.OnSpecialOfferResult.Invoke(offer, true, "shop");
    ASSERT_EQ(Names(), (std::vector<std::string>{"offer_conversion", "offer_conversion", "offer_purchase"}));
    const auto& conversion = Recorder.Backend.Events[0];
    EXPECT_EQ(*conversion.Find("impression_guid"), Text("No Impression"));
    EXPECT_EQ(*conversion.Find("product_id"), Text("no product"));
    const auto& purchase = Recorder.Backend.Events[2];
    EXPECT_EQ(purchase.Params, (Params{{"session_guid", Text("session")},
                                       {"impression_guid", Text("No Impression")},
                                       {"offer_id", Text("never_shown")},
                                       {"placement", Text("shop")},
                                       {"result", Text("buy")},
                                       {"product_id", Text("no product")},
                                       {"arena_id", AnalyticsValue(3)}}));
}

TEST_F(ShopAnalyticsEventsTest, ABundlesImpressionNamesEachProductNotYetBoughtByItsPlace)
{
    const auto a = Product("a");
    const auto b = Product("b");
    const auto c = Product("c");
    BundleOffer bundle("bundle", {a.get(), b.get(), c.get()});
    bundle.Bought = {"b"};
    Offers.OnSpecialOfferImpression.Invoke(bundle, "map");
    Offers.OnSpecialOfferImpressionClose.Invoke(bundle, "map");
    ASSERT_EQ(Names(), (std::vector<std::string>{"offer_impression", "offer_impression_close"}));
    for (const auto& tracked : Recorder.Backend.Events)
    {
        const Params& params = tracked.Params;
        ASSERT_EQ(params.size(), 7u) << tracked.Name;
        EXPECT_EQ(params[5], (std::pair<std::string, AnalyticsValue>{"product_id_1", Text("a")}));
        EXPECT_EQ(params[6], (std::pair<std::string, AnalyticsValue>{"product_id_3", Text("c")}));
    }
    EXPECT_TRUE(Stored().Impressions.empty());
}

TEST_F(ShopAnalyticsEventsTest, OnlyTheFifteenNewestImpressionsAreKeptAndAShownOfferKeepsItsImpression)
{
    std::vector<std::unique_ptr<Scripts::Testing::PlainOffer>> offers;
    for (int i = 1; i <= 17; ++i)
    {
        offers.push_back(std::make_unique<Scripts::Testing::PlainOffer>("offer_" + std::to_string(i), nullptr));
        Offers.OnSpecialOfferImpression.Invoke(*offers.back(), "hub");
    }
    const OfferImpressionsData stored = Stored();
    ASSERT_EQ(stored.Impressions.size(), 15u);
    EXPECT_EQ(stored.Impressions.front().OfferId, "offer_3");
    EXPECT_EQ(stored.Impressions.back().OfferId, "offer_17");
    EXPECT_FALSE(stored.Impressions.back().ProductId.has_value());

    const std::string before = stored.Impressions.back().ImpressionId;
    Offers.OnSpecialOfferImpression.Invoke(*offers.back(), "hub");
    EXPECT_EQ(Stored().Impressions.size(), 15u) << "shown again at the same place: the same impression";
    EXPECT_NE(Stored().Impressions.back().ImpressionId, before) << "with a new id";
}

TEST_F(ShopAnalyticsEventsTest, AStorePurchaseAfterARestartIsTiedToItsImpressionAsADelayedBuy)
{
    const auto pack = Product("gems_pack");
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    Offers.OnSpecialOfferImpression.Invoke(offer, "hub");
    const std::string id = Stored().Impressions.at(0).ImpressionId;
    Stop();
    Start();
    ASSERT_TRUE(SpecialOffers->GetOfferImpressionData("gems_pack").has_value());
    EXPECT_EQ(SpecialOffers->GetOfferImpressionData(offer, "hub")->ImpressionId, id);

    Engine::Platform::Store::Product bought;
    bought.definition.id = "gems_pack";
    Purchaser.OnPurchaseCompleted.Invoke(bought, "token");
    ASSERT_EQ(Recorder.Backend.Events.size(), 2u);
    EXPECT_EQ(Recorder.Backend.Events[1].Params, (Params{{"session_guid", Text("session")},
                                                         {"impression_guid", Text(id)},
                                                         {"offer_id", Text("spring")},
                                                         {"placement", Text("hub")},
                                                         {"result", Text("delayed buy")},
                                                         {"product_id", Text("gems_pack")},
                                                         {"arena_id", AnalyticsValue(3)}}));
    EXPECT_TRUE(Stored().Impressions.empty());
    Purchaser.OnPurchaseCompleted.Invoke(bought, "token");
    EXPECT_EQ(Recorder.Backend.Events.size(), 2u) << "the impression is closed";
}

TEST_F(ShopAnalyticsEventsTest, NothingIsSentOnceTheKindsAreDeInitialized)
{
    Stop();
    const auto pack = Product("gems_pack");
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    Offers.OnSpecialOfferImpression.Invoke(offer, "hub");
    Offers.OnSpecialOfferResult.Invoke(offer, true, "hub");
    Messages::Publish(ChannelId::Shop::SHOP_OPENED, std::vector<ISpecialOffer*>{&offer}, std::vector<IGameProduct*>{});
    EXPECT_TRUE(Recorder.Backend.Events.empty());
    Start();
}
