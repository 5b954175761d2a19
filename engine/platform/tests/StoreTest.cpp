/*
 * Runs the store without a device: a catalogue goes in as JSON or as entries, a listener is
 * registered against it, and frames are stepped by hand until the answers arrive. Initialisation
 * and purchases don't answer inside the call, so a test has to run frames before it looks at the
 * listener. The catalogue and the options are shared state outside the tests, which is why the
 * fixture resets them on both sides and the tests without it end with a reset.
 */
#include "engine/platform/Store.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::Platform::Store
{
    namespace
    {
        // Writes down what the store tells it and answers purchases as set.
        class Listener final : public IStoreListener
        {
        public:
            void OnInitialized(IStoreController& controller, IExtensionProvider&) override { Controller = &controller; }
            void OnInitializeFailed(InitializationFailureReason, std::optional<std::string> message) override
            {
                // Failed stays empty until a failure is reported, so "(none)" tells a failure
                // without a message from no failure.
                Failed = message.value_or("(none)");
            }
            PurchaseProcessingResult ProcessPurchase(const Product& product) override
            {
                Reported.push_back(product.definition.id + " " + product.transactionID);
                return Answer;
            }
            void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override
            {
                Reported.push_back(product.definition.id + " failed " + std::string(ToString(reason)));
            }

            // Null until initialisation succeeds. The tests keep using it after the callback, so
            // the controller has to outlive that call.
            IStoreController* Controller = nullptr;
            std::optional<std::string> Failed;
            std::vector<std::string> Reported;
            PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;
        };

        class StoreTest : public ::testing::Test
        {
        protected:
            StoreTest()
            {
                // Clears whatever an earlier test left before this catalogue goes in.
                Reset();
                // "gems_1" gives neither type nor availability, so the defaults apply. "old" is
                // pending without being listed as a product.
                Parse(R"({ "products": [ { "id": "gems_1", "price": "€1.99", "title": "Gems", "isoCode": "EUR",
                                           "decimalPrice": 1.99 },
                                         { "id": "vip", "type": "Subscription", "available": false } ],
                           "standIn": { "purchaseFrames": 2, "pendingAtStart": [ "old" ] } })");
            }
            // The body runs before the members are destroyed, so the store is reset while listener
            // and runtime still exist.
            ~StoreTest() override { Reset(); }

            void Initialise()
            {
                ConfigurationBuilder builder;
                // "unknown" is asked for but not in the catalogue: it still becomes a product, one
                // that can't be bought.
                builder.AddProduct("gems_1", ProductType::Consumable).AddProduct("unknown", ProductType::Consumable);
                // The builder is gone when this returns, a frame before the answer, so Initialize
                // must not hold on to it.
                Initialize(listener, builder);
            }

            Testing::HeadlessRuntime runtime;
            Listener listener;
        };
    } // namespace

    TEST_F(StoreTest, TheCatalogueSellsWhatItListsAndReportsPendingPurchasesAfterStart)
    {
        ASSERT_EQ(Catalogue().size(), 2u);
        EXPECT_EQ(Catalogue()[1].Type, ProductType::Subscription);
        EXPECT_FALSE(Catalogue()[1].Available);
        Initialise();
        EXPECT_EQ(listener.Controller, nullptr) << "the answer comes a frame later";
        runtime.RunFrames(1);
        ASSERT_NE(listener.Controller, nullptr);
        const Product* gems = listener.Controller->WithID("gems_1");
        ASSERT_NE(gems, nullptr);
        EXPECT_TRUE(gems->availableToPurchase);
        EXPECT_EQ(gems->metadata.localizedPriceString, "€1.99");
        EXPECT_DOUBLE_EQ(gems->metadata.localizedPrice, 1.99);
        EXPECT_FALSE(listener.Controller->WithID("unknown")->availableToPurchase);
        // The pending purchase arrives in the same frame as the controller and takes the first
        // transaction number.
        EXPECT_EQ(listener.Reported, std::vector<std::string>{"old standin-1"});
    }

    TEST_F(StoreTest, APurchaseIsAnsweredAfterItsFramesAsTheOptionsSay)
    {
        Initialise();
        runtime.RunFrames(1);
        // Drops the report of "old", so that the list below holds the new purchase alone.
        listener.Reported.clear();
        // ProcessPurchase returns this when the frames run, so it must be set before them.
        listener.Answer = PurchaseProcessingResult::Pending;
        listener.Controller->InitiatePurchase(*listener.Controller->WithID("gems_1"));
        runtime.RunFrames(1);
        EXPECT_TRUE(listener.Reported.empty());
        runtime.RunFrames(1);
        // With purchaseFrames at 2 the first frame brings nothing and the second the answer. The
        // number is 2 because "old" took 1.
        EXPECT_EQ(listener.Reported, std::vector<std::string>{"gems_1 standin-2"});
        // "old" was answered Complete and is no longer listed; "gems_1" was answered Pending and
        // stays.
        EXPECT_EQ(PendingPurchases(), std::vector<std::string>{"gems_1"});
        EXPECT_FALSE(listener.Controller->WithID("gems_1")->receipt.empty());

        Options().PurchaseFails = true;
        listener.Controller->InitiatePurchase(*listener.Controller->WithID("gems_1"));
        runtime.RunFrames(2);
        // The earlier success is still the first entry, so only the last one is compared.
        EXPECT_EQ(listener.Reported.back(), "gems_1 failed UserCancelled");
    }

    TEST_F(StoreTest, AFailingInitialisationTellsItsMessageOrNone)
    {
        for (const std::optional<std::string>& message :
             {std::optional<std::string>(), std::optional<std::string>("no billing")})
        {
            Options().InitializationFails = true;
            Options().InitializationFailMessage = message;
            Initialise();
            runtime.RunFrames(1);
            // The first pass leaves "(none)" and the second must replace it with "no billing", so
            // a stale value can't pass.
            EXPECT_EQ(listener.Failed, message.value_or("(none)"));
            EXPECT_EQ(listener.Controller, nullptr);
        }
    }

    TEST(StoreCatalogueTest, ABadCatalogueIsRefusedWithItsReason)
    {
        EXPECT_THROW(Parse("{"), std::runtime_error);
        EXPECT_THROW(Parse(R"({"products": [ { "id": "x", "type": "Rental" } ]})"), std::runtime_error);
        EXPECT_THROW(Parse(R"({"products": [ { "title": "no id" } ]})"), std::runtime_error);
        // No fixture cleans up here.
        Reset();
    }

    TEST(StoreCatalogueTest, EachPriceKeepsTheDecimalTextTheCatalogueWrites)
    {
        struct Case
        {
            const char* Written;
            const char* Kept;
        };
        // "30.990" would lose its last zero if it went through a double. "1.5e1" has an exponent,
        // so its text isn't kept and the product shows the number's own text, "15".
        for (const Case& c : {Case{"1.99", "1.99"}, Case{"30.990", "30.990"}, Case{"4.5", "4.5"}, Case{"2", "2"},
                              Case{"0.1", "0.1"}, Case{"1.5e1", "15"}})
        {
            // The price is spliced in unquoted, as a JSON number. Product "a" has none, which
            // shows that a missing price leaves the text empty.
            Parse(std::string(R"({"products": [ { "id": "a" }, { "id": "b", "decimalPrice": )") + c.Written + "} ]}");
            ASSERT_EQ(Catalogue().size(), 2u);
            EXPECT_EQ(Catalogue()[0].DecimalPriceText, "");
            EXPECT_EQ(Catalogue()[1].DecimalPriceText,
                      std::string(c.Written).find('e') == std::string::npos ? c.Written : "")
                << c.Written;
            Testing::HeadlessRuntime runtime;
            Listener listener;
            ConfigurationBuilder builder;
            builder.AddProduct("b", ProductType::Consumable);
            Initialize(listener, builder);
            runtime.RunFrames(1);
            ASSERT_NE(listener.Controller, nullptr);
            EXPECT_EQ(listener.Controller->WithID("b")->metadata.localizedPriceDecimal, c.Kept) << c.Written;
            // Runs while this pass's listener and runtime are still alive, and clears the
            // catalogue for the next price.
            Reset();
        }
        CatalogueEntry set;
        set.Id = "c";
        set.DecimalPrice = 0.99;
        SetCatalogue({set});
        Testing::HeadlessRuntime runtime;
        Listener listener;
        ConfigurationBuilder builder;
        builder.AddProduct("c", ProductType::Consumable);
        Initialize(listener, builder);
        runtime.RunFrames(1);
        EXPECT_EQ(listener.Controller->WithID("c")->metadata.localizedPriceDecimal, "0.99")
            << "a catalogue set in code reads its double's shortest text";
        Reset();
    }

    TEST_F(StoreTest, APurchaseComesWithAGooglePlayReceiptInTheUnifiedForm)
    {
        Initialise();
        runtime.RunFrames(1);
        listener.Controller->InitiatePurchase(*listener.Controller->WithID("gems_1"));
        runtime.RunFrames(2);
        const Product& bought = *listener.Controller->WithID("gems_1");
        // The receipt is JSON nested in strings: Payload is a string to parse again, and its
        // "json" and "skuDetails" are strings to parse once more.
        const nlohmann::json receipt = nlohmann::json::parse(bought.receipt);
        EXPECT_EQ(receipt.at("Store"), "GooglePlay");
        EXPECT_EQ(receipt.at("TransactionID"), bought.transactionID);
        const nlohmann::json payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        EXPECT_FALSE(payload.at("signature").get<std::string>().empty());
        const nlohmann::json purchase = nlohmann::json::parse(payload.at("json").get<std::string>());
        EXPECT_EQ(purchase.at("orderId"), bought.transactionID);
        EXPECT_EQ(purchase.at("productId"), "gems_1");
        EXPECT_EQ(purchase.at("purchaseState"), 0);
        // The time is in milliseconds; a count of seconds would be about a thousand times too
        // small to pass.
        EXPECT_GT(purchase.at("purchaseTime").get<int64_t>(), 1'600'000'000'000);
        EXPECT_FALSE(purchase.at("purchaseToken").get<std::string>().empty());
        const nlohmann::json details = nlohmann::json::parse(payload.at("skuDetails").get<std::string>());
        // Micros are millionths of the currency unit: 1.99 * 1,000,000 = 1,990,000, with no
        // rounding loss allowed.
        EXPECT_EQ(details.at("price_amount_micros"), 1'990'000);
        EXPECT_EQ(details.at("price_currency_code"), "EUR");
        EXPECT_EQ(details.at("price"), "€1.99");
    }
} // namespace Engine::Platform::Store
