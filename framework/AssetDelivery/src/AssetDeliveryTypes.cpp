/*
 * Gives the delivery enums printable names and fills the list that links bundles to packs. The
 * ToString overloads turn a value into fixed text, while AddBundle guards the one rule of PackMap
 * that the container does not enforce: a bundle name appears once.
 */
#include "framework/AssetDelivery/AssetDeliveryTypes.h"

#include <algorithm>
#include <stdexcept>

namespace Korvel::Framework::AssetDelivery
{
    // The returned text is a literal, so callers may keep the pointer and must not free it. The
    // switch has no default, which lets compilers warn when a new status has no case here.
    const char* ToString(AssetDeliveryStatus status)
    {
        switch (status)
        {
        case AssetDeliveryStatus::Pending:
            return "Pending";
        case AssetDeliveryStatus::Retrieving:
            return "Retrieving";
        case AssetDeliveryStatus::Available:
            return "Available";
        case AssetDeliveryStatus::Loading:
            return "Loading";
        case AssetDeliveryStatus::Completed:
            return "Completed";
        case AssetDeliveryStatus::Failed:
            return "Failed";
        case AssetDeliveryStatus::WaitingForWifi:
            return "WaitingForWifi";
        case AssetDeliveryStatus::None:
            return "None";
        case AssetDeliveryStatus::Canceled:
            return "Canceled";
        case AssetDeliveryStatus::Unknown:
            return "Unknown";
        }
        // Reached only by a number outside the named statuses, for example one cast from an
        // integer. Callers get an empty text, never null.
        return "";
    }

    const char* ToString(AssetDeliveryErrorCode code)
    {
        switch (code)
        {
        case AssetDeliveryErrorCode::NoError:
            return "NoError";
        case AssetDeliveryErrorCode::AppUnavailable:
            return "AppUnavailable";
        case AssetDeliveryErrorCode::BundleUnavailable:
            return "BundleUnavailable";
        case AssetDeliveryErrorCode::NetworkError:
            return "NetworkError";
        case AssetDeliveryErrorCode::AccessDenied:
            return "AccessDenied";
        case AssetDeliveryErrorCode::InsufficientStorage:
            return "InsufficientStorage";
        case AssetDeliveryErrorCode::AssetBundleLoadingError:
            return "AssetBundleLoadingError";
        case AssetDeliveryErrorCode::InternalError:
            return "InternalError";
        case AssetDeliveryErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case AssetDeliveryErrorCode::NetworkUnrestricted:
            return "NetworkUnrestricted";
        case AssetDeliveryErrorCode::AppNotOwned:
            return "AppNotOwned";
        case AssetDeliveryErrorCode::InvalidRequest:
            return "InvalidRequest";
        case AssetDeliveryErrorCode::PackUnavailable:
            return "PackUnavailable";
        case AssetDeliveryErrorCode::ApiNotAvailable:
            return "ApiNotAvailable";
        case AssetDeliveryErrorCode::DownloadNotFound:
            return "DownloadNotFound";
        }
        // As with the statuses, an unnamed code gives an empty text, so it can be passed on to a
        // logger without a null check.
        return "";
    }

    // Pairs keep the order in which they were added, and each call scans the whole list, so the
    // cost grows with its length. Adding ui and then ui again throws before anything is changed,
    // and the first pair stays.
    void AddBundle(PackMap& packs, const std::string& bundle, std::shared_ptr<const CustomAssetPackDataEntry> entry)
    {
        if (std::any_of(packs.begin(), packs.end(), [&bundle](const auto& known) { return known.first == bundle; }))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + bundle);
        packs.emplace_back(bundle, std::move(entry));
    }
} // namespace Korvel::Framework::AssetDelivery
