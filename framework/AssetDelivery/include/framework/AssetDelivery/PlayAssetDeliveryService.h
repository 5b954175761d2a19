#pragma once

#include "engine/platform/PackStore.h"
#include "framework/AssetDelivery/IAssetDeliveryCoreService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::AssetDelivery
{
    // The store's asset packs as a pack source: downloads, paths and the mobile-data question
    // through the store, its codes turned into the framework's. Keeps nothing but its event
    // subscribers; hold it by a shared pointer, so that late store reports can find it.
    class PlayAssetDeliveryService final : public IAssetDeliveryCoreService,
                                           public std::enable_shared_from_this<PlayAssetDeliveryService>
    {
    public:
        InfoEvent& AssetPackInfoUpdate() override { return m_AssetPackInfoUpdate; }
        DataUsageEvent& DataUsageRequestCompleted() override { return m_DataUsageRequestCompleted; }
        // A pack on the device gives a completed request at once and starts no download.
        AssetDeliveryRequestPtr DownloadAssetPack(const std::string& assetPackName) override;
        void RequestToUseMobileData() override;
        void CancelDownload(const std::string& assetPackName) override;
        bool IsDownloaded(const std::string& assetPackName) override;
        std::string GetAssetPackPath(const std::string& assetPackName) override;
        // The location's id with forward slashes.
        std::string GetInternalId(const Engine::ResourceLocation& location) override;

        // One store report, raised as AssetPackInfoUpdate.
        void AssetPackInfoCallback(const Engine::Platform::PackState& state);
        void OnRequestCompleted(bool allowed);

        static AssetPackInfoPtr GetDefaultAssetPackInfo(const std::string& assetPackName);
        // An unknown store state is a failure with PackUnavailable.
        static AssetPackInfoPtr GetAssetPackInfo(const Engine::Platform::PackState& state);
        static AssetDeliveryStatus ConvertAssetDeliveryStatus(int32_t storeStatus);
        static AssetDeliveryErrorCode ConvertAssetDeliveryErrorCode(int32_t storeError);

    private:
        InfoEvent m_AssetPackInfoUpdate;
        DataUsageEvent m_DataUsageRequestCompleted;
    };
} // namespace Korvel::Framework::AssetDelivery
