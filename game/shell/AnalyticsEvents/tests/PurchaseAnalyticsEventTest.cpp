/*
 * Feeds store completions into the in-app purchase event and checks what a recording analytics
 * backend receives. The fixture joins that event to a special-offer event, which supplies the
 * placement, offer id and impression of a purchase. Offer signals are therefore raised first and
 * the store's report second. The last test replaces the fake purchaser with the standard one over
 * a store loaded from JSON, where a purchase needs frames to complete. Price formatting is also
 * checked on its own.
 */
#include "game/AnalyticsEvents/PurchaseAnalyticsEvent.h"

#include "engine/platform/CrashReporter.h"
#include "engine/platform/Store.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/AnalyticsEvents/ShopAnalyticsEvents.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/ServicesTesting/FakeAnalytics.h"

#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using AnalyticsTesting::Params;
using AnalyticsTesting::Text;
using Scripts::Runtime::Analytics::AnalyticsProductV4;
using Scripts::Runtime::Analytics::AnalyticsValue;
using Scripts::Runtime::Analytics::GoogleReceiptDetailV4;
using Scripts::Runtime::AnalyticsEvents::InAppPurchaseAnalyticsEvent;
using Scripts::Runtime::AnalyticsEvents::SpecialOfferAnalyticsEvent;
namespace Store = Engine::Platform::Store;

namespace
{
    // Builds an available product with the price kept as text, so a test controls its exact
    // digits. An empty receipt selects the stock fake one, which lets tests that do not care about
    // receipts still get past receipt reading.
    Store::Product Bought(const std::string& id, const std::string& price, const std::string& receipt = "")
    {
        Store::Product product;
        product.definition = {id, id, Store::ProductType::Consumable};
        product.metadata.isoCurrencyCode = "CZK";
        product.metadata.localizedPriceDecimal = price;
        product.availableToPurchase = true;
        product.transactionID = "GPA.7";
        product.receipt = receipt.empty() ? Scripts::Runtime::Analytics::FakeReceiptV3 : receipt;
        return product;
    }

    // Member order matters here: the two events take the addresses of the recorder, the repository
    // and each other, so those they point to are declared before them. The context comes last, yet
    // is already built when the constructor body uses it.
    class PurchaseAnalyticsEventTest : public ::testing::Test
    {
    protected:
        PurchaseAnalyticsEventTest()
        {
            // Initialize receives nothing but the context, so the services have to be registered
            // in it beforehand.
            AnalyticsTesting::Register(m_Context, &Recorder, &Progress, &Offers, &Purchaser);
            // This rank is the value the first test expects back as arena_id.
            Progress.State.ArenaProgres.ArenaRank = 2;
            Purchase.Initialize(m_Context);
            SpecialOffers.Initialize(m_Context);
        }
        // The body runs before members are destroyed, so both events are shut down while the
        // purchaser, the offers and the context still exist.
        ~PurchaseAnalyticsEventTest() override
        {
            Purchase.DeInitialize();
            SpecialOffers.DeInitialize();
        }

        // Raises the completion signal directly, with no store and no frames, so tests can look at
        // the recorder as soon as this returns.
        void StoreReports(const Store::Product& product) { Purchaser.OnPurchaseCompleted.Invoke(product, "token"); }

        Scripts::Testing::FakeAnalytics Recorder;
        Scripts::Testing::InMemoryAnalyticsRepository Repository;
        Scripts::Testing::InMemoryBattleProgress Progress;
        Scripts::Testing::RecordingOffersAggregator Offers;
        Scripts::Testing::FakePurchaser Purchaser;
        SpecialOfferAnalyticsEvent SpecialOffers{&Recorder, &Repository, {}};
        InAppPurchaseAnalyticsEvent Purchase{&Recorder, &SpecialOffers, "real_payment", {}};

    private:
        Scripts::Testing::FakeGameContext m_Context;
    };
} // namespace

TEST(FourDecimalsTest, ThePriceIsWrittenWithFourPlacesFromItsDecimalText)
{
    struct Case
    {
        const char* Price;
        const char* Sent;
    };
    // Rounding looks at the fifth decimal and carries: 1.99995 becomes 2.0000 and 9.99995 gains a
    // digit to become 10.0000. A negative price rounds by magnitude, so -1.23456 gives -1.2346.
    // Working from text matters because a value such as 1.99995 has no exact binary form. A
    // missing whole part becomes 0 and leading zeros go.
    for (const Case& c : {Case{"30.99", "30.9900"}, Case{"4.5", "4.5000"}, Case{"2", "2.0000"},
                          Case{"1.99995", "2.0000"}, Case{"9.99995", "10.0000"}, Case{"0.00004", "0.0000"},
                          Case{"-1.23456", "-1.2346"}, Case{".5", "0.5000"}, Case{"007.10", "7.1000"}})
        EXPECT_EQ(Scripts::Runtime::AnalyticsEvents::FourDecimals(c.Price), c.Sent) << c.Price;
    // Text that is not a plain decimal with a point is refused by an exception rather than turned
    // into a zero price; a decimal comma and an exponent count as such.
    for (const char* bad : {"", "-", "1e5", "1.2.3", "4,5"})
        EXPECT_THROW(Scripts::Runtime::AnalyticsEvents::FourDecimals(bad), std::invalid_argument) << bad;
}

TEST_F(PurchaseAnalyticsEventTest, APurchaseOutsideAnOfferIsTrackedWithItsPriceAndEmptyOfferValues)
{
    StoreReports(Bought("gems_1", "30.99"));
    ASSERT_EQ(Recorder.Backend.Events.size(), 1u);
    const auto& tracked = Recorder.Backend.Events[0];
    EXPECT_EQ(tracked.Name, "real_payment");
    EXPECT_TRUE(tracked.Purchase);
    // The whole parameter set is compared, so an extra one fails too. Without an offer the three
    // offer keys are still sent, with empty text.
    EXPECT_EQ(tracked.Params, (Params{{"session_guid", Text("session")},
                                      {"product_id", Text("gems_1")},
                                      {"currency", Text("CZK")},
                                      {"price_local_currency", Text("30.9900")},
                                      {"arena_id", AnalyticsValue(2)},
                                      {"placement", Text("")},
                                      {"offer_id", Text("")},
                                      {"impression_guid", Text("")}}));
    const auto* product = dynamic_cast<const AnalyticsProductV4*>(tracked.Product.get());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->ProductId, "gems_1");
    // The attached product keeps the store's own price text, while the parameter above is padded
    // to four places.
    EXPECT_EQ(product->LocalizedPrice, "30.99");
    EXPECT_EQ(product->TransactionId, "GPA.7");
}

TEST_F(PurchaseAnalyticsEventTest, AnOfferPurchaseWithoutAnImpressionCarriesItsPlacementAndTheNextPurchaseNone)
{
    const auto pack = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
    pack->_ProductId = "gems_1";
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    // Only the offer's purchase is signalled, never its impression, so the placement and offer id
    // are known but the impression falls back to a fixed text.
    Offers.OnSpecialOfferPurchase.Invoke(offer, "shop");
    StoreReports(Bought("gems_1", "4.5"));
    // No offer holds this second product, so it shows that the offer values serve one purchase and
    // are then dropped.
    StoreReports(Bought("gems_2", "1.99"));

    const auto purchases = Recorder.Backend.Named("real_payment");
    ASSERT_EQ(purchases.size(), 2u);
    EXPECT_EQ(*purchases[0].Find("price_local_currency"), Text("4.5000"));
    EXPECT_EQ(*purchases[0].Find("placement"), Text("shop"));
    EXPECT_EQ(*purchases[0].Find("offer_id"), Text("spring"));
    EXPECT_EQ(*purchases[0].Find("impression_guid"), Text("No Impression"));
    for (const char* cleared : {"placement", "offer_id", "impression_guid"})
        EXPECT_EQ(*purchases[1].Find(cleared), Text("")) << cleared << " is not inherited";
}

TEST_F(PurchaseAnalyticsEventTest, APurchaseOfAShownOffersProductIsTiedToItsImpression)
{
    const auto pack = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
    pack->_ProductId = "gems_1";
    Scripts::Testing::PlainOffer offer("spring", pack.get());
    // The offer is shown but its own purchase signal is not raised. What links it to the store's
    // report is the product id gems_1, shared by the pack and the bought product.
    Offers.OnSpecialOfferImpression.Invoke(offer, "hub");
    const std::string id = SpecialOffers.Impressions().at(0).ImpressionId;
    StoreReports(Bought("gems_1", "1.99"));

    const auto purchases = Recorder.Backend.Named("real_payment");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(*purchases[0].Find("placement"), Text("hub"));
    EXPECT_EQ(*purchases[0].Find("offer_id"), Text("spring"));
    EXPECT_EQ(*purchases[0].Find("impression_guid"), Text(id));
}

TEST_F(PurchaseAnalyticsEventTest, AnUnavailableProductOrAnUnreadableReceiptSendsNothing)
{
    // The default receipt is readable, so the availability flag alone has to stop the event.
    Store::Product unavailable = Bought("gems_1", "1.99");
    unavailable.availableToPurchase = false;
    StoreReports(unavailable);
    EXPECT_TRUE(Recorder.Backend.Events.empty());

    // Recording must begin before the bad purchase is reported. The failure is expected here as
    // one logged exception naming the product, and not as one thrown out of the signal.
    Engine::Platform::CrashReporter::Recording crashes;
    // The payload is JSON held as text, and its json field is JSON text again, hence the layers of
    // escapes. The outer levels parse; the fault is the word in place of a purchase time at the
    // innermost one.
    StoreReports(Bought(
        "gems_1", "1.99",
        R"({"Store":"GooglePlay","TransactionID":"t","Payload":"{\"json\":\"{\\\"purchaseTime\\\":\\\"soon\\\"}\"}"})"));
    EXPECT_TRUE(Recorder.Backend.Events.empty());
    ASSERT_EQ(crashes.Exceptions.size(), 1u);
    EXPECT_NE(crashes.Exceptions[0].find("gems_1"), std::string::npos);
}

TEST(PurchaseFromTheStandInStoreTest, TheSmallGemPackSendsItsExactPriceAndItsReadReceipt)
{
    Engine::Testing::HeadlessRuntime runtime;
    // The store and the purchaser keep static state shared by the whole process, so both are reset
    // before this test and again at its end.
    Store::Reset();
    Korvel::Framework::Shop::StandardPurchaser::ResetStatics();
    Store::Load(std::string(ZELVAN_SOURCE_DIR) + "/content/store.json");
    // A purchase takes one frame, which the two frames run after BuyProduct cover.
    Store::Options().PurchaseFrames = 1;
    const auto small = Engine::DataAsset::Create<Korvel::Framework::Shop::ConsumableShopProduct>();
    small->_ProductId = "zelvan.gems.small";
    Korvel::Framework::Shop::StandardPurchaser purchaser(Korvel::Framework::Shop::StandardPurchasingModule::Instance(),
                                                         {small});
    Scripts::Testing::FakeAnalytics recorder;
    Scripts::Testing::InMemoryBattleProgress progress;
    Scripts::Testing::FakeGameContext context;
    AnalyticsTesting::Register(context, &recorder, &progress, &purchaser);
    // There is no offer event here, and the purchase must be tracked all the same.
    InAppPurchaseAnalyticsEvent purchase(&recorder, nullptr, "real_payment", {});
    purchase.Initialize(context);

    purchaser.InitializePurchasing();
    runtime.RunFrames(2);
    ASSERT_TRUE(purchaser.IsInitialized());
    purchaser.BuyProduct(*small);
    runtime.RunFrames(2);

    const auto purchases = recorder.Backend.Named("real_payment");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(*purchases[0].Find("product_id"), Text("zelvan.gems.small"));
    EXPECT_EQ(*purchases[0].Find("currency"), Text("EUR"));
    EXPECT_EQ(*purchases[0].Find("price_local_currency"), Text("1.9900"));
    const auto* product = dynamic_cast<const AnalyticsProductV4*>(purchases[0].Product.get());
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->IapReceipt.StoreType, Scripts::Runtime::Analytics::StoreType::GooglePlay);
    EXPECT_EQ(product->IapReceipt.TransactionId, "standin-1");
    const auto* google = dynamic_cast<const GoogleReceiptDetailV4*>(product->IapReceipt.Details.get());
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(google->ProductId, "zelvan.gems.small");
    EXPECT_EQ(google->OrderId, "standin-1");
    // The amount is in millionths of the currency unit: 1.99 times 1,000,000 is 1990000.
    EXPECT_EQ(google->PriceAmountMicros, 1990000);
    EXPECT_EQ(google->PriceCurrencyCode, "EUR");
    EXPECT_EQ(google->PurchaseState, Scripts::Runtime::Analytics::PurchaseState::Purchased);
    EXPECT_GT(google->OrderDate, Engine::DateTime(2020, 1, 1));
    // Equality alone would also hold for two empty signatures, so the next check rules that out.
    EXPECT_EQ(product->Signature, google->Signature);
    EXPECT_FALSE(product->Signature.empty());

    purchase.DeInitialize();
    Store::Reset();
    Korvel::Framework::Shop::StandardPurchaser::ResetStatics();
}
