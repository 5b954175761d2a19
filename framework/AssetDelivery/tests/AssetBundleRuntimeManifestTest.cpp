/*
 * Checks how the bundle manifest is read from JSON and how its bundles are grouped by pack
 * afterwards. The grouping is derived from the bundle list after loading, so the tests compare
 * both, from inline text and from a file loaded over frames. Names reduces bundle lists to their
 * names, which makes order and membership easy to compare.
 */
#include "framework/AssetDelivery/AssetBundleRuntimeManifest.h"

#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Application.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvel::Framework::AssetDelivery::AssetBundleAccessType;
using Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy;
using Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest;

namespace
{
    std::vector<std::string> Names(
        const std::vector<Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry>& bundles)
    {
        std::vector<std::string> names;
        for (const auto& bundle : bundles)
            names.push_back(bundle.Name);
        return names;
    }
} // namespace

// Bundles a and e fall under maps and d under ui. The spaces of b and the empty name of c count as
// no pack, and the stale group in the text is ignored, so two groups remain.
TEST(AssetBundleRuntimeManifestTest, BundlesAreGroupedByTheirPackInFileOrder)
{
    const auto manifest = AssetBundleRuntimeManifest::Read(R"({"Bundles": [
        {"Name": "a", "AssetPack": "maps", "AccessType": 4, "DownloadPolicy": 1, "Size": 5000000000},
        {"Name": "b", "AssetPack": "   ", "AccessType": 1},
        {"Name": "c", "AssetPack": "", "AccessType": 3},
        {"Name": "d", "AssetPack": "ui", "AccessType": 2, "Assets": ["g1"], "Dependencies": ["a"]},
        {"Name": "e", "AssetPack": "maps"}],
        "AssetPackBundles": {"stale": [{"Name": "x"}]}})");
    EXPECT_EQ(Names(manifest->Bundles), (std::vector<std::string>{"a", "b", "c", "d", "e"}))
        << "blank packs stay in the list";
    ASSERT_EQ(manifest->AssetPackBundles.size(), 2u) << "the grouping is not read from the file";
    EXPECT_EQ(Names(manifest->AssetPackBundles.at("maps")), (std::vector<std::string>{"a", "e"}));
    EXPECT_EQ(Names(manifest->AssetPackBundles.at("ui")), std::vector<std::string>{"d"});

    // Pairs a position in the bundle list with the access type its number must give. Position 4
    // has no AccessType in the text and so shows the default, BuiltIn.
    const struct
    {
        size_t Index;
        AssetBundleAccessType Expected;
    } accessTypes[] = {{0, AssetBundleAccessType::FastFollow},
                       {1, AssetBundleAccessType::OnDemand},
                       {2, AssetBundleAccessType::DebugOnly},
                       {3, AssetBundleAccessType::EditorOnly},
                       {4, AssetBundleAccessType::BuiltIn}};
    for (const auto& c : accessTypes)
        EXPECT_EQ(manifest->Bundles[c.Index].AccessType, c.Expected) << c.Index;
    EXPECT_EQ(manifest->Bundles[0].DownloadPolicy, AssetBundleDownloadPolicy::Optional);
    // Larger than 32 bits can hold, so a narrower size field would fail here.
    EXPECT_EQ(manifest->Bundles[0].Size, 5000000000);
    EXPECT_EQ(manifest->Bundles[3].Dependencies, std::vector<std::string>{"a"});
}

TEST(AssetBundleRuntimeManifestTest, AFileWithoutBundlesHasAnEmptyGroupingAndASecondReadRegroups)
{
    const auto empty = AssetBundleRuntimeManifest::Read("{}");
    EXPECT_TRUE(empty->Bundles.empty());
    EXPECT_TRUE(empty->AssetPackBundles.empty());

    AssetBundleRuntimeManifest manifest;
    Engine::Reflect::FieldJson::Populate(R"({"Bundles": [{"Name": "a", "AssetPack": "one"}]})", manifest);
    manifest.OnAfterLoad();
    // Populates the same object again: the new list has to replace the old one, and OnAfterLoad
    // has to start from an empty grouping. If either kept its contents, the group named one would
    // still be there.
    Engine::Reflect::FieldJson::Populate(R"({"Bundles": [{"Name": "b", "AssetPack": "two"}]})", manifest);
    manifest.OnAfterLoad();
    ASSERT_EQ(manifest.AssetPackBundles.size(), 1u);
    EXPECT_EQ(Names(manifest.AssetPackBundles.at("two")), std::vector<std::string>{"b"});
}

TEST(AssetBundleRuntimeManifestTest, TheShippedFileLoadsAndAMissingOneNamesItself)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Application::SetStreamingAssetsPath(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
    // Await runs frames until the load is complete, which a bare call to LoadAsync does not do.
    const auto manifest = runtime.Await(AssetBundleRuntimeManifest::LoadAsync());
    EXPECT_EQ(Names(manifest->AssetPackBundles.at("p1")), std::vector<std::string>{"b1"});
    EXPECT_EQ(manifest->AssetPackBundles.size(), 2u);

    Engine::Application::SetStreamingAssetsPath("/nowhere");
    auto missing = AssetBundleRuntimeManifest::LoadAsync();
    // Runs to completion without taking the result, so the stored exception surfaces inside the
    // try block below.
    runtime.RunUntil([&missing] { return missing.IsCompleted(); });
    try
    {
        missing.Result();
        ADD_FAILURE() << "there is no file";
    }
    catch (const std::runtime_error& error)
    {
        // The message must hold the full path, so that a log reader can see which file was looked
        // for.
        EXPECT_NE(std::string(error.what()).find("/nowhere/bundle_runtime_manifest.json"), std::string::npos)
            << error.what();
    }
    // The path set above is static and would otherwise reach later tests.
    Engine::Application::Reset();
}
