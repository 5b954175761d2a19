#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "framework/AssetDelivery/IAssetDeliveryCoreService.h"

#include <memory>
#include <string>

namespace Korvel::Framework::AssetDelivery
{
    enum class AssetDeliveryDebugFeature : int32_t
    {
        Standard = 0,
        Fail = 1,
        LongDownload = 2,
    };

    // A request that never changes: pending, nothing downloaded.
    class DebugAssetDeliveryRequest final : public IAssetDeliveryRequest
    {
    public:
        float Progress() const override { return 0; }
        bool IsDone() const override { return false; }
        AssetDeliveryStatus Status() const override { return AssetDeliveryStatus::Pending; }
        AssetDeliveryErrorCode Error() const override { return AssetDeliveryErrorCode::NoError; }
        bool IsReady() const override { return false; }
        bool Failed() const override { return false; }
        bool IsCanceled() const override { return false; }
        uint64_t BytesDownloaded() const override { return 0; }
    };

    // A simulated source that needs no store: a failed download, a long one with steady
    // progress (100 steps of 75 ms of game time), or one that never ends. It raises no events.
    class DebugAssetDeliveryCoreService final : public IAssetDeliveryCoreService
    {
    public:
        static constexpr uint64_t LongDownloadSize = 10485760;
        static constexpr int32_t LongDownloadSteps = 100;
        static constexpr uint64_t LongDownloadStepBytes = LongDownloadSize / LongDownloadSteps;
        static constexpr double LongDownloadStepSeconds = 0.075;

        AssetDeliveryDebugFeature m_DebugFeature = AssetDeliveryDebugFeature::Standard;
        AssetDeliveryErrorCode m_ErrorCode = AssetDeliveryErrorCode::NoError;

        InfoEvent& AssetPackInfoUpdate() override { return m_AssetPackInfoUpdate; }
        DataUsageEvent& DataUsageRequestCompleted() override { return m_DataUsageRequestCompleted; }
        AssetDeliveryRequestPtr DownloadAssetPack(const std::string& assetPackName) override;
        void RequestToUseMobileData() override {}
        // Stops a long download, whatever the pack.
        void CancelDownload(const std::string& assetPackName) override;
        bool IsDownloaded(const std::string&) override { return true; }
        std::string GetAssetPackPath(const std::string&) override { return {}; }
        // std::logic_error: this source cannot place bundles.
        std::string GetInternalId(const Engine::ResourceLocation& location) override;

        static AssetDeliveryRequestPtr ForceDownloadFail(const std::string& assetPackName,
                                                         AssetDeliveryErrorCode errorCode);
        // The request's updates, straight through UpdateRequest.
        static Engine::Task<> ForceLongDownload(std::string assetPackName,
                                                std::shared_ptr<AndroidAssetDeliveryRequest> request,
                                                Engine::CancellationToken canceled);

    private:
        InfoEvent m_AssetPackInfoUpdate;
        DataUsageEvent m_DataUsageRequestCompleted;
        // Cancelled by a cancel since the last download started.
        Engine::CancellationTokenSource m_Canceled;
    };
} // namespace Korvel::Framework::AssetDelivery
