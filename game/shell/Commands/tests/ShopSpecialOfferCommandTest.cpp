/*
 * Runs the special offer command from start to finish against a real purchaser, a scripted store
 * and a real screen stack, and checks what it shows, grants and records. The fixture builds the
 * catalogue, products and purchaser, then a test adds offers, starts the command and steps frames
 * until a popup appears or the run ends. Offers and tier write into one shared list of reports, so
 * a single ordered comparison covers show, purchase, failure, bought, impression and hide. Store
 * settings and purchaser statics outlive a fixture and are therefore reset on both sides of a
 * test.
 */
#include "game/Commands/ScreenCommands/ShopSpecialOfferCommand.h"

#include "OfferFakes.h"
#include "engine/platform/Store.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/ScreensTesting/ScreenStackFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SpecialOfferTesting
{
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount;
    using Korvel::Framework::Shop::ShopProduct;
    using Korvel::Framework::Shop::StandardPurchaser;
    using Scripts::Runtime::Boothstrap::Commands::ShopSpecialOfferCommand;
    using Scripts::Runtime::Commands::TutorialCommands::CommandCategories;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
    using ::testing::ElementsAre;
    namespace Store = Engine::Platform::Store;

    std::shared_ptr<GameCurrency> Currency(const char* name)
    {
        // The name is set for readable output; the tests tell currencies apart by pointer, as in
        // the comparison with gems.
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName(name);
        return currency;
    }

    // Builds one reward line without checking the value, so zero and negative amounts can be put
    // into a product on purpose.
    Korvel::Framework::Currencies::CurrencyChange Line(const std::shared_ptr<GameCurrency>& currency, int32_t value)
    {
        Korvel::Framework::Currencies::CurrencyChange line;
        line.Currency = currency;
        line.Value = value;
        return line;
    }

    // The offer popup over the real purchaser on the store stand-in, whose purchases fail while
    // the test says so. The store sells "pack", "worthless" and "chest".
    class ShopSpecialOfferCommandTest : public CommandsTesting::ScreenStackFixture
    {
    protected:
        // The order matters: the store is reset before its catalogue is set, the catalogue is in
        // place before the purchaser initializes, and the purchaser exists before it is provided
        // as a service. The products already exist here, because member initializers run before
        // this body.
        ShopSpecialOfferCommandTest()
        {
            Register<SpecialOfferPopup>("SpecialOfferPopup");
            Store::Reset();
            StandardPurchaser::ResetStatics();
            std::vector<Store::CatalogueEntry> catalogue;
            // These ids must equal the _ProductId values of the three products below, since the id
            // is what ties a product to its store entry.
            for (const char* id : {"pack", "worthless", "chest"})
            {
                Store::CatalogueEntry entry;
                entry.Id = id;
                entry.Price = "€4.99";
                entry.DecimalPrice = 4.99;
                catalogue.push_back(entry);
            }
            Store::SetCatalogue(catalogue);
            // Purchases take frames to be answered, so a test has to run the runtime after a click
            // before it looks at the outcome.
            Store::Options().PurchaseFrames = 2;

            // Two of the four lines are above zero, so a purchase of this product should present
            // 50 gems and 20 gold and drop both coin lines.
            pack->_GameRewards.Rewards = {Line(gems, 50), Line(coins, 0), Line(coins, -5), Line(gold, 20)};
            worthless->_GameRewards.Rewards = {Line(coins, 0), Line(gems, -3)};
            chestPack->_GameRewards.Rewards = {Line(gems, 10)};
            // The chest is known under id 7, the number the chest test expects the roll to be
            // asked for.
            chests.Add(7, chestType);
            // Membership in this set is what the chest test later sees as DoubleRewardsAvailable.
            chests.Doublable.insert(chestType.get());
            // The configuration holds a pointer to the stub rather than a copy, so a test that
            // empties the stub later changes what the command finds.
            configuration.Chests = &chests;
            chestPack->Chest = chestType;
            // The asset name differs from the product id, which lets the log checks tell them
            // apart: id "pack" becomes "pack_asset", and that is the name the purchase log lines
            // carry.
            for (const auto& product : std::vector<std::shared_ptr<ShopProduct>>{pack, worthless, chestPack})
                product->SetName(product->_ProductId + "_asset");

            purchaser = std::make_unique<StandardPurchaser>(
                Korvel::Framework::Shop::StandardPurchasingModule::Instance(),
                std::vector<std::shared_ptr<ShopProduct>>{pack, worthless, chestPack});
            purchaser->InitializePurchasing();
            // Gives the initialization started above two frames to complete before a test body
            // runs.
            runtime.RunFrames(2);
            Provide(offers);
            Provide(*purchaser);
            Provide(tier);
            Provide(video);
        }
        // Clears the shared store and purchaser state so that a failing-purchase setting or a
        // catalogue cannot leak into the next test.
        ~ShopSpecialOfferCommandTest() override
        {
            Store::Reset();
            StandardPurchaser::ResetStatics();
        }

        template <typename TProduct> static std::shared_ptr<TProduct> Product(const char* id)
        {
            auto product = Engine::DataAsset::Create<TProduct>();
            product->_ProductId = id;
            return product;
        }

        // Adds the offer to the active list and returns it for further setup, such as marking it
        // as seen. The offer gets a bare pointer, so the caller must keep the product alive while
        // the command can use it.
        std::shared_ptr<CommandsTesting::ViewOffer> Offer(const char* id,
                                                          Korvel::Framework::Shop::IGameProduct* product)
        {
            auto offer = std::make_shared<CommandsTesting::ViewOffer>(id, product);
            offers.Active.push_back(offer);
            return offer;
        }

        // Runs a command that may show offers seen before.
        void Start() { Run(*command); }
        // A command that picks among the offers not shown yet.
        void StartUnseen()
        {
            // Replaces the default command. The fourth argument is false here and true in the
            // default one, and that is what limits the choice to unseen offers. It has to be
            // called before the run, because the previous command object is released.
            command = std::make_shared<ShopSpecialOfferCommand>(10, std::vector{CommandCategories::NewSpecialOffer},
                                                                nullptr, false, false);
            Run(*command);
        }

        // Stops on the popup or on the end of the run, so a command that finishes or fails early
        // returns null instead of waiting for a popup that will not come. Callers must check for
        // null. The stack is read again after two more frames, so the result is what is on top
        // then.
        SpecialOfferPopup* WaitForPopup()
        {
            runtime.RunUntil([this] { return Top<SpecialOfferPopup>() != nullptr || Ended(); });
            runtime.RunFrames(2);
            return Top<SpecialOfferPopup>();
        }
        // Works like WaitForPopup and also returns null when the command ends without showing
        // rewards.
        ChestRewardPopup* WaitForRewards()
        {
            runtime.RunUntil([this] { return Top<ChestRewardPopup>() != nullptr || Ended(); });
            runtime.RunFrames(2);
            return Top<ChestRewardPopup>();
        }
        // A run ends in one of two ways, by finishing or by leaving a failure text. Waiting on
        // both keeps a failed command from holding up the test, but a caller must still check
        // which of them happened.
        bool Ended() const { return finished || !failure.empty(); }
        void WaitForEnd()
        {
            runtime.RunUntil([this] { return Ended(); });
        }
        // Presses buy and waits for the purchase it starts to be answered.
        void BuyAndWait(SpecialOfferPopup& popup)
        {
            // A failed try adds two reports, "purchase" and "failed". With one "show" report
            // present the wait ends at three, and after the next try at five. A successful
            // purchase with rewards does not fit this helper, because its "bought" report waits
            // for the rewards to be seen.
            const size_t before = reports.size();
            popup.OnClick();
            runtime.RunUntil([&] { return reports.size() >= before + 2 || Ended(); });
        }

        std::shared_ptr<GameCurrency> gems = Currency("Gems");
        std::shared_ptr<GameCurrency> coins = Currency("Coins");
        std::shared_ptr<GameCurrency> gold = Currency("Gold");
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> chestType =
            Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
        std::shared_ptr<Korvel::Framework::Shop::ConsumableShopProduct> pack =
            Product<Korvel::Framework::Shop::ConsumableShopProduct>("pack");
        std::shared_ptr<Korvel::Framework::Shop::ConsumableShopProduct> worthless =
            Product<Korvel::Framework::Shop::ConsumableShopProduct>("worthless");
        std::shared_ptr<Korvel::Framework::Shop::ChestAndCurrencyShopProduct> chestPack =
            Product<Korvel::Framework::Shop::ChestAndCurrencyShopProduct>("chest");
        Scripts::Testing::RewardChestDefinitionsStub chests;
        // Declared before offers and tier, which are constructed from a reference to it and so
        // must be created later and destroyed earlier.
        CommandsTesting::Reports reports;
        CommandsTesting::RecordingOffers offers{reports};
        CommandsTesting::RecordingTier tier{reports};
        CommandsTesting::VideoCheck video;
        // Left empty until the constructor body, because the store must be reset and given its
        // catalogue first.
        std::unique_ptr<StandardPurchaser> purchaser;
        // The default command may show offers already seen, so tests that do not care about that
        // history can use it directly.
        std::shared_ptr<ShopSpecialOfferCommand> command = std::make_shared<ShopSpecialOfferCommand>(
            50, std::vector{CommandCategories::EnterMainScreen}, nullptr, true, false);
    };
} // namespace SpecialOfferTesting

using namespace SpecialOfferTesting;

TEST_F(ShopSpecialOfferCommandTest, TwoFailedPurchasesThenASuccessAreReportedInOrderAndBoughtOnlyOnceTheRewardsAreSeen)
{
    Offer("offer", pack.get());
    Start();
    SpecialOfferPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ShownOffer()->Id(), "offer");

    // The store reads this setting while the test runs, so it can be switched between clicks on
    // the same popup.
    Store::Options().PurchaseFails = true;
    BuyAndWait(*popup);
    BuyAndWait(*popup);
    EXPECT_EQ(Top<SpecialOfferPopup>(), popup) << "the popup stays for another try";
    Store::Options().PurchaseFails = false;
    // Clicks directly instead of using BuyAndWait: the second report of this try comes after
    // Continue, and waiting for it here would block the step that produces it.
    popup->OnClick();
    ChestRewardPopup* rewards = WaitForRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(holder->GetOnStack<SpecialOfferPopup>(false), nullptr);
    // The lines of 0 and below are left out; the popup grants the rest.
    ASSERT_EQ(rewards->Data().Rewards.size(), 2u);
    // The cast reaches the currency, which proves that the 50 belongs to gems and was not merely
    // the right number.
    auto* first = dynamic_cast<CurrencyRewardAmount*>(rewards->Data().Rewards[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Currency.Get(), gems.get());
    EXPECT_EQ(first->Amount(), 50);
    EXPECT_EQ(rewards->Data().Rewards[1]->Amount(), 20);
    EXPECT_EQ(rewards->Data().RewardGraphic, nullptr);
    EXPECT_FALSE(rewards->Data().Claimed);
    EXPECT_EQ(reports.back(), "purchase:offer@OfferPopup") << "not bought before the rewards are seen";

    Continue();
    WaitForEnd();
    EXPECT_TRUE(failure.empty()) << failure;
    // The full list fixes the order: two failed pairs, then the third purchase, with "bought"
    // ahead of the impression and the hide last. A repeated or missing report would fail the match
    // as well.
    EXPECT_THAT(reports,
                ElementsAre("show:offer@OfferPopup", "purchase:offer@OfferPopup", "failed:offer@OfferPopup",
                            "purchase:offer@OfferPopup", "failed:offer@OfferPopup", "purchase:offer@OfferPopup",
                            "bought:offer@OfferPopup", "impression:offer:bought", "hide:offer@OfferPopup"));
    EXPECT_TRUE(log.Contains("Purchase pack_asset finished result=False"));
    EXPECT_TRUE(log.Contains("Purchase pack_asset finished result=True"));
    EXPECT_TRUE(log.Contains("Finishing Command"));
}

TEST_F(ShopSpecialOfferCommandTest, AVideoNotReadyIn30SecondsLeavesTheOfferUnshownAndReportsNothing)
{
    Offer("video-offer", pack.get());
    video.Ready = false;
    // Half-second steps make the 30-second limit pass in about 60 frames.
    runtime.SetFixedStep(0.5);
    StartUnseen();
    WaitForEnd();
    EXPECT_TRUE(finished) << failure;
    EXPECT_TRUE(log.Contains("Video offer 'video-offer' not ready within 30s; skipping show without marking as shown "
                             "so it can retry in a future session."));
    EXPECT_TRUE(reports.empty());
    // The offer must stay among the unseen ones; marking it shown on a timeout would use it up
    // without the player having seen it.
    EXPECT_EQ(offers.GetNotShown().size(), 1u) << "a later run may still show it";
    EXPECT_EQ(Top<SpecialOfferPopup>(), nullptr);
}

TEST_F(ShopSpecialOfferCommandTest, WithoutInputFor45SecondsThePopupClosesAndTheOfferIsNotBought)
{
    Offer("offer", pack.get());
    Start();
    ASSERT_NE(WaitForPopup(), nullptr);
    // Set after the popup is up, so that opening it runs at the normal step. The 45 seconds of
    // idle time then take about 90 frames.
    runtime.SetFixedStep(0.5);
    WaitForEnd();
    EXPECT_TRUE(finished) << failure;
    // The command may finish before the popup has left the stack, so a few more frames are run
    // before checking that it is gone.
    runtime.RunFrames(5);
    EXPECT_EQ(holder->GetOnStack<SpecialOfferPopup>(false), nullptr);
    EXPECT_THAT(reports, ElementsAre("show:offer@OfferPopup", "impression:offer:not bought", "hide:offer@OfferPopup"));
}

// Covers two ways to have nothing to show: an empty list with the command that accepts seen
// offers, and a list holding one seen offer with the command that refuses them.
TEST_F(ShopSpecialOfferCommandTest, NothingToShowEndsAtOnce)
{
    struct Case
    {
        const char* Name;
        bool ShowAlreadyShowed;
        bool OfferShownBefore;
        bool AnyOffer;
    };
    for (const Case& c : {Case{"no offer", true, false, false}, Case{"every offer seen", false, true, true}})
    {
        SCOPED_TRACE(c.Name);
        offers.Active.clear();
        // Calling Show on the offer itself marks it as seen without adding a report, which is why
        // the list can still be expected empty below.
        if (c.AnyOffer)
            Offer("seen", pack.get())->Show();
        // Both the flag and the log carry over from the previous case. Without this reset the
        // second wait would return at once and the log check would match the first case's line.
        finished = false;
        log.Clear();
        if (c.ShowAlreadyShowed)
            Start();
        else
            StartUnseen();
        WaitForEnd();
        EXPECT_TRUE(finished) << failure;
        EXPECT_TRUE(log.Contains("Finishing Command"));
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(Top<SpecialOfferPopup>(), nullptr);
    }
}

TEST_F(ShopSpecialOfferCommandTest, ABoughtChestShowsOnePopupWithTheChestsRollAndTheProductsOwnRewards)
{
    // The roll yields 3 and the product itself holds 10 gems, so the two sources can be told apart
    // in the merged popup, where the roll comes first.
    rolls.Rolled = {std::make_shared<CommandsTesting::FixedAmount>(3)};
    Offer("chest-offer", chestPack.get());
    Start();
    SpecialOfferPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    popup->OnClick();
    ChestRewardPopup* rewards = WaitForRewards();
    ASSERT_NE(rewards, nullptr);
    // The pair is the chest id and the rank, so the chest is rolled once, for id 7 at rank 3.
    EXPECT_THAT(rolls.Asked, ElementsAre(std::make_pair(7, 3))) << "rolled for the current arena rank";
    ASSERT_EQ(rewards->Data().Rewards.size(), 2u);
    EXPECT_EQ(rewards->Data().Rewards[0]->Amount(), 3);
    EXPECT_EQ(rewards->Data().Rewards[1]->Amount(), 10);
    EXPECT_EQ(rewards->Data().RewardGraphic, chestType.get());
    EXPECT_TRUE(rewards->Data().DoubleRewardsAvailable);
    Continue();
    WaitForEnd();
    EXPECT_TRUE(finished) << failure;
    // Extra frames give a second reward popup the chance to appear, so the check below would catch
    // one.
    runtime.RunFrames(5);
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr) << "a single popup";
}

// Both lines of this product, 0 coins and -3 gems, are filtered out. An empty result must skip the
// reward popup without skipping the bought record, because the purchase itself went through.
TEST_F(ShopSpecialOfferCommandTest, AProductWithNothingAboveZeroShowsNoRewardsButIsStillBought)
{
    Offer("offer", worthless.get());
    Start();
    SpecialOfferPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    popup->OnClick();
    WaitForEnd();
    EXPECT_TRUE(finished) << failure;
    EXPECT_EQ(Top<ChestRewardPopup>(), nullptr);
    EXPECT_THAT(reports, ElementsAre("show:offer@OfferPopup", "purchase:offer@OfferPopup", "bought:offer@OfferPopup",
                                     "impression:offer:bought", "hide:offer@OfferPopup"));
}

TEST_F(ShopSpecialOfferCommandTest, APaidOfferIsRecordedBoughtEvenWhenItsContentsCannotBeShown)
{
    // Emptied after the purchaser is set up, so the purchase succeeds and the chest lookup that
    // follows it fails.
    chests.ById.clear();
    Offer("chest-offer", chestPack.get());
    Start();
    SpecialOfferPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    popup->OnClick();
    WaitForEnd();
    EXPECT_THAT(failure, ::testing::HasSubstr("not among the configured chests"));
    // The list stops at "bought": the failure ends the run before the impression and hide reports,
    // yet the payment is on record. Together with the first test this fixes both sides, where
    // bought waits for the rewards when they can be shown and is still written when they cannot.
    EXPECT_THAT(reports, ElementsAre("show:chest-offer@OfferPopup", "purchase:chest-offer@OfferPopup",
                                     "bought:chest-offer@OfferPopup"));
}

TEST_F(ShopSpecialOfferCommandTest, AnOfferTheStoreCannotSellClosesItsPopupAndIsNotBought)
{
    // This product is in neither the store catalogue nor the purchaser's list. The local pointer
    // keeps it alive for the rest of the test, as the offer holds a bare pointer.
    auto inGame = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
    Offer("in-game", inGame.get());
    Start();
    SpecialOfferPopup* popup = WaitForPopup();
    ASSERT_NE(popup, nullptr);
    popup->OnClick();
    WaitForEnd();
    EXPECT_TRUE(finished) << failure;
    runtime.RunFrames(5);
    EXPECT_EQ(holder->GetOnStack<SpecialOfferPopup>(false), nullptr);
    // No "purchase" report appears, so the click is turned down before a purchase begins, and the
    // impression counts as not bought.
    EXPECT_THAT(reports,
                ElementsAre("show:in-game@OfferPopup", "impression:in-game:not bought", "hide:in-game@OfferPopup"));
}

TEST_F(ShopSpecialOfferCommandTest, AnOfferWithoutAViewOfItsOwnFailsTheRunOnceShown)
{
    // Added by hand because the Offer helper builds offers that have a view.
    offers.Active.push_back(std::make_shared<CommandsTesting::PlainOffer>("plain", pack.get()));
    Start();
    WaitForEnd();
    EXPECT_FALSE(failure.empty());
    // The show is reported before the missing view is noticed, so this report remains although no
    // popup reaches the stack.
    EXPECT_THAT(reports, ElementsAre("show:plain@OfferPopup"));
    EXPECT_EQ(Top<SpecialOfferPopup>(), nullptr);
}
