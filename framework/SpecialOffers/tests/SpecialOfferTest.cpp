/*
 * Checks the countdown of a single offer, its saved record, and the choice of a product by tier.
 * An offer only changes its remaining time in Update, so the tests call Start or Load first, then
 * Update with a chosen time, and then read the result. The selector tests need no clock: they fill
 * a tier list, ask for a tier and look at the selected product.
 */
#include "framework/SpecialOffers/SpecialOffer.h"
#include "engine/assets/DataAsset.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/ProductSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Framework::Shop;
using namespace Korvel::Framework::Shop::SpecialOffers;
using Engine::DateTime;
using Engine::TimeSpan;

namespace
{
    std::shared_ptr<InGameProduct> Product(const std::string& id)
    {
        auto product = Engine::DataAsset::Create<InGameProduct>();
        product->_ProductId = id;
        return product;
    }

    // An hour-long offer of one product.
    SpecialOffer HourOffer()
    {
        SpecialOffer offer;
        offer.Product = Engine::AssetLink<GameProduct>(Product("gems.small"));
        offer.OfferTime = TimeSpan::FromHours(1);
        return offer;
    }

    // The common start time; the expected remaining times below are counted from here.
    const DateTime Noon{2026, 3, 1, 12, 0, 0};
} // namespace

TEST(SpecialOffer, AStartedOfferCountsDownFromItsStartAndExpiresOnlyBelowZero)
{
    struct Case
    {
        DateTime Now;
        TimeSpan Remaining;
        bool Expired;
        bool Started;
    };
    // The offer runs from 12:00 to 13:00. At 12:30 it has 30 minutes left, at 13:00 exactly zero
    // and is still not expired, and at 13:01 it has minus one minute and is expired, though
    // Started stays true.
    const std::vector<Case> cases = {
        {DateTime(2026, 3, 1, 12, 30, 0), TimeSpan::FromMinutes(30), false, true},
        {DateTime(2026, 3, 1, 13, 0, 0), TimeSpan(), false, true},
        {DateTime(2026, 3, 1, 13, 1, 0), TimeSpan::FromMinutes(-1), true, true},
        // A clock set back before the start stops the offer rather than lengthen it.
        {DateTime(2026, 3, 1, 11, 0, 0), TimeSpan::FromSeconds(-1), true, false},
    };
    for (const Case& test : cases)
    {
        // Each case needs its own offer, because an Update before the start time clears Started.
        SpecialOffer offer = HourOffer();
        offer.Start(Noon);
        offer.Update(test.Now);
        EXPECT_EQ(offer.RemainingTime(), test.Remaining) << test.Now.ToString();
        EXPECT_EQ(offer.Expired(), test.Expired) << test.Now.ToString();
        EXPECT_EQ(offer.Started, test.Started) << test.Now.ToString();
    }
}

TEST(SpecialOffer, AnOfferNeverStartedHasMinusOneSecondLeftAndIsExpired)
{
    SpecialOffer offer = HourOffer();
    offer.Update(Noon);
    EXPECT_EQ(offer.RemainingTime(), TimeSpan::FromSeconds(-1));
    EXPECT_TRUE(offer.Expired());
    EXPECT_EQ(offer.Id(), "gems.small");
}

TEST(SpecialOffer, AStartClearsTheShownFlagAndTheSavedRecordRoundTrips)
{
    SpecialOffer offer = HourOffer();
    // Shown before the start, so that the flag has something to lose when Start runs.
    offer.Show();
    offer.Start(Noon);
    EXPECT_FALSE(offer.WasShown());
    // Set again so that the record carries a true flag, which a default value could not imitate
    // after loading.
    offer.Show();

    const auto flat = std::dynamic_pointer_cast<SpecialOfferData>(offer.ToFLatData());
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat->ProductId, "gems.small");
    EXPECT_EQ(flat->StartedIn.DateTime(), Noon);
    EXPECT_TRUE(flat->Started);
    EXPECT_TRUE(flat->Showed);
    EXPECT_EQ(flat->PurchaseTier, -1);
    EXPECT_TRUE(flat->BoughtProducts.empty());

    // Load takes the record's state but leaves the remaining time to the next Update.
    SpecialOffer restored = HourOffer();
    // This Update leaves minus one second on the unstarted offer. Finding the same value after
    // Load proves that Load did not recompute it.
    restored.Update(Noon);
    restored.Load(*flat);
    EXPECT_EQ(restored.RemainingTime(), TimeSpan::FromSeconds(-1));
    EXPECT_TRUE(restored.Started);
    EXPECT_TRUE(restored.WasShown());
    // Ten minutes after the restored start, 60 - 10 leaves 50 minutes, so the countdown goes on
    // from the saved start and not from the load.
    restored.Update(Noon + TimeSpan::FromMinutes(10));
    EXPECT_EQ(restored.RemainingTime(), TimeSpan::FromMinutes(50));
}

TEST(ProductSelector, TheNearestTierWinsAndTheFirstOfEquallyNearOnes)
{
    ProductSelector selector;
    for (int32_t tier : {0, 2, 4})
        selector.m_Tiers.push_back({Engine::AssetLink<GameProduct>(Product("tier" + std::to_string(tier))), tier});
    // Tier 3 is one step from both 2 and 4, and 1 is one step from both 0 and 2; the earlier entry
    // wins. Values beyond the ends, 9 and -5, fall to the last and first tier.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {3, "tier2"}, {9, "tier4"}, {-5, "tier0"}, {1, "tier0"}, {2, "tier2"}};
    for (const auto& [asked, chosen] : cases)
    {
        selector.SelectProduct(asked);
        ASSERT_NE(selector.SelectedProduct, nullptr);
        EXPECT_EQ(selector.SelectedProduct->ProductId(), chosen) << "tier " << asked;
    }
}

TEST(ProductSelector, ALazySelectorWithoutTiersKeepsItsSelectionAndABlankReferenceHasNoProduct)
{
    // SelectedProduct is a raw pointer, so this shared pointer keeps the product alive during the
    // test.
    auto kept = Product("kept");
    LazyProductSelector selector;
    selector.SelectedProduct = kept.get();
    selector.SelectProduct(3);
    EXPECT_EQ(selector.SelectedProduct, kept.get());

    // Once there is a tier, selecting replaces the old selection even if the reference gives no
    // product, so the result is null and not the kept product.
    selector.Tiers.push_back({GameProductReference("  "), 1});
    selector.SelectProduct(3);
    EXPECT_EQ(selector.SelectedProduct, nullptr);
    selector.ReleaseAssets();
}
