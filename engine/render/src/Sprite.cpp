/*
 * Builds sprites, either from a rectangle of a texture or as placeholders that have a size and a
 * look but no texture, and converts the rectangle to fractions of the texture. The shorter
 * factories end in the full Create, so its defaults hold for every sprite made here.
 */
#include "engine/render/Sprite.h"

namespace Engine::Render
{
    std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, RectF rect, PointF pivot,
                                           float pixelsPerUnit, SpriteBorder border, std::string name)
    {
        std::shared_ptr<Sprite> sprite(new Sprite());
        // The name must be taken before the texture is moved into the sprite below.
        if (name.empty() && texture)
            name = texture->Name();
        sprite->m_Name = std::move(name);
        sprite->m_Texture = std::move(texture);
        sprite->m_Rect = rect;
        sprite->m_Pivot = pivot;
        // Zero, negative and NaN all become 100, so code that divides by this value need not check
        // it.
        sprite->m_PixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        sprite->m_Border = border;
        return sprite;
    }

    std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, std::string name)
    {
        RectF rect;
        if (texture)
            rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        return Create(std::move(texture), rect, {0.5f, 0.5f}, 100.0f, {}, std::move(name));
    }

    std::shared_ptr<Sprite> Sprite::CreatePlaceholder(std::string name, float width, float height, PlaceholderLook look,
                                                      SpriteBorder border, float pixelsPerUnit)
    {
        auto sprite = Create(nullptr, RectF{0, 0, width, height}, {0.5f, 0.5f}, pixelsPerUnit, border, std::move(name));
        sprite->m_Look = std::move(look);
        return sprite;
    }

    RectF Sprite::UvRect() const
    {
        // Avoids dividing by zero. Otherwise x 32 and width 64 in a texture 128 wide give 0.25 and
        // 0.5.
        if (!m_Texture || m_Texture->Width() == 0 || m_Texture->Height() == 0)
            return {0, 0, 1, 1};
        const float w = static_cast<float>(m_Texture->Width());
        const float h = static_cast<float>(m_Texture->Height());
        return {m_Rect.x / w, m_Rect.y / h, m_Rect.width / w, m_Rect.height / h};
    }
} // namespace Engine::Render
