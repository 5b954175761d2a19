/*
 * Runs StandardPurchaser against the engine's store, whose catalogue, delays and failures are set
 * through its options. A buy or an initialisation only sends a request; the answer arrives while
 * the runtime runs frames, and then reaches the product's action. A grant that works completes the
 * purchase, and one that refuses or throws leaves it pending in the store. The store and the
 * purchaser's statics are shared by the whole process, so the fixture resets both around each
 * test.
 */
#include "ShopFixtures.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Shop/StandardPurchaser.h"

#include <gtest/gtest.h>

#include <optional>

namespace Korvel::Framework::Shop
{
    using namespace Testing;
    namespace Store = Engine::Platform::Store;

    class StandardPurchaserTest : public ::testing::Test
    {
    protected:
        StandardPurchaserTest()
        {
            Store::Reset();
            StandardPurchaser::ResetStatics();
            // The mismatches are deliberate: gems_off is listed but not available, old_gems is
            // listed but has no product in the purchaser, and the fixture's "missing" product has
            // no entry here.
            Store::SetCatalogue({Entry("gems_1"), Entry("gems_2"), Entry("gems_off", false), Entry("old_gems")});
            // An answer to a purchase takes two frames, so the tests that run three are past it.
            Store::Options().PurchaseFrames = 2;
        }
        ~StandardPurchaserTest() override
        {
            // This body runs before the members are destroyed, so the store is reset while the
            // purchaser still exists. The purchaser, declared last, then goes first, ahead of the
            // products and the runtime.
            Store::Reset();
            StandardPurchaser::ResetStatics();
        }

        // The purchaser over gems_1, gems_2, gems_off and missing (not in the store's catalogue).
        StandardPurchaser& Purchaser()
        {
            // Made on first use and then kept, so a test can change the store's options before the
            // purchaser exists. After DropPurchaser the next call would make a new one.
            if (!m_Purchaser)
                m_Purchaser = std::make_unique<StandardPurchaser>(
                    StandardPurchasingModule::Instance(),
                    std::vector<std::shared_ptr<ShopProduct>>{first, second, off, missing});
            return *m_Purchaser;
        }

        // References handed out by Purchaser() or Initialized() are dead after this call.
        void DropPurchaser() { m_Purchaser.reset(); }

        // Runs the frames the store needs to answer the initialisation. Options that matter at
        // start, such as PendingAtStart, must be set before this is called. A failed check is
        // reported but does not stop the test, and the purchaser is returned all the same.
        StandardPurchaser& Initialized()
        {
            Purchaser().InitializePurchasing();
            runtime.RunFrames(2);
            EXPECT_TRUE(Purchaser().IsInitialized());
            return Purchaser();
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<CountingAction> firstGrant = Engine::DataAsset::Create<CountingAction>();
        std::shared_ptr<CountingAction> secondGrant = Engine::DataAsset::Create<CountingAction>();
        std::shared_ptr<ShopProduct> first = MakeProduct("gems_1", firstGrant);
        std::shared_ptr<ShopProduct> second = MakeProduct("gems_2", secondGrant);
        std::shared_ptr<ShopProduct> off = MakeProduct("gems_off");
        std::shared_ptr<ShopProduct> missing = MakeProduct("missing");

    private:
        std::unique_ptr<StandardPurchaser> m_Purchaser;
    };

    TEST_F(StandardPurchaserTest, DebugModeGrantsThroughTheActionButTheAsyncFormGrantsNothing)
    {
        StandardPurchaser& purchaser = Purchaser();
        purchaser.DebugMode = true;
        purchaser.BuyProduct(*first);
        EXPECT_EQ(firstGrant->Calls, 1);
        // The async form answers true, yet the count stays at 1: granting is left to whoever
        // awaited it.
        EXPECT_TRUE(runtime.Await(purchaser.BuyProductAsync(*first)));
        EXPECT_EQ(firstGrant->Calls, 1);
        EXPECT_FALSE(purchaser.IsInitialized()) << "debug mode never needs the store";
    }

    TEST_F(StandardPurchaserTest, BeforeTheStoreIsUpNothingIsBought)
    {
        StandardPurchaser& purchaser = Purchaser();
        purchaser.BuyProduct(*first);
        EXPECT_FALSE(runtime.Await(purchaser.BuyProductAsync(*first)));
        // InitializePurchasing was never called. Five frames are more than a purchase takes, so a
        // request sent by mistake would show up as a grant.
        runtime.RunFrames(5);
        EXPECT_EQ(firstGrant->Calls, 0);
        EXPECT_EQ(purchaser.GetProductInfo("gems_1"), nullptr);
    }

    TEST_F(StandardPurchaserTest, InitialisesOnceAndRefreshesTheProductsFromTheStore)
    {
        int initialised = 0;
        // Added before Initialized(), because the event is raised while the store comes up.
        Purchaser().OnStoreInitialised.Add([&] { ++initialised; });
        StandardPurchaser& purchaser = Initialized();
        // Capturing starts after the first initialisation, so the log holds the outcome of the
        // repeated call.
        Engine::Log::ScopedCapture log;
        purchaser.InitializePurchasing();
        runtime.RunFrames(2);
        EXPECT_EQ(initialised, 1);
        EXPECT_TRUE(
            log.Contains("[IAP-PROG137] StandardPurchaser.InitializePurchasing: already initialized, skipping"));

        int refreshed = 0;
        for (const auto& product : purchaser.Products())
        {
            product->OnProductDetailsRefreshed.Add([&](ShopProduct&) { ++refreshed; });
            // Each of the four products raises its refresh event once, including the two that the
            // store can't sell.
            product->Init(purchaser);
        }
        EXPECT_EQ(refreshed, 4);
        EXPECT_TRUE(first->Available);
        EXPECT_EQ(first->ProductName(), "Gem Pack ") << "the space before the parentheses stays";
        EXPECT_EQ(first->Description(), "A pack of gems");
        EXPECT_EQ(first->PriceString(), "€1.99");
        EXPECT_DOUBLE_EQ(first->Price, 1.99);
        EXPECT_EQ(first->Currency, "EUR");
        // An entry that is not available and an id with no entry end up the same. The entry for
        // gems_off has a title and a price, but the product shows the placeholders instead.
        for (const auto& product : {off, missing})
        {
            EXPECT_FALSE(product->Available) << product->ProductId();
            EXPECT_EQ(product->ProductName(), "Not avaliable");
            EXPECT_EQ(product->PriceString(), "NaN");
        }
    }

    TEST_F(StandardPurchaserTest, AFailedInitialisationMakesEveryProductUnavailable)
    {
        // Both rounds use the same purchaser. A failed initialisation must not count as done, or
        // the second call would be skipped and its message never logged.
        for (const std::optional<std::string>& message :
             {std::optional<std::string>(), std::optional<std::string>("no billing")})
        {
            Store::Options().InitializationFails = true;
            Store::Options().InitializationFailMessage = message;
            Engine::Log::ScopedCapture log;
            int initialised = 0;
            Purchaser().OnStoreInitialised.Add([&] { ++initialised; });
            Purchaser().InitializePurchasing();
            runtime.RunFrames(2);
            EXPECT_EQ(initialised, 0);
            EXPECT_FALSE(Purchaser().IsInitialized());
            EXPECT_TRUE(log.Contains(message ? "message='no billing'" : "(no message)"));
            for (const auto& product : Purchaser().Products())
            {
                EXPECT_EQ(product->ProductName(), "Not avaliable");
                EXPECT_EQ(product->PriceString(), "NaN");
            }
            // The handler holds a reference to this round's local counter, so it has to be removed
            // before the counter goes out of scope.
            Purchaser().OnStoreInitialised.Clear();
        }
    }

    TEST_F(StandardPurchaserTest, BuyingWaitsForTheStoreAndGrantsOnce)
    {
        StandardPurchaser& purchaser = Initialized();
        std::vector<std::string> tokens;
        purchaser.OnPurchaseCompleted.Add([&](const Store::Product&, const std::string& token)
                                          { tokens.push_back(token); });
        // True means that the request was sent, not that the product was bought; the grant comes
        // during the frames below.
        EXPECT_TRUE(first->TryToPurchase(purchaser));
        EXPECT_TRUE(purchaser.PurchaseInProgress());
        runtime.RunFrames(3);
        EXPECT_EQ(firstGrant->Calls, 1);
        // Comparing the whole list also proves that the event came exactly once.
        EXPECT_EQ(tokens, std::vector<std::string>{"standin-1"});
        EXPECT_FALSE(purchaser.PurchaseInProgress());

        EXPECT_TRUE(runtime.Await(purchaser.BuyProductAsync(*second)));
        EXPECT_EQ(secondGrant->Calls, 0) << "the async form leaves the grant to its caller";

        std::string failure;
        off->OnProductBuyFailed.Add([&](const GameProductEventArgs& args) { failure = args.Message; });
        // The product itself turns the buy down and gives the reason through its event, and the
        // async form ends with false.
        EXPECT_FALSE(off->TryToPurchase(purchaser));
        EXPECT_EQ(failure, "Product not Available");
        EXPECT_FALSE(runtime.Await(purchaser.BuyProductAsync(*off)));
    }

    TEST_F(StandardPurchaserTest, PurchasesLeftPendingGoToTheirProductsAndUnknownOnesStayPending)
    {
        // Set before the purchaser initialises, as these purchases are reported when the store
        // starts. The one for gems_2 finds its product, is granted and leaves the pending list;
        // old_gems has no product here, so it stays.
        Store::Options().PendingAtStart = {"gems_2", "old_gems"};
        Initialized();
        EXPECT_EQ(secondGrant->Calls, 1);
        EXPECT_EQ(Store::PendingPurchases(), std::vector<std::string>{"old_gems"});
    }

    TEST_F(StandardPurchaserTest, AFailedPurchaseDropsItsActionSoALaterReportTakesTheCatalogue)
    {
        StandardPurchaser& purchaser = Initialized();
        Store::Options().PurchaseFails = true;
        purchaser.BuyProduct(*first);
        runtime.RunFrames(3);
        EXPECT_FALSE(purchaser.PurchaseInProgress());

        // A copy of the store's product, handed in directly to act as a later report. Had the
        // failed buy of gems_1 left its action behind, that action could take this report and
        // firstGrant would count 1.
        Store::Product report = *purchaser.GetProductInfo("gems_2");
        EXPECT_EQ(purchaser.ProcessPurchase(report), Store::PurchaseProcessingResult::Complete);
        EXPECT_EQ(firstGrant->Calls, 0);
        EXPECT_EQ(secondGrant->Calls, 1);
    }

    TEST_F(StandardPurchaserTest, ABuyTheStoreNeverGotLeavesNoActionForALaterReport)
    {
        StandardPurchaser& purchaser = Initialized();
        auto offGrant = Engine::DataAsset::Create<CountingAction>();
        // The fixture makes this product without an action, so it gets one here to show who does
        // the granting.
        off->_BuyAction = Engine::AssetLink<BuyAction>(offGrant);
        EXPECT_FALSE(runtime.Await(purchaser.BuyProductAsync(*off)));

        // One bought before, say, that the store reports although it sells the product no more.
        Store::Product report = *purchaser.GetProductInfo("gems_off");
        EXPECT_EQ(purchaser.ProcessPurchase(report), Store::PurchaseProcessingResult::Complete);
        EXPECT_EQ(offGrant->Calls, 1) << "granted by its product, not taken by a request never sent";
    }

    TEST_F(StandardPurchaserTest, AnotherProductsReportLeavesThePendingPurchaseWaiting)
    {
        StandardPurchaser& purchaser = Initialized();
        // The purchase in progress belongs to gems_1. A report for gems_2 must run the action of
        // gems_2 and must not end the wait, and gems_1 is then granted by its own answer three
        // frames later.
        purchaser.BuyProduct(*first);
        Store::Product report = *purchaser.GetProductInfo("gems_2");
        EXPECT_EQ(purchaser.ProcessPurchase(report), Store::PurchaseProcessingResult::Complete);
        EXPECT_EQ(secondGrant->Calls, 1);
        EXPECT_EQ(firstGrant->Calls, 0);
        EXPECT_TRUE(purchaser.PurchaseInProgress());
        runtime.RunFrames(3);
        EXPECT_EQ(firstGrant->Calls, 1);
    }

    TEST_F(StandardPurchaserTest, AGrantThatThrowsOrRefusesLeavesThePurchasePending)
    {
        StandardPurchaser& purchaser = Initialized();
        // The exception is caught and logged, and the purchase no longer counts as in progress, so
        // the same product can be bought again below.
        firstGrant->Throws = true;
        Engine::Log::ScopedCapture log;
        purchaser.BuyProduct(*first);
        runtime.RunFrames(3);
        EXPECT_FALSE(purchaser.PurchaseInProgress());
        EXPECT_TRUE(log.Contains("Purchase failed with exception the grant broke"));

        firstGrant->Throws = false;
        firstGrant->Result = false;
        purchaser.BuyProduct(*first);
        runtime.RunFrames(3);
        // One entry for each attempt: the first from the grant that threw, the second from the one
        // that refused.
        EXPECT_EQ(Store::PendingPurchases(), (std::vector<std::string>{"gems_1", "gems_1"}));
    }

    TEST_F(StandardPurchaserTest, AnAsyncBuyEndsWithThePurchaseAtTheUpdatePhaseAndUnboughtWhenItFailsOrThePurchaserGoes)
    {
        StandardPurchaser& purchaser = Initialized();
        std::optional<Engine::FramePhase> endedAt;
        // The lambda captures nothing and takes the task and the result as parameters. The closure
        // is a temporary that is gone after this statement, while the coroutine runs on, and its
        // parameters live in the coroutine's own frame. The reference stays valid because endedAt
        // is declared before watch and outlives it.
        const Engine::Task<> watch = [](Engine::Task<bool> buying,
                                        std::optional<Engine::FramePhase>& at) -> Engine::Task<>
        {
            co_await buying;
            at = Engine::Runtime::Current()->CurrentPhase();
        }(purchaser.BuyProductAsync(*first), endedAt);
        ASSERT_TRUE(runtime.RunUntil([&watch] { return watch.IsCompleted(); }));
        EXPECT_EQ(endedAt, Engine::FramePhase::Update);

        Store::Options().PurchaseFails = true;
        EXPECT_FALSE(runtime.Await(purchaser.BuyProductAsync(*first)));
        EXPECT_FALSE(purchaser.PurchaseInProgress());

        Store::Options().PurchaseFails = false;
        // The order matters: the buy is started, then its purchaser is destroyed, then the store
        // is reset, and only after that do frames run. The task must still finish, with false and
        // without a grant, instead of waiting for an answer that can't come.
        const Engine::Task<bool> orphan = purchaser.BuyProductAsync(*second);
        DropPurchaser();
        // The store forgets the listener that went before it answers.
        Store::Reset();
        runtime.RunFrames(3);
        // A fatal check, since the result is read on the next line and exists only once the task
        // has completed.
        ASSERT_TRUE(orphan.IsCompleted()) << "the wait ends without the purchaser";
        EXPECT_FALSE(orphan.Result());
        EXPECT_EQ(secondGrant->Calls, 0);
    }

    TEST_F(StandardPurchaserTest, ABoughtProductReadsTheStoresReceiptAgainAtItsNextRefresh)
    {
        StandardPurchaser& purchaser = Initialized();
        EXPECT_TRUE(first->TryToPurchase(purchaser));
        runtime.RunFrames(3);
        // A fresh Init makes the product read its details from the store once more, now that the
        // purchase is done.
        first->Init(purchaser);
        // Fatal, like the check on Details below, because the lines after it go through the
        // pointer.
        ASSERT_TRUE(first->HasReceipt());
        EXPECT_EQ(first->Receipt->TransactionID, "standin-1");
        ASSERT_NE(first->Receipt->Details, nullptr);
        EXPECT_NE(first->Receipt->Payload.find("\"skuDetails\""), std::string::npos);
    }
} // namespace Korvel::Framework::Shop
