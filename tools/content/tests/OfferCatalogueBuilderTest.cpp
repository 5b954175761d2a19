/*
 * Builds the offer catalogue from the shipped content and compares it with values written out
 * here, so a change to that content can need a change in these expectations. One build result
 * carries the problems, the sorted addresses and the JSON text, and the tests look at the problems
 * before trusting the rest. The command-line entry point is judged by its exit status alone. The
 * last test goes on from the built addresses to the engine's catalogue, loading each asset to run
 * the authoring checks on the cyclical ones.
 */
#include "tools/content/OfferCatalogueBuilder.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Runtime.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/SpecialOffersAuthoringChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
    using Strings = std::vector<std::string>;
    const std::filesystem::path ShippedContent = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content";
} // namespace

TEST(OfferCatalogueBuilder, FilesEachOfferSettingsPayloadUnderItsAddressWithTheIdsInOrder)
{
    const ContentTools::BuiltCatalogue built = ContentTools::BuildOfferCatalogue(ShippedContent);
    // The message is evaluated only on failure, so front() is never called on an empty list.
    ASSERT_TRUE(built.Problems.empty()) << built.Problems.front();
    EXPECT_EQ(built.Items,
              (Strings{"assets/shop/offers/AdventureFactionOffers", "assets/shop/offers/AdventureFirstWinOffers",
                       "assets/shop/offers/AdventureStreakOffers", "assets/shop/offers/ArenaOffers",
                       "assets/shop/offers/CampaignMapBundles", "assets/shop/offers/DungeonEntryOffers",
                       "assets/shop/offers/DungeonOffers", "assets/shop/offers/FestivalOffers",
                       "assets/shop/offers/GemBundles", "assets/shop/offers/GemOffers", "assets/shop/offers/MapOffers",
                       "assets/shop/offers/PremiumZoneOffers", "assets/shop/offers/PromotionGateOffers",
                       "assets/shop/offers/VideoOffers"}));

    const auto json = Engine::Reflect::Json::Any::parse(built.Text);
    EXPECT_EQ(json["$type"], "SpecialOffersCatalogue");
    // Must hold before the lookup below, which uses a position in Items as an index into
    // m_Entries.
    ASSERT_EQ(json["m_Entries"].size(), built.Items.size());
    // The entries are in the order of their addresses.
    const auto payload = [&](const std::string& name) -> const Engine::Reflect::Json::Any&
    {
        // "GemOffers" is found at position 9, so entry 9 is read. A name absent from Items would
        // give an index one past the last entry, so ask only for names in the list above.
        const auto at = std::find(built.Items.begin(), built.Items.end(), "assets/shop/offers/" + name);
        return json["m_Entries"][static_cast<size_t>(at - built.Items.begin())]["Payload"];
    };
    EXPECT_EQ(payload("GemOffers")["Name"], "GemOffers");
    // Medium stands before large, which an alphabetical sort would turn round: the ids keep their
    // given order.
    EXPECT_EQ(payload("GemOffers")["OfferIds"].get<Strings>(), (Strings{"zelvan.gems.medium", "zelvan.gems.large"}));
    EXPECT_EQ(payload("GemBundles")["OfferIds"].get<Strings>(), Strings{"gem_bundle_1"});
    EXPECT_EQ(payload("MapOffers")["OfferIds"].get<Strings>(), Strings{"zelvan.autoheal"});
    // A payload of its own kind names it, with its rows.
    const auto& dungeons = payload("DungeonOffers");
    EXPECT_EQ(dungeons["$type"], "DungeonSpecialOfferPayload");
    // The row count is asserted first because the next line indexes row 1.
    ASSERT_EQ(dungeons["Table"].size(), 2u);
    EXPECT_EQ(dungeons["Table"][1]["OfferId"], "dungeon_silver_bundle");
    const auto& zones = payload("PremiumZoneOffers");
    EXPECT_EQ(zones["$type"], "PremiumZoneVisitedSpecialOfferPayload");
    ASSERT_EQ(zones["Table"].size(), 3u);
    EXPECT_EQ(zones["Table"][2]["FractionId"], 3);
    EXPECT_EQ(zones["Table"][2]["HighOfferId"], "premium_zone_emberpeak_high");
    EXPECT_EQ(payload("DungeonEntryOffers")["OfferIds"].get<Strings>(),
              (Strings{"premium_zone_emberpeak_low", "premium_zone_wildwood_high"}));
    const auto& festival = payload("FestivalOffers");
    EXPECT_EQ(festival["$type"], "TimedEventSpecialOfferPayload");
    EXPECT_EQ(festival["MaxOfferInterval"], 1.0);
}

TEST(OfferCatalogueBuilder, AMissingFolderStopsItAndABadCommandLineIsRefused)
{
    const ContentTools::BuiltCatalogue built = ContentTools::BuildOfferCatalogue("/nonexistent/zelvan-content");
    // One problem exactly: the missing folder is reported once, with no follow-on complaints.
    ASSERT_EQ(built.Problems.size(), 1u);
    EXPECT_TRUE(built.Text.empty());
    EXPECT_EQ(ContentTools::RunOfferCatalogueTool({"--content", "/nonexistent/zelvan-content"}), 1);
    // Status 2 marks refused arguments, as against 1 for a build that failed.
    EXPECT_EQ(ContentTools::RunOfferCatalogueTool({"--bogus"}), 2);
}

TEST(OfferCatalogueBuilder, TheShippedCatalogueIsUpToDate)
{
    EXPECT_EQ(ContentTools::RunOfferCatalogueTool({"--content", ShippedContent.string(), "--check"}), 0)
        << "run zelvan-offer-catalogue --content content";
}

TEST(OfferCatalogueBuilder, TheShippedCyclicalBundlesPassTheAuthoringChecks)
{
    const ContentTools::BuiltCatalogue built = ContentTools::BuildOfferCatalogue(ShippedContent);
    ASSERT_TRUE(built.Problems.empty());
    Engine::RuntimeOptions options;
    options.VirtualClock = true;
    Engine::Runtime runtime(options);
    Engine::Catalog::Current().SetContentRoot(ShippedContent);
    for (const std::string& address : built.Items)
    {
        // The asset pointer is held for the whole pass because cycle below is a raw pointer into
        // the same object.
        const auto asset = Engine::Catalog::Current().LoadPinned(address);
        // The cast gives null for every other kind of settings, and those are passed over.
        if (const auto* cycle =
                dynamic_cast<const Scripts::Runtime::Shop::SpecialOffers::CyclicalMultipleSpecialOfferSettings*>(
                    asset.get()))
        {
            // An empty list means the checks had no complaint; otherwise the comparison prints
            // each one beside the address.
            EXPECT_EQ(Scripts::Runtime::Shop::SpecialOffers::SpecialOffersAuthoringChecks::CheckCyclicalBundles(*cycle),
                      Strings{})
                << address;
        }
    }
}
