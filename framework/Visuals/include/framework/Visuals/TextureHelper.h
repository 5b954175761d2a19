#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string_view>

namespace Korvel::Framework::Visuals
{
    using Vector4 = Engine::Render::Vector4Value;

    // Sprite geometry for the materials: whether a sprite is a part of its texture, and where.
    class TextureHelper
    {
    public:
        // A sprite with a texture that is packed into an atlas or does not fill its texture.
        static bool IsSubtexture(const Engine::Render::Sprite* sprite);
        // (x, y, width, height) of the sprite in its texture, in 0..1.
        static Vector4 GetTextureRect(const Engine::Render::Sprite& sprite);
        // The rectangle of a sub-texture, else (0, 0, 1, 1).
        static Vector4 GetTextureCoords(const Engine::Render::Sprite* sprite);
        // The number of all descendants, each logged as "Child: " and its name (a debug aid).
        static int CountChildren(const Engine::SceneObject* transform);
        // The texture at a resource path set to repeat outside 0..1; null when missing or
        // when no runtime serves resources.
        static std::shared_ptr<Engine::Render::Texture2D> LoadRepeatingTexture(std::string_view path);
    };
} // namespace Korvel::Framework::Visuals
