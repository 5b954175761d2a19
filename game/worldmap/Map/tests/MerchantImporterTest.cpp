/*
 * Feeds small in-memory tables to the merchant importer and checks the settings it builds, one
 * merchant with a free, a paid and an ad item for each data row. The first row of a table is the
 * header and the cells are text, so the tests also cover how empty, misspelt and missing cells are
 * treated. The last test looks up a merchant by its map id in a collection filled by hand.
 */
#include "game/Map/MerchantImporter.h"

#include "engine/log/Log.h"
#include "framework/Mapping/PropertyMappingException.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Scripts::Runtime::Map;
using Korvel::Framework::Core::Mapping::Row;
using Korvel::Framework::Core::Mapping::Table;

namespace
{
    // Thirteen columns; the data rows below list their cells in this order.
    const Row Header = {"Name",       "MapID",         "FreeType",    "FreeId", "FreeAmount", "PaidType", "PaidId",
                        "PaidAmount", "PriceCurrency", "PriceAmount", "AdType", "AdId",       "AdAmount"};
} // namespace

TEST(MerchantImporter, RewardTypesByExactNameOrNumberElseResource)
{
    struct Case
    {
        const char* cell;
        MapMerchantItemRewardType expected;
    };
    // Names match by exact case, so "chest" is no Chest and falls back to Resource like "gold" or
    // an empty cell. A number is taken as the enum value: "2" gives Unit.
    for (const Case& c :
         {Case{"Chest", MapMerchantItemRewardType::Chest}, Case{"chest", MapMerchantItemRewardType::Resource},
          Case{"", MapMerchantItemRewardType::Resource}, Case{"2", MapMerchantItemRewardType::Unit},
          Case{"Unit", MapMerchantItemRewardType::Unit}, Case{"gold", MapMerchantItemRewardType::Resource}})
        EXPECT_EQ(MerchantImporter::GetRewardType(c.cell), c.expected) << c.cell;
}

TEST(MerchantImporter, ReadsOneMerchantPerRowWithTheItemsIndicesAndPricesForced)
{
    // The Swamp row leaves its free item and the price empty, misspells the paid type and gives
    // the ad type as a number.
    const Table sheet = {
        Header,
        {"Forest", "3", "Chest", "11", "1", "Unit", "42", "5", "2", "300", "Resource", "7", "50"},
        {"Swamp", "4", "", "", "", "chest", "1", "1", "", "", "1", "9", "2"},
    };
    const auto merchants = MerchantImporter::Import(sheet);
    ASSERT_EQ(merchants.size(), 2u);

    const MapMerchantSettings& forest = merchants[0];
    EXPECT_EQ(forest.MapID, 3);
    EXPECT_EQ(forest.FreeItem.RewardType, MapMerchantItemRewardType::Chest);
    EXPECT_EQ(forest.FreeItem.RewardId, 11);
    EXPECT_EQ(forest.FreeItem.RewardAmount, 1);
    EXPECT_EQ(forest.PaidItem.RewardType, MapMerchantItemRewardType::Unit);
    EXPECT_EQ(forest.PaidItem.RewardId, 42);
    EXPECT_EQ(forest.PaidItem.RewardAmount, 5);
    EXPECT_EQ(forest.PaidItem.PriceCurrencyId, 2);
    EXPECT_EQ(forest.PaidItem.PriceAmount, 300);
    EXPECT_EQ(forest.AdItem.RewardId, 7);
    EXPECT_EQ(forest.AdItem.RewardAmount, 50);
    // Only the paid offer has a price in the sheet.
    EXPECT_EQ(forest.FreeItem.PriceAmount, 0);

    const MapMerchantSettings& swamp = merchants[1];
    // An empty number cell reads as 0 and is not an error.
    EXPECT_EQ(swamp.FreeItem.RewardId, 0);
    EXPECT_EQ(swamp.PaidItem.RewardType, MapMerchantItemRewardType::Resource);
    // The cell holds "1", the number of Chest.
    EXPECT_EQ(swamp.AdItem.RewardType, MapMerchantItemRewardType::Chest);

    // The sheet has no columns for the item index or price type; the importer sets them by the
    // item's place, whatever the row holds.
    for (const auto& merchant : merchants)
    {
        EXPECT_EQ(merchant.FreeItem.MerchantItemIndex, 0);
        EXPECT_EQ(merchant.FreeItem.PriceType, MapMerchantItemPriceType::Free);
        EXPECT_EQ(merchant.PaidItem.MerchantItemIndex, 1);
        EXPECT_EQ(merchant.PaidItem.PriceType, MapMerchantItemPriceType::Paid);
        EXPECT_EQ(merchant.AdItem.MerchantItemIndex, 2);
        EXPECT_EQ(merchant.AdItem.PriceType, MapMerchantItemPriceType::Ad);
    }
}

TEST(MerchantImporter, AHeaderOnlySheetIsEmptyAndBadRowsRaise)
{
    EXPECT_TRUE(MerchantImporter::Import({Header}).empty());
    // A table without even a header also gives an empty result.
    EXPECT_TRUE(MerchantImporter::Import({}).empty());

    Engine::Log::ScopedCapture capture; // the failed rows are logged
    // "x3" is no number for MapID. Unlike an empty cell, unreadable text raises an error.
    EXPECT_THROW(MerchantImporter::Import({Header, {"Forest", "x3", "", "", "", "", "", "", "", "", "", "", ""}}),
                 Korvel::Framework::Core::Helpers::PropertyMappingException);
    // The row ends after three of thirteen cells. Any exception type is accepted here.
    EXPECT_ANY_THROW(MerchantImporter::Import({Header, {"Forest", "3", "Chest"}}));
}

TEST(MerchantSettings, FindsTheMerchantOfAMap)
{
    MerchantSettings settings;
    settings.MapMerchantSettingsCollection = {MapMerchantSettings{3, {}, {}, {}}, MapMerchantSettings{5, {}, {}, {}}};
    ASSERT_NE(settings.GetMerchantSettings(5), nullptr);
    EXPECT_EQ(settings.GetMerchantSettings(5)->MapID, 5);
    // Map 4 lies between the two stored ids, so a nearest match would be noticed; the result must
    // be null.
    EXPECT_EQ(settings.GetMerchantSettings(4), nullptr);
}
