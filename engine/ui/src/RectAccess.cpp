/*
 * Gives the toolkit one way to read and drive layout rectangles on scene objects, whether or not
 * they have one. Readers fall back to a default when the transform is not a LayoutRect, and the
 * layout setters do nothing. Writes go through small helpers that compare first, so a layout pass
 * repeated with the same values leaves the tree alone. Functions that change several properties
 * set the anchors first, because the meaning of the size delta and of the anchored position
 * depends on them.
 */
#include "RectAccess.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

#include <cmath>

namespace Engine::UI::RectAccess
{
    namespace
    {
        LayoutRect* RectOf(const SceneObject& object)
        {
            return dynamic_cast<LayoutRect*>(object.GetTransform());
        }

        // Returns a reference so that one component can be assigned in place; an axis other than 0
        // means y.
        float& Along(Vector2& v, int axis)
        {
            return axis == 0 ? v.x : v.y;
        }
        float Along(const Vector2& v, int axis)
        {
            return axis == 0 ? v.x : v.y;
        }

        // Setters move the rectangles below, so unchanged values are not set again.
        void SetAnchors(LayoutRect& rect, Vector2 min, Vector2 max)
        {
            if (!rect.AnchorMin().ExactlyEquals(min))
                rect.SetAnchorMin(min);
            if (!rect.AnchorMax().ExactlyEquals(max))
                rect.SetAnchorMax(max);
        }
        void SetSize(LayoutRect& rect, Vector2 size)
        {
            if (!rect.SizeDelta().ExactlyEquals(size))
                rect.SetSizeDelta(size);
        }
        void SetAnchored(LayoutRect& rect, Vector2 position)
        {
            if (!rect.AnchoredPosition().ExactlyEquals(position))
                rect.SetAnchoredPosition(position);
        }
    } // namespace

    bool HasRect(const SceneObject& object)
    {
        return RectOf(object) != nullptr;
    }

    Rect LocalRect(const SceneObject& object)
    {
        const LayoutRect* rect = RectOf(object);
        return rect != nullptr ? rect->GetRect() : Rect{};
    }

    // Uses the same formula as LayoutRect::GetRect but takes the parent's size from the caller,
    // which avoids climbing the parents again. The position of parentRect has no influence.
    Rect LocalRectIn(const SceneObject& object, const Rect& parentRect)
    {
        const LayoutRect* rect = RectOf(object);
        if (rect == nullptr)
            return {};
        // size = (anchor max − anchor min) × parent size + size delta, around the pivot.
        const Vector2 span = rect->AnchorMax() - rect->AnchorMin();
        const Vector2 size{span.x * parentRect.width + rect->SizeDelta().x,
                           span.y * parentRect.height + rect->SizeDelta().y};
        const Vector2 pivot = rect->Pivot();
        return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    }

    Vector2 Pivot(const SceneObject& object)
    {
        const LayoutRect* rect = RectOf(object);
        return rect != nullptr ? rect->Pivot() : Vector2{0.5f, 0.5f};
    }

    Vector2 SizeDelta(const SceneObject& object)
    {
        const LayoutRect* rect = RectOf(object);
        return rect != nullptr ? rect->SizeDelta() : Vector2{};
    }

    // A plain transform has no anchors, so its local x and y stand in. SetAnchoredPosition has no
    // such fallback and ignores these objects.
    Vector2 AnchoredPosition(const SceneObject& object)
    {
        const LayoutRect* rect = RectOf(object);
        if (rect != nullptr)
            return rect->AnchoredPosition();
        const Transform* transform = object.GetTransform();
        return transform != nullptr ? Vector2(transform->LocalPosition().x, transform->LocalPosition().y) : Vector2{};
    }

    void SetAnchoredPosition(SceneObject& object, Vector2 position)
    {
        if (LayoutRect* rect = RectOf(object))
            SetAnchored(*rect, position);
    }

    // The pairs (a, b) and (c, d) are where the scaled and rotated x and y axes end up, with z
    // dropped. Without rotation, a scale of (2, 3) gives a = 2, b = 0, c = 0, d = 3.
    Render::Affine2D LocalToParent(const SceneObject& object)
    {
        const Transform* transform = object.GetTransform();
        if (transform == nullptr)
            return {};
        const Vector3 scale = transform->LocalScale();
        const Quaternion rotation = transform->LocalRotation();
        const Vector3 x = rotation * Vector3(scale.x, 0, 0);
        const Vector3 y = rotation * Vector3(0, scale.y, 0);
        const Vector3 position = transform->LocalPosition();
        return {x.x, x.y, y.x, y.y, position.x, position.y};
    }

    Render::Affine2D LocalToWorld(const SceneObject& object)
    {
        Render::Affine2D map = LocalToParent(object);
        for (const SceneObject* at = object.Parent(); at != nullptr; at = at->Parent())
        {
            // The parent's map is applied after the one gathered so far, so the order of the
            // factors matters. A child at x = 10 under a parent at x = 100 with scale 2 ends at 2
            // * 10 + 100 = 120.
            const Render::Affine2D outer = LocalToParent(*at);
            map = {outer.a * map.a + outer.c * map.b,
                   outer.b * map.a + outer.d * map.b,
                   outer.a * map.c + outer.c * map.d,
                   outer.b * map.c + outer.d * map.d,
                   outer.a * map.tx + outer.c * map.ty + outer.tx,
                   outer.b * map.tx + outer.d * map.ty + outer.ty};
        }
        return map;
    }

    void SetInsetAndSizeFromParentEdge(SceneObject& child, int axis, float inset, float size)
    {
        LayoutRect* rect = RectOf(child);
        if (rect == nullptr)
            return;
        Vector2 min = rect->AnchorMin();
        Vector2 max = rect->AnchorMax();
        // Anchored to the left edge (x) or the top edge (y).
        Along(min, axis) = axis == 0 ? 0.0f : 1.0f;
        // With both anchors on one edge the parent's size drops out, so the size delta set below
        // is the size itself.
        Along(max, axis) = Along(min, axis);
        SetAnchors(*rect, min, max);
        Vector2 sizeDelta = rect->SizeDelta();
        Along(sizeDelta, axis) = size;
        SetSize(*rect, sizeDelta);
        // Read after the anchors are set, and only one axis is replaced, so the other keeps its
        // anchored position.
        Vector2 anchored = rect->AnchoredPosition();
        const float pivot = Along(rect->Pivot(), axis);
        // The anchored position locates the pivot, not the edge. Inset 10, size 40 and pivot 0.5
        // give 10 + 20 = 30 on x, and -10 - 20 = -30 on y, where down is negative.
        Along(anchored, axis) = axis == 0 ? inset + size * pivot : -inset - size * (1 - pivot);
        SetAnchored(*rect, anchored);
    }

    void SetSizeWithCurrentAnchors(SceneObject& object, int axis, float size)
    {
        LayoutRect* rect = RectOf(object);
        // A NaN or infinite size would otherwise spread to the rectangles below.
        if (rect == nullptr || !std::isfinite(size))
            return;
        const Vector2 parent = rect->ParentRect().Size();
        Vector2 sizeDelta = rect->SizeDelta();
        // Solves the size formula for the size delta: size 150 in a parent of 200 with anchors 0
        // and 1 gives 150 - 200 = -50.
        Along(sizeDelta, axis) =
            size - Along(parent, axis) * (Along(rect->AnchorMax(), axis) - Along(rect->AnchorMin(), axis));
        SetSize(*rect, sizeDelta);
    }

    void DriveScreenRoot(SceneObject& root, Vector2 size, Vector2 centre, float scale)
    {
        LayoutRect* rect = RectOf(root);
        if (rect == nullptr)
            return;
        if (!rect->Pivot().ExactlyEquals({0.5f, 0.5f}))
            rect->SetPivot({0.5f, 0.5f});
        SetAnchors(*rect, {0.5f, 0.5f}, {0.5f, 0.5f});
        SetSize(*rect, size);
        // Has to follow the pivot and anchors, whose setters rewrite the local position to keep
        // the anchored one.
        const Vector3 position{centre.x, centre.y, 0};
        if (!rect->LocalPosition().ExactlyEquals(position))
            rect->SetLocalPosition(position);
        const Vector3 scaled{scale, scale, 1};
        if (!rect->LocalScale().ExactlyEquals(scaled))
            rect->SetLocalScale(scaled);
        if (!(rect->LocalRotation() == Quaternion::Identity()))
            rect->SetLocalRotation(Quaternion::Identity());
    }
} // namespace Engine::UI::RectAccess
