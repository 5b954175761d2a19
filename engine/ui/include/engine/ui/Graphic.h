#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"

namespace Engine::UI
{
    class Canvas;

    // Something drawn in its layout rectangle on a canvas: an image, a text. Drawn in
    // hierarchy order (a later sibling over an earlier one); hit by the pointer when its
    // hit-test switch (raycast target) is on.
    class Graphic : public Component
    {
    public:
        Color GetColor() const { return m_Color; }
        void SetColor(Color color) { m_Color = color; }
        // The material it is drawn with; null is the toolkit's default look.
        const std::shared_ptr<Render::Material>& GetMaterial() const { return m_Material; }
        void SetMaterial(std::shared_ptr<Render::Material> material) { m_Material = std::move(material); }
        bool RaycastTarget() const { return m_RaycastTarget; }
        void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

        // The nearest canvas above (or on) the object; null outside a canvas.
        Canvas* GetCanvas() const;
        // The rectangle in the object's own space.
        Rect GetRect() const;

        // The tint a selectable control lays over the colour (its transition).
        Color TintColor() const { return m_Tint; }
        // Changes the tint; transitions are immediate here, whatever the duration.
        void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
        void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

        // Layout and drawing are recomputed every frame; these say so for the game's callers.
        void SetAllDirty() {}
        void SetVerticesDirty() {}
        void SetLayoutDirty();

        // Draws into rect (the object's own space) with the final colour.
        virtual void DrawGraphic(Render::Painter& painter, const Rect& rect, Vector2 pivot, Render::Rgba32 color,
                                 const Render::Affine2D& toScreen) = 0;
        // Whether a point of the rectangle (own space) hits it; the whole rectangle by default.
        virtual bool IsRaycastLocationValid(Vector2 localPoint) const
        {
            (void)localPoint;
            return true;
        }

    protected:
        Graphic() = default;
        Graphic(const Graphic&) = default;

    private:
        Color m_Color = Color::White();
        Color m_Tint = Color::White();
        bool m_RaycastTarget = true;
        std::shared_ptr<Render::Material> m_Material;
    };

    // The colour a graphic is drawn with under an alpha: colour × tint, alpha multiplied.
    Render::Rgba32 FinalColor(const Graphic& graphic, float alpha);
} // namespace Engine::UI
