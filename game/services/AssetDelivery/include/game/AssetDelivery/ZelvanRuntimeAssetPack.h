#pragma once

#include "engine/reflect/Describe.h"
#include "framework/AssetDelivery/AssetBundleRuntimeManifest.h"
#include "framework/AssetDelivery/IAssetPackSettings.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    // One of the game's asset packs in the bundle manifest: when it is needed (from a campaign's
    // map rank) and, once the manifest is loaded, its bundles and their total size.
    class ZelvanRuntimeAssetPack final : public Korvel::Framework::AssetDelivery::IAssetPackSettingsId,
                                         public Korvel::Framework::AssetDelivery::IAssetPackSettings
    {
    public:
        using Entry = Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry;

        // The key into the manifest's bundles by pack.
        std::string Name;
        Korvel::Framework::AssetDelivery::DeliveryType Type = Korvel::Framework::AssetDelivery::DeliveryType::None;
        Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy Policy =
            Korvel::Framework::AssetDelivery::AssetBundleDownloadPolicy::Critical;
        std::string UnlockCampaign;
        int32_t UnlockMapRank = 0;
        // Bytes; filled after loading.
        uint64_t TotalSize = 0;

        // Filled after loading, never stored.
        const std::vector<Entry>& Bundles() const { return m_Bundles; }
        // Takes the manifest's bundles of this pack (none when the pack has no entry).
        void LinkBundles(const Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest& manifest);

        // Whether one of the pack's bundles lists the asset GUID (exact comparison).
        bool ContainsAsset(std::string_view guid) const;

        IAssetPackSettings* GetSettings() override { return this; }
        const std::string& AssetPackName() const override { return Name; }
        Korvel::Framework::AssetDelivery::DeliveryType DeliveryPackType() const override { return Type; }

        // "ZelvanRuntimeAssetPack(<name>, Type=<type>, Policy=<policy>, Size=<formatted size>)".
        std::string ToString() const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ZelvanRuntimeAssetPack;
            return Engine::Reflect::Record<T>("ZelvanRuntimeAssetPack")
                .Field("Name", &T::Name)
                .Field("Type", &T::Type)
                .Field("Policy", &T::Policy)
                .Field("UnlockCampaign", &T::UnlockCampaign)
                .Field("UnlockMapRank", &T::UnlockMapRank)
                .Field("TotalSize", &T::TotalSize);
        }

        std::vector<Entry> m_Bundles;
    };
} // namespace Scripts::Runtime::AssetDelivery
