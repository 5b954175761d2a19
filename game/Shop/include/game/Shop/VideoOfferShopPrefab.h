#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "game/Shop/IVideoOfferClipSource.h"

#include <vector>

namespace Scripts::Runtime::Shop
{
    // On an offer's view template that plays videos: the intro clip, then the loop clip.
    class VideoOfferShopPrefab : public Engine::Behaviour<VideoOfferShopPrefab>, public IVideoOfferClipSource
    {
    public:
        Engine::AssetRef IntroClip;
        Engine::AssetRef LoopClip;

        // The intro, then the loop, each only when it is set and has a valid key.
        std::vector<Engine::AssetRef> GetClipAssetReferences() const override;
    };
} // namespace Scripts::Runtime::Shop
