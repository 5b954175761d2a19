/*
 * Holds what drawable elements share: finding their canvas and rectangle, the tint, and the final
 * colour. The tint is stored apart from the graphic's own colour, so a fade never overwrites that
 * colour. Cross fades take effect at once, since their duration is ignored.
 */
#include "engine/ui/Graphic.h"

#include "RectAccess.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace Engine::UI
{
    Canvas* Graphic::GetCanvas() const
    {
        return Owner() != nullptr ? Owner()->GetComponentInParent<Canvas>() : nullptr;
    }

    Rect Graphic::GetRect() const
    {
        return Owner() != nullptr ? RectAccess::LocalRect(*Owner()) : Rect{};
    }

    void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha)
    {
        m_Tint = useAlpha ? target : Color(target.r, target.g, target.b, m_Tint.a);
    }

    void Graphic::CrossFadeAlpha(float alpha, float, bool)
    {
        m_Tint.a = alpha;
    }

    void Graphic::SetLayoutDirty()
    {
        LayoutRebuilder::MarkLayoutForRebuild(Owner());
    }

    Render::Rgba32 FinalColor(const Graphic& graphic, float alpha)
    {
        // Alphas multiply: own 0.5, tint 0.5 and a passed alpha of 0.5 give 0.125.
        const Color c = graphic.GetColor() * graphic.TintColor();
        return Render::ToRgba32(c.r, c.g, c.b, c.a * alpha);
    }
} // namespace Engine::UI
