#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/async/CancellationToken.h"
#include "framework/Addressables/IAddressableHandle.h"

#include <memory>
#include <string>

namespace Engine
{
    class SpriteAsset;
}

namespace Engine::UI
{
    class Image;
}

namespace Utils
{
    class UIExtensions
    {
    public:
        using SpriteHandle = std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<Engine::SpriteAsset>>;

        // Loads a sprite handle for the image and puts the sprite on it once loaded. The image
        // keeps one sprite handle: a new sprite disposes the handle before, and destroying the
        // image disposes the last. A load that fails after the call changes nothing, and its
        // handle (not tracked) is the caller's to dispose. For no image, an invalid reference
        // or any other error while asking (logged "Failed to load sprite: ...") the shared
        // empty handle; the image keeps what it had.
        static SpriteHandle SetSpriteReference(Engine::UI::Image* image, const Engine::AssetRef& spriteRef,
                                               Engine::CancellationToken cancellationToken = {});
        static SpriteHandle SetSpriteReference(Engine::UI::Image* image, const std::string& address)
        {
            return SetSpriteReference(image, Engine::AssetRef(address));
        }
    };
} // namespace Utils
