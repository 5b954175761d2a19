#pragma once

#include "engine/assets/Catalog.h"
#include "engine/core/Event.h"
#include "framework/AssetDelivery/IAssetDeliveryRequest.h"
#include "framework/AssetDelivery/IAssetPackSettings.h"

#include <string>

namespace Korvel::Framework::AssetDelivery
{
    // One source of asset packs.
    class IAssetDeliveryCoreService
    {
    public:
        using InfoEvent = Engine::Event<IAssetDeliveryCoreService*, AssetPackInfoPtr>;
        using DataUsageEvent = Engine::Event<IAssetDeliveryCoreService*, bool>;

        virtual ~IAssetDeliveryCoreService() = default;
        // Each status report of a pack download.
        virtual InfoEvent& AssetPackInfoUpdate() = 0;
        // The player's answer to the mobile-data question.
        virtual DataUsageEvent& DataUsageRequestCompleted() = 0;
        // Starts (or reports) the pack's download.
        virtual AssetDeliveryRequestPtr DownloadAssetPack(const std::string& assetPackName) = 0;
        virtual void RequestToUseMobileData() = 0;
        virtual void CancelDownload(const std::string& assetPackName) = 0;
        virtual bool IsDownloaded(const std::string& assetPackName) = 0;
        // The pack's folder; empty when it is not on the device.
        virtual std::string GetAssetPackPath(const std::string& assetPackName) = 0;
        // The id a location is loaded from, as this source needs it.
        virtual std::string GetInternalId(const Engine::ResourceLocation& location) = 0;
    };

    class IAssetDeliveryErrorHandler
    {
    public:
        virtual ~IAssetDeliveryErrorHandler() = default;
        virtual void DownloadFailed(AssetPackInfoPtr assetPackInfo) = 0;
    };

    class IAssetDeliveryService
    {
    public:
        virtual ~IAssetDeliveryService() = default;
        virtual AssetDeliveryRequestPtr GetRequest(IAssetPackSettingsId& assetPackSettingsId) = 0;
        virtual AssetDeliveryRequestPtr DownloadAssetPack(IAssetPackSettingsId& assetPackSettingsId) = 0;
        virtual void CancelDownload(IAssetPackSettingsId& assetPackSettingsId) = 0;
    };
} // namespace Korvel::Framework::AssetDelivery
