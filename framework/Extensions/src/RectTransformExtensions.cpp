/*
 * Places layout rectangles by their edges, by anchor and pivot presets, or stretched over a
 * parent. Require guards the rectangle being changed before anything is written to it. Anchor
 * presets go through a table that may have no answer, pivot presets are written directly, and the
 * stretching helper finishes with the four edge setters.
 */
#include "framework/Extensions/RectTransformExtensions.h"

#include "framework/Extensions/Errors.h"

#include "engine/core/Quaternion.h"

namespace Korvel::Framework::Core::Extensions::RectTransformExtensions
{
    namespace
    {
        Engine::UI::LayoutRect& Require(Engine::UI::LayoutRect* rect)
        {
            if (rect == nullptr)
                throw NullReferenceError();
            return *rect;
        }

        // Corners as fractions of the parent: x runs from 0 at the left to 1 at the right, y from
        // 0 at the bottom to 1 at the top. Equal corners pin the rectangle to a point; different
        // ones stretch it along that axis.
        struct AnchorBox
        {
            Engine::Vector2 Min;
            Engine::Vector2 Max;
        };

        std::optional<AnchorBox> AnchorsOf(AnchorPresets preset)
        {
            switch (preset)
            {
            case AnchorPresets::TopLeft:
                return AnchorBox{{0, 1}, {0, 1}};
            case AnchorPresets::TopCenter:
                return AnchorBox{{0.5f, 1}, {0.5f, 1}};
            case AnchorPresets::TopRight:
                return AnchorBox{{1, 1}, {1, 1}};
            case AnchorPresets::MiddleLeft:
                return AnchorBox{{0, 0.5f}, {0, 0.5f}};
            case AnchorPresets::MiddleCenter:
                return AnchorBox{{0.5f, 0.5f}, {0.5f, 0.5f}};
            case AnchorPresets::MiddleRight:
                return AnchorBox{{1, 0.5f}, {1, 0.5f}};
            case AnchorPresets::BottomLeft:
                return AnchorBox{{0, 0}, {0, 0}};
            case AnchorPresets::BottonCenter:
                return AnchorBox{{0.5f, 0}, {0.5f, 0}};
            case AnchorPresets::BottomRight:
                return AnchorBox{{1, 0}, {1, 0}};
            case AnchorPresets::BottomStretch:
                // Gives no box, which SetAnchor takes as leaving the anchors alone.
                return std::nullopt;
            case AnchorPresets::VertStretchLeft:
                // x is 0 in both corners and y runs from 0 to 1: a line along the left edge,
                // stretching in height only.
                return AnchorBox{{0, 0}, {0, 1}};
            case AnchorPresets::VertStretchRight:
                return AnchorBox{{1, 0}, {1, 1}};
            case AnchorPresets::VertStretchCenter:
                return AnchorBox{{0.5f, 0}, {0.5f, 1}};
            case AnchorPresets::HorStretchTop:
                return AnchorBox{{0, 1}, {1, 1}};
            case AnchorPresets::HorStretchMiddle:
                return AnchorBox{{0, 0.5f}, {1, 0.5f}};
            case AnchorPresets::HorStretchBottom:
                return AnchorBox{{0, 0}, {1, 0}};
            case AnchorPresets::StretchAll:
                return AnchorBox{{0, 0}, {1, 1}};
            }
            // Reached by a number cast to the enum that matches none of its names.
            return std::nullopt;
        }
    } // namespace

    void SetLeft(Engine::UI::LayoutRect* rt, float left)
    {
        auto& rect = Require(rt);
        // An offset holds two edges, so the other one is read back and written unchanged.
        rect.SetOffsetMin({left, rect.OffsetMin().y});
    }

    void SetRight(Engine::UI::LayoutRect* rt, float right)
    {
        auto& rect = Require(rt);
        // The upper-right offset grows outward, so the sign is flipped: a right of 10 stores -10
        // and puts the edge 10 units inside the anchor.
        rect.SetOffsetMax({-right, rect.OffsetMax().y});
    }

    void SetTop(Engine::UI::LayoutRect* rt, float top)
    {
        auto& rect = Require(rt);
        // Flipped like the right edge: a top of 20 stores -20, which lies below the upper anchor.
        rect.SetOffsetMax({rect.OffsetMax().x, -top});
    }

    void SetBottom(Engine::UI::LayoutRect* rt, float bottom)
    {
        auto& rect = Require(rt);
        rect.SetOffsetMin({rect.OffsetMin().x, bottom});
    }

    void SetAnchor(Engine::UI::LayoutRect* source, AnchorPresets allign, int32_t offsetX, int32_t offsetY)
    {
        auto& rect = Require(source);
        rect.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
        rect.SetOffsetMin({0.0f, 0.0f});
        rect.SetOffsetMax({0.0f, 0.0f});
        // The offsets are already cleared here, so a preset without a box still snaps the
        // rectangle to the anchors it has.
        if (const auto anchors = AnchorsOf(allign))
        {
            rect.SetAnchorMin(anchors->Min);
            rect.SetAnchorMax(anchors->Max);
        }
    }

    // Writes the pivot alone, with no correction of the position, unlike the SetPivot in
    // MonoExtensions that takes a vector.
    void SetPivot(Engine::UI::LayoutRect* source, PivotPresets preset)
    {
        auto& rect = Require(source);
        switch (preset)
        {
        case PivotPresets::TopLeft:
            // Same axes as the anchors: y is 1 at the top, so the top left is (0, 1).
            rect.SetPivot({0, 1});
            break;
        case PivotPresets::TopCenter:
            rect.SetPivot({0.5f, 1});
            break;
        case PivotPresets::TopRight:
            rect.SetPivot({1, 1});
            break;
        case PivotPresets::MiddleLeft:
            rect.SetPivot({0, 0.5f});
            break;
        case PivotPresets::MiddleCenter:
            rect.SetPivot({0.5f, 0.5f});
            break;
        case PivotPresets::MiddleRight:
            rect.SetPivot({1, 0.5f});
            break;
        case PivotPresets::BottomLeft:
            rect.SetPivot({0, 0});
            break;
        case PivotPresets::BottomCenter:
            rect.SetPivot({0.5f, 0});
            break;
        case PivotPresets::BottomRight:
            rect.SetPivot({1, 0});
            break;
        }
    }

    void SetAndStretchToParentSize(Engine::UI::LayoutRect* _mRect, Engine::UI::LayoutRect* _parent)
    {
        auto& rect = Require(_mRect);
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetPivot({0.5f, 0.5f});
        // Must come before the resets below: keeping the world position gives the rectangle new
        // local values under the new parent, and the resets then clear them.
        rect.SetParent(_parent);
        rect.SetLocalScale(Engine::Vector3::One());
        rect.SetLocalRotation(Engine::Quaternion::Identity());
        rect.SetLocalPosition(Engine::Vector3::Zero());
        // The edges go last, because setting the position also moves the offsets. Zero on all four
        // sides, with the anchors on the parent's corners, makes the rectangle cover the parent
        // exactly.
        SetLeft(&rect, 0);
        SetRight(&rect, 0);
        SetTop(&rect, 0);
        SetBottom(&rect, 0);
    }
} // namespace Korvel::Framework::Core::Extensions::RectTransformExtensions
