/*
 * Tests that the shop products service sets up and releases a shared buy action once, and
 * refreshes product prices when the store comes up. The fixture fills a fake store catalogue,
 * gives two products the same action and registers a purchaser in a fake context. One test starts
 * the service before the store is up, the other after. The store answers over frames, so the tests
 * run frames before they read its results.
 */
#include "game/Shop/ShopServices.h"

#include "engine/platform/Store.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Testing/FakeGameContext.h"

#include <gtest/gtest.h>

namespace
{
    using Korvel::Framework::Shop::ConsumableShopProduct;
    using Korvel::Framework::Shop::StandardPurchaser;
    using Scripts::Runtime::Shop::ZelvanShopProductsService;
    namespace Store = Engine::Platform::Store;

    // A buy action that takes the game's services, counting how often it is set up and let go.
    class ServiceAction final : public Engine::DataAssetOf<ServiceAction, Korvel::Framework::Shop::BuyAction>,
                                public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ServiceAction, Scripts::Runtime::Boothstrap::IInitializableContext);
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override { ++Initialised; }
        void DeInitialize() override { ++Released; }
        // The grant succeeds at once; these tests look at set-up and release, not at buying.
        bool ProcessPurchase(Korvel::Framework::Shop::GameProduct&) override { return true; }

        int Initialised = 0;
        int Released = 0;
    };

    class ZelvanShopProductsServiceTest : public ::testing::Test
    {
    protected:
        ZelvanShopProductsServiceTest()
        {
            // Store and purchaser keep static state, so it is cleared before the set-up and again
            // in the destructor. Without this one test's catalogue or initialised store would leak
            // into the next.
            Store::Reset();
            StandardPurchaser::ResetStatics();
            Store::CatalogueEntry entry;
            entry.Id = "gems_1";
            entry.Price = "€1.99";
            // The catalogue lists gems_1 alone, which makes gems_2 the product that the store does
            // not know.
            Store::SetCatalogue({entry});
            // Both products link to the same action object, the case in which a service could set
            // it up twice.
            for (const auto& product : {gems, unsold})
                product->_BuyAction = Engine::AssetLink<Korvel::Framework::Shop::BuyAction>(action);
            gems->_ProductId = "gems_1";
            unsold->_ProductId = "gems_2";
            // The service is given no purchaser directly; it gets the context in which this one is
            // registered.
            context.DependencyManager().Register(
                Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&purchaser));
        }
        ~ZelvanShopProductsServiceTest() override
        {
            Store::Reset();
            StandardPurchaser::ResetStatics();
        }

        // Members are built in this order and destroyed in reverse. The runtime comes first so
        // that it outlasts the rest, and the products come before the purchaser that takes them.
        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<ServiceAction> action = Engine::DataAsset::Create<ServiceAction>();
        std::shared_ptr<ConsumableShopProduct> gems = Engine::DataAsset::Create<ConsumableShopProduct>();
        std::shared_ptr<ConsumableShopProduct> unsold = Engine::DataAsset::Create<ConsumableShopProduct>();
        StandardPurchaser purchaser{Korvel::Framework::Shop::StandardPurchasingModule::Instance(), {gems, unsold}};
        Scripts::Testing::FakeGameContext context;
    };

    TEST_F(ZelvanShopProductsServiceTest, SetsUpEachSharedActionOnceAndRefreshesTheProductsWhenTheStoreIsUp)
    {
        ZelvanShopProductsService service({gems, unsold}, {action});
        // The action is reachable three ways here: through gems, through unsold and through the
        // list.
        service.Initialize(context);
        EXPECT_EQ(action->Initialised, 1) << "two products and the list share one action";
        EXPECT_EQ(gems->PriceString(), "") << "the store answers a frame later";

        runtime.RunFrames(2);
        EXPECT_TRUE(purchaser.IsInitialized());
        EXPECT_EQ(gems->PriceString(), "€1.99");
        EXPECT_EQ(unsold->PriceString(), "NaN") << "the store does not sell it";

        service.DeInitialize();
        EXPECT_EQ(action->Released, 1);
    }

    TEST_F(ZelvanShopProductsServiceTest, AStoreAlreadyUpRefreshesTheProductsAtOnce)
    {
        // The store is brought up before the service exists, so no later store event can be what
        // refreshes the price.
        purchaser.InitializePurchasing();
        runtime.RunFrames(2);
        ASSERT_TRUE(purchaser.IsInitialized());
        ZelvanShopProductsService service({gems, unsold}, {});
        service.Initialize(context);
        // No frame runs between Initialize and this check, so the price has to be set within the
        // call.
        EXPECT_EQ(gems->PriceString(), "€1.99");
        service.DeInitialize();
    }
} // namespace
