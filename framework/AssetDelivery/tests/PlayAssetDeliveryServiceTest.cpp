/*
 * Checks how PlayAssetDeliveryService turns the pack store's integer codes and state reports into
 * the framework's own types. Two table tests call the static converters directly; the others run
 * the service against a scripted PackStore set up by a shared fixture. In those, the test plays
 * the store: it delivers a PackState, and the service passes it on through its info event, where
 * the fixture collects it in Reports. The store's configuration is global, so the fixture resets
 * it after each test.
 */
#include "framework/AssetDelivery/PlayAssetDeliveryService.h"

#include "engine/platform/PackStore.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace Korvel::Framework::AssetDelivery;
using Engine::Platform::PackState;
using Engine::Platform::PackStore;

TEST(PlayAssetDeliveryServiceTest, StoreStatusesBecomeTheFrameworksOnes)
{
    // The last rows hold the fallback rule: a code outside 0 to 8, whether negative, 9 or 1000,
    // becomes Failed. Code 0 is a known value and stays Unknown.
    const struct
    {
        int32_t Store;
        AssetDeliveryStatus Expected;
    } cases[] = {
        {0, AssetDeliveryStatus::Unknown},    {1, AssetDeliveryStatus::Pending},
        {2, AssetDeliveryStatus::Retrieving}, {3, AssetDeliveryStatus::Loading},
        {4, AssetDeliveryStatus::Completed},  {5, AssetDeliveryStatus::Failed},
        {6, AssetDeliveryStatus::Canceled},   {7, AssetDeliveryStatus::WaitingForWifi},
        {8, AssetDeliveryStatus::None},       {9, AssetDeliveryStatus::Failed},
        {-1, AssetDeliveryStatus::Failed},    {1000, AssetDeliveryStatus::Failed},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayAssetDeliveryService::ConvertAssetDeliveryStatus(c.Store), c.Expected) << c.Store;
}

TEST(PlayAssetDeliveryServiceTest, StoreErrorsBecomeTheFrameworksOnes)
{
    // Codes with no counterpart, such as -9, -14, -100 and the positive 1, fall back to
    // InternalError, the same result as the store's own -8.
    const struct
    {
        int32_t Store;
        AssetDeliveryErrorCode Expected;
    } cases[] = {
        {0, AssetDeliveryErrorCode::NoError},
        {-1, AssetDeliveryErrorCode::AppUnavailable},
        {-2, AssetDeliveryErrorCode::PackUnavailable},
        {-3, AssetDeliveryErrorCode::InvalidRequest},
        {-4, AssetDeliveryErrorCode::DownloadNotFound},
        {-5, AssetDeliveryErrorCode::ApiNotAvailable},
        {-6, AssetDeliveryErrorCode::NetworkError},
        {-7, AssetDeliveryErrorCode::AccessDenied},
        {-8, AssetDeliveryErrorCode::InternalError},
        {-9, AssetDeliveryErrorCode::InternalError},
        {-10, AssetDeliveryErrorCode::InsufficientStorage},
        {-11, AssetDeliveryErrorCode::PlayStoreNotFound},
        {-12, AssetDeliveryErrorCode::NetworkUnrestricted},
        {-13, AssetDeliveryErrorCode::AppNotOwned},
        {-14, AssetDeliveryErrorCode::InternalError},
        {-100, AssetDeliveryErrorCode::InternalError},
        {1, AssetDeliveryErrorCode::InternalError},
    };
    // The code is streamed into the message so that a failing row can be told from its neighbours.
    for (const auto& c : cases)
        EXPECT_EQ(PlayAssetDeliveryService::ConvertAssetDeliveryErrorCode(c.Store), c.Expected) << c.Store;
}

namespace
{
    struct StoreTest : ::testing::Test
    {
        StoreTest()
        {
            // Both packs get a folder on disk, so the folder alone can't decide what counts as
            // installed. "later" is missing because it is listed in NotInstalled.
            std::filesystem::create_directories(Folder.Path() / "installed");
            std::filesystem::create_directories(Folder.Path() / "later");
            Engine::Platform::PackStoreOptions options;
            options.Folder = Folder.Path();
            options.Scripted = true;
            Engine::Platform::SimulatedPack later;
            later.Name = "later";
            options.NotInstalled = {later};
            PackStore::Configure(options);
            // Service already exists here, since member initializers run before the constructor's
            // body. The handler captures this, which holds because the fixture owns the service
            // and keeps it for the whole test.
            Service->AssetPackInfoUpdate().Add(
                [this](IAssetDeliveryCoreService* sender, AssetPackInfoPtr info)
                {
                    EXPECT_EQ(sender, Service.get());
                    Reports.push_back(info);
                });
        }
        // Runs before the members are destroyed, so the store lets go of its configuration while
        // the temporary folder still exists.
        ~StoreTest() override { PackStore::Reset(); }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::Testing::TemporaryFolder Folder;
        std::shared_ptr<PlayAssetDeliveryService> Service = std::make_shared<PlayAssetDeliveryService>();
        std::vector<AssetPackInfoPtr> Reports;
    };
} // namespace

TEST_F(StoreTest, APackOnTheDeviceIsCompleteAtOnceAndStartsNoDownload)
{
    EXPECT_TRUE(Service->IsDownloaded("installed"));
    EXPECT_EQ(Service->GetAssetPackPath("installed"), (Folder.Path() / "installed").generic_string());
    const auto request = Service->DownloadAssetPack("installed");
    // Readiness doesn't follow from the byte count: the request is ready while its progress is
    // still 0.
    EXPECT_TRUE(request->IsReady());
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f) << "0 of the default 1000 bytes";
    EXPECT_EQ(PackStore::FetchCount("installed"), 0);

    EXPECT_FALSE(Service->IsDownloaded("later"));
    const auto later = Service->DownloadAssetPack("later");
    // The fetch has been started, but no state was delivered yet, so the request still shows None.
    EXPECT_EQ(later->Status(), AssetDeliveryStatus::None);
    EXPECT_EQ(PackStore::FetchCount("later"), 1);
    Service->CancelDownload("later");
    EXPECT_EQ(PackStore::CancelCount("later"), 1);
}

TEST_F(StoreTest, StoreReportsArriveConvertedAndAnUnknownStateIsAnUnavailablePack)
{
    Service->DownloadAssetPack("later");
    PackState state;
    state.Name = "later";
    // The same state object is delivered twice. Name and byte counts carry over to the second
    // report, where only status and error change.
    state.Status = static_cast<int32_t>(Engine::Platform::PackStatus::Downloading);
    state.TotalBytes = 400;
    state.BytesDownloaded = 100;
    state.TransferProgress = 0.3f;
    state.Error = static_cast<int32_t>(Engine::Platform::PackError::NoError);
    ASSERT_TRUE(PackStore::Deliver(state));
    state.Status = static_cast<int32_t>(Engine::Platform::PackStatus::Unknown);
    // The error is deliberately a different one from the expected result: with an Unknown status
    // the service reports Failed and PackUnavailable, whatever error came along.
    state.Error = static_cast<int32_t>(Engine::Platform::PackError::NetworkError);
    PackStore::Deliver(state);
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0]->Status(), AssetDeliveryStatus::Retrieving);
    EXPECT_EQ(Reports[0]->Size(), 400u);
    EXPECT_EQ(Reports[0]->BytesDownloaded(), 100u);
    // Progress is taken from TransferProgress and not worked out from the bytes, which would give
    // 100 / 400 = 0.25.
    EXPECT_FLOAT_EQ(Reports[0]->Progress(), 0.3f);
    EXPECT_EQ(Reports[1]->Status(), AssetDeliveryStatus::Failed);
    EXPECT_EQ(Reports[1]->Error(), AssetDeliveryErrorCode::PackUnavailable);
}

TEST_F(StoreTest, TheMobileDataAnswerIsRaisedAndIdsUseForwardSlashes)
{
    std::vector<bool> answers;
    Service->DataUsageRequestCompleted().Add([&answers](IAssetDeliveryCoreService*, bool allowed)
                                             { answers.push_back(allowed); });
    Service->RequestToUseMobileData();
    // The answer must not arrive inside the call; it is raised once a frame has run, so a caller
    // may still subscribe or finish its own work first.
    EXPECT_TRUE(answers.empty());
    Runtime.RunFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});

    for (const auto& [id, expected] : std::vector<std::pair<std::string, std::string>>{
             {R"(C:\packs\p1\b1.bundle)", "C:/packs/p1/b1.bundle"}, {"/packs/p1/b1.bundle", "/packs/p1/b1.bundle"}})
    {
        Engine::ResourceLocation location;
        location.InternalId = id;
        EXPECT_EQ(Service->GetInternalId(location), expected);
    }
}
