#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/AssetDelivery/IAssetDeliveryCoreService.h"

#include <memory>

namespace Korvel::Framework::AssetDelivery
{
    // One asset pack from the game's side: its current request and a load that makes sure the
    // pack is on the device, looking at the request once a frame. Hold it by a shared pointer:
    // a running load keeps it alive. Main thread only.
    class AssetDeliveryGameBundleAssetProvider
        : public std::enable_shared_from_this<AssetDeliveryGameBundleAssetProvider>
    {
    public:
        using RequestEvent = Engine::Event<AssetDeliveryGameBundleAssetProvider*, AssetDeliveryRequestPtr>;

        // Takes the service's current request of the pack (ready for an install-time pack).
        AssetDeliveryGameBundleAssetProvider(IAssetPackSettingsId& assetSettings,
                                             IAssetDeliveryService& deliveryService);
        virtual ~AssetDeliveryGameBundleAssetProvider() = default;

        virtual bool IsReady() const { return m_AssetDeliveryRequest && m_AssetDeliveryRequest->IsReady(); }
        virtual bool IsLoading() const { return m_IsLoading; }
        // Whether the pack ends on the device. While a request runs, at once its state (a
        // second caller does not wait); otherwise a download, with DownloadStart, a
        // DownloadProgressUpdate each frame and one DownloadEnd, also when a handler fails.
        virtual Engine::Task<bool> LoadAssetBundle();
        virtual void CancelAssetBundleLoading() { CancelAssetBundleLoading(false); }
        // With releaseRequest a running load ends on its next look, false.
        void CancelAssetBundleLoading(bool releaseRequest);

        const AssetDeliveryRequestPtr& AssetDeliveryRequest() const { return m_AssetDeliveryRequest; }
        void SetAssetDeliveryRequest(AssetDeliveryRequestPtr request) { m_AssetDeliveryRequest = std::move(request); }
        IAssetPackSettingsId& AssetSettingsID() const { return m_AssetSettingsID; }

        RequestEvent DownloadStart;
        RequestEvent DownloadProgressUpdate;
        RequestEvent DownloadEnd;

    protected:
        bool m_IsLoading = false;

    private:
        static Engine::Task<bool> Run(std::shared_ptr<AssetDeliveryGameBundleAssetProvider> self);

        IAssetPackSettingsId& m_AssetSettingsID;
        IAssetDeliveryService& m_AssetDeliveryService;
        AssetDeliveryRequestPtr m_AssetDeliveryRequest;
    };
} // namespace Korvel::Framework::AssetDelivery
