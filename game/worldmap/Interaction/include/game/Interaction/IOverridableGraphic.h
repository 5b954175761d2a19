#pragma once

#include "engine/assets/AssetRef.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Interaction
{
    // A map object whose picture other steps may replace, with a sprite or a sprite to load.
    class IOverridableGraphic
    {
    public:
        virtual ~IOverridableGraphic() = default;
        virtual void SetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) = 0;
        virtual void SetGraphic(const Engine::AssetRef& sprite) = 0;
    };
} // namespace Scripts::Runtime::Interaction
