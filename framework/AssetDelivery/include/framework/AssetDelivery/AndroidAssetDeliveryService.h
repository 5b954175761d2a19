#pragma once

#include "engine/assets/Catalog.h"
#include "engine/core/Event.h"
#include "framework/AssetDelivery/IAssetDeliveryCoreService.h"

#include <map>
#include <memory>
#include <string>

namespace Korvel::Framework::AssetDelivery
{
    // Where the downloaded packs lie and which pack each bundle is in.
    class PlayAssetDeliveryRuntimeData
    {
    public:
        std::map<std::string, std::string, std::less<>>& AssetPackNameToDownloadPath()
        {
            return m_AssetPackNameToDownloadPath;
        }
        std::map<std::string, std::shared_ptr<const CustomAssetPackDataEntry>, std::less<>>& BundleNameToAssetPack()
        {
            return m_BundleNameToAssetPack;
        }

    private:
        std::map<std::string, std::string, std::less<>> m_AssetPackNameToDownloadPath;
        std::map<std::string, std::shared_ptr<const CustomAssetPackDataEntry>, std::less<>> m_BundleNameToAssetPack;
    };

    class AssetDeliveryServiceBase
    {
    public:
        // std::invalid_argument for a bundle the map names twice.
        AssetDeliveryServiceBase(std::shared_ptr<IAssetDeliveryCoreService> realAssetDeliveryCoreService,
                                 const PackMap& packs);
        virtual ~AssetDeliveryServiceBase() = default;

        const std::shared_ptr<IAssetDeliveryCoreService>& CoreService() const { return m_CoreService; }
        void SetCoreService(std::shared_ptr<IAssetDeliveryCoreService> coreService)
        {
            m_CoreService = std::move(coreService);
        }
        PlayAssetDeliveryRuntimeData& RuntimeData() { return m_RuntimeData; }

    protected:
        PlayAssetDeliveryRuntimeData m_RuntimeData;
        // The current request of each pack, by pack name.
        std::map<std::string, AssetDeliveryRequestPtr, std::less<>> m_Requests;
        std::shared_ptr<IAssetDeliveryCoreService> m_RealAssetDeliveryCoreService;
        std::shared_ptr<IAssetDeliveryCoreService> m_DebugAssetDeliveryCoreService;

    private:
        std::shared_ptr<IAssetDeliveryCoreService> m_CoreService;
    };

    // Also keeps a simulated source, which a debug tool may put in place through SetCoreService.
    class AssetDeliveryDebuggableServiceBase : public AssetDeliveryServiceBase
    {
    public:
        AssetDeliveryDebuggableServiceBase(std::shared_ptr<IAssetDeliveryCoreService> realAssetDeliveryCoreService,
                                           const PackMap& packs);

        const std::shared_ptr<IAssetDeliveryCoreService>& DebugCoreService() const
        {
            return m_DebugAssetDeliveryCoreService;
        }
    };

    // The asset packs over one source: a request per pack, the packs' folders once on the
    // device, the mobile-data question when a download waits for Wi-Fi, and the location
    // rewrite that loads a downloaded pack's bundles from its folder. Main thread only.
    class AndroidAssetDeliveryService : public AssetDeliveryDebuggableServiceBase, public IAssetDeliveryService
    {
    public:
        AndroidAssetDeliveryService(const PackMap& packs, std::shared_ptr<IAssetDeliveryCoreService> coreService,
                                    IAssetDeliveryErrorHandler* errorHandler,
                                    bool automaticallyShowRequestToUseMobileData = true);
        ~AndroidAssetDeliveryService() override;
        AndroidAssetDeliveryService(const AndroidAssetDeliveryService&) = delete;
        AndroidAssetDeliveryService& operator=(const AndroidAssetDeliveryService&) = delete;

        // Re-raises the source's answer to the mobile-data question.
        Engine::Event<AndroidAssetDeliveryService*, bool>& DataUsageRequestCompleted()
        {
            return m_DataUsageRequestCompleted;
        }

        // An install-time pack is always ready (a new request each time); otherwise the stored
        // request, or null.
        AssetDeliveryRequestPtr GetRequest(IAssetPackSettingsId& assetPackSettingsId) override;
        // The stored request unless it failed; otherwise a new download through the source.
        AssetDeliveryRequestPtr DownloadAssetPack(IAssetPackSettingsId& assetPackSettingsId) override;
        void CancelDownload(IAssetPackSettingsId& assetPackSettingsId) override;

        // A bundle of a pack on the device loads from the pack's folder; every other location
        // keeps its own id.
        virtual std::string AddressablesTransformFunc(const Engine::ResourceLocation& location);

        static AssetDeliveryRequestPtr GetInstallTimeDeliveryRequest(const std::string& assetPackName);

        bool IsMobileDataRequested() const { return m_UseMobileDataRequested; }

    protected:
        void OnAssetPackInfoUpdated(IAssetDeliveryCoreService* sender, AssetPackInfoPtr assetPackInfo);

    private:
        void Initialize(const PackMap& packs);
        void LoadDownloadedAssetPacks(const std::vector<std::shared_ptr<const CustomAssetPackDataEntry>>& packs);
        void OnDataUsageRequestCompleted(IAssetDeliveryCoreService* sender, bool allowed);

        Engine::Event<AndroidAssetDeliveryService*, bool> m_DataUsageRequestCompleted;
        IAssetDeliveryErrorHandler* m_ErrorHandler = nullptr;
        bool m_AutomaticallyShowRequestToUseMobileData = true;
        bool m_UseMobileDataRequested = false;
        // The source subscribed to at construction.
        std::shared_ptr<IAssetDeliveryCoreService> m_Subscribed;
    };
} // namespace Korvel::Framework::AssetDelivery
