/*
 * Tests the provider that downloads one pack and reports start, progress and end events. A
 * scripted service hands it a request, and the test later changes that same request's state; the
 * provider notices when the next frame polls it. Results therefore appear after a frame has run,
 * except when a call is turned away or a handler throws at the start.
 */
#include "framework/AssetDelivery/AssetDeliveryGameBundleAssetProvider.h"

#include "TestSupport.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace AssetDeliveryTesting;

namespace
{
    // Hands out requests the test completes.
    struct ScriptedService final : IAssetDeliveryService
    {
        // Null unless a test sets Initial, so by default the provider starts without a request.
        AssetDeliveryRequestPtr GetRequest(IAssetPackSettingsId&) override { return Initial; }
        AssetDeliveryRequestPtr DownloadAssetPack(IAssetPackSettingsId& pack) override
        {
            ++Downloads;
            // Kept under its concrete type, because Finish needs UpdateRequest. A further download
            // replaces it, and Finish then acts on the newer request.
            Current = std::make_shared<AndroidAssetDeliveryRequest>(
                std::make_shared<AssetPackInfo>(pack.GetSettings()->AssetPackName(), 0, 0, 10,
                                                AssetDeliveryStatus::Retrieving, AssetDeliveryErrorCode::NoError));
            return Current;
        }
        void CancelDownload(IAssetPackSettingsId&) override { ++Cancels; }

        // Needs a download first, since Current is null until then. It updates the object the
        // provider already holds instead of handing out a new one.
        void Finish(AssetDeliveryStatus status)
        {
            Current->UpdateRequest(
                std::make_shared<AssetPackInfo>("p", 1, 10, 10, status, AssetDeliveryErrorCode::NoError));
        }

        AssetDeliveryRequestPtr Initial;
        std::shared_ptr<AndroidAssetDeliveryRequest> Current;
        int Downloads = 0;
        int Cancels = 0;
    };

    struct ProviderTest : ::testing::Test
    {
        // The handlers write to the fixture's event list, so the order of events across all three
        // can be checked as one sequence.
        std::shared_ptr<AssetDeliveryGameBundleAssetProvider> Make()
        {
            auto provider = std::make_shared<AssetDeliveryGameBundleAssetProvider>(PackRecord, Service);
            provider->DownloadStart.Add([this](AssetDeliveryGameBundleAssetProvider*, AssetDeliveryRequestPtr)
                                        { Events.push_back("start"); });
            provider->DownloadProgressUpdate.Add([this](AssetDeliveryGameBundleAssetProvider*, AssetDeliveryRequestPtr)
                                                 { Events.push_back("progress"); });
            provider->DownloadEnd.Add([this](AssetDeliveryGameBundleAssetProvider*, AssetDeliveryRequestPtr)
                                      { Events.push_back("end"); });
            return provider;
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Pack PackRecord{"p", DeliveryType::OnDemand};
        ScriptedService Service;
        std::vector<std::string> Events;
    };
} // namespace

TEST_F(ProviderTest, ARunWaitsForItsRequestAndAnOverlappingCallReturnsAtOnce)
{
    auto provider = Make();
    EXPECT_FALSE(provider->IsReady()) << "no request at start";
    const Engine::Task<bool> first = provider->LoadAssetBundle();
    EXPECT_TRUE(provider->IsLoading());
    // Turned away because a run is in progress: the task is complete at once with false, which
    // here does not mean that the download failed.
    const Engine::Task<bool> second = provider->LoadAssetBundle();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result()) << "the second caller does not wait";
    Runtime.RunFrames(2);
    EXPECT_FALSE(first.IsCompleted());
    // Changes the request between frames; the run ends when the next frame looks at it.
    Service.Finish(AssetDeliveryStatus::Completed);
    Runtime.RunFrames(1);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(provider->IsLoading());
    EXPECT_TRUE(provider->IsReady());
    EXPECT_EQ(Service.Downloads, 1);
    // One start and one end enclose the run, so the overlapping call raised no events of its own.
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "progress", "progress", "progress", "end"}));
}

TEST_F(ProviderTest, ADoneRequestAsksTheServiceAgainAndAFailedOneEndsFalse)
{
    Service.Initial = std::make_shared<AndroidAssetDeliveryRequest>(
        std::make_shared<AssetPackInfo>("p", 1, 1, 1, AssetDeliveryStatus::Completed, AssetDeliveryErrorCode::NoError));
    auto provider = Make();
    EXPECT_TRUE(provider->IsReady()) << "an install-time pack starts ready";
    const Engine::Task<bool> run = provider->LoadAssetBundle();
    // A request that is already done is not taken as the answer; the load goes back to the service
    // for a new one.
    EXPECT_EQ(Service.Downloads, 1);
    Service.Finish(AssetDeliveryStatus::Failed);
    Runtime.RunFrames(1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.Result());
}

TEST_F(ProviderTest, ReleasingTheRequestEndsARunningLoadAndAFailingHandlerStillEndsIt)
{
    auto provider = Make();
    const Engine::Task<bool> run = provider->LoadAssetBundle();
    // Without the argument the provider tells the service to cancel but keeps its request. The
    // scripted service merely counts the call, so the request stays Retrieving and the run goes
    // on.
    provider->CancelAssetBundleLoading();
    EXPECT_EQ(Service.Cancels, 1);
    Runtime.RunFrames(2);
    EXPECT_FALSE(run.IsCompleted()) << "the kept request is still polled";
    // Passing true also drops the request, and a run that finds none ends with false on the next
    // frame.
    provider->CancelAssetBundleLoading(true);
    Runtime.RunFrames(1);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.Result());
    EXPECT_EQ(provider->AssetDeliveryRequest(), nullptr);

    Events.clear();
    // Added after the recording handler, so start is noted before the exception is thrown.
    provider->DownloadStart.Add([](AssetDeliveryGameBundleAssetProvider*, AssetDeliveryRequestPtr)
                                { throw std::runtime_error("handler"); });
    const Engine::Task<bool> failing = provider->LoadAssetBundle();
    // The exception ends the run before its first wait, so no frame is needed. It is stored in the
    // task and rethrown by Result, while the end event is still raised and the loading state
    // cleared.
    ASSERT_TRUE(failing.IsCompleted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(Events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(provider->IsLoading());
}
