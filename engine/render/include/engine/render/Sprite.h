#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine::Render
{
    // Border widths in texture pixels, for 9-slice drawing.
    struct SpriteBorder
    {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;

        bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    };

    enum class PlaceholderShape
    {
        Rectangle,
        Hexagon,
    };

    // A region of a texture with a pivot and pixels-per-unit. A sprite without a texture
    // is a placeholder: it draws as a tinted rectangle or hexagon with its label (or
    // name), so screens are legible before any art exists.
    struct PlaceholderLook
    {
        PlaceholderShape Shape = PlaceholderShape::Rectangle;
        Rgba32 Fill = {190, 190, 190, 255};
        Rgba32 Outline = {70, 70, 70, 255};
        // Drawn in the middle; the sprite's name when empty.
        std::string Label;
    };

    class Sprite
    {
    public:
        // rect is in texture pixels (bottom-left origin); pivot is normalised in the rect.
        static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, RectF rect,
                                              PointF pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                              SpriteBorder border = {}, std::string name = {});
        // The whole texture.
        static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {});
        static std::shared_ptr<Sprite> CreatePlaceholder(std::string name, float width, float height,
                                                         PlaceholderLook look = {}, SpriteBorder border = {},
                                                         float pixelsPerUnit = 100.0f);

        const std::string& Name() const { return m_Name; }
        const std::shared_ptr<Texture2D>& Texture() const { return m_Texture; }
        bool IsPlaceholder() const { return m_Texture == nullptr; }
        const RectF& Rect() const { return m_Rect; }
        const PointF& Pivot() const { return m_Pivot; }
        float PixelsPerUnit() const { return m_PixelsPerUnit; }
        const SpriteBorder& Border() const { return m_Border; }
        const PlaceholderLook& Look() const { return m_Look; }
        // The rect in texture coordinates (0..1).
        RectF UvRect() const;
        // The rect in texture pixels.
        const RectF& TextureRect() const { return m_Rect; }
        // Whether the sprite is packed into an atlas with others.
        bool IsPacked() const { return m_Packed; }
        void SetPacked(bool packed) { m_Packed = packed; }

    private:
        Sprite() = default;

        std::string m_Name;
        std::shared_ptr<Texture2D> m_Texture;
        RectF m_Rect;
        PointF m_Pivot{0.5f, 0.5f};
        float m_PixelsPerUnit = 100.0f;
        SpriteBorder m_Border;
        PlaceholderLook m_Look;
        bool m_Packed = false;
    };
} // namespace Engine::Render
