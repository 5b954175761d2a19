#include "engine/render/SpriteRenderer.h"

#include "TransformAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialDraw.h"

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

    void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
    {
        m_SharedMaterial = std::move(material);
    }

    std::shared_ptr<Material> SpriteRenderer::GetMaterial()
    {
        if (!m_SharedMaterial)
            return nullptr;
        if (m_OwnMaterial != m_SharedMaterial)
        {
            m_OwnMaterial = Material::Copy(*m_SharedMaterial);
            m_SharedMaterial = m_OwnMaterial;
        }
        return m_OwnMaterial;
    }

    void SpriteRenderer::SetMaterial(std::shared_ptr<Material> material)
    {
        m_OwnMaterial = material;
        m_SharedMaterial = std::move(material);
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
        const MaterialDraw material(painter, m_SharedMaterial.get(), m_Blend);
        if (material.Skips())
            return;
        const std::shared_ptr<Sprite> sprite = material.Adjusted(m_Sprite);
        if (m_DrawMode == SpriteDrawMode::Sliced)
            painter.DrawSpriteSliced(*sprite, bounds, tint, 1.0f / sprite->PixelsPerUnit(), true, toScreen, m_Blend);
        else
            painter.DrawSprite(*sprite, bounds, tint, toScreen, m_Blend);
    }
} // namespace Engine::Render
