#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/SceneObject.h"
#include "game/Shop/VideoOfferShopPrefab.h"

namespace Scripts::Testing
{
    // An offer's view asset as a test files it: a video view naming the clips given (an empty
    // reference for the one left out), or a plain object when neither is.
    inline Engine::SceneObject* BuildVideoOfferViewAsset(const char* intro, const char* loop)
    {
        auto* view = Engine::SceneObject::CreateTemplate("View");
        if (intro != nullptr || loop != nullptr)
        {
            auto* video = view->AddComponent<Runtime::Shop::VideoOfferShopPrefab>();
            video->m_IntroClipRef = Engine::AssetRef(intro != nullptr ? intro : "");
            video->m_LoopClipRef = Engine::AssetRef(loop != nullptr ? loop : "");
        }
        return view;
    }
} // namespace Scripts::Testing
