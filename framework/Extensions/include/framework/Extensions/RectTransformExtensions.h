#pragma once

#include "engine/ui/LayoutRect.h"

#include <cstdint>
#include <optional>

namespace Korvel::Framework::Core::Extensions
{
    enum class AnchorPresets : int32_t
    {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottonCenter = 7,
        BottomRight = 8,
        // Has no anchors of its own: SetAnchor leaves the anchors as they are.
        BottomStretch = 9,
        VertStretchLeft = 10,
        VertStretchRight = 11,
        VertStretchCenter = 12,
        HorStretchTop = 13,
        HorStretchMiddle = 14,
        HorStretchBottom = 15,
        StretchAll = 16,
    };

    enum class PivotPresets : int32_t
    {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };

    // Edges, anchor and pivot presets of layout rectangles. A null rectangle is a
    // NullReferenceError.
    namespace RectTransformExtensions
    {
        // The lower-left offset's x (left) or y (bottom); the upper-right offset's x as
        // -right or y as -top.
        void SetLeft(Engine::UI::LayoutRect* rt, float left);
        void SetRight(Engine::UI::LayoutRect* rt, float right);
        void SetTop(Engine::UI::LayoutRect* rt, float top);
        void SetBottom(Engine::UI::LayoutRect* rt, float bottom);

        // Puts the rectangle exactly on the preset's anchor box (the offsets are cleared
        // after the anchored position is set, so they leave no size delta and no position).
        void SetAnchor(Engine::UI::LayoutRect* source, AnchorPresets allign, int32_t offsetX = 0, int32_t offsetY = 0);

        // Any value outside the table changes nothing.
        void SetPivot(Engine::UI::LayoutRect* source, PivotPresets preset);

        // Re-parents the rectangle under _parent (keeping its world position), resets its
        // scale, rotation and position, and stretches it over the parent.
        void SetAndStretchToParentSize(Engine::UI::LayoutRect* _mRect, Engine::UI::LayoutRect* _parent);
    } // namespace RectTransformExtensions
} // namespace Korvel::Framework::Core::Extensions
