#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine::UI
{
    // The transform of a UI rectangle, placed inside its parent's rectangle:
    //   - the anchors (AnchorMin, AnchorMax) are points of the parent rectangle, 0..1 per
    //     axis; together they make the anchor box;
    //   - rectangle size = (AnchorMax - AnchorMin) x parent size + SizeDelta;
    //   - AnchoredPosition = the pivot's offset from the anchor reference point (the point
    //     of the anchor box at the pivot's fractions);
    //   - OffsetMin, OffsetMax = the lower-left and upper-right edges relative to the
    //     lower-left and upper-right corners of the anchor box.
    // The local position is where it all lands, and setting any of these moves it. A
    // parent that is not a layout rectangle counts as an empty rectangle at its origin.
    //
    // Changing anchors, pivot or size keeps the anchored position, as does a rectangle
    // below one whose size or pivot changes.
    class LayoutRect : public Behaviour<LayoutRect, Transform>
    {
    public:
        LayoutRect() = default;
        LayoutRect(const LayoutRect&) = default;

        Vector2 AnchorMin() const { return m_AnchorMin; }
        void SetAnchorMin(Vector2 anchorMin);
        Vector2 AnchorMax() const { return m_AnchorMax; }
        void SetAnchorMax(Vector2 anchorMax);
        Vector2 Pivot() const { return m_Pivot; }
        void SetPivot(Vector2 pivot);
        Vector2 SizeDelta() const { return m_SizeDelta; }
        void SetSizeDelta(Vector2 sizeDelta);
        Vector2 AnchoredPosition() const;
        void SetAnchoredPosition(Vector2 anchoredPosition);
        Vector2 OffsetMin() const;
        void SetOffsetMin(Vector2 offsetMin);
        Vector2 OffsetMax() const;
        void SetOffsetMax(Vector2 offsetMax);

        // The rectangle in its own space: x-min, y-min, width, height (the pivot at 0, 0).
        Rect GetRect() const;
        // The rectangle this one is placed in, in the parent's space.
        Rect ParentRect() const;
        // The parent when it is a layout rectangle.
        LayoutRect* ParentLayout() const;

        // Bottom-left, top-left, top-right, bottom-right, in local and in world space.
        std::array<Vector3, 4> GetLocalCorners() const;
        std::array<Vector3, 4> GetWorldCorners() const;

        // A world point as a screen point, without a camera (screen-overlay canvases).
        static Vector2 WorldToScreenPoint(Vector3 worldPoint);
        // A screen point, without a camera, as the point of this rectangle's plane under it;
        // false (and nothing set) when the plane cannot be reached.
        bool ScreenPointToWorldPointInRectangle(Vector2 screenPoint, Vector3& worldPoint) const;
        bool ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& localPoint) const;

    private:
        Vector2 AnchorReference() const;
        // Runs the change keeping the anchored positions of the rectangles below.
        template <typename Change> void KeepDescendants(Change&& change);
        void CollectDescendants(std::vector<std::pair<LayoutRect*, Vector2>>& kept) const;

        Vector2 m_AnchorMin{0.5f, 0.5f};
        Vector2 m_AnchorMax{0.5f, 0.5f};
        Vector2 m_Pivot{0.5f, 0.5f};
        Vector2 m_SizeDelta{100.0f, 100.0f};
    };
} // namespace Engine::UI
