#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "TransformAccess.h"

namespace Engine::Render
{
    namespace
    {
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
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveRenderer(this);
    }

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
        out.push_back({m_SortingLayer, m_SortingOrder, distance,
                       [this](Painter& painter, const CameraView& view) { Draw(painter, view); }});
    }

    void SpriteRenderer::Draw(Painter& painter, const CameraView& view) const
    {
        if (!m_Sprite)
            return;
        Affine2D local = TransformAccess::LocalToWorld(*Owner());
        if (m_FlipX || m_FlipY)
            local = Compose(local, Affine2D{m_FlipX ? -1.0f : 1.0f, 0, 0, m_FlipY ? -1.0f : 1.0f, 0, 0});
        const Affine2D toScreen = Compose(view.worldToScreen, local);
        const Rgba32 tint = ToRgba32(m_Color.r, m_Color.g, m_Color.b, m_Color.a);
        const RectF bounds = LocalBounds();
        if (m_DrawMode == SpriteDrawMode::Sliced)
            painter.DrawSpriteSliced(*m_Sprite, bounds, tint, 1.0f / m_Sprite->PixelsPerUnit(), true, toScreen,
                                     m_Blend);
        else
            painter.DrawSprite(*m_Sprite, bounds, tint, toScreen, m_Blend);
    }
} // namespace Engine::Render
