/*
 * Checks the start-up step that reads the bundle table, creates the delivery service and hooks it
 * into the catalogue. Two tests feed table text straight to the parser; the others run the whole
 * step against a temporary or fixture content folder. The step finishes over frames, so a test has
 * to drive the headless runtime before it looks at the results. Content paths, the pack store and
 * the catalogue are global state, which is why the fixture and the last test put parts of it back.
 */
#include "framework/AssetDelivery/AndroidAssetDeliveryInitialization.h"

#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/platform/PackStore.h"
#include "engine/reflect/FormatError.h"
#include "engine/runtime/Application.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

using namespace Korvel::Framework::AssetDelivery;

// The table is flattened into one pair per bundle, in file order: two for maps, none for empty and
// two for core make four. The unknown field in the last entry is ignored.
TEST(AndroidAssetDeliveryInitializationTest, TheTableMapsEveryBundleToItsPacksOneEntry)
{
    const PackMap packs = AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap(R"({"Entries": [
        {"AssetPackName": "maps", "DeliveryType": 3, "AssetBundles": ["m1", "m2"]},
        {"AssetPackName": "empty", "DeliveryType": 2, "AssetBundles": []},
        {"AssetPackName": "core", "DeliveryType": 1, "AssetBundles": ["ui", "fonts"], "Unknown": true}]})");
    ASSERT_EQ(packs.size(), 4u);
    EXPECT_EQ(packs[0].first, "m1");
    EXPECT_EQ(packs[1].first, "m2");
    // Compares the pointers, not the contents, so two equal copies of an entry would fail here.
    EXPECT_EQ(packs[0].second, packs[1].second) << "one entry object per pack";
    EXPECT_EQ(packs[2].second, packs[3].second);
    EXPECT_NE(packs[0].second, packs[2].second);
    // Index 2 is ui, the first bundle of core, whose number 1 reads as InstallTime; the 3 of maps
    // reads as OnDemand.
    EXPECT_EQ(packs[2].second->DeliveryType, DeliveryType::InstallTime);
    EXPECT_EQ(packs[0].second->DeliveryType, DeliveryType::OnDemand);
    // A table without Entries is valid and simply maps nothing.
    EXPECT_TRUE(AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap("{}").empty());
}

// Separates two kinds of fault: text that is cut off or holds a wrong type gives a FormatError,
// while readable text that names a bundle twice gives invalid_argument.
TEST(AndroidAssetDeliveryInitializationTest, ABadTableIsRefusedWithItsFault)
{
    EXPECT_THROW(AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap("{\"Entries\": ["),
                 Engine::Reflect::FormatError);
    EXPECT_THROW(
        AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap(R"({"Entries": [{"AssetBundles": 3}]})"),
        Engine::Reflect::FormatError);
    // A bundle may belong to one pack once, so a repeat within a single pack is refused just like
    // a repeat across two packs.
    for (const char* twice : {R"({"Entries": [{"AssetPackName": "a", "AssetBundles": ["x", "x"]}]})",
                              R"({"Entries": [{"AssetPackName": "a", "AssetBundles": ["x"]},
                                              {"AssetPackName": "b", "AssetBundles": ["x"]}]})"})
        EXPECT_THROW(AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap(twice), std::invalid_argument);
}

namespace
{
    // Points the application at an empty temporary folder, where a test may write its table. The
    // destructor resets the application and the pack store, since their static state would
    // otherwise carry over into the next test.
    struct StartUpTest : ::testing::Test
    {
        StartUpTest() { Engine::Application::SetStreamingAssetsPath(Folder.Path().string()); }
        ~StartUpTest() override
        {
            Engine::Application::Reset();
            Engine::Platform::PackStore::Reset();
        }

        // The stream is a temporary that closes at the end of the statement, so the text is in the
        // file before the step reads it.
        void Write(const std::string& text) { std::ofstream(Folder.Path() / "CustomAssetPacksData.json") << text; }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::Testing::TemporaryFolder Folder;
    };
} // namespace

TEST_F(StartUpTest, TheServiceIsMadeAnnouncedAndPlacesBundlesFromThenOn)
{
    Write(R"({"Entries": [{"AssetPackName": "p1", "DeliveryType": 3, "AssetBundles": ["b1"]}]})");
    AndroidAssetDeliveryInitialization step(nullptr);
    std::vector<std::shared_ptr<AndroidAssetDeliveryService>> announced;
    // Subscribed before the step runs, because the announcement is made during execution and would
    // otherwise be missed.
    step.OnServiceCreated.push_back([&announced](const auto& service) { announced.push_back(service); });
    const Engine::Task<> execution = step.OnExecute();
    // Starting the step is not enough to finish it; one frame has to pass first.
    EXPECT_FALSE(execution.IsCompleted());
    Runtime.RunFrames(1);
    EXPECT_TRUE(execution.IsCompleted());
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], step.Service());
    EXPECT_EQ(announced[0]->RuntimeData().BundleNameToAssetPack().size(), 1u);
    // The installed transform is what lets the catalogue ask the service where a bundle lies.
    EXPECT_TRUE(Engine::Catalog::Current().GetInternalIdTransform());
}

// A faulty table costs the bundle mapping but not the service: in all three cases the error is
// logged, the map stays empty and the transform is still installed.
TEST_F(StartUpTest, AMissingOrBadTableIsLoggedAndTheServiceStillComes)
{
    struct Case
    {
        const char* Name;
        // Null means that no file is written for the case.
        const char* Table;
        const char* Logged;
    };
    const Case cases[] = {
        {"missing", nullptr, "Could not load 'CustomAssetPacksData.json' : the file '"},
        {"not JSON", "{\"Entries\": [", "Could not load 'CustomAssetPacksData.json' : "},
        {"a bundle twice",
         R"({"Entries": [{"AssetPackName": "a", "AssetBundles": ["x"]}, {"AssetPackName": "b", "AssetBundles": ["x"]}]})",
         "Key: x"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Clears the table left by the case before; removing a file that does not exist is no
        // error.
        std::filesystem::remove(Folder.Path() / "CustomAssetPacksData.json");
        if (c.Table != nullptr)
            Write(c.Table);
        // Opened before the step runs so that it catches the errors logged while loading.
        Engine::Log::ScopedCapture log;
        AndroidAssetDeliveryInitialization step(nullptr);
        Runtime.Await(step.OnExecute());
        ASSERT_NE(step.Service(), nullptr) << "no subscriber is needed either";
        EXPECT_TRUE(step.Service()->RuntimeData().BundleNameToAssetPack().empty());
        EXPECT_TRUE(log.Contains(c.Logged));
        EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(Engine::Catalog::Current().GetInternalIdTransform());
    }
}

// The fixture's pack p1 holds the bundle b1 with texts/packed; the store has p1 only after a
// download. Until then the catalogue cannot open b1.
TEST_F(StartUpTest, AFixturePackLoadsThroughTheCatalogueOnceItsFolderIsRecorded)
{
    const std::string content = std::string(ZELVAN_TEST_DIR) + "/fixtures/content";
    // Replaces the temporary folder set by the fixture's constructor, so the table comes from the
    // fixture content.
    Engine::Application::SetStreamingAssetsPath(content);
    Engine::Catalog& catalog = Engine::Catalog::Current();
    catalog.SetContentRoot(content);
    Engine::Platform::PackStoreOptions options;
    options.Folder = content + "/packs";
    Engine::Platform::SimulatedPack p1;
    p1.Name = "p1";
    p1.Size = 2048;
    p1.Seconds = 0.1;
    options.NotInstalled = {p1};
    // Must precede the step, so that p1 already counts as not installed when the service is
    // created.
    Engine::Platform::PackStore::Configure(options);
    std::vector<std::string> told;
    // The handler writes to a local vector by reference, so it is removed at the end of the test,
    // before that vector is destroyed.
    catalog.SetLoadExceptionHandler([&told](const Engine::AssetOpBase&, const std::exception& error)
                                    { told.push_back(error.what()); });

    AndroidAssetDeliveryInitialization step(nullptr);
    Runtime.Await(step.OnExecute());
    auto refused = catalog.LoadAsync<Engine::Object>("texts/packed");
    Runtime.RunFrames(1);
    EXPECT_EQ(refused.Status(), Engine::AssetStatus::Failed);
    // With no folder recorded for p1, the bundle is sought directly under the content root, where
    // it does not exist.
    EXPECT_EQ(refused.Error(), "Unable to open archive file: " + content + "/b1.bundle");
    EXPECT_EQ(told, std::vector<std::string>{refused.Error()});

    // Serves as pack id and settings in one object, so GetSettings can return itself.
    struct P1 final : IAssetPackSettingsId, IAssetPackSettings
    {
        IAssetPackSettings* GetSettings() override { return this; }
        const std::string& AssetPackName() const override { return Name; }
        DeliveryType DeliveryPackType() const override { return DeliveryType::OnDemand; }
        std::string Name = "p1";
    } pack;
    const auto request = step.Service()->DownloadAssetPack(pack);
    ASSERT_TRUE(Runtime.RunUntil([&request] { return request->IsDone(); }));
    EXPECT_TRUE(request->IsReady());
    // The same key as before now opens, because the finished download recorded the pack's folder.
    // The count of one below shows that no second failure was reported.
    auto loaded = catalog.LoadAsync<Engine::Object>("texts/packed");
    Runtime.RunFrames(1);
    EXPECT_EQ(loaded.Status(), Engine::AssetStatus::Succeeded) << loaded.Error();
    EXPECT_EQ(told.size(), 1u);
    catalog.Release(loaded);
    catalog.SetLoadExceptionHandler({});
}
