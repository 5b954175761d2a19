/*
 * Turns the platform pack store's integer codes and pack states into the framework's delivery
 * types, and its callbacks into events. A download first looks at where the pack lies on the
 * device; a pack that has a location gets a completed request and no fetch. States that arrive
 * later pass through AssetPackInfoCallback, which converts them and raises the update event; the
 * returned request is not kept here, so a listener has to carry those updates to it. Store
 * callbacks hold the service weakly, so it must be owned by a shared_ptr for them to reach it.
 */
#include "framework/AssetDelivery/PlayAssetDeliveryService.h"

#include <algorithm>
#include <array>

namespace Korvel::Framework::AssetDelivery
{
    namespace
    {
        // Store status 0 to 8.
        constexpr std::array<AssetDeliveryStatus, 9> Statuses = {
            AssetDeliveryStatus::Unknown,  AssetDeliveryStatus::Pending,        AssetDeliveryStatus::Retrieving,
            AssetDeliveryStatus::Loading,  AssetDeliveryStatus::Completed,      AssetDeliveryStatus::Failed,
            AssetDeliveryStatus::Canceled, AssetDeliveryStatus::WaitingForWifi, AssetDeliveryStatus::None,
        };

        // Store error -13 to 0, by code + 13.
        constexpr std::array<AssetDeliveryErrorCode, 14> Errors = {
            AssetDeliveryErrorCode::AppNotOwned,         // -13
            AssetDeliveryErrorCode::NetworkUnrestricted, // -12
            AssetDeliveryErrorCode::PlayStoreNotFound,   // -11
            AssetDeliveryErrorCode::InsufficientStorage, // -10
            AssetDeliveryErrorCode::InternalError,       // -9
            AssetDeliveryErrorCode::InternalError,       // -8
            AssetDeliveryErrorCode::AccessDenied,        // -7
            AssetDeliveryErrorCode::NetworkError,        // -6
            AssetDeliveryErrorCode::ApiNotAvailable,     // -5
            AssetDeliveryErrorCode::DownloadNotFound,    // -4
            AssetDeliveryErrorCode::InvalidRequest,      // -3
            AssetDeliveryErrorCode::PackUnavailable,     // -2
            AssetDeliveryErrorCode::AppUnavailable,      // -1
            AssetDeliveryErrorCode::NoError,             // 0
        };
    } // namespace

    // The store's number is used directly as the table index, so the order of Statuses must follow
    // the store's numbering. For example 4 gives Completed and 8 gives None, while -1 and 9 fall
    // outside the table and count as Failed.
    AssetDeliveryStatus PlayAssetDeliveryService::ConvertAssetDeliveryStatus(int32_t storeStatus)
    {
        if (storeStatus < 0 || storeStatus >= static_cast<int32_t>(Statuses.size()))
            return AssetDeliveryStatus::Failed;
        return Statuses[static_cast<size_t>(storeStatus)];
    }

    // Codes run from -13 up to 0, so adding 13 turns them into indexes 0 to 13: -6 becomes 7,
    // NetworkError. The bounds and the offset belong to the table's length and must change with
    // it. A positive code, or one below -13, becomes InternalError.
    AssetDeliveryErrorCode PlayAssetDeliveryService::ConvertAssetDeliveryErrorCode(int32_t storeError)
    {
        if (storeError < -13 || storeError > 0)
            return AssetDeliveryErrorCode::InternalError;
        return Errors[static_cast<size_t>(storeError + 13)];
    }

    AssetPackInfoPtr PlayAssetDeliveryService::GetDefaultAssetPackInfo(const std::string& assetPackName)
    {
        // A non-empty location is the test for an installed pack; both the progress and the status
        // below follow from it.
        const bool installed = !Engine::Platform::PackStore::GetPackLocation(assetPackName).empty();
        return std::make_shared<AssetPackInfo>(assetPackName, installed ? 1.0f : 0.0f, 0, 1000,
                                               installed ? AssetDeliveryStatus::Completed : AssetDeliveryStatus::None,
                                               AssetDeliveryErrorCode::NoError);
    }

    AssetPackInfoPtr PlayAssetDeliveryService::GetAssetPackInfo(const Engine::Platform::PackState& state)
    {
        AssetDeliveryStatus status = ConvertAssetDeliveryStatus(state.Status);
        AssetDeliveryErrorCode error = ConvertAssetDeliveryErrorCode(state.Error);
        // Unknown never leaves this method: status 0 becomes Failed with PackUnavailable, and that
        // replaces whatever error the store sent with it.
        if (status == AssetDeliveryStatus::Unknown)
        {
            status = AssetDeliveryStatus::Failed;
            error = AssetDeliveryErrorCode::PackUnavailable;
        }
        return std::make_shared<AssetPackInfo>(state.Name, state.TransferProgress, state.BytesDownloaded,
                                               state.TotalBytes, status, error);
    }

    AssetDeliveryRequestPtr PlayAssetDeliveryService::DownloadAssetPack(const std::string& assetPackName)
    {
        AssetPackInfoPtr info = GetDefaultAssetPackInfo(assetPackName);
        // Read before the info is moved into the request, because the moved-from pointer is null
        // afterwards.
        const bool completed = info->Status() == AssetDeliveryStatus::Completed;
        auto request = std::make_shared<AndroidAssetDeliveryRequest>(std::move(info));
        if (!completed)
        {
            // The weak pointer keeps a pending fetch from prolonging the service's life; a state
            // that arrives after the service is gone is dropped.
            const std::weak_ptr<PlayAssetDeliveryService> self = weak_from_this();
            Engine::Platform::PackStore::Fetch({assetPackName},
                                               [self](const Engine::Platform::PackState& state)
                                               {
                                                   if (const auto service = self.lock())
                                                       service->AssetPackInfoCallback(state);
                                               });
        }
        return request;
    }

    // The player's answer comes back through OnRequestCompleted, which passes it on to the
    // listeners of the data usage event.
    void PlayAssetDeliveryService::RequestToUseMobileData()
    {
        const std::weak_ptr<PlayAssetDeliveryService> self = weak_from_this();
        Engine::Platform::PackStore::ShowCellularDataConfirmation(
            [self](bool allowed)
            {
                if (const auto service = self.lock())
                    service->OnRequestCompleted(allowed);
            });
    }

    void PlayAssetDeliveryService::OnRequestCompleted(bool allowed)
    {
        m_DataUsageRequestCompleted.Invoke(this, allowed);
    }

    void PlayAssetDeliveryService::CancelDownload(const std::string& assetPackName)
    {
        Engine::Platform::PackStore::Cancel({assetPackName});
    }

    // Derived from the store's current location on each call, with no flag kept here, so the
    // answer cannot go stale.
    bool PlayAssetDeliveryService::IsDownloaded(const std::string& assetPackName)
    {
        return !GetAssetPackPath(assetPackName).empty();
    }

    std::string PlayAssetDeliveryService::GetAssetPackPath(const std::string& assetPackName)
    {
        return Engine::Platform::PackStore::GetPackLocation(assetPackName);
    }

    std::string PlayAssetDeliveryService::GetInternalId(const Engine::ResourceLocation& location)
    {
        // Works on a copy because the location is const; an id such as packs\b1.bundle comes back
        // as packs/b1.bundle.
        std::string id = location.InternalId;
        std::replace(id.begin(), id.end(), '\\', '/');
        return id;
    }

    void PlayAssetDeliveryService::AssetPackInfoCallback(const Engine::Platform::PackState& state)
    {
        m_AssetPackInfoUpdate.Invoke(this, GetAssetPackInfo(state));
    }
} // namespace Korvel::Framework::AssetDelivery
