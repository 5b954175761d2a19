#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::AssetDelivery;

namespace
{
    std::vector<ZelvanAssetDeliveryProvider> Packs()
    {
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
    Engine::Testing::HeadlessRuntime runtime;
    AssetDeliveryStandInOptions options;
    options.DownloadFrames = 4;
    ZelvanAssetDeliveryService service(Packs(), options);
    std::vector<std::pair<uint64_t, float>> reports;
    const Engine::Task<> download = service.DownloadBundlesAsync(
        &FastFollow, [&](const ZelvanAssetDeliveryOperation& op) { reports.emplace_back(op.TotalSize, op.Progress()); },
        {});
    runtime.Await(download);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports.front(), (std::pair<uint64_t, float>{4096, 0.25f}));
    EXPECT_EQ(reports.back(), (std::pair<uint64_t, float>{4096, 1.0f}));

    // Once fetched, a pack has nothing left; with nothing to fetch the download ends at once.
    reports.clear();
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
    runtime->Scenes().RegisterBuilder("scenes/Known", [](Engine::Scene&) {});
    EXPECT_EQ(service.TryLoadSceneAsync(Engine::AssetRef(""), Engine::LoadSceneMode::Additive, {}), nullptr);
    EXPECT_EQ(service.TryLoadSceneAsync(Engine::AssetRef("scenes/Unknown"), Engine::LoadSceneMode::Additive, {}),
              nullptr);
    auto operation = service.TryLoadSceneAsync(Engine::AssetRef("scenes/Known"), Engine::LoadSceneMode::Additive, {});
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsComplete());
    runtime.RunFrames(1);
    EXPECT_TRUE(operation->IsSucceeded());
    EXPECT_NE(operation->Scene(), nullptr);
}

namespace
{
    // What a download tells its listeners, in order.
    struct LoadingLog
    {
        explicit LoadingLog(ZelvanAssetDeliveryService& service)
        {
            service.LoadingStarted().Add(Engine::Delegate<void(const std::vector<int32_t>&)>(
                [this](const std::vector<int32_t>& ids)
                {
                    std::string line = "started";
                    for (int32_t id : ids)
                        line += " " + std::to_string(id);
                    Lines.push_back(line);
                }));
            service.LoadingProgressChanged().Add(Engine::Delegate<void(int32_t, float)>(
                [this](int32_t id, float progress)
                { Lines.push_back(std::to_string(id) + ": " + std::to_string(static_cast<int>(progress * 100))); }));
            service.LoadingFinished().Add(Engine::Delegate<void()>([this] { Lines.push_back("finished"); }));
        }
        std::vector<std::string> Lines;
    };
} // namespace

TEST(ZelvanAssetDeliveryServiceTest, ADownloadTellsItsStartEachProvidersProgressAndItsEndHoweverItEnds)
{
    Engine::Testing::HeadlessRuntime runtime;
    AssetDeliveryStandInOptions options;
    options.DownloadFrames = 2;
    options.FailingPack = "broken";
    options.StalledPack = "stuck";
    auto packs = Packs();
    packs.push_back({"broken", DeliveryType::OnDemand, 3, AssetBundleDownloadPolicy::Critical, 10});
    packs.push_back({"stuck", DeliveryType::OnDemand, 3, AssetBundleDownloadPolicy::Critical, 10});
    ZelvanAssetDeliveryService service(packs, options);
    LoadingLog log(service);
    const auto named = [](std::string name)
    { return [name](const ZelvanAssetDeliveryProvider& pack) { return pack.Name == name; }; };

    // The providers are the packs by their index; installed ones are left out.
    Engine::Task<> download = service.DownloadBundlesAsync(
        [](const ZelvanAssetDeliveryProvider& pack) { return pack.Name == "fast" || pack.Name == "map"; }, {}, {});
    EXPECT_TRUE(service.IsLoading());
    runtime.Await(download);
    EXPECT_FALSE(service.IsLoading());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"started 0 2", "0: 0", "2: 0", "0: 50", "2: 50", "0: 100", "2: 100",
                                                   "finished"}));

    log.Lines.clear();
    EXPECT_THROW(runtime.Await(service.DownloadBundlesAsync(named("broken"), {}, {})), ZelvanAssetDeliveryException);
    EXPECT_FALSE(service.IsLoading());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"started 3", "3: 0", "finished"}));

    // A stuck download reports nothing more until it is cancelled.
    log.Lines.clear();
    Engine::Task<> stuck = service.DownloadBundlesAsync(named("stuck"), {}, {});
    runtime.RunFrames(30);
    EXPECT_TRUE(service.IsLoading());
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"started 4", "4: 0"}));
    service.CancelDownloads();
    runtime.RunFrames(2);
    EXPECT_TRUE(stuck.IsCanceled());
    EXPECT_FALSE(service.IsLoading());
    EXPECT_EQ(log.Lines.back(), "finished");

    // Cancelling with nothing running changes nothing for the next download.
    service.CancelDownloads();
    Engine::Task<> again = service.DownloadBundlesAsync(named("stuck"), {}, {});
    runtime.RunFrames(5);
    EXPECT_TRUE(service.IsLoading());
    service.CancelDownloads();
    runtime.RunFrames(2);
    EXPECT_TRUE(again.IsCanceled());
}

TEST(ZelvanAssetDeliveryServiceTest, AStuckDownloadEndsCancelledAtTheUpdateAfterItsCallerCancels)
{
    Engine::Testing::HeadlessRuntime runtime;
    AssetDeliveryStandInOptions options;
    options.StalledPack = "stuck";
    auto packs = Packs();
    packs.push_back({"stuck", DeliveryType::OnDemand, 3, AssetBundleDownloadPolicy::Critical, 10});
    ZelvanAssetDeliveryService service(packs, options);
    Engine::CancellationTokenSource caller;
    Engine::Task<> stuck = service.DownloadBundlesAsync(
        [](const ZelvanAssetDeliveryProvider& pack) { return pack.Name == "stuck"; }, {}, caller.Token());
    runtime.RunFrames(3);
    caller.Cancel();
    EXPECT_FALSE(stuck.IsCompleted()) << "not inside the cancel";
    runtime.RunFrames(1);
    EXPECT_TRUE(stuck.IsCanceled());
    EXPECT_FALSE(service.IsLoading());
}
