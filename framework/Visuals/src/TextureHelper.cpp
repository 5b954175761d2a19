/*
 * Answers questions about where a sprite lies in its texture, loads repeating textures and counts
 * scene children. GetTextureCoords joins IsSubtexture and GetTextureRect, so a sprite that fills
 * its texture gets the full range without a division.
 */
#include "framework/Visuals/TextureHelper.h"

#include "framework/Logging/LoggingConfiguration.h"

#include "engine/assets/MaterialAsset.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Visuals
{
    // A packed sprite counts as a subtexture even if its rectangle covers the whole texture.
    bool TextureHelper::IsSubtexture(const Engine::Render::Sprite* sprite)
    {
        if (sprite == nullptr || !sprite->Texture())
            return false;
        const auto& texture = *sprite->Texture();
        const auto& rect = sprite->TextureRect();
        return sprite->IsPacked() || rect.width != static_cast<float>(texture.Width()) ||
               rect.height != static_cast<float>(texture.Height());
    }

    // Converts pixels to fractions: a rectangle at (64, 32) sized 128 by 64 in a 256 by 128
    // texture gives {0.25, 0.25, 0.5, 0.5}. The size check above the divisions prevents dividing
    // by zero.
    Vector4 TextureHelper::GetTextureRect(const Engine::Render::Sprite& sprite)
    {
        if (!sprite.Texture() || sprite.Texture()->Width() == 0 || sprite.Texture()->Height() == 0)
            return {0, 0, 1, 1};
        const auto width = static_cast<float>(sprite.Texture()->Width());
        const auto height = static_cast<float>(sprite.Texture()->Height());
        const auto& rect = sprite.TextureRect();
        return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    }

    Vector4 TextureHelper::GetTextureCoords(const Engine::Render::Sprite* sprite)
    {
        // The dereference relies on IsSubtexture being false for null.
        return IsSubtexture(sprite) ? GetTextureRect(*sprite) : Vector4{0, 0, 1, 1};
    }

    std::shared_ptr<Engine::Render::Texture2D> TextureHelper::LoadRepeatingTexture(std::string_view path)
    {
        std::shared_ptr<Engine::Render::Texture2D> texture;
        try
        {
            texture = Engine::Resources::LoadTexture(path);
        }
        catch (const std::logic_error&)
        {
            // No runtime, so no resources.
        }
        // Set on the loaded texture itself, with no copy made. A failed load returns null without
        // a log entry.
        if (texture)
            texture->SetWrapMode(Engine::Render::TextureWrapMode::Repeat);
        return texture;
    }

    // Counts all descendants, not just direct children: a child with two children of its own plus
    // a childless one gives 3 + 1 = 4.
    int TextureHelper::CountChildren(const Engine::SceneObject* transform)
    {
        if (transform == nullptr)
            return 0;
        int count = 0;
        for (Engine::SceneObject* child : transform->Children())
        {
            LoggingConfiguration::GetLogger<TextureHelper>().Info("Child: {}", child->Name());
            count += 1 + CountChildren(child);
        }
        return count;
    }
} // namespace Korvel::Framework::Visuals
