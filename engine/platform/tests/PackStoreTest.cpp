/*
 * Tests a simulated pack store that serves packs from folders. Fetch returns at once and reports
 * states to a callback as frames run; the fixture collects them in Reports. A pack's location
 * stays empty until it is installed, so tests poll it to see a download end. The store's state is
 * static: each test configures it first and the fixture's destructor resets it.
 */
#include "engine/platform/PackStore.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Engine::Platform::PackError;
using Engine::Platform::PackState;
using Engine::Platform::PackStatus;
using Engine::Platform::PackStore;
using Engine::Platform::PackStoreOptions;
using Engine::Platform::SimulatedPack;

namespace
{
    // Packs "ready" and "later" have folders; "later" is listed as not installed when asked.
    struct PackStoreTest : ::testing::Test
    {
        PackStoreTest()
        {
            std::filesystem::create_directories(Folder.Path() / "ready");
            std::filesystem::create_directories(Folder.Path() / "later");
        }
        // Callbacks from Record capture the fixture, so the store is reset while Reports still
        // exists.
        ~PackStoreTest() override { PackStore::Reset(); }

        void Configure(SimulatedPack later, bool mobileDataAllowed = true)
        {
            // The pack is taken by value and named here, so a test sets only the behaviour it
            // needs.
            later.Name = "later";
            PackStoreOptions options;
            options.Folder = Folder.Path();
            options.NotInstalled = {later};
            options.MobileDataAllowed = mobileDataAllowed;
            PackStore::Configure(options);
        }

        // Statuses in order, a status repeated only once.
        std::vector<PackStatus> Statuses() const
        {
            std::vector<PackStatus> statuses;
            // Only neighbouring repeats collapse: Pending, Downloading, Downloading, Completed
            // gives three entries, while a status that returns later is listed again.
            for (const PackState& state : Reports)
                if (statuses.empty() || statuses.back() != static_cast<PackStatus>(state.Status))
                    statuses.push_back(static_cast<PackStatus>(state.Status));
            return statuses;
        }

        PackStore::StateCallback Record()
        {
            // All callbacks append to the same list, so overlapping fetches would mix their
            // reports there.
            return [this](const PackState& state) { Reports.push_back(state); };
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Engine::Testing::TemporaryFolder Folder;
        std::vector<PackState> Reports;
    };
} // namespace

TEST_F(PackStoreTest, AnInstalledPackIsItsFolderAndReportsCompletedAFrameLater)
{
    Configure(SimulatedPack{});
    EXPECT_EQ(PackStore::GetPackLocation("ready"), (Folder.Path() / "ready").generic_string());
    EXPECT_EQ(PackStore::GetPackLocation("later"), "") << "listed as not installed";
    EXPECT_EQ(PackStore::GetPackLocation("absent"), "");

    PackStore::Fetch({"ready", "absent"}, Record());
    // Fetch must not call back from inside the call, even for a pack already installed.
    EXPECT_TRUE(Reports.empty());
    Runtime.RunFrames(1);
    ASSERT_EQ(Reports.size(), 2u);
    EXPECT_EQ(Reports[0].Name, "ready");
    EXPECT_EQ(Reports[0].Status, static_cast<int32_t>(PackStatus::Completed));
    EXPECT_EQ(Reports[0].TotalBytes, 0u) << "nothing to fetch";
    EXPECT_EQ(Reports[1].Name, "absent");
    // A pack without a folder fails through its report; it does not stop the fetch of the other
    // pack.
    EXPECT_EQ(Reports[1].Status, static_cast<int32_t>(PackStatus::Failed));
    EXPECT_EQ(Reports[1].Error, static_cast<int32_t>(PackError::PackUnavailable));
}

TEST_F(PackStoreTest, ANotInstalledPackDownloadsOverItsTimeAndThenLiesInItsFolder)
{
    SimulatedPack later;
    later.Size = 1000;
    later.Seconds = 0.5;
    Configure(later);
    PackStore::Fetch({"later"}, Record());
    // Issued while the first is still running. It adds to the fetch count but must not start a
    // second run of statuses.
    PackStore::Fetch({"later"}, Record());
    ASSERT_TRUE(Runtime.RunUntil([this] { return !PackStore::GetPackLocation("later").empty(); }));
    EXPECT_EQ(Statuses(), (std::vector<PackStatus>{PackStatus::Pending, PackStatus::Downloading,
                                                   PackStatus::Transferring, PackStatus::Completed}))
        << "a second fetch joins the first";
    uint64_t last = 0;
    for (const PackState& state : Reports)
    {
        // Progress may pause between reports but must not go back, and the total is known from the
        // first report on.
        EXPECT_GE(state.BytesDownloaded, last);
        last = state.BytesDownloaded;
        EXPECT_EQ(state.TotalBytes, 1000u);
    }
    EXPECT_EQ(Reports.back().BytesDownloaded, 1000u);
    EXPECT_FLOAT_EQ(Reports.back().TransferProgress, 1.0f);
    EXPECT_GT(Reports.size(), 20u) << "about 30 frames of downloading at 60 frames a second";
    EXPECT_EQ(PackStore::FetchCount("later"), 2);
}

TEST_F(PackStoreTest, SimulatedFaultsReportInTheStoresCodes)
{
    struct Case
    {
        const char* Name;
        SimulatedPack Pack;
        bool MobileDataAllowed;
        bool Cancel;
        std::vector<PackStatus> Expected;
    };
    SimulatedPack failing;
    // Makes only the first download fail, so the retry at the end of the loop can succeed.
    failing.FailFirst = 1;
    failing.Error = PackError::InsufficientStorage;
    SimulatedPack stalling;
    stalling.Stalls = true;
    SimulatedPack wifi;
    wifi.WaitsForWifi = true;
    // With no download time, the whole sequence fits into the 15 frames each row runs.
    wifi.Seconds = 0;
    const std::vector<Case> cases = {
        {"a store error", failing, true, false, {PackStatus::Pending, PackStatus::Failed}},
        {"a stall until cancelled",
         stalling,
         true,
         true,
         {PackStatus::Pending, PackStatus::Downloading, PackStatus::Canceled}},
        {"waiting for Wi-Fi, then allowed",
         wifi,
         true,
         false,
         {PackStatus::Pending, PackStatus::WaitingForWifi, PackStatus::Downloading, PackStatus::Transferring,
          PackStatus::Completed}},
        {"waiting for Wi-Fi, refused", wifi, false, false, {PackStatus::Pending, PackStatus::WaitingForWifi}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Reports.clear();
        // Configuring again makes "later" not installed once more; the first row leaves it
        // installed after its retry.
        Configure(c.Pack, c.MobileDataAllowed);
        PackStore::Fetch({"later"}, Record());
        // Gives the pack time to reach its stall or its wait for Wi-Fi before the confirmation or
        // the cancel below.
        Runtime.RunFrames(5);
        // Captured by reference, so it must live through the frames in which the answer arrives.
        std::vector<bool> answers;
        if (c.Pack.WaitsForWifi)
            PackStore::ShowCellularDataConfirmation([&answers](bool allowed) { answers.push_back(allowed); });
        if (c.Cancel)
            PackStore::Cancel({"later"});
        Runtime.RunFrames(10);
        EXPECT_EQ(Statuses(), c.Expected);
        if (c.Pack.WaitsForWifi)
        {
            // Exactly one answer is expected, equal to the setting of the row.
            EXPECT_EQ(answers, std::vector<bool>{c.MobileDataAllowed});
        }
        if (c.Pack.FailFirst > 0)
        {
            EXPECT_EQ(Reports.back().Error, static_cast<int32_t>(PackError::InsufficientStorage));
            // Cleared so that the statuses below belong to the retry alone.
            Reports.clear();
            PackStore::Fetch({"later"}, Record());
            Runtime.RunUntil([this] { return !PackStore::GetPackLocation("later").empty(); });
            EXPECT_EQ(Statuses().back(), PackStatus::Completed) << "only the first download fails";
        }
    }
}

TEST_F(PackStoreTest, AScriptedStoreOnlyRecordsTheCallbackForTheTestsReports)
{
    PackStoreOptions options;
    options.Folder = Folder.Path();
    // In this mode the store reports nothing by itself. Fetch records the callback, and Deliver
    // passes a report to it, returning false while no fetch has asked for that pack.
    options.Scripted = true;
    PackStore::Configure(options);
    PackState report;
    report.Name = "ready";
    // Status is a plain integer, so the number must reach the callback unchanged.
    report.Status = 99;
    EXPECT_FALSE(PackStore::Deliver(report)) << "no download asked for it yet";
    PackStore::Fetch({"ready"}, Record());
    // Frames alone must produce no report here, unlike in the simulated mode.
    Runtime.RunFrames(3);
    EXPECT_TRUE(Reports.empty());
    EXPECT_TRUE(PackStore::Deliver(report));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].Status, 99);
    PackStore::Cancel({"ready"});
    EXPECT_EQ(PackStore::CancelCount("ready"), 1);
}
