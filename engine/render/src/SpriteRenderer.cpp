/*
 * Enters a sprite in the scene's drawing and paints it for each camera. While enabled the renderer
 * is registered with the scene renderer; Collect hands out sorting keys with a callback, and the
 * callback runs Draw. Draw maps the sprite's local bounds to the screen and paints them, except
 * that plain hexagon placeholders are captured in a texture once and reused while nothing about
 * them changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "TransformAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialDraw.h"
#include "engine/render/TextureCapture.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render
{
    namespace
    {
        // Applies inner first, then outer, and the order matters: a scale of 2 outside a move by 3
        // moves by 6, the other way round by 3.
        Affine2D Compose(const Affine2D& outer, const Affine2D& inner)
        {
            return {outer.a * inner.a + outer.c * inner.b,
                    outer.b * inner.a + outer.d * inner.b,
                    outer.a * inner.c + outer.c * inner.d,
                    outer.b * inner.c + outer.d * inner.d,
                    outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                    outer.b * inner.tx + outer.d * inner.ty + outer.ty};
        }
    } // namespace

    void SpriteRenderer::OnEnable()
    {
        SceneRenderer::Current().AddRenderer(this);
    }

    void SpriteRenderer::OnDisable()
    {
        // Find may give null, and then there is no list to leave.
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

    void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
    {
        m_SharedMaterial = std::move(material);
    }

    std::shared_ptr<Material> SpriteRenderer::GetMaterial()
    {
        if (!m_SharedMaterial)
            return nullptr;
        // A material that came from outside is copied on first use, so changes through the result
        // do not reach its other users. Storing the copy in both fields makes later calls return
        // it again; a different material set through SetSharedMaterial leads to a new copy.
        if (m_OwnMaterial != m_SharedMaterial)
        {
            m_OwnMaterial = Material::Copy(*m_SharedMaterial);
            m_SharedMaterial = m_OwnMaterial;
        }
        return m_OwnMaterial;
    }

    void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material)
    {
        // Setting both fields marks the material as this renderer's own, so GetMaterial returns it
        // without copying.
        m_OwnMaterial = material;
        m_SharedMaterial = std::move(material);
    }

    // In world units around the pivot, which is the origin. A 200 x 100 sprite at 100 pixels per
    // unit with its pivot at (0.5, 0.5) gives {-1, -0.5, 2, 1}. A sliced sprite uses m_Size, which
    // is not divided.
    RectF SpriteRenderer::LocalBounds() const
    {
        if (!m_Sprite)
            return {};
        const float ppu = m_Sprite->PixelsPerUnit();
        const float w = m_DrawMode == SpriteDrawMode::Sliced ? m_Size.x : m_Sprite->Rect().width / ppu;
        const float h = m_DrawMode == SpriteDrawMode::Sliced ? m_Size.y : m_Sprite->Rect().height / ppu;
        const PointF pivot = m_Sprite->Pivot();
        return {-pivot.x * w, -pivot.y * h, w, h};
    }

    void SpriteRenderer::Collect(const Camera& camera, std::vector<CameraDrawable>& out)
    {
        if (!m_Sprite || !IsActiveAndEnabled())
            return;
        const float distance = TransformAccess::WorldPosition(*Owner()).z -
                               (camera.Owner() != nullptr ? TransformAccess::WorldPosition(*camera.Owner()).z : 0.0f);
        // The callback holds a bare this, so the renderer must outlive the list. The sprite is
        // read only when Draw runs, which is why Draw tests it again.
        out.push_back({m_SortingLayer, m_SortingOrder, distance,
                       [this](Painter& painter, const CameraView& view) { Draw(painter, view); }});
    }

    // Floats are compared exactly, so the slightest change of the map makes a new capture. X and Y
    // count as well, so a move by whole pixels does too. The texture is the result, not part of
    // the key.
    bool SpriteRenderer::CachedLook::SameAs(const CachedLook& other) const
    {
        const auto same = [](const Affine2D& p, const Affine2D& q)
        { return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty; };
        return DrawnSprite == other.DrawnSprite && Tint == other.Tint && DrawnBlend == other.DrawnBlend &&
               same(ToTexture, other.ToTexture) && X == other.X && Y == other.Y;
    }

    // Returns true once the sprite is painted; false sends Draw on to its ordinary path.
    bool SpriteRenderer::DrawCachedPlaceholder(Painter& painter, const std::shared_ptr<Sprite>& sprite,
                                               const RectF& bounds, Rgba32 tint, const Affine2D& toScreen)
    {
        if (!sprite->IsPlaceholder() || sprite->Look().Shape != PlaceholderShape::Hexagon || m_SharedMaterial ||
            m_DrawMode != SpriteDrawMode::Simple || painter.BlendOverride() || !toScreen.IsAxisAligned())
            return false;
        // Two opposite corners suffice because the map is axis-aligned, but a flip can swap them,
        // hence min and max. Rounding outwards covers every touched pixel: 10.3 to 20.6 becomes 10
        // to 21.
        const PointF a = toScreen.Apply({bounds.x, bounds.y});
        const PointF b = toScreen.Apply({bounds.XMax(), bounds.YMax()});
        const float left = std::floor(std::min(a.x, b.x)), bottom = std::floor(std::min(a.y, b.y));
        const float right = std::ceil(std::max(a.x, b.x)), top = std::ceil(std::max(a.y, b.y));
        // Only a drawing wholly on the target and in the clip: SDL rasterises a polygon that it
        // must cut at the target's edge a little differently from a whole one.
        IRenderer& target = painter.Renderer();
        const SizeI size = target.Target() == NoTexture ? target.OutputSize() : target.TextureSize(target.Target());
        RectI area{0, 0, size.width, size.height};
        if (const auto& clip = painter.Clip())
            area = *clip;
        // Written as a negated test so that NaN bounds, which fail every comparison, also return
        // here before the casts to int.
        if (!(left >= static_cast<float>(std::max(area.x, 0)) && bottom >= static_cast<float>(std::max(area.y, 0)) &&
              right <= static_cast<float>(std::min(area.x + area.width, size.width)) &&
              top <= static_cast<float>(std::min(area.y + area.height, size.height))))
            return false;
        CachedLook look;
        look.DrawnSprite = sprite;
        look.Tint = tint;
        look.DrawnBlend = m_Blend;
        // The same map moved by whole pixels: the texture gets the very pixels the screen would.
        look.ToTexture = toScreen;
        look.ToTexture.tx -= left;
        look.ToTexture.ty -= bottom;
        look.X = static_cast<int>(left);
        look.Y = static_cast<int>(bottom);
        if (!m_Cached.Texture || !m_Cached.SameAs(look))
        {
            look.Texture = CaptureToTexture(painter, {static_cast<int>(right - left), static_cast<int>(top - bottom)},
                                            [&](Painter& into)
                                            { into.DrawSprite(*sprite, bounds, tint, look.ToTexture, m_Blend); });
            // m_Cached is replaced only after a successful capture, so a failure leaves the old
            // texture with its own matching key.
            if (!look.Texture)
                return false;
            m_Cached = std::move(look);
        }
        // Drawn at its own size, with a white tint because the sprite's tint already went into the
        // capture.
        painter.DrawTexture(m_Cached.Texture,
                            {left, bottom, static_cast<float>(m_Cached.Texture->Width()),
                             static_cast<float>(m_Cached.Texture->Height())},
                            {0, 0, 1, 1}, {255, 255, 255, 255});
        return true;
    }

    void SpriteRenderer::Draw(Painter& painter, const CameraView& view)
    {
        if (!m_Sprite)
            return;
        Affine2D local = TransformAccess::LocalToWorld(*Owner());
        // The flip is innermost, so it mirrors the sprite about its pivot before the object's
        // rotation and position apply.
        if (m_FlipX || m_FlipY)
            local = Compose(local, Affine2D{m_FlipX ? -1.0f : 1.0f, 0, 0, m_FlipY ? -1.0f : 1.0f, 0, 0});
        const Affine2D toScreen = Compose(view.worldToScreen, local);
        const Rgba32 tint = ToRgba32(m_Color.r, m_Color.g, m_Color.b, m_Color.a);
        const RectF bounds = LocalBounds();
        const MaterialDraw material(painter, m_SharedMaterial.get(), m_Blend);
        if (material.Skips())
            return;
        // The bounds come from m_Sprite, so an adjusted sprite is drawn into the same area.
        const std::shared_ptr<Sprite> sprite = material.Adjusted(m_Sprite);
        if (DrawCachedPlaceholder(painter, sprite, bounds, tint, toScreen))
            return;
        // The factor is units per pixel, 0.01 at 100 pixels per unit, taken from the sprite
        // actually drawn.
        if (m_DrawMode == SpriteDrawMode::Sliced)
            painter.DrawSpriteSliced(*sprite, bounds, tint, 1.0f / sprite->PixelsPerUnit(), true, toScreen, m_Blend);
        else
            painter.DrawSprite(*sprite, bounds, tint, toScreen, m_Blend);
    }
} // namespace Engine::Render
