/*
 * Ties a pack to the bundles the manifest groups under its name, then answers from that copy.
 * LinkBundles fills the bundle list and TotalSize; ContainsAsset searches the list, and ToString
 * prints the size. Until LinkBundles has run, both work on whatever the pack held before.
 */
#include "game/AssetDelivery/ZelvanRuntimeAssetPack.h"

#include "game/Utils/SizeFormatter.h"

#include <algorithm>

namespace Scripts::Runtime::AssetDelivery
{
    namespace
    {
        const char* NameOf(Korvel::Framework::AssetDelivery::DeliveryType type)
        {
            using Korvel::Framework::AssetDelivery::DeliveryType;
            switch (type)
            {
            case DeliveryType::None:
                return "None";
            case DeliveryType::InstallTime:
                return "InstallTime";
            case DeliveryType::FastFollow:
                return "FastFollow";
            case DeliveryType::OnDemand:
                return "OnDemand";
            }
            // Reached when the value matches no case, as an enum read from a number can.
            return "Unknown";
        }

        const char* NameOf(Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy policy)
        {
            using Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy;
            switch (policy)
            {
            case AssetBundleDownloadPolicy::Critical:
                return "Critical";
            case AssetBundleDownloadPolicy::Optional:
                return "Optional";
            }
            return "Unknown";
        }
    } // namespace

    void ZelvanRuntimeAssetPack::LinkBundles(
        const Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest& manifest)
    {
        // A name without an entry gives an empty list, and so a size of 0. The list is replaced,
        // not extended, so linking again does not double it.
        auto found = manifest.AssetPackBundles.find(Name);
        m_Bundles = found != manifest.AssetPackBundles.end() ? found->second : std::vector<Entry>();
        // An earlier value, such as one loaded with the pack, must go before the sum starts.
        TotalSize = 0;
        for (const auto& bundle : m_Bundles)
            TotalSize += static_cast<uint64_t>(bundle.Size);
    }

    bool ZelvanRuntimeAssetPack::ContainsAsset(std::string_view guid) const
    {
        // Stops at the first bundle that lists the GUID; the match is exact, case included.
        return std::any_of(
            m_Bundles.begin(), m_Bundles.end(),
            [&](const Entry& bundle)
            { return std::find(bundle.Assets.begin(), bundle.Assets.end(), guid) != bundle.Assets.end(); });
    }

    std::string ZelvanRuntimeAssetPack::ToString() const
    {
        return "ZelvanRuntimeAssetPack(" + Name + ", Type=" + NameOf(Type) + ", Policy=" + NameOf(Policy) +
               ", Size=" + Utils::SizeFormatter::Format(TotalSize) + ")";
    }
} // namespace Scripts::Runtime::AssetDelivery
