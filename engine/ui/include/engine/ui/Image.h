#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <memory>

namespace Engine::UI
{
    // A sprite in the rectangle: stretched, 9-sliced, or filled by an amount. Without a
    // sprite it is a plain rectangle of its colour; a placeholder sprite draws its shape
    // and name.
    class Image : public Behaviour<Image, Graphic>, public ILayoutElement
    {
    public:
        enum class Type
        {
            Simple,
            Sliced,
            Tiled,
            Filled,
        };
        enum class FillMethod
        {
            Horizontal,
            Vertical,
            Radial90,
            Radial180,
            Radial360,
        };
        // Horizontal fills: Left, Right. Vertical: Bottom, Top. Radial 360: Bottom, Right, Top, Left.
        enum class Origin360
        {
            Bottom,
            Right,
            Top,
            Left,
        };

        const std::shared_ptr<Render::Sprite>& GetSprite() const { return m_Sprite; }
        void SetSprite(std::shared_ptr<Render::Sprite> sprite) { m_Sprite = std::move(sprite); }
        // Drawn instead of the sprite while set (a selectable's sprite swap); null draws the sprite.
        const std::shared_ptr<Render::Sprite>& OverrideSprite() const { return m_OverrideSprite; }
        void SetOverrideSprite(std::shared_ptr<Render::Sprite> sprite) { m_OverrideSprite = std::move(sprite); }
        const std::shared_ptr<Render::Sprite>& ActiveSprite() const
        {
            return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
        }
        Type GetType() const { return m_Type; }
        void SetType(Type type) { m_Type = type; }
        bool PreserveAspect() const { return m_PreserveAspect; }
        void SetPreserveAspect(bool preserve) { m_PreserveAspect = preserve; }
        bool FillCenter() const { return m_FillCenter; }
        void SetFillCenter(bool fill) { m_FillCenter = fill; }
        FillMethod GetFillMethod() const { return m_FillMethod; }
        void SetFillMethod(FillMethod method) { m_FillMethod = method; }
        int FillOrigin() const { return m_FillOrigin; }
        void SetFillOrigin(int origin) { m_FillOrigin = origin; }
        float FillAmount() const { return m_FillAmount; }
        // Clamped to [0, 1] (NaN as 0).
        void SetFillAmount(float amount);
        bool FillClockwise() const { return m_FillClockwise; }
        void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }
        float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
        void SetPixelsPerUnitMultiplier(float multiplier) { m_PixelsPerUnitMultiplier = multiplier; }

        // Sprite pixels per canvas unit.
        float PixelsPerUnit() const;
        // Sizes the rectangle to the sprite's size in canvas units.
        void SetNativeSize();

        float MinWidth() const override { return 0; }
        float PreferredWidth() const override;
        float FlexibleWidth() const override { return -1; }
        float MinHeight() const override { return 0; }
        float PreferredHeight() const override;
        float FlexibleHeight() const override { return -1; }

        void DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                         const Render::Affine2D& toScreen) override;

    private:
        std::shared_ptr<Render::Sprite> m_Sprite;
        std::shared_ptr<Render::Sprite> m_OverrideSprite;
        Type m_Type = Type::Simple;
        bool m_PreserveAspect = false;
        bool m_FillCenter = true;
        FillMethod m_FillMethod = FillMethod::Radial360;
        int m_FillOrigin = 0;
        float m_FillAmount = 1;
        bool m_FillClockwise = true;
        float m_PixelsPerUnitMultiplier = 1;
    };

    // A texture (or a part of it) in the rectangle: a picture, or a render texture something
    // draws into (a video); setting one clears the other.
    class RawImage : public Behaviour<RawImage, Graphic>
    {
    public:
        const std::shared_ptr<Render::Texture2D>& GetTexture() const { return m_Texture; }
        void SetTexture(std::shared_ptr<Render::Texture2D> texture)
        {
            m_Texture = std::move(texture);
            m_RenderTexture.reset();
        }
        const std::shared_ptr<Render::RenderTexture>& GetRenderTexture() const { return m_RenderTexture; }
        void SetRenderTexture(std::shared_ptr<Render::RenderTexture> texture)
        {
            m_RenderTexture = std::move(texture);
            m_Texture.reset();
        }
        // In texture coordinates (0..1, bottom-left origin).
        Rect UvRect() const { return m_UvRect; }
        void SetUvRect(Rect uv) { m_UvRect = uv; }
        void SetNativeSize();

        void DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                         const Render::Affine2D& toScreen) override;

    private:
        std::shared_ptr<Render::Texture2D> m_Texture;
        std::shared_ptr<Render::RenderTexture> m_RenderTexture;
        Rect m_UvRect{0, 0, 1, 1};
    };
} // namespace Engine::UI
