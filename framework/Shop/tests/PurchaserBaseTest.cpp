/*
 * Drives PurchaserBase through a small store class that writes each hook call into a list, so a
 * test can compare the exact sequence of hooks with the one it expects. The class sits as a
 * component on a scene object, with a config that holds one product, gems_1, whose action counts
 * its grants. A test sets the flags, calls a buy or a confirmation, and then reads the noted
 * strings and the count. The store class never answers a request by itself: a purchase stays in
 * progress until the test calls Finish.
 */
#include "framework/Shop/PurchaserBase.h"

#include "ShopFixtures.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    using namespace Testing;

    namespace
    {
        // A store that is ready or not, and notes what reached it and the hooks.
        class NotingPurchaser final : public Engine::Behaviour<NotingPurchaser, PurchaserBase>
        {
        public:
            // Copies Ready at the moment of the call. A later change of Ready shows in
            // IsInitialized only after this has run again.
            void InitializePurchasing() override { Initialised = Ready; }
            bool IsInitialized() const override { return Initialised; }
            const Engine::Platform::Store::Product* GetProductInfo(const std::string&) const override
            {
                // Null for every id, since this store keeps no catalogue.
                return nullptr;
            }

            // The store's end of the purchase in progress.
            void Finish(bool succeeded)
            {
                // The result is set before the in-progress flag falls, so a buy waiting on that
                // flag finds its answer already in place.
                SetLastPurchaseSucesfull(succeeded);
                SetPurchaseInProgress(false);
            }

            // True by default, so the first initialisation of a new world succeeds.
            bool Ready = true;
            bool Initialised = false;
            // Hook calls in the order they came, each a short tag and the product id; a payment
            // also adds its token.
            std::vector<std::string> Noted;

        protected:
            void ProcessBuyRequest(ShopProduct& product) override
            {
                Noted.push_back("request " + product.ProductId());
                // Leaves the purchase open. In this class only Finish closes it, which lets a test
                // hold an async buy in its waiting state.
                SetPurchaseInProgress(true);
            }
            void RestorePurchases() override {}
            void LogPurchaseFailedShopNotInitialised(ShopProduct& product) override
            {
                Noted.push_back("not ready " + product.ProductId());
            }
            void LogPayment(ShopProduct& product, const std::string& token) override
            {
                Noted.push_back("payment " + product.ProductId() + " " + token);
            }
            void LogPurchaseSucesfull(ShopProduct& product, const std::string&) override
            {
                Noted.push_back("granted " + product.ProductId());
            }
            void LogPurchaseFail(ShopProduct& product, const std::string&) override
            {
                Noted.push_back("not granted " + product.ProductId());
            }
            void LogPaymentWithoutBuy(const std::string& productId) override
            {
                Noted.push_back("unknown " + productId);
            }
        };

        // Members are initialised in the order they are declared: the runtime comes first, so it
        // exists before any asset or scene object and goes last, and the action must come before
        // the product that links to it.
        struct PurchaserWorld
        {
            PurchaserWorld()
            {
                auto config = Engine::DataAsset::Create<PurchaserProducts>();
                config->Products.emplace_back(gems);
                purchaser->ProductConfig = Engine::AssetLink<PurchaserProducts>(config);
                // The first frame starts the component, by then with its config in place. Tests
                // that expect an initialised purchaser right after construction depend on it.
                runtime.RunFrames(1);
            }

            Engine::Testing::HeadlessRuntime runtime;
            std::shared_ptr<CountingAction> action = Engine::DataAsset::Create<CountingAction>();
            std::shared_ptr<ShopProduct> gems = MakeProduct("gems_1", action);
            NotingPurchaser* purchaser = Engine::SceneObject::Create("Purchaser")->AddComponent<NotingPurchaser>();
        };
    } // namespace

    TEST(PurchaserBaseTest, ABuyIsGrantedInDebugSentWhenTheStoreIsReadyAndRefusedOtherwise)
    {
        struct Case
        {
            const char* Name;
            bool Debug;
            bool Ready;
            std::vector<std::string> Noted;
            int Grants;
        };
        // The debug case keeps the store down on purpose: the grant comes at once and no hook is
        // noted. With a ready store the request goes out but nothing is granted, because no
        // confirmation follows.
        for (const Case& c : {
                 Case{"debug", true, false, {}, 1},
                 Case{"a ready store", false, true, {"request gems_1"}, 0},
                 Case{"a store not ready", false, false, {"not ready gems_1"}, 0},
             })
        {
            SCOPED_TRACE(c.Name);
            PurchaserWorld world;
            world.purchaser->Debug = c.Debug;
            world.purchaser->Ready = c.Ready;
            // The world has already initialised itself with Ready true, so this second call is
            // needed to carry the case's value over. Without it the "not ready" case would still
            // find an initialised store.
            world.purchaser->InitializePurchasing();
            world.purchaser->BuyProductID("gems_1");
            EXPECT_EQ(world.purchaser->Noted, c.Noted);
            EXPECT_EQ(world.action->Calls, c.Grants);
        }
    }

    TEST(PurchaserBaseTest, AnAwaitedBuyEndsWithTheStoresAnswer)
    {
        PurchaserWorld world;
        EXPECT_TRUE(world.purchaser->IsInitialized()) << "the store is asked when the purchaser starts";
        Engine::Task<bool> buying = world.purchaser->BuyProductAsync(*world.gems);
        // No answer has been given, so any number of frames must leave the task pending.
        world.runtime.RunFrames(3);
        EXPECT_TRUE(buying.IsPending()) << "waits while the purchase is in progress";
        world.purchaser->Finish(true);
        EXPECT_TRUE(world.runtime.Await(buying));

        // Initialising again with Ready false takes the purchaser back to uninitialised. The buy
        // must then end with false by itself, as no Finish follows.
        world.purchaser->Ready = false;
        world.purchaser->InitializePurchasing();
        EXPECT_FALSE(world.runtime.Await(world.purchaser->BuyProductAsync(*world.gems)));
    }

    TEST(PurchaserBaseTest, AConfirmedPurchaseIsProcessedByItsProduct)
    {
        PurchaserWorld world;
        world.purchaser->ProcessBuy("gems_1", "t1");
        // From here the action refuses, so the second token is noted as a payment and then as not
        // granted. The id "coins" is in no config and goes to the unknown hook without a payment
        // note.
        world.action->Result = false;
        world.purchaser->ProcessBuy("gems_1", "t2");
        world.purchaser->ProcessBuy("coins", "t3");
        EXPECT_EQ(world.purchaser->Noted,
                  (std::vector<std::string>{"payment gems_1 t1", "granted gems_1", "payment gems_1 t2",
                                            "not granted gems_1", "unknown coins"}));
        // Two, not one: the action counts the refused grant as well, while "coins" never reaches
        // it.
        EXPECT_EQ(world.action->Calls, 2);
    }
} // namespace Korvel::Framework::Shop
