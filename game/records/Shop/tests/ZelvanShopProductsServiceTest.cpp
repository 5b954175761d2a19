/*
 * Checks how the shop products service sets up buy actions, fetches store prices for shown
 * products and restarts the store after a reconnection. One fixture runs it with the standard
 * purchaser over the platform store, the other with fakes whose start-up and answers the test
 * controls. Products shown before the store is up go into a queue that is drained when it comes
 * up; later showings refresh a product only if that has not yet succeeded. Each test calls
 * Initialize before showing products and DeInitialize before the service goes out of scope.
 */
#include "game/Shop/ShopServices.h"

#include "engine/log/Log.h"
#include "engine/platform/Store.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    using Korvel::Framework::Shop::ConsumableShopProduct;
    using Korvel::Framework::Shop::ShopProduct;
    using Korvel::Framework::Shop::StandardPurchaser;
    using Scripts::Runtime::Shop::ZelvanShopProductsService;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    namespace Store = Engine::Platform::Store;

    // A buy action that takes the game's services, counting how often it is set up and let go.
    class ServiceAction final : public Engine::DataAssetOf<ServiceAction, Korvel::Framework::Shop::BuyAction>,
                                public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ServiceAction, Scripts::Runtime::Boothstrap::IInitializableContext);
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override { ++Initialised; }
        void DeInitialize() override { ++Released; }
        bool ProcessPurchase(Korvel::Framework::Shop::GameProduct&) override { return true; }

        int Initialised = 0;
        int Released = 0;
    };

    // Only the id is set; the price text starts empty and changes once the product is shown.
    std::shared_ptr<ConsumableShopProduct> Product(const std::string& id)
    {
        auto product = Engine::DataAsset::Create<ConsumableShopProduct>();
        product->_ProductId = id;
        return product;
    }

    Store::Product Sold(const std::string& price)
    {
        Store::Product info;
        info.availableToPurchase = true;
        info.metadata.localizedPriceString = price;
        return info;
    }

    // The service over the store stand-in, as the game runs it.
    class ZelvanShopProductsServiceStoreTest : public ::testing::Test
    {
    protected:
        ZelvanShopProductsServiceStoreTest()
        {
            Store::Reset();
            StandardPurchaser::ResetStatics();
            // The catalogue lists gems_1 alone, while the purchaser is given gems_2 as well. That
            // makes gems_2 a product the game knows but the store does not sell.
            Store::CatalogueEntry entry;
            entry.Id = "gems_1";
            entry.Price = "€1.99";
            Store::SetCatalogue({entry});
            // Both products link to the same action object, which is what lets the test check that
            // sharing does not multiply the set-up.
            for (const auto& product : {gems, unsold})
                product->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(action);
            context.DependencyManager().Register(Descriptor(&purchaser));
        }
        ~ZelvanShopProductsServiceStoreTest() override
        {
            Store::Reset();
            StandardPurchaser::ResetStatics();
        }

        Engine::Testing::HeadlessRuntime runtime;
        // The order of the members matters: the purchaser's initialiser uses both products, so
        // they must be declared before it.
        std::shared_ptr<ServiceAction> action = Engine::DataAsset::Create<ServiceAction>();
        std::shared_ptr<ConsumableShopProduct> gems = Product("gems_1");
        std::shared_ptr<ConsumableShopProduct> unsold = Product("gems_2");
        StandardPurchaser purchaser{Korvel::Framework::Shop::StandardPurchasingModule::Instance(), {gems, unsold}};
        Scripts::Testing::FakeGameContext context;
    };

    TEST_F(ZelvanShopProductsServiceStoreTest, AProductShownBeforeTheStoreIsUpGetsItsPriceWhenItComesUp)
    {
        // The action is reachable three ways, through each product and through the list, yet it
        // must be set up once and released once.
        ZelvanShopProductsService service({gems, unsold}, {action});
        service.Initialize(context);
        EXPECT_EQ(action->Initialised, 1) << "two products and the list share one action";
        gems->ShowProduct("ShopScreen");
        // "NaN" is the price text of a shown product without store data, unlike the empty text of
        // a product that was never shown.
        EXPECT_EQ(gems->PriceString(), "NaN") << "the store answers a frame later";

        runtime.RunFrames(2);
        ASSERT_TRUE(purchaser.IsInitialized());
        EXPECT_EQ(gems->PriceString(), "€1.99");
        EXPECT_EQ(unsold->PriceString(), "") << "never shown, never asked for";
        unsold->ShowProduct("ShopScreen");
        EXPECT_EQ(unsold->PriceString(), "NaN") << "the store does not sell it";

        service.DeInitialize();
        EXPECT_EQ(action->Released, 1);
    }

    class ZelvanShopProductsServiceTest : public ::testing::Test
    {
    protected:
        ZelvanShopProductsServiceTest()
        {
            auto& services = context.DependencyManager();
            services.Register(Descriptor(&purchaser));
            services.Register(Descriptor(&remote));
            services.Register(Descriptor(&connectivity));
            // The store data is keyed by the ids without a prefix. A query for an overridden id
            // finds no entry here, so the override test looks at the id asked for and not at the
            // price.
            purchaser.Infos["gems_1"] = Sold("€1.99");
            purchaser.Infos["gold_1"] = Sold("€0.99");
        }

        std::shared_ptr<ConsumableShopProduct> gems = Product("gems_1");
        std::shared_ptr<ConsumableShopProduct> gold = Product("gold_1");
        Scripts::Testing::FakePurchaser purchaser;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::FakeConnectivity connectivity;
        Scripts::Testing::FakeGameContext context;
    };

    TEST_F(ZelvanShopProductsServiceTest, TheRemoteOverrideSwitchesTheStoreIdsWhileLookUpsKeepTheBaseId)
    {
        struct Case
        {
            int Override;
            std::string Asked;
        };
        // Only a positive override changes the id: 3 turns "gems_1" into "gp3_gems_1", while 0 and
        // -2 leave it as it is.
        for (const Case& c : {Case{0, "gems_1"}, Case{-2, "gems_1"}, Case{3, "gp3_gems_1"}})
        {
            remote.Record.ProductIdOverride = c.Override;
            // The purchaser is shared by all rounds, and the check below reads the first query, so
            // those of the previous round have to go.
            purchaser.Queried.clear();
            // A second product with the same id, placed after gold in the catalogue, so the
            // look-up has to collect matches that are not next to each other.
            auto twin = Product("gems_1");
            ZelvanShopProductsService service({gems, gold, twin}, {});
            service.Initialize(context);
            gems->ShowProduct("ShopScreen");
            EXPECT_EQ(purchaser.Queried.front(), c.Asked) << "override " << c.Override;
            EXPECT_EQ(service.GetProduct("gems_1"), (std::vector<std::shared_ptr<ShopProduct>>{gems, twin}))
                << "both products of the id, in catalogue order";
            // An id that matches no product throws rather than giving an empty list. Without an
            // override the prefixed id is tried, with one an id that no product carries.
            EXPECT_THROW(service.GetProduct(c.Asked == "gems_1" ? "gp3_gems_1" : "gems_2"), std::out_of_range);
            service.DeInitialize();
        }
    }

    TEST_F(ZelvanShopProductsServiceTest, ProductsShownBeforeTheStoreIsUpWaitForItAndAreRefreshedOncePerShowing)
    {
        // Must come before Initialize, so that the service finds the store down and queues what is
        // shown.
        purchaser.Initialized = false;
        ZelvanShopProductsService service({gems, gold}, {});
        service.Initialize(context);
        EXPECT_EQ(purchaser.Starts, 1);
        gems->ShowProduct("ShopScreen");
        gems->ShowProduct("EventShop");
        EXPECT_EQ(gems->PriceString(), "NaN");
        EXPECT_TRUE(purchaser.Queried.empty());

        purchaser.StoreUp();
        EXPECT_EQ(gems->PriceString(), "€1.99");
        // The queue keeps duplicates: two showings while waiting give two refreshes of the same
        // product.
        EXPECT_EQ(service.RefreshedProducts(), (std::vector<std::string>{"gems_1", "gems_1"}));

        // With the store up, gems costs no query because it was refreshed from the queue. The
        // first showing of gold makes two queries and the second none.
        purchaser.Queried.clear();
        gems->ShowProduct("ShopScreen");
        gold->ShowProduct("ShopScreen");
        gold->ShowProduct("ShopScreen");
        EXPECT_EQ(purchaser.Queried, (std::vector<std::string>{"gold_1", "gold_1"}))
            << "one look-up and one refresh of gold; gems was refreshed already";
        EXPECT_EQ(gold->PriceString(), "€0.99");
        service.DeInitialize();
    }

    TEST_F(ZelvanShopProductsServiceTest, ARefreshThatFailsIsLoggedAndTheRestGoOn)
    {
        purchaser.Initialized = false;
        ZelvanShopProductsService service({gems, gold}, {});
        service.Initialize(context);
        bool fail = true;
        // Captured by reference, so the test can let later refreshes succeed by clearing the flag.
        // The exception is thrown from inside the refresh, as a listener's would be.
        gems->OnProductDetailsRefreshed.Add(
            [&fail](ShopProduct&)
            {
                if (fail)
                    throw std::runtime_error("the view went away");
            });
        // Gems is queued ahead of gold, so its failure comes first, and gold gets its price only
        // if the drain carries on.
        gems->ShowProduct("ShopScreen");
        gold->ShowProduct("ShopScreen");

        Engine::Log::ScopedCapture capture;
        purchaser.StoreUp();
        EXPECT_TRUE(capture.Contains("HandleStoreInitialised: Failed to refresh productId=gems_1: the view went away"));
        EXPECT_EQ(gold->PriceString(), "€0.99") << "the queue is drained past the failure";
        EXPECT_EQ(service.RefreshedProducts(), (std::vector<std::string>{"gold_1"}));

        // At an impression, a failure leaves the product to the next one.
        gems->ShowProduct("ShopScreen");
        // The capture still holds the messages from the drain, so the "ProductShowed" prefix is
        // what tells this failure from the earlier one.
        EXPECT_TRUE(capture.Contains("ProductShowed: Failed to refresh productId=gems_1: the view went away"));
        fail = false;
        gems->ShowProduct("ShopScreen");
        // Only refreshes that succeed are listed. Gems stayed out after both failures, which is
        // why this showing tried it again, and it now follows gold.
        EXPECT_EQ(service.RefreshedProducts(), (std::vector<std::string>{"gold_1", "gems_1"}));

        // Once drained, a store that went down again does not queue.
        purchaser.Initialized = false;
        gold->ShowProduct("ShopScreen");
        EXPECT_TRUE(capture.Contains("m_RefreshStoreProducts is NULL (already drained)"));
        purchaser.StoreUp();
        // Showing gold while the store was down replaced its price with "NaN". As the queue no
        // longer exists, the store coming back does not refresh it.
        EXPECT_EQ(gold->PriceString(), "NaN");
        service.DeInitialize();
    }

    TEST_F(ZelvanShopProductsServiceTest, AReconnectionRestartsOnlyAStoreThatIsNotUp)
    {
        purchaser.Initialized = false;
        ZelvanShopProductsService service({gems}, {});
        service.Initialize(context);
        ASSERT_EQ(purchaser.Starts, 1);
        // The store is still down, so this answer makes the service start it a second time, after
        // the start made by Initialize.
        connectivity.Answer({});
        EXPECT_EQ(purchaser.Starts, 2);

        purchaser.StoreUp();
        // The state is changed before the listeners are told, because they are handed the
        // connectivity object itself. Losing the connection first makes the next answer a real
        // reconnection, and the count still stays at 2 because the store is up.
        connectivity.State = Korvel::Framework::Core::ConnectivityState::Unreachable;
        for (auto* listener : connectivity.Listeners)
            listener->StatusChanged(connectivity);
        connectivity.Answer({});
        EXPECT_EQ(purchaser.Starts, 2);

        service.DeInitialize();
        // The connectivity service outlives the products service, so a listener left registered
        // would point to an object that is gone.
        EXPECT_TRUE(connectivity.Listeners.empty());
    }
} // namespace
