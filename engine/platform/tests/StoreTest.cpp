#include "engine/platform/Store.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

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
                Reset();
                Parse(R"({ "products": [ { "id": "gems_1", "price": "€1.99", "title": "Gems", "isoCode": "EUR",
                                           "decimalPrice": 1.99 },
                                         { "id": "vip", "type": "Subscription", "available": false } ],
                           "standIn": { "purchaseFrames": 2, "pendingAtStart": [ "old" ] } })");
            }
            ~StoreTest() override { Reset(); }

            void Initialise()
            {
                ConfigurationBuilder builder;
                builder.AddProduct("gems_1", ProductType::Consumable).AddProduct("unknown", ProductType::Consumable);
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
        EXPECT_EQ(listener.Reported, std::vector<std::string>{"old standin-1"});
    }

    TEST_F(StoreTest, APurchaseIsAnsweredAfterItsFramesAsTheOptionsSay)
    {
        Initialise();
        runtime.RunFrames(1);
        listener.Reported.clear();
        listener.Answer = PurchaseProcessingResult::Pending;
        listener.Controller->InitiatePurchase(*listener.Controller->WithID("gems_1"));
        runtime.RunFrames(1);
        EXPECT_TRUE(listener.Reported.empty());
        runtime.RunFrames(1);
        EXPECT_EQ(listener.Reported, std::vector<std::string>{"gems_1 standin-2"});
        EXPECT_EQ(PendingPurchases(), std::vector<std::string>{"gems_1"});
        EXPECT_FALSE(listener.Controller->WithID("gems_1")->receipt.empty());

        Options().PurchaseFails = true;
        listener.Controller->InitiatePurchase(*listener.Controller->WithID("gems_1"));
        runtime.RunFrames(2);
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
            EXPECT_EQ(listener.Failed, message.value_or("(none)"));
            EXPECT_EQ(listener.Controller, nullptr);
        }
    }

    TEST(StoreCatalogueTest, ABadCatalogueIsRefusedWithItsReason)
    {
        EXPECT_THROW(Parse("{"), std::runtime_error);
        EXPECT_THROW(Parse(R"({"products": [ { "id": "x", "type": "Rental" } ]})"), std::runtime_error);
        EXPECT_THROW(Parse(R"({"products": [ { "title": "no id" } ]})"), std::runtime_error);
        Reset();
    }
} // namespace Engine::Platform::Store
