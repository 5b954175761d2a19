/*
 * Checks that a tiered offer picks its product by the player's tier, freezes that tier at the
 * first ask and keeps it through saving and loading. The fixture puts one product per tier into
 * the catalog and offers a settable tier service through the context; Offer builds offers whose
 * references point at those catalog addresses. A second test reads an offer from JSON settings by
 * its registered type name.
 */
#include "game/PurchaseTier/PurchaseTierSpecialOfferWithPrefab.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Shop/ShopProduct.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/PurchaseTier/PurchaseTierService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::SpecialOffers::GameProductReference;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferData;
    using Scripts::Runtime::Services::PurchaseTier::PurchaseTierSpecialOfferWithPrefab;
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

    // The player's tier as the test sets it.
    class SetTier final : public Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService
    {
    public:
        ENGINE_DECLARE_BASES(SetTier, IPurchaseTierService);
        int32_t GetPurchaseTier() const override { return Tier; }
        int32_t GetPoints() const override { return 0; }
        void OfferImpression(bool, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*) override {}
        bool IsEnabled() const override { return true; }
        // Tests change this between asks to tell a frozen tier from one read afresh.
        int32_t Tier = 0;
    };

    class PurchaseTierSpecialOfferTest : public ::testing::Test
    {
    protected:
        PurchaseTierSpecialOfferTest()
        {
            for (int32_t tier : {1, 2, 3})
            {
                auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
                product->_ProductId = "gems_tier" + std::to_string(tier);
                // The product has to sit under the address that Offer puts into its references,
                // otherwise the selector could not resolve it.
                Engine::Catalog::Current().Add(Address(tier), product);
            }
            // The context gets a pointer to the fixture's own member, so a tier set later is what
            // the offer reads.
            m_Context.Start({Descriptor(&tier)});
        }
        // Drops the types a test registered, so that one test's registrations do not carry over
        // into the next.
        ~PurchaseTierSpecialOfferTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        static std::string Address(int32_t tier) { return "products/gems_tier" + std::to_string(tier); }

        // The offer as its settings asset holds it: one variant per tier 1 to 3.
        static std::shared_ptr<PurchaseTierSpecialOfferWithPrefab> Offer()
        {
            auto offer = std::make_shared<PurchaseTierSpecialOfferWithPrefab>();
            offer->m_OfferId = "arena_gems";
            // Every call builds a separate offer with the same variants, which lets a test stand a
            // fresh one in for the offer after a restart.
            for (int32_t tier : {1, 2, 3})
                offer->m_ProductSelector.Tiers.push_back({GameProductReference(Address(tier)), tier});
            return offer;
        }

        // Turns a missing product into "none", so a failed expectation prints a readable id
        // instead of dereferencing null.
        static std::string IdOf(IGameProduct* product) { return product != nullptr ? product->ProductId() : "none"; }

        Engine::Testing::HeadlessRuntime runtime;
        SetTier tier;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Context;
    };

    TEST_F(PurchaseTierSpecialOfferTest, TheFirstTierAskedStaysFrozenAfterALaterTierAndAcrossAReload)
    {
        auto offer = Offer();
        EXPECT_EQ(offer->GetProduct(), nullptr) << "no product before it has the service";
        EXPECT_EQ(offer->OfferProduct(), nullptr);
        // Had the early asks frozen a tier, the tier 2 set below would not be picked up.
        EXPECT_EQ(offer->PurchaseTier(), -1) << "asking without the service freezes nothing";

        offer->Initialize(m_Context);
        tier.Tier = 2;
        EXPECT_EQ(IdOf(offer->GetProduct()), "gems_tier2");
        // The player moves on to tier 3, yet both ways of asking must still give the product of
        // tier 2.
        tier.Tier = 3;
        EXPECT_EQ(IdOf(offer->GetProduct()), "gems_tier2");
        EXPECT_EQ(IdOf(offer->OfferProduct()), "gems_tier2");
        EXPECT_EQ(offer->Id(), "arena_gems");

        // Saved and read back the way the offers' record is.
        const auto saved = std::dynamic_pointer_cast<SpecialOfferData>(offer->ToFLatData());
        ASSERT_NE(saved, nullptr);
        // The round trip through JSON shows that the tier survives as text and not just in the
        // copied object.
        const auto record =
            Engine::Reflect::FieldJson::FromJson<SpecialOfferData>(Engine::Reflect::FieldJson::ToJson(*saved));
        EXPECT_EQ(record.ProductId, "arena_gems");
        EXPECT_EQ(record.PurchaseTier, 2);
        EXPECT_TRUE(record.BoughtProducts.empty());

        auto restarted = Offer();
        restarted->Initialize(m_Context);
        // The service still says 3 here, so gems_tier2 can only come from the loaded record. Load
        // runs before the first ask, which would otherwise freeze tier 3.
        restarted->Load(record);
        EXPECT_EQ(IdOf(restarted->GetProduct()), "gems_tier2") << "the reload keeps the frozen tier";

        SpecialOfferData unfrozen = record;
        // Loading -1 over the frozen 2 thaws the offer, and the next GetProduct takes the
        // service's current 3.
        unfrozen.PurchaseTier = -1;
        restarted->Load(unfrozen);
        EXPECT_EQ(IdOf(restarted->GetProduct()), "gems_tier3") << "a saved -1 freezes again at the next ask";

        restarted->DeInitialize();
        EXPECT_EQ(restarted->GetProduct(), nullptr) << "the service is forgotten";
        // Forgetting the service leaves the frozen tier in place, so it could still be saved.
        EXPECT_EQ(restarted->PurchaseTier(), 3);
    }

    TEST_F(PurchaseTierSpecialOfferTest, OfferSettingsNameTheKindWithItsIdAndTieredProducts)
    {
        // Has to run before the JSON is read, because the "$type" name is looked up among the
        // registered types.
        Scripts::Runtime::Services::PurchaseTier::RegisterPurchaseTierOfferTypes();
        const auto read =
            Engine::Reflect::FieldJson::FromJson<std::shared_ptr<Scripts::Runtime::Shop::SpecialOfferWithPrefab>>(
                R"({"$type": "PurchaseTierSpecialOfferWithPrefab", "m_OfferId": "arena_3", "m_Caption": "Arena deal",
                "OfferTime": {"_ticks": 864000000000},
                "m_ProductSelector": {"Tiers": [{"m_ProductReference": "products/gems_tier1", "Tier": 1},
                                                {"m_ProductReference": "products/gems_tier3", "Tier": 3}]}})");
        // The JSON is read as the base type; the cast succeeds only if "$type" made the tiered
        // kind.
        auto* offer = dynamic_cast<PurchaseTierSpecialOfferWithPrefab*>(read.get());
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Id(), "arena_3");
        ASSERT_EQ(offer->m_ProductSelector.Tiers.size(), 2u);
        EXPECT_EQ(offer->m_ProductSelector.Tiers[1].Tier, 3);

        offer->Initialize(m_Context);
        // No variant has tier 2, and tiers 1 and 3 are both one step away, so the order in the
        // list decides.
        tier.Tier = 2;
        EXPECT_EQ(IdOf(offer->GetProduct()), "gems_tier1") << "of two equally near tiers, the first listed";
    }
} // namespace
