#pragma once

#include "framework/AddressableUtils/AssetHandle.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Render
{
    class Sprite;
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
        using SpriteLoaded = std::function<void(const std::shared_ptr<Engine::Render::Sprite>&)>;

        // Loads the sprite at the address and puts it on the image once it has loaded (then
        // runs the callback with it). The handle holds the load and lives as long as the image;
        // a failed load is logged and leaves the image as it was. Null for no image.
        static std::shared_ptr<AssetHandle> SetSpriteReference(Engine::UI::Image* image, const std::string& address,
                                                               SpriteLoaded onLoaded = {});
    };
} // namespace Utils
