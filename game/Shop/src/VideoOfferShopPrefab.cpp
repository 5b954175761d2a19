/*
 * Collects the prefab's valid clip references, intro before loop; an invalid one is left out, so
 * the list can be empty.
 */
#include "game/Shop/VideoOfferShopPrefab.h"

namespace Scripts::Runtime::Shop
{
    std::vector<Engine::AssetRef> VideoOfferShopPrefab::GetClipAssetReferences() const
    {
        std::vector<Engine::AssetRef> clips;
        for (const Engine::AssetRef* clip : {&IntroClip, &LoopClip})
            if (clip->IsValidKey())
                clips.push_back(*clip);
        return clips;
    }
} // namespace Scripts::Runtime::Shop
