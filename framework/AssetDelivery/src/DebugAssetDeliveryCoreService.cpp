/*
 * Stands in for the store so that a slow, failing or plain download can be tried without one. The
 * debug feature picks the outcome in DownloadAssetPack. The long download runs as a detached
 * coroutine that writes its reports straight into the request and raises no AssetPackInfoUpdate,
 * so callers have to poll that request.
 */
#include "framework/AssetDelivery/DebugAssetDeliveryCoreService.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"

#include <stdexcept>

namespace Korvel::Framework::AssetDelivery
{
    namespace
    {
        AssetPackInfoPtr Info(const std::string& name, float progress, uint64_t bytes, uint64_t size,
                              AssetDeliveryStatus status,
                              AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError)
        {
            return std::make_shared<AssetPackInfo>(name, progress, bytes, size, status, error);
        }
    } // namespace

    AssetDeliveryRequestPtr DebugAssetDeliveryCoreService::DownloadAssetPack(const std::string& assetPackName)
    {
        // A fresh source for each download keeps an earlier cancel from stopping the new run. A
        // long download holds the token of the source it started with.
        m_Canceled = Engine::CancellationTokenSource();
        switch (m_DebugFeature)
        {
        case AssetDeliveryDebugFeature::LongDownload:
        {
            // The request is returned to the caller and shared with the coroutine, which goes on
            // updating it after this method has returned.
            auto request =
                std::make_shared<AndroidAssetDeliveryRequest>(Info(assetPackName, 0, 0, 1, AssetDeliveryStatus::None));
            ForceLongDownload(assetPackName, request, m_Canceled.Token()).Forget();
            return request;
        }
        case AssetDeliveryDebugFeature::Fail:
        {
            // One failure per setting.
            m_DebugFeature = AssetDeliveryDebugFeature::Standard;
            return ForceDownloadFail(assetPackName, m_ErrorCode);
        }
        case AssetDeliveryDebugFeature::Standard:
            break;
        }
        return std::make_shared<DebugAssetDeliveryRequest>();
    }

    // The name is not looked at: the cancel goes to the source made by the latest
    // DownloadAssetPack, whichever pack that was for.
    void DebugAssetDeliveryCoreService::CancelDownload(const std::string&)
    {
        m_Canceled.Cancel();
    }

    std::string DebugAssetDeliveryCoreService::GetInternalId(const Engine::ResourceLocation&)
    {
        throw std::logic_error("The debug asset delivery source cannot place bundles.");
    }

    // The request is born failed, so it is done from the start and its error code can be read at
    // once.
    AssetDeliveryRequestPtr DebugAssetDeliveryCoreService::ForceDownloadFail(const std::string& assetPackName,
                                                                             AssetDeliveryErrorCode errorCode)
    {
        return std::make_shared<AndroidAssetDeliveryRequest>(
            Info(assetPackName, 0.1f, 1, 1, AssetDeliveryStatus::Failed, errorCode));
    }

    // Name, request and token are taken by value, because the coroutine outlives the call that
    // started it.
    Engine::Task<> DebugAssetDeliveryCoreService::ForceLongDownload(
        std::string assetPackName, std::shared_ptr<AndroidAssetDeliveryRequest> request,
        Engine::CancellationToken canceled)
    {
        request->UpdateRequest(Info(assetPackName, 0, 0, LongDownloadSize, AssetDeliveryStatus::Retrieving));
        // Steps measured on the one game clock, so the run takes 7.5 s whatever the frame rate.
        const double start = Engine::Time::ScaledTimeAsDouble();
        // A step is reported before its wait. On the last one progress is already 1, yet the
        // status stays Retrieving until that wait is over.
        for (int32_t step = 1; step <= LongDownloadSteps; ++step)
        {
            const float progress = static_cast<float>(step) / static_cast<float>(LongDownloadSteps);
            const uint64_t bytes = static_cast<uint64_t>(step) * LongDownloadStepBytes;
            request->UpdateRequest(
                Info(assetPackName, progress, bytes, LongDownloadSize, AssetDeliveryStatus::Retrieving));
            // Counted from the start, not from the previous wake-up, so late frames do not add up:
            // step 3 is due at start plus three step lengths. The small tolerance absorbs rounding
            // in the clock.
            const double due = start + LongDownloadStepSeconds * step;
            const Engine::Task<> wait =
                Engine::WaitUntil([due] { return Engine::Time::ScaledTimeAsDouble() >= due - 1e-9; });
            co_await wait;
            // Checked only after a wait, so a cancel takes effect at the end of the current step,
            // and the last report keeps the bytes reached.
            if (canceled.IsCancellationRequested())
            {
                request->UpdateRequest(
                    Info(assetPackName, progress, bytes, LongDownloadSize, AssetDeliveryStatus::Canceled));
                co_return;
            }
        }
        // One of one byte makes Progress() exactly 1.
        request->UpdateRequest(Info(assetPackName, 1, 1, 1, AssetDeliveryStatus::Completed));
    }
} // namespace Korvel::Framework::AssetDelivery
