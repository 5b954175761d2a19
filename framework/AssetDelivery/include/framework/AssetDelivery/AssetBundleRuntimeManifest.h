#pragma once

#include "engine/reflect/Describe.h"
#include "framework/AssetDelivery/DeliveryType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Korvel::Framework::AssetDelivery
{
    // One bundle of the runtime manifest.
    struct AssetBundleRuntimeEntry
    {
        std::string Name;
        std::string Group;
        // Bytes.
        int64_t Size = 0;
        std::string AssetPack;
        int32_t AccessType = 0;
        AssetBundleDownloadPolicy DownloadPolicy = AssetBundleDownloadPolicy::Critical;
        // The GUIDs of the assets inside; may be empty.
        std::vector<std::string> Assets;
        std::vector<std::string> Dependencies;
    };

    // The runtime bundle manifest ("bundle_runtime_manifest.json"): every bundle, and the
    // bundles of each asset pack by pack name.
    class AssetBundleRuntimeManifest
    {
    public:
        static constexpr const char* FileName = "bundle_runtime_manifest.json";

        virtual ~AssetBundleRuntimeManifest() = default;

        std::vector<AssetBundleRuntimeEntry> Bundles;
        std::map<std::string, std::vector<AssetBundleRuntimeEntry>> AssetPackBundles;

        // Runs once the manifest has been read; nothing to do here.
        virtual void OnAfterLoad() {}

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = AssetBundleRuntimeManifest;
            return Engine::Reflect::Record<T>("AssetBundleRuntimeManifest")
                .Field("Bundles", &T::Bundles)
                .Field("AssetPackBundles", &T::AssetPackBundles);
        }
    };
} // namespace Korvel::Framework::AssetDelivery

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry>()
{
    using T = Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry;
    return Record<T>("AssetBundleRuntimeEntry")
        .Field("Name", &T::Name)
        .Field("Group", &T::Group)
        .Field("Size", &T::Size)
        .Field("AssetPack", &T::AssetPack)
        .Field("AccessType", &T::AccessType)
        .Field("DownloadPolicy", &T::DownloadPolicy)
        .Field("Assets", &T::Assets)
        .Field("Dependencies", &T::Dependencies);
}
