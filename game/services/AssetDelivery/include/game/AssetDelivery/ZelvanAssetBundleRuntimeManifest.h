#pragma once

#include "engine/reflect/Describe.h"
#include "framework/AssetDelivery/AssetBundleRuntimeManifest.h"
#include "game/AssetDelivery/ZelvanRuntimeAssetPack.h"

#include <vector>

namespace Scripts::Runtime::AssetDelivery
{
    // The bundle manifest with the game's own pack records.
    class ZelvanAssetBundleRuntimeManifest final : public Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest
    {
    public:
        std::vector<ZelvanRuntimeAssetPack> AssetPacks;

        // After the base's hook, links every pack to its bundles and sums their sizes.
        void OnAfterLoad() override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ZelvanAssetBundleRuntimeManifest;
            return Engine::Reflect::Record<T>("ZelvanAssetBundleRuntimeManifest")
                .Base<Korvel::Framework::AssetDelivery::AssetBundleRuntimeManifest>()
                .Field("AssetPacks", &T::AssetPacks);
        }
    };
} // namespace Scripts::Runtime::AssetDelivery
