/*
 * Loads a small manifest from JSON and checks what its packs know once OnAfterLoad has run: their
 * bundles, size, assets and description. Loaded supplies the same data to the first two tests,
 * while the third populates a manifest that has bundles but no packs.
 */
#include "game/AssetDelivery/ZelvanAssetBundleRuntimeManifest.h"
#include "engine/reflect/FieldJson.h"

#include <gtest/gtest.h>

using Scripts::Runtime::AssetDelivery::ZelvanAssetBundleRuntimeManifest;

namespace
{
    ZelvanAssetBundleRuntimeManifest Loaded()
    {
        ZelvanAssetBundleRuntimeManifest manifest;
        // "campaign1" gets two bundles that do not stand next to each other, "loose" names no
        // pack, and "missing" is a pack no bundle names, with a stored size that must not survive.
        Engine::Reflect::FieldJson::Populate(R"({
            "Bundles": [
                {"Name": "maps_a", "Size": 1048576, "AssetPack": "campaign1", "Assets": ["guid-a", "guid-b"]},
                {"Name": "ui", "Size": 700, "AssetPack": "core", "Assets": ["guid-ui"]},
                {"Name": "maps_b", "Size": 524288, "AssetPack": "campaign1"},
                {"Name": "loose", "Size": 5, "Assets": ["guid-loose"]}],
            "AssetPacks": [
                {"Name": "campaign1", "Type": 2, "Policy": 1, "UnlockCampaign": "North", "UnlockMapRank": 3},
                {"Name": "core", "Type": 1},
                {"Name": "missing", "Type": 3, "TotalSize": 99}]})",
                                             manifest);
        // Must follow Populate, since the links are made from the bundles and packs just read.
        manifest.OnAfterLoad();
        return manifest;
    }
} // namespace

TEST(ZelvanAssetBundleRuntimeManifestTest, PacksTakeTheirBundlesAndSizesAfterLoading)
{
    ZelvanAssetBundleRuntimeManifest manifest = Loaded();
    ASSERT_EQ(manifest.AssetPacks.size(), 3u);

    const auto& campaign = manifest.AssetPacks[0];
    ASSERT_EQ(campaign.Bundles().size(), 2u);
    // 1048576 + 524288 = 1572864, which ToString below prints as 1.5 MB.
    EXPECT_EQ(campaign.TotalSize, 1572864u);
    EXPECT_EQ(campaign.UnlockCampaign, "North");
    EXPECT_EQ(campaign.UnlockMapRank, 3);
    EXPECT_EQ(manifest.AssetPacks[1].TotalSize, 700u);

    const auto& missing = manifest.AssetPacks[2];
    EXPECT_TRUE(missing.Bundles().empty()) << "a pack the manifest has no bundles for";
    EXPECT_EQ(missing.TotalSize, 0u) << "the stored size is replaced";

    // Type 2 and Policy 1 in the JSON read as FastFollow and Optional; "missing" gives no Policy
    // and reads as Critical.
    EXPECT_EQ(campaign.ToString(), "ZelvanRuntimeAssetPack(campaign1, Type=FastFollow, Policy=Optional, Size=1.5 MB)");
    EXPECT_EQ(missing.ToString(), "ZelvanRuntimeAssetPack(missing, Type=OnDemand, Policy=Critical, Size=0 B)");
}

TEST(ZelvanAssetBundleRuntimeManifestTest, APackHoldsExactlyTheAssetsItsBundlesList)
{
    ZelvanAssetBundleRuntimeManifest manifest = Loaded();
    auto& campaign = manifest.AssetPacks[0];

    EXPECT_TRUE(campaign.ContainsAsset("guid-b"));
    EXPECT_FALSE(campaign.ContainsAsset("GUID-B")) << "GUIDs compare exactly";
    EXPECT_FALSE(campaign.ContainsAsset("guid-ui")) << "another pack's asset";
    EXPECT_TRUE(manifest.AssetPacks[1].ContainsAsset("guid-ui"));
    EXPECT_FALSE(manifest.AssetPacks[2].ContainsAsset("guid-a"));
    // An empty GUID is no wildcard: a pack without bundles holds nothing.
    EXPECT_FALSE(manifest.AssetPacks[2].ContainsAsset(""));

    // The pack hands itself out as its settings, so the address is the same.
    EXPECT_EQ(campaign.GetSettings(), &campaign);
    EXPECT_EQ(campaign.GetSettings()->AssetPackName(), "campaign1");
    EXPECT_EQ(campaign.GetSettings()->DeliveryPackType(), Korvel::Framework::AssetDelivery::DeliveryType::FastFollow);
}

TEST(ZelvanAssetBundleRuntimeManifestTest, AManifestWithoutPacksLoadsAsItIs)
{
    ZelvanAssetBundleRuntimeManifest manifest;
    Engine::Reflect::FieldJson::Populate(R"({"Bundles": [{"Name": "ui", "Size": 1, "AssetPack": "core"}]})", manifest);
    manifest.OnAfterLoad();
    EXPECT_TRUE(manifest.AssetPacks.empty());
    // The grouping by pack name does not need a pack called "core" to exist.
    EXPECT_EQ(manifest.AssetPackBundles.at("core").size(), 1u);
}
