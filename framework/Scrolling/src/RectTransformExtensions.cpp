/*
 * Helpers that read and change the size of a LayoutRect through its rect and offsets. SetWidth and
 * SetHeight both go through SetSizeDelta, passing the other dimension as it currently is so that
 * its delta is zero.
 */
#include "framework/Scrolling/InfinityScroller/RectTransformExtensions.h"

namespace Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions
{
    void SetPivotAndAnchors(Engine::UI::LayoutRect* rect, Engine::Vector2 v)
    {
        rect->SetPivot(v);
        rect->SetAnchorMin(v);
        rect->SetAnchorMax(v);
    }

    Engine::Vector2 GetSize(const Engine::UI::LayoutRect* rect)
    {
        const Engine::Rect r = rect->GetRect();
        return {r.width, r.height};
    }

    float GetWidth(const Engine::UI::LayoutRect* rect)
    {
        return rect->GetRect().width;
    }

    float GetHeight(const Engine::UI::LayoutRect* rect)
    {
        return rect->GetRect().height;
    }

    // Takes the wanted final size, not a delta. The growth is split between the two offsets by the
    // pivot, so the pivot point stays where it is. Going from width 100 to 140 with pivot.x 0.25
    // moves the left edge by -10 and the right edge by +30.
    void SetSizeDelta(Engine::UI::LayoutRect* rect, Engine::Vector2 newSize)
    {
        const Engine::Vector2 size = GetSize(rect);
        const Engine::Vector2 pivot = rect->Pivot();
        const Engine::Vector2 delta{newSize.x - size.x, newSize.y - size.y};
        const Engine::Vector2 offsetMin = rect->OffsetMin();
        const Engine::Vector2 offsetMax = rect->OffsetMax();
        rect->SetOffsetMin({offsetMin.x - delta.x * pivot.x, offsetMin.y - delta.y * pivot.y});
        rect->SetOffsetMax({offsetMax.x + delta.x * (1.0f - pivot.x), offsetMax.y + delta.y * (1.0f - pivot.y)});
    }

    void SetWidth(Engine::UI::LayoutRect* rect, float width)
    {
        SetSizeDelta(rect, {width, GetHeight(rect)});
    }

    void SetHeight(Engine::UI::LayoutRect* rect, float height)
    {
        SetSizeDelta(rect, {GetWidth(rect), height});
    }
} // namespace Korvel::Framework::Scrolling::InfinityScroller::Script::RectTransformExtensions
