/*
 * Drives the download of one pack and raises start, progress and end events around it.
 * LoadAssetBundle gets the request from the delivery service, and Run then polls it once a frame
 * until it is done or released.
 */
#include "framework/AssetDelivery/AssetDeliveryGameBundleAssetProvider.h"

#include "engine/async/Awaiters.h"

#include <exception>

namespace Korvel::Framework::AssetDelivery
{
    AssetDeliveryGameBundleAssetProvider::AssetDeliveryGameBundleAssetProvider(IAssetPackSettingsId& assetSettings,
                                                                               IAssetDeliveryService& deliveryService)
        : m_AssetSettingsID(assetSettings), m_AssetDeliveryService(deliveryService),
          m_AssetDeliveryRequest(deliveryService.GetRequest(assetSettings))
    {
    }

    Engine::Task<bool> AssetDeliveryGameBundleAssetProvider::LoadAssetBundle()
    {
        // An unfinished request is not joined: the call returns at once with its current readiness
        // and starts no second run.
        if (m_AssetDeliveryRequest && !m_AssetDeliveryRequest->IsDone())
            return Engine::Task<bool>::FromResult(m_AssetDeliveryRequest->IsReady());
        m_AssetDeliveryRequest = m_AssetDeliveryService.DownloadAssetPack(m_AssetSettingsID);
        return Run(shared_from_this());
    }

    // Holding the provider by shared pointer keeps it alive across the frames in which the
    // coroutine is suspended.
    Engine::Task<bool> AssetDeliveryGameBundleAssetProvider::Run(
        std::shared_ptr<AssetDeliveryGameBundleAssetProvider> self)
    {
        std::exception_ptr failure;
        try
        {
            self->DownloadStart.Invoke(self.get(), self->m_AssetDeliveryRequest);
            self->m_IsLoading = true;
            // Read afresh each pass: a released request ends the run.
            while (self->m_AssetDeliveryRequest && !self->m_AssetDeliveryRequest->IsDone())
            {
                const Engine::Task<> next = Engine::NextFrame();
                co_await next;
                self->DownloadProgressUpdate.Invoke(self.get(), self->m_AssetDeliveryRequest);
            }
        }
        catch (...)
        {
            // A throwing subscriber must not skip DownloadEnd, so the exception is kept and
            // rethrown after the event.
            failure = std::current_exception();
        }
        self->m_IsLoading = false;
        self->DownloadEnd.Invoke(self.get(), self->m_AssetDeliveryRequest);
        if (failure)
            std::rethrow_exception(failure);
        co_return self->m_AssetDeliveryRequest && self->m_AssetDeliveryRequest->IsReady();
    }

    // Releasing the request makes Run stop at its next check; DownloadEnd then passes a null
    // request and the result is false.
    void AssetDeliveryGameBundleAssetProvider::CancelAssetBundleLoading(bool releaseRequest)
    {
        m_IsLoading = false;
        m_AssetDeliveryService.CancelDownload(m_AssetSettingsID);
        if (releaseRequest)
            m_AssetDeliveryRequest.reset();
    }
} // namespace Korvel::Framework::AssetDelivery
