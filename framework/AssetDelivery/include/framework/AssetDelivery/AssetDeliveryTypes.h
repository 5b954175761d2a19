#pragma once

#include "engine/reflect/Describe.h"
#include "framework/AssetDelivery/DeliveryType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::AssetDelivery
{
    enum class AssetDeliveryStatus : int32_t
    {
        Pending = 0,
        Retrieving = 1,
        Available = 2,
        Loading = 3,
        Completed = 4,
        Failed = 5,
        WaitingForWifi = 6,
        None = 7,
        Canceled = 8,
        Unknown = 9,
    };

    // The values are not consecutive: there are no 5, 6 and 9.
    enum class AssetDeliveryErrorCode : int32_t
    {
        NoError = 0,
        AppUnavailable = 1,
        BundleUnavailable = 2,
        NetworkError = 3,
        AccessDenied = 4,
        InsufficientStorage = 7,
        AssetBundleLoadingError = 8,
        InternalError = 10,
        PlayStoreNotFound = 11,
        NetworkUnrestricted = 12,
        AppNotOwned = 13,
        InvalidRequest = 14,
        PackUnavailable = 15,
        ApiNotAvailable = 16,
        DownloadNotFound = 17,
    };

    const char* ToString(AssetDeliveryStatus status);
    const char* ToString(AssetDeliveryErrorCode code);

    // One asset pack of the pack table.
    struct CustomAssetPackDataEntry
    {
        std::string AssetPackName;
        ::Korvel::Framework::AssetDelivery::DeliveryType DeliveryType = DeliveryType::None;
        // Bundle file names without extension.
        std::vector<std::string> AssetBundles;
    };

    // Bundle name to its pack, in the order the bundles were added; every bundle of a pack
    // shares the pack's entry.
    using PackMap = std::vector<std::pair<std::string, std::shared_ptr<const CustomAssetPackDataEntry>>>;

    // Adds the bundle; std::invalid_argument when the map has it already.
    void AddBundle(PackMap& packs, const std::string& bundle, std::shared_ptr<const CustomAssetPackDataEntry> entry);

    // One status report about one pack.
    class AssetPackInfo
    {
    public:
        AssetPackInfo(std::string name, float progress, uint64_t bytesDownloaded, uint64_t size,
                      AssetDeliveryStatus status, AssetDeliveryErrorCode error)
            : m_Name(std::move(name)), m_Status(status), m_Error(error), m_Progress(progress), m_Size(size),
              m_BytesDownloaded(bytesDownloaded)
        {
        }

        const std::string& Name() const { return m_Name; }
        AssetDeliveryStatus Status() const { return m_Status; }
        AssetDeliveryErrorCode Error() const { return m_Error; }
        // The source's own transfer progress; kept, not read.
        float Progress() const { return m_Progress; }
        uint64_t Size() const { return m_Size; }
        uint64_t BytesDownloaded() const { return m_BytesDownloaded; }

    private:
        std::string m_Name;
        AssetDeliveryStatus m_Status;
        AssetDeliveryErrorCode m_Error;
        float m_Progress;
        uint64_t m_Size;
        uint64_t m_BytesDownloaded;
    };

    using AssetPackInfoPtr = std::shared_ptr<const AssetPackInfo>;
} // namespace Korvel::Framework::AssetDelivery

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::AssetDelivery::CustomAssetPackDataEntry>()
{
    using T = Korvel::Framework::AssetDelivery::CustomAssetPackDataEntry;
    return Record<T>("CustomAssetPackDataEntry")
        .Field("AssetPackName", &T::AssetPackName)
        .Field("DeliveryType", &T::DeliveryType)
        .Field("AssetBundles", &T::AssetBundles);
}
