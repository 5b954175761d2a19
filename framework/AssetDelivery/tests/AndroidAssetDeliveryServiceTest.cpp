/*
 * Drives the Android delivery service with a fake source that records what it is asked and reports
 * states on demand. A report travels from the source into the service, which updates the pack's
 * shared request, and from there reaches the error handler, the mobile data question or the
 * recorded download paths. The tests cover how long a request is shared, when the player is asked,
 * how bundle ids are redirected and what start-up does with packs already present. The last test
 * checks the request's progress on its own.
 */
#include "framework/AssetDelivery/AndroidAssetDeliveryService.h"

#include "TestSupport.h"
#include "engine/log/Log.h"
#include "framework/AssetDelivery/DebugAssetDeliveryCoreService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

using namespace AssetDeliveryTesting;

namespace
{
    // Keeps the names of failed packs in order, so a test can tell both which pack failed and how
    // often.
    struct RecordingErrorHandler final : IAssetDeliveryErrorHandler
    {
        void DownloadFailed(AssetPackInfoPtr info) override { Failed.push_back(info->Name()); }
        std::vector<std::string> Failed;
    };

    // Bundles b1 and b2 share one p1 entry, with ui placed between them, so code that groups
    // bundles by pack cannot rely on neighbours.
    PackMap Packs()
    {
        auto p1 = std::make_shared<const CustomAssetPackDataEntry>(
            CustomAssetPackDataEntry{"p1", DeliveryType::OnDemand, {"b1", "b2"}});
        auto core = std::make_shared<const CustomAssetPackDataEntry>(
            CustomAssetPackDataEntry{"core", DeliveryType::InstallTime, {"ui"}});
        PackMap packs;
        AddBundle(packs, "b1", p1);
        AddBundle(packs, "ui", core);
        AddBundle(packs, "b2", p1);
        return packs;
    }

    struct ServiceTest : ::testing::Test
    {
        // The service gets the address of the fixture's error handler; it lives in the test body
        // and so is gone before the handler is destroyed.
        std::unique_ptr<AndroidAssetDeliveryService> Make(bool ask = true)
        {
            return std::make_unique<AndroidAssetDeliveryService>(Packs(), Core, &Errors, ask);
        }

        // Shared with the service, so a test can still send reports and read the recorded calls
        // after handing it over.
        std::shared_ptr<FakeCore> Core = std::make_shared<FakeCore>();
        RecordingErrorHandler Errors;
        Pack P1{"p1", DeliveryType::OnDemand};
        Pack CorePack{"core", DeliveryType::InstallTime};
    };

    Engine::ResourceLocation Bundle(const std::string& id)
    {
        Engine::ResourceLocation location;
        // The key is b1.bundle whatever id is passed, so a test with another id shows that the
        // name is taken from the id and not from the key.
        location.PrimaryKey = "b1.bundle";
        location.InternalId = id;
        location.ResourceType = typeid(Engine::AssetBundleResource);
        return location;
    }
} // namespace

TEST_F(ServiceTest, AnInstallTimePackIsReadyAtOnceWhileItsDownloadStillReachesTheSource)
{
    auto service = Make();
    const auto ready = service->GetRequest(CorePack);
    ASSERT_NE(ready, nullptr);
    // The ready request is built from the delivery type alone; the source is not consulted, as the
    // empty download list below confirms.
    EXPECT_TRUE(ready->IsReady());
    EXPECT_TRUE(ready->IsDone());
    EXPECT_FLOAT_EQ(ready->Progress(), 1.0f);
    EXPECT_EQ(ready->BytesDownloaded(), 1u);
    EXPECT_NE(service->GetRequest(CorePack), ready) << "made afresh on every call";
    EXPECT_TRUE(Core->Downloads.empty());
    EXPECT_EQ(service->GetRequest(P1), nullptr) << "never asked for";

    // Unlike GetRequest, an explicit download does not take the install-time shortcut.
    service->DownloadAssetPack(CorePack);
    EXPECT_EQ(Core->Downloads, std::vector<std::string>{"core"});
}

TEST_F(ServiceTest, ARequestIsSharedUntilItFailsAndCancelForgetsIt)
{
    auto service = Make();
    const auto first = service->DownloadAssetPack(P1);
    // A second download while the first is under way returns the same object and does not reach
    // the source again.
    EXPECT_EQ(service->DownloadAssetPack(P1), first);
    EXPECT_EQ(service->GetRequest(P1), first);
    EXPECT_EQ(Core->Downloads.size(), 1u);

    Core->Report("p1", AssetDeliveryStatus::Failed, AssetDeliveryErrorCode::NetworkError);
    EXPECT_TRUE(first->Failed());
    EXPECT_EQ(first->Error(), AssetDeliveryErrorCode::NetworkError);
    EXPECT_EQ(Errors.Failed, std::vector<std::string>{"p1"});
    // A failed request is not reused: asking again makes a new one and starts a second download,
    // while the caller's old one stays failed.
    const auto second = service->DownloadAssetPack(P1);
    EXPECT_NE(second, first);
    EXPECT_EQ(Core->Downloads.size(), 2u);

    service->CancelDownload(P1);
    EXPECT_EQ(Core->Cancels, std::vector<std::string>{"p1"});
    EXPECT_EQ(service->GetRequest(P1), nullptr);
    // The cancel removed the request from the service, so this late failure finds nothing to
    // update: the handler's count stays at one and the request still held here is untouched.
    Core->Report("p1", AssetDeliveryStatus::Failed);
    EXPECT_EQ(Errors.Failed.size(), 1u) << "a pack without a request ignores its reports";
    EXPECT_FALSE(second->Failed());
}

// The question depends on the status the request had before the report. The first report finds it
// pending and asks nothing, the second finds it waiting and asks, and the third is held back
// because a question is already open.
TEST_F(ServiceTest, TheMobileDataQuestionIsAskedOnceAfterTheRequestShowsWaitingForWifi)
{
    struct Case
    {
        const char* Name;
        bool Ask;
        int Expected;
    };
    for (const Case& c : {Case{"asked by the service", true, 1}, Case{"left to the game", false, 0}})
    {
        SCOPED_TRACE(c.Name);
        // A new source for each case, so the count of questions starts at zero.
        Core = std::make_shared<FakeCore>();
        auto service = Make(c.Ask);
        std::vector<bool> answers;
        service->DataUsageRequestCompleted().Add([&answers](AndroidAssetDeliveryService*, bool allowed)
                                                 { answers.push_back(allowed); });
        const auto request = service->DownloadAssetPack(P1);
        Core->Report("p1", AssetDeliveryStatus::WaitingForWifi);
        EXPECT_EQ(Core->Questions, 0) << "the request showed pending before this report";
        EXPECT_EQ(request->Status(), AssetDeliveryStatus::WaitingForWifi);
        Core->Report("p1", AssetDeliveryStatus::WaitingForWifi);
        Core->Report("p1", AssetDeliveryStatus::WaitingForWifi);
        EXPECT_EQ(Core->Questions, c.Expected);
        EXPECT_EQ(service->IsMobileDataRequested(), c.Ask);
        // The answer closes the open question and is passed to listeners even when the service
        // itself did not ask.
        Core->DataUsage.Invoke(Core.get(), true);
        EXPECT_FALSE(service->IsMobileDataRequested());
        EXPECT_EQ(answers, std::vector<bool>{true});
        // The request still shows WaitingForWifi as this report comes in, and the answer has
        // cleared the open question, so the service asks once more: 1 becomes 2, or stays 0 when
        // asking is left to the game.
        Core->Report("p1", AssetDeliveryStatus::Retrieving, AssetDeliveryErrorCode::NoError, 50);
        EXPECT_EQ(Core->Questions, c.Expected * 2) << "still waiting when this report came: asked again";
        EXPECT_FLOAT_EQ(request->Progress(), 0.5f);
    }
}

TEST_F(ServiceTest, ADownloadedPacksBundlesLoadFromItsFolderAndOthersKeepTheirIds)
{
    auto service = Make();
    const Engine::ResourceLocation b1 = Bundle("/catalogue/b1.bundle");
    EXPECT_EQ(service->AddressablesTransformFunc(b1), "/catalogue/b1.bundle") << "not downloaded yet";

    service->DownloadAssetPack(P1);
    // Set before the completion report, since that report makes the service look up and record the
    // pack's folder.
    Core->Paths["p1"] = "/packs/p1";
    Core->Report("p1", AssetDeliveryStatus::Completed);
    EXPECT_EQ(service->RuntimeData().AssetPackNameToDownloadPath().at("p1"), "/packs/p1");
    EXPECT_EQ(service->AddressablesTransformFunc(b1), "/packs/p1/b1.bundle");
    // Just the file name survives: elsewhere/ is dropped and b2.bundle is joined to the folder of
    // p1, the pack that owns b2.
    EXPECT_EQ(service->AddressablesTransformFunc(Bundle("elsewhere/b2.bundle")), "/packs/p1/b2.bundle");
    EXPECT_EQ(service->AddressablesTransformFunc(Bundle("/catalogue/ui.bundle")), "/catalogue/ui.bundle")
        << "its pack has no folder";
    // No pack lists the bundle loose, so its id passes through unchanged.
    EXPECT_EQ(service->AddressablesTransformFunc(Bundle("/catalogue/loose.bundle")), "/catalogue/loose.bundle");
    Engine::ResourceLocation asset = b1;
    // Same id as the redirected bundle, but a different resource type, so the service leaves it
    // alone.
    asset.ResourceType = typeid(Engine::Object);
    EXPECT_EQ(service->AddressablesTransformFunc(asset), "/catalogue/b1.bundle") << "not a bundle";
}

TEST_F(ServiceTest, PacksOnTheDeviceAtStartGetTheirFolderAndARequest)
{
    // Set before the service is made, because the constructor is where packs already on the device
    // are picked up. The core pack has no path here and is therefore not requested.
    Core->Paths["p1"] = "/packs/p1";
    auto service = Make();
    EXPECT_EQ(Core->Downloads, std::vector<std::string>{"p1"}) << "once, though two bundles name the pack";
    EXPECT_NE(service->GetRequest(P1), nullptr);
    EXPECT_EQ(service->RuntimeData().BundleNameToAssetPack().size(), 3u);
    EXPECT_EQ(service->RuntimeData().BundleNameToAssetPack().at("b1"),
              service->RuntimeData().BundleNameToAssetPack().at("b2"));

    PackMap twice = Packs();
    // Repeats the first pair exactly; even with the same pack entry, a bundle name may appear just
    // once and the constructor throws.
    twice.push_back(twice.front());
    EXPECT_THROW(AndroidAssetDeliveryService(twice, Core, &Errors), std::invalid_argument);
}

TEST_F(ServiceTest, ReportsWithoutTheirPartsAreLoggedAndDropped)
{
    auto service = Make();
    service->DownloadAssetPack(P1);
    Engine::Log::ScopedCapture log;
    Core->Info.Invoke(Core.get(), nullptr);
    EXPECT_TRUE(log.Contains("Received null AssetPackInfo update!"));
    // Listens to the same source as the first service, so the report below reaches both, and the
    // one built without a handler logs the error instead of calling through null.
    AndroidAssetDeliveryService unhandled(Packs(), Core, nullptr);
    unhandled.DownloadAssetPack(P1);
    Core->Report("p1", AssetDeliveryStatus::Failed);
    EXPECT_TRUE(log.Contains("Error handler is null!"));
    EXPECT_NE(service->DebugCoreService(), nullptr);
    EXPECT_EQ(service->CoreService(), Core) << "the store's source stays in use";
}

// The 0.9 given to the info is ignored: 1 of 4 bytes gives 0.25. A size of zero must give 0, where
// a plain division would yield NaN for 0 of 0 and infinity for 5 of 0.
TEST(AndroidAssetDeliveryRequestTest, ProgressIsBytesOverSizeAndZeroWithoutASize)
{
    const struct
    {
        uint64_t Bytes;
        uint64_t Size;
        float Expected;
    } cases[] = {{0, 0, 0.0f}, {5, 0, 0.0f}, {1, 4, 0.25f}, {4, 4, 1.0f}};
    for (const auto& c : cases)
    {
        AndroidAssetDeliveryRequest request(std::make_shared<AssetPackInfo>(
            "p", 0.9f, c.Bytes, c.Size, AssetDeliveryStatus::Retrieving, AssetDeliveryErrorCode::NoError));
        EXPECT_TRUE(std::isfinite(request.Progress()));
        EXPECT_FLOAT_EQ(request.Progress(), c.Expected) << c.Bytes << " of " << c.Size;
        // Being done follows the status and not the bytes, so even 4 of 4 is unfinished while the
        // status is Retrieving.
        EXPECT_FALSE(request.IsDone());
    }
}
