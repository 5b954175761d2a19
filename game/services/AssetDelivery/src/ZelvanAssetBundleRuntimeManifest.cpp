/*
 * Hands each pack its bundles once the manifest has loaded, after the base class's own step.
 */
#include "game/AssetDelivery/ZelvanAssetBundleRuntimeManifest.h"

namespace Scripts::Runtime::AssetDelivery
{
    void ZelvanAssetBundleRuntimeManifest::OnAfterLoad()
    {
        AssetBundleRuntimeManifest::OnAfterLoad();
        for (auto& pack : AssetPacks)
            pack.LinkBundles(*this);
    }
} // namespace Scripts::Runtime::AssetDelivery
