/*
 * Checks pack downloads and scene loading against a headless runtime that advances frames on
 * demand. A predicate selects the packs, the options set how many frames a download takes or which
 * pack fails, and the tests await the returned task to see progress or the error. Scene loading is
 * checked apart from packs, with a service that has none.
 */
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "engine/assets/AssetRef.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::AssetDelivery;

namespace
{
    std::vector<ZelvanAssetDeliveryProvider> Packs()
    {
        // The last number is the size to fetch. "installed" has 0, so it matches the fast-follow
        // filter yet adds nothing to the total of 4096.
        return {{"fast", DeliveryType::FastFollow, 0, AssetBundleDownloadPolicy::Critical, 4096},
                {"installed", DeliveryType::FastFollow, 0, AssetBundleDownloadPolicy::Critical, 0},
                {"map", DeliveryType::OnDemand, 3, AssetBundleDownloadPolicy::Critical, 100}};
    }

    bool FastFollow(const ZelvanAssetDeliveryProvider& pack)
    {
        return pack.DeliveryType == DeliveryType::FastFollow;
    }
} // namespace

TEST(ZelvanAssetDeliveryServiceTest, DownloadsWhatMatchesReportingProgressEachFrame)
{
    // Declared before the service and the task, so it is destroyed after them.
    Engine::Testing::HeadlessRuntime runtime;
    AssetDeliveryStandInOptions options;
    // Four frames give four reports, each a quarter further: 0.25 at the first and 1.0 at the
    // last.
    options.DownloadFrames = 4;
    ZelvanAssetDeliveryService service(Packs(), options);
    std::vector<std::pair<uint64_t, float>> reports;
    const Engine::Task<> download = service.DownloadBundlesAsync(
        &FastFollow, [&](const ZelvanAssetDeliveryOperation& op) { reports.emplace_back(op.TotalSize, op.Progress()); },
        {});
    runtime.Await(download);
    // A fatal check, since front() and back() below need a list that is not empty.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.front(), (std::pair<uint64_t, float>{4096, 0.25f}));
    EXPECT_EQ(reports.back(), (std::pair<uint64_t, float>{4096, 1.0f}));

    // Once fetched, a pack has nothing left; with nothing to fetch the download ends at once.
    reports.clear();
    // This relies on the same service having finished the download above. The task is already
    // complete on return, with no frame run.
    EXPECT_TRUE(service.DownloadBundlesAsync(&FastFollow, {}, {}).IsCompletedSuccessfully());
    EXPECT_TRUE(service.DownloadBundlesAsync([](const ZelvanAssetDeliveryProvider&) { return false; }, {}, {})
                    .IsCompletedSuccessfully());
    EXPECT_TRUE(reports.empty());
}

TEST(ZelvanAssetDeliveryServiceTest, AFailingPackFailsItsDownloadWithTheErrorCode)
{
    Engine::Testing::HeadlessRuntime runtime;
    AssetDeliveryStandInOptions options;
    options.FailingPack = "map";
    ZelvanAssetDeliveryService service(Packs(), options);
    const Engine::Task<> download = service.DownloadBundlesAsync(
        [](const ZelvanAssetDeliveryProvider& pack) { return pack.Name == "map"; }, {}, {});
    try
    {
        // The failure surfaces here, when the task is awaited; the call that started the download
        // returned normally.
        runtime.Await(download);
        FAIL() << "the download should fail";
    }
    catch (const ZelvanAssetDeliveryException& error)
    {
        EXPECT_EQ(error.ErrorCode(), ZelvanAssetDeliveryErrorCode::NetworkError);
        EXPECT_STREQ(ToString(error.ErrorCode()), "NetworkError");
    }
}

TEST(ZelvanAssetDeliveryServiceTest, OnlyKnownScenesCanBeLoaded)
{
    Engine::Testing::HeadlessRuntime runtime;
    ZelvanAssetDeliveryService service({});
    // Registering a builder is what makes a scene known; a path without one gives null instead of
    // a failed operation.
    runtime->Scenes().RegisterBuilder("scenes/Known", [](Engine::Scene&) {});
    EXPECT_EQ(service.TryLoadSceneAsync(Engine::AssetRef(""), Engine::LoadSceneMode::Additive, {}), nullptr);
    EXPECT_EQ(service.TryLoadSceneAsync(Engine::AssetRef("scenes/Unknown"), Engine::LoadSceneMode::Additive, {}),
              nullptr);
    auto operation = service.TryLoadSceneAsync(Engine::AssetRef("scenes/Known"), Engine::LoadSceneMode::Additive, {});
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsComplete());
    // The load needs a frame to finish: the operation is still pending when it is returned.
    runtime.RunFrames(1);
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_NE(operation->Scene(), nullptr);
}
