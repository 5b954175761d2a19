/*
 * Drives delivery operations frame by frame and checks how they end: by timeout, retry, restart,
 * disposal or the result of a load. The tests call Make before building an operation, since the
 * providers come from the service it sets up. Download tests then alternate Report, which plays
 * the store, with RunFrames, which gives the operation time to react. The typed tests at the end
 * use packs that are already installed, or none, and control a load handle instead.
 */
#include "DeliveryFixture.h"

#include "engine/async/CancellationTokenSource.h"

#include <gtest/gtest.h>

using namespace DeliveryTesting;
using Status = ZelvanAssetDeliveryOperationStatus;

namespace
{
    // Two on-demand packs of one bundle each; "extra" is optional.
    constexpr const char* TwoPacks = R"({
        "Bundles": [
            {"Name": "maps_b1", "Size": 5242879, "AssetPack": "maps", "Assets": ["map-guid"]},
            {"Name": "extra_b1", "Size": 10, "AssetPack": "extra", "Assets": ["extra-guid"]}],
        "AssetPacks": [
            {"Name": "maps", "Type": 3, "Policy": 0, "UnlockMapRank": 1},
            {"Name": "extra", "Type": 3, "Policy": 1, "UnlockMapRank": 2}]})";

    class OperationTest : public DeliveryFixture
    {
    protected:
        std::shared_ptr<ZelvanAssetDeliveryOperation> Operation(ZelvanAssetDeliveryProviders providers)
        {
            // 30.0f is the stall limit in seconds that the timeout test counts against.
            auto operation = std::make_shared<ZelvanAssetDeliveryOperation>("op", std::move(providers), 30.0f,
                                                                            Engine::CancellationToken());
            // Subscribed before the caller can start the operation, so the first start is caught.
            // The handlers write to this fixture, which has to outlive the operation's events.
            operation->BundleDownloadStarted.Add([this](const ZelvanBundleDownloadInfo& info)
                                                 { Started.push_back(info); });
            operation->BundleDownloadEnded.Add([this](const ZelvanBundleDownloadInfo& info) { Ended.push_back(info); });
            return operation;
        }

        std::vector<ZelvanBundleDownloadInfo> Started;
        std::vector<ZelvanBundleDownloadInfo> Ended;
    };
} // namespace

// The stall limit counts from the last frame in which the byte count grew: a slow download that
// keeps growing never times out; one that stops growing ends with Timeout 30 s later, and,
// without an owner to ask, fails with the pack named in the error.
TEST_F(OperationTest, OnlyThirtySecondsWithoutGrowthTimeOut)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    operation->StartOperation();
    // 60 frames make one second. Each report is one byte higher than the last, so the longest gap
    // without growth is about 1 s.
    for (int second = 1; second <= 40; ++second)
    {
        runtime.RunFrames(60);
        Report("maps", PackStatus::Downloading, static_cast<uint64_t>(second));
    }
    EXPECT_EQ(operation->GetStatus(), Status::BundleDownloading) << "40 s of growing bytes";
    // The last growth came at second 40. After 29 s more the operation still waits; another 2 s
    // makes 31 s, past the limit of 30.
    runtime.RunFrames(60 * 29);
    EXPECT_FALSE(operation->IsComplete());
    runtime.RunFrames(60 * 2);
    ASSERT_TRUE(operation->IsFailed());
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].ErrorCode, ZelvanAssetDeliveryErrorCode::Timeout);
    // The end report keeps the last byte count the store gave, 40.
    EXPECT_EQ(Ended[0].BytesDownloaded, 40u);
    try
    {
        std::rethrow_exception(operation->Exception());
    }
    catch (const ZelvanAssetDeliveryException& error)
    {
        EXPECT_EQ(std::string(error.what()), "Unable to download asset pack, assetPack=" +
                                                 delivery->Manifest->AssetPacks[0].ToString() + ", errorCode=Timeout");
        // The same object, not a copy: the exception points into the manifest, which must outlive
        // it.
        EXPECT_EQ(error.AssetPack(), &delivery->Manifest->AssetPacks[0]);
    }
}

// The store saying a pack is unavailable is retried twice, a second apart, inside one attempt;
// the third time it reaches the owner's resolution.
TEST_F(OperationTest, PackUnavailableThreeTimesIsOneAttemptThatReachesTheResolution)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    std::vector<ZelvanAssetDeliveryErrorCode> asked;
    operation->ResolveFail.Add(
        [&asked](ZelvanAssetDeliveryFailResolver& resolver)
        {
            asked.push_back(resolver.ErrorCode);
            resolver.IgnoreFail();
        });
    operation->StartOperation();
    for (int report = 0; report < 3; ++report)
    {
        runtime.RunFrames(1);
        Report("maps", PackStatus::Failed, 0, static_cast<int32_t>(Engine::Platform::PackError::PackUnavailable));
        runtime.RunFrames(2);
        // After the first two failures nobody is asked, and 60 frames pass the one-second pause
        // before the next fetch. After the third there is no pause to wait out.
        if (report < 2)
        {
            EXPECT_TRUE(asked.empty());
            runtime.RunFrames(60);
        }
    }
    // The first fetch plus two retries. The retries raise no events of their own: one start and
    // one end, with AttemptCount 1.
    EXPECT_EQ(Engine::Platform::PackStore::FetchCount("maps"), 3);
    ASSERT_EQ(asked, std::vector<ZelvanAssetDeliveryErrorCode>{ZelvanAssetDeliveryErrorCode::PackUnavailable});
    EXPECT_EQ(Started.size(), 1u);
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].AttemptCount, 1);
    runtime.RunFrames(1);
    EXPECT_TRUE(operation->IsSucceeded()) << "an ignored pack does not fail the operation";
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
}

// A restart begins the packs afresh: the uid of the first attempt stays, the count grows.
TEST_F(OperationTest, ARestartKeepsTheUidAndReportsTheSecondAttempt)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    int restarts = 0;
    operation->ResolveFail.Add(
        [&restarts](ZelvanAssetDeliveryFailResolver& resolver)
        {
            ++restarts;
            // Two answers to one failure: the restart is taken, and the later ThrowException has
            // no effect.
            resolver.RestartOperation();
            resolver.ThrowException();
        });
    operation->StartOperation();
    runtime.RunFrames(1);
    Report("maps", PackStatus::Failed, 0, static_cast<int32_t>(Engine::Platform::PackError::NetworkError));
    runtime.RunFrames(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(operation->GetStatus(), Status::BundleDownloading) << "the first answer counts";
    Report("maps", PackStatus::Completed, 100);
    runtime.RunFrames(3);
    ASSERT_TRUE(operation->IsSucceeded());
    // One start but two ends: the failed attempt gets its own end report, and the restart does not
    // raise a second start.
    ASSERT_EQ(Started.size(), 1u);
    ASSERT_EQ(Ended.size(), 2u);
    EXPECT_EQ(Ended[0].Uid, Started[0].Uid);
    EXPECT_EQ(Ended[1].Uid, Started[0].Uid);
    EXPECT_EQ(Ended[0].ErrorCode, ZelvanAssetDeliveryErrorCode::NetworkError);
    EXPECT_EQ(Ended[1].AttemptCount, 2);
    EXPECT_TRUE(Ended[1].Success);
}

// Disposing a running operation ends its open attempt as Shutdown and then cancels it, with
// nobody told of the cancellation; a second Dispose does nothing.
TEST_F(OperationTest, DisposeReportsOpenAttemptsAsShutdownAndRaisesNothingElse)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    int completions = 0;
    // Both handlers share a counter, so a zero at the end rules out either event.
    operation->Cancelled.Add([&completions](ZelvanAssetDeliveryOperation&) { ++completions; });
    operation->Completed.Add([&completions](ZelvanAssetDeliveryOperation&) { ++completions; });
    operation->StartOperation();
    runtime.RunFrames(2);
    // Nothing has ended yet, so the Shutdown entry below must come from Dispose.
    ASSERT_TRUE(Ended.empty());
    operation->Dispose();
    operation->Dispose();
    ASSERT_EQ(Ended.size(), 1u);
    EXPECT_EQ(Ended[0].ErrorCode, ZelvanAssetDeliveryErrorCode::Shutdown);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(operation->GetStatus(), Status::Cancelled);
    runtime.RunFrames(3);
    EXPECT_EQ(Ended.size(), 1u) << "the cancelled run reports nothing more";
}

// SetProgress works on an operation that was not started. 1.000001 is cut to 1.0 and raises the
// event once; 0.999995 lies 0.000005 below that, too little to raise it, and the stored value
// stays 1.0 as well.
TEST_F(OperationTest, ProgressIsClampedAndTinyChangesAreNotRaised)
{
    Make(TwoPacks, {});
    auto operation = Operation({});
    int raised = 0;
    operation->ProgressChanged.Add([&raised](ZelvanAssetDeliveryOperation&) { ++raised; });
    operation->SetProgress(1.000001f);
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(raised, 1);
    operation->SetProgress(0.999995f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(operation->Progress(), 1.0f);
}

// A cancelled token ends the wait at once, whatever the operation is doing.
TEST_F(OperationTest, WaitingWithACancelledTokenEndsAtOnceCanceled)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    operation->StartOperation();
    Engine::CancellationTokenSource cancel;
    cancel.Cancel();
    // The token is cancelled before the wait begins and no frame runs afterwards, so the task must
    // already be cancelled on return.
    const Engine::Task<> wait = operation->WaitForCompletionAsync(cancel.Token());
    EXPECT_TRUE(wait.IsCanceled());
    // Giving up the wait leaves the operation itself running, which is why the test disposes it at
    // the end.
    EXPECT_FALSE(operation->IsComplete());
    const Engine::Task<> waitingForm =
        ZelvanAssetDeliveryService::WaitForCompletionAsync(operation, nullptr, cancel.Token());
    EXPECT_TRUE(waitingForm.IsCanceled());
    operation->Dispose();
}

TEST_F(OperationTest, TouchesBundleOnlyForABundleOfItsPacks)
{
    Make(TwoPacks, {"maps"});
    auto operation = Operation({Provider(0)});
    EXPECT_FALSE(operation->TouchesBundle(""));
    // The text is a whole error message, matched by the bundle name inside it. "extra_b1" is in
    // the manifest too, but its pack is not among this operation's providers.
    EXPECT_TRUE(operation->TouchesBundle("Unable to open archive file: /x/maps_b1.bundle"));
    EXPECT_FALSE(operation->TouchesBundle("Unable to open archive file: /x/extra_b1.bundle"));
}

namespace
{
    // A load the test completes by hand.
    struct ManualLoad
    {
        // Read through the handle at each call, so a test can change the flags while the load
        // runs.
        bool Done = false;
        bool Fail = false;
        int Releases = 0;

        // The functions keep a pointer to this object, so it must outlive the handle; the result
        // is held by value.
        ZelvanLoadHandle<int> Handle(int result)
        {
            ZelvanLoadHandle<int> handle;
            handle.IsDone = [this] { return Done; };
            handle.Failed = [this] { return Fail; };
            handle.Result = [result] { return result; };
            handle.Error = [] { return std::string("the bundle is broken"); };
            handle.Release = [this] { ++Releases; };
            return handle;
        }
    };
} // namespace

// Without packs the load starts at once and the progress stays 0 while it runs; its result
// ends the operation.
TEST_F(OperationTest, ATypedOperationWithoutPacksLoadsAtProgressZero)
{
    Make(TwoPacks, {});
    // Declared before the operation and so destroyed after it, which keeps the handle's pointer
    // valid.
    ManualLoad load;
    auto operation = std::make_shared<ZelvanAssetDeliveryOperationOf<int>>(
        "load_x", Engine::AssetRef("x"), ZelvanAssetDeliveryProviders{},
        [&load](const Engine::AssetRef&) { return load.Handle(7); }, 30.0f, Engine::CancellationToken());
    operation->StartOperation();
    EXPECT_EQ(operation->GetStatus(), Status::AssetLoading);
    runtime.RunFrames(3);
    EXPECT_EQ(operation->Progress(), 0.0f);
    // Setting the flag is enough: the operation sees it within one frame and takes 7 from the
    // handle.
    load.Done = true;
    runtime.RunFrames(1);
    ASSERT_TRUE(operation->IsSucceeded());
    EXPECT_EQ(operation->Result, 7);
    EXPECT_EQ(operation->GetAwaiter().Result(), 7);
    operation->Dispose();
    EXPECT_EQ(load.Releases, 1) << "the loaded asset stays until the operation goes";
}

// An invalid handle fails like a failed load, with no error; a failure of a non-critical pack
// is reported to crash reporting and fails at once.
TEST_F(OperationTest, ANonCriticalLoadFailureIsReportedAndFailsWithoutPrompt)
{
    Make(TwoPacks, {});
    // Provider(1) is the optional pack "extra", already on the device, so no download has to be
    // played. The handle it loads with has none of its functions set.
    auto invalid = std::make_shared<ZelvanAssetDeliveryOperationOf<int>>(
        "load_y", Engine::AssetRef("y"), ZelvanAssetDeliveryProviders{Provider(1)},
        [](const Engine::AssetRef&) { return ZelvanLoadHandle<int>(); }, 30.0f, Engine::CancellationToken());
    invalid->StartOperation();
    runtime.RunFrames(2);
    ASSERT_TRUE(invalid->IsFailed());
    EXPECT_EQ(invalid->Exception(), nullptr);
    // The line names the asset reference. The handle carries no error, so there is no exception to
    // record.
    EXPECT_EQ(crashes.Lines.back(), "Non-critical asset bundle failed to load: y");
    EXPECT_TRUE(crashes.Exceptions.empty());

    ManualLoad load;
    // Done and failed before the start, so the operation meets a finished load.
    load.Done = load.Fail = true;
    auto failed = std::make_shared<ZelvanAssetDeliveryOperationOf<int>>(
        "load_z", Engine::AssetRef("z"), ZelvanAssetDeliveryProviders{Provider(1)},
        [&load](const Engine::AssetRef&) { return load.Handle(1); }, 30.0f, Engine::CancellationToken());
    failed->StartOperation();
    runtime.RunFrames(2);
    ASSERT_TRUE(failed->IsFailed());
    EXPECT_EQ(crashes.Exceptions, std::vector<std::string>{"the bundle is broken"});
    // A failed load is released while the operation still exists, without a call to Dispose.
    EXPECT_EQ(load.Releases, 1);
    // Covers both operations: neither failure led to a prompt.
    EXPECT_TRUE(delivery->Prompter.Shown.empty());
}
