#pragma once

#include "engine/assets/AssetRef.h"

#include <vector>

namespace Scripts::Runtime::Shop
{
    // What an offer's view asset tells of its videos: the clips it plays, the intro first, then
    // the loop. Read off the view asset by the video preparation and the start-up prefetch, which
    // sit below the views.
    class IVideoOfferClipSource
    {
    public:
        virtual ~IVideoOfferClipSource() = default;

        // Only references that are set and have a valid key.
        virtual std::vector<Engine::AssetRef> GetClipAssetReferences() const = 0;
    };
} // namespace Scripts::Runtime::Shop
