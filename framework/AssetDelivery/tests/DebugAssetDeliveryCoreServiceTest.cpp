/*
 * Tests the debug source, which plays out a failure, an endless download or a slow one according
 * to its debug feature. The long download advances with game time, so the headless runtime has to
 * run frames for it to move.
 */
#include "framework/AssetDelivery/DebugAssetDeliveryCoreService.h"

#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvel::Framework::AssetDelivery;

// The failure works once: the download that reports it also sets the feature back to Standard,
// under which the next request stays Pending.
TEST(DebugAssetDeliveryCoreServiceTest, AFailureIsReportedOnceThenDownloadsNeverEnd)
{
    DebugAssetDeliveryCoreService core;
    core.m_DebugFeature = AssetDeliveryDebugFeature::Fail;
    core.m_ErrorCode = AssetDeliveryErrorCode::NetworkError;
    const auto failed = core.DownloadAssetPack("p1");
    EXPECT_TRUE(failed->Failed());
    EXPECT_EQ(failed->Error(), AssetDeliveryErrorCode::NetworkError);
    EXPECT_EQ(core.m_DebugFeature, AssetDeliveryDebugFeature::Standard);
    const auto standing = core.DownloadAssetPack("p1");
    EXPECT_EQ(standing->Status(), AssetDeliveryStatus::Pending);
    EXPECT_FALSE(standing->IsDone());
    EXPECT_TRUE(core.IsDownloaded("anything"));
    EXPECT_EQ(core.GetAssetPackPath("anything"), "");
    EXPECT_THROW(core.GetInternalId(Engine::ResourceLocation{}), std::logic_error);
}

// A hundred steps in about 7.5 seconds make 0.075 seconds a step. The cancelled run stops after
// three, near 0.225 seconds and well below the limit of one.
TEST(DebugAssetDeliveryCoreServiceTest, ALongDownloadTakesAHundredStepsOfGameTimeOrStopsWhenCancelled)
{
    for (const bool cancel : {false, true})
    {
        SCOPED_TRACE(cancel ? "cancelled" : "to the end");
        Engine::Testing::HeadlessRuntime runtime;
        DebugAssetDeliveryCoreService core;
        core.m_DebugFeature = AssetDeliveryDebugFeature::LongDownload;
        const double start = Engine::Time::ScaledTimeAsDouble();
        const auto request = core.DownloadAssetPack("p1");
        EXPECT_NEAR(request->Progress(), 0.01f, 1e-4) << "the first step is reported at once";
        EXPECT_EQ(request->Status(), AssetDeliveryStatus::Retrieving);
        if (cancel)
        {
            // Three steps of 104857 bytes, 314571 in all, must be reported before the cancel.
            runtime.RunUntil([&request] { return request->BytesDownloaded() >= 3 * 104857u; });
            // The name given does not matter: cancelling another pack stops the running download
            // too.
            core.CancelDownload("another pack");
        }
        ASSERT_TRUE(runtime.RunUntil([&request] { return request->IsDone(); }));
        const double took = Engine::Time::ScaledTimeAsDouble() - start;
        if (cancel)
        {
            EXPECT_TRUE(request->IsCanceled());
            EXPECT_EQ(request->BytesDownloaded(), 3 * 104857u) << "the bytes of the step it was waiting after";
            EXPECT_LT(took, 1.0);
        }
        else
        {
            EXPECT_TRUE(request->IsReady());
            EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
            EXPECT_NEAR(took, 7.5, 0.05);
        }
    }
}
