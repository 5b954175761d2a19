/*
 * Draws sprites and raw textures into an element's rectangle and reports their natural sizes.
 * Image turns its settings into an ImageGeometry::Look and lets that draw, while RawImage paints
 * one texture region directly. Both ask the material first, which may cancel the drawing or supply
 * altered pictures and colours; for an Image it may also put a shared texture in place of the
 * sprite.
 */
#include "engine/ui/Image.h"

#include "ImageGeometry.h"
#include "RectAccess.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialDraw.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine::UI
{
    void Image::SetFillAmount(float amount)
    {
        // NaN is caught first because it compares false with everything, so clamping could not be
        // relied on to bring it into 0 to 1.
        m_FillAmount = std::isnan(amount) ? 0.0f : MathCs::Clamp01(amount);
    }

    float Image::PixelsPerUnit() const
    {
        const float spritePpu = m_Sprite ? m_Sprite->PixelsPerUnit() : 100.0f;
        const Canvas* canvas = GetCanvas();
        const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
        // Sprite pixels per canvas unit: a sprite at 200 on a canvas at 100 gives 2, so 64 pixels
        // cover 32 units.
        const float ppu = spritePpu / reference * m_PixelsPerUnitMultiplier;
        // A zero reference or multiplier would make this infinite, NaN or 0. Falling back to 1
        // lets callers divide by it without a check.
        return ppu > 0 && std::isfinite(ppu) ? ppu : 1.0f;
    }

    float Image::PreferredWidth() const
    {
        if (!m_Sprite)
            return 0;
        // These types can stretch or repeat their middle, so they ask only for their borders: with
        // 12 pixels on each side at a ratio of 1 that is 24, however wide the sprite is.
        if (m_Type == Type::Sliced || m_Type == Type::Tiled)
            return (m_Sprite->Border().left + m_Sprite->Border().right) / PixelsPerUnit();
        return m_Sprite->Rect().width / PixelsPerUnit();
    }

    float Image::PreferredHeight() const
    {
        if (!m_Sprite)
            return 0;
        if (m_Type == Type::Sliced || m_Type == Type::Tiled)
            return (m_Sprite->Border().bottom + m_Sprite->Border().top) / PixelsPerUnit();
        return m_Sprite->Rect().height / PixelsPerUnit();
    }

    void Image::SetNativeSize()
    {
        if (!m_Sprite || Owner() == nullptr)
            return;
        // Uses the full sprite size for every type, unlike the preferred size, which counts only
        // borders for sliced and tiled images. Axis 0 is the width, 1 the height.
        RectAccess::SetSizeWithCurrentAnchors(*Owner(), 0, m_Sprite->Rect().width / PixelsPerUnit());
        RectAccess::SetSizeWithCurrentAnchors(*Owner(), 1, m_Sprite->Rect().height / PixelsPerUnit());
    }

    void Image::DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                            const Render::Affine2D& toScreen)
    {
        const Render::MaterialDraw material(painter, GetMaterial().get());
        if (material.Skips())
            return;
        if (material.ShowsGlobalTexture())
        {
            // The published picture over the whole rectangle; nothing while none is published.
            if (const std::shared_ptr<Render::Texture2D> global = material.GlobalTexture())
                painter.DrawTexture(global, {rect.XMin(), rect.YMin(), rect.width, rect.height}, {0, 0, 1, 1}, color,
                                    toScreen, material.Look().Blend);
            return;
        }
        // The look keeps only a raw pointer, so this local must hold the sprite until the drawing
        // is done.
        const std::shared_ptr<Render::Sprite> sprite = material.Adjusted(ActiveSprite());
        ImageGeometry::Look look;
        look.sprite = sprite.get();
        switch (m_Type)
        {
        case Type::Simple:
            look.kind = ImageGeometry::Kind::Simple;
            break;
        case Type::Sliced:
            look.kind = ImageGeometry::Kind::Sliced;
            break;
        case Type::Tiled:
            look.kind = ImageGeometry::Kind::Tiled;
            break;
        case Type::Filled:
            look.kind = ImageGeometry::Kind::Filled;
            break;
        }
        look.preserveAspect = m_PreserveAspect;
        look.fillCenter = m_FillCenter;
        // Converted by number, so both enums must give the same value to the same fill method.
        look.fillMethod = static_cast<ImageGeometry::FillMethod>(static_cast<int>(m_FillMethod));
        look.fillOrigin = m_FillOrigin;
        look.fillAmount = m_FillAmount;
        look.fillClockwise = m_FillClockwise;
        // Only slicing needs the canvas's pixels per unit (finding the canvas costs a walk up).
        if (m_Type == Type::Sliced && ActiveSprite())
            look.borderScale = 1.0f / PixelsPerUnit();
        // Without a sprite the rectangle is the colour, which the material adjusts instead.
        ImageGeometry::Draw(painter, look, {rect.XMin(), rect.YMin(), rect.width, rect.height}, {pivot.x, pivot.y},
                            sprite ? color : material.Adjusted(color), toScreen);
    }

    void RawImage::SetNativeSize()
    {
        if (!m_Texture || Owner() == nullptr)
            return;
        // Scaled by the part of the texture that is shown: 256 pixels with a UV width of 0.5 give
        // 128.
        RectAccess::SetSizeWithCurrentAnchors(*Owner(), 0, static_cast<float>(m_Texture->Width()) * m_UvRect.width);
        RectAccess::SetSizeWithCurrentAnchors(*Owner(), 1, static_cast<float>(m_Texture->Height()) * m_UvRect.height);
    }

    void RawImage::DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2, Render::Rgba32 color,
                               const Render::Affine2D& toScreen)
    {
        const Render::RectF area{rect.XMin(), rect.YMin(), rect.width, rect.height};
        const Render::MaterialDraw material(painter, GetMaterial().get());
        if (material.Skips())
            return;
        // A render texture takes precedence over m_Texture. While it is not created nothing is
        // drawn, and the ordinary texture does not step in.
        if (m_RenderTexture != nullptr)
        {
            // Drawn as it stands: the material's CPU-made variants need the pixels on the CPU.
            if (m_RenderTexture->IsCreated())
                painter.DrawTexture(m_RenderTexture->Handle(), area,
                                    {m_UvRect.x, m_UvRect.y, m_UvRect.width, m_UvRect.height}, color, toScreen);
            return;
        }
        if (!m_Texture)
        {
            // With no texture the rectangle is plain colour, so the material has to adjust the
            // colour itself.
            painter.FillRect(area, material.Adjusted(color), toScreen);
            return;
        }
        // Here the texture carries the material's adjustment, so the colour is passed on
        // unadjusted and the effect is not applied twice.
        painter.DrawTexture(material.Adjusted(m_Texture), area,
                            {m_UvRect.x, m_UvRect.y, m_UvRect.width, m_UvRect.height}, color, toScreen);
    }
} // namespace Engine::UI
