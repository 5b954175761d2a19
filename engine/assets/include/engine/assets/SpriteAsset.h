#pragma once

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine
{
    // A sprite as the catalogue holds it: sprites are plain values of the renderer, so the
    // catalogue keeps each one in this object under the sprite's address.
    class SpriteAsset : public Object
    {
    public:
        explicit SpriteAsset(std::shared_ptr<Render::Sprite> sprite)
            : Object(sprite ? sprite->Name() : std::string()), m_Sprite(std::move(sprite))
        {
        }

        const std::shared_ptr<Render::Sprite>& Sprite() const { return m_Sprite; }

    private:
        std::shared_ptr<Render::Sprite> m_Sprite;
    };
} // namespace Engine
