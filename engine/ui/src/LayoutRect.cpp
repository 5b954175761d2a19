/*
 * Computes a rectangle from anchors, pivot and size delta against the parent's rectangle, and
 * converts it to corners and to points hit from the screen. What is stored is the transform's
 * local position; the anchored position is derived from it through AnchorReference. A change of
 * anchors, pivot or size would therefore shift the anchored positions below, so KeepDescendants
 * reads them before the change and writes them back afterwards. The anchor and pivot setters do
 * the same for the rectangle itself, which is why they read AnchoredPosition first.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/core/CopiedTransforms.h"
#include "engine/core/MathCs.h"

#include <cmath>

namespace Engine::UI
{
    namespace
    {
        Vector2 Times(Vector2 a, Vector2 b)
        {
            return {a.x * b.x, a.y * b.y};
        }

        // A copy keeps its local position, which under a parent of another size is not where the
        // original's anchors put it.
        void PlaceCopy(const Transform& original, Transform& copy)
        {
            // The anchored position is read against the original's parent and applied against the
            // copy's, so the copy must already sit under its parent. If either side is a plain
            // transform, nothing is moved.
            const auto* from = dynamic_cast<const LayoutRect*>(&original);
            auto* to = dynamic_cast<LayoutRect*>(&copy);
            if (from != nullptr && to != nullptr)
                to->SetAnchoredPosition(from->AnchoredPosition());
        }

        // Set while the layout rectangles are linked in, before any can be copied.
        [[maybe_unused]] const bool g_PlacesCopies = (Engine::detail::SetCopiedTransformPlacement(&PlaceCopy), true);
    } // namespace

    template <typename Change> void LayoutRect::KeepDescendants(Change&& change)
    {
        std::vector<std::pair<LayoutRect*, Vector2>> kept;
        CollectDescendants(kept);
        change();
        // Parents first: each one's place depends on its parent's rectangle only.
        for (auto& [rect, anchored] : kept)
            rect->SetAnchoredPosition(anchored);
    }

    // Adds a child before that child's own children, the order KeepDescendants relies on when
    // writing back. A child that is not a LayoutRect ends the walk there: rectangles under it get
    // a default parent rectangle, which no change up here affects.
    void LayoutRect::CollectDescendants(std::vector<std::pair<LayoutRect*, Vector2>>& kept) const
    {
        for (size_t i = 0; i < ChildCount(); ++i)
        {
            if (auto* child = dynamic_cast<LayoutRect*>(GetChild(i)))
            {
                kept.emplace_back(child, child->AnchoredPosition());
                child->CollectDescendants(kept);
            }
        }
    }

    LayoutRect* LayoutRect::ParentLayout() const
    {
        return dynamic_cast<LayoutRect*>(Parent());
    }

    Rect LayoutRect::ParentRect() const
    {
        const LayoutRect* parent = ParentLayout();
        return parent != nullptr ? parent->GetRect() : Rect();
    }

    // The origin is the pivot, so the rectangle starts at minus pivot times size. With a parent
    // 200 wide, anchors 0 and 1, size delta -20 and pivot 0.5, the width is 1 * 200 - 20 = 180 and
    // x is -90.
    Rect LayoutRect::GetRect() const
    {
        const Rect parent = ParentRect();
        const Vector2 size = Times(m_AnchorMax - m_AnchorMin, parent.Size()) + m_SizeDelta;
        return Rect(-Times(m_Pivot, size), size);
    }

    // The point in the parent's space that the anchored position is measured from. For a parent
    // from -100 to 100, anchors 0 and 0.5 and pivot 0.5, the fraction is 0.25 and x is -50.
    Vector2 LayoutRect::AnchorReference() const
    {
        const Rect parent = ParentRect();
        const Vector2 fraction = m_AnchorMin + Times(m_AnchorMax - m_AnchorMin, m_Pivot);
        return parent.Position() + Times(fraction, parent.Size());
    }

    Vector2 LayoutRect::AnchoredPosition() const
    {
        const Vector3 local = LocalPosition();
        return Vector2(local.x, local.y) - AnchorReference();
    }

    void LayoutRect::SetAnchoredPosition(Vector2 anchoredPosition)
    {
        const Vector2 at = AnchorReference() + anchoredPosition;
        SetLocalPosition(Vector3(at.x, at.y, LocalPosition().z));
    }

    void LayoutRect::SetAnchorMin(Vector2 anchorMin)
    {
        const Vector2 anchored = AnchoredPosition();
        KeepDescendants([&] { m_AnchorMin = anchorMin; });
        SetAnchoredPosition(anchored);
    }

    void LayoutRect::SetAnchorMax(Vector2 anchorMax)
    {
        const Vector2 anchored = AnchoredPosition();
        KeepDescendants([&] { m_AnchorMax = anchorMax; });
        SetAnchoredPosition(anchored);
    }

    // The children's references shift too, although the size stays the same, because the pivot
    // moves where this rectangle starts.
    void LayoutRect::SetPivot(Vector2 pivot)
    {
        const Vector2 anchored = AnchoredPosition();
        KeepDescendants([&] { m_Pivot = pivot; });
        SetAnchoredPosition(anchored);
    }

    // AnchorReference does not use the size delta, so the rectangle's own anchored position needs
    // no restoring here.
    void LayoutRect::SetSizeDelta(Vector2 sizeDelta)
    {
        KeepDescendants([&] { m_SizeDelta = sizeDelta; });
    }

    Vector2 LayoutRect::OffsetMin() const
    {
        return AnchoredPosition() - Times(m_SizeDelta, m_Pivot);
    }

    Vector2 LayoutRect::OffsetMax() const
    {
        return AnchoredPosition() + Times(m_SizeDelta, Vector2::One() - m_Pivot);
    }

    // Moves the lower edges and leaves OffsetMax as it was. With pivot 0.5, anchored position 0
    // and size delta 100, the offsets are -50 and 50; setting -30 is a change of 20, giving size
    // delta 80 and anchored position 10, so the offsets become -30 and 50.
    void LayoutRect::SetOffsetMin(Vector2 offsetMin)
    {
        const Vector2 change = offsetMin - OffsetMin();
        const Vector2 anchored = AnchoredPosition() + Times(change, Vector2::One() - m_Pivot);
        SetSizeDelta(m_SizeDelta - change);
        SetAnchoredPosition(anchored);
    }

    void LayoutRect::SetOffsetMax(Vector2 offsetMax)
    {
        const Vector2 change = offsetMax - OffsetMax();
        const Vector2 anchored = AnchoredPosition() + Times(change, m_Pivot);
        SetSizeDelta(m_SizeDelta + change);
        SetAnchoredPosition(anchored);
    }

    // With y pointing up the order is bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> LayoutRect::GetLocalCorners() const
    {
        const Rect r = GetRect();
        return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f),
                Vector3(r.x + r.width, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y, 0.0f)};
    }

    std::array<Vector3, 4> LayoutRect::GetWorldCorners() const
    {
        auto corners = GetLocalCorners();
        for (auto& corner : corners)
            corner = TransformPoint(corner);
        return corners;
    }

    Vector2 LayoutRect::WorldToScreenPoint(Vector3 worldPoint)
    {
        return {worldPoint.x, worldPoint.y};
    }

    // Intersects the ray with the rectangle's whole plane, so a hit may lie outside the edges. On
    // failure worldPoint is left untouched.
    bool LayoutRect::ScreenPointToWorldPointInRectangle(Vector2 screenPoint, Vector3& worldPoint) const
    {
        // The ray of a camera-less screen point runs forward from in front of the canvases.
        const Vector3 origin(screenPoint.x, screenPoint.y, -100.0f);
        const Vector3 direction = Vector3::Forward();
        const Vector3 normal = Rotation() * Vector3::Back();
        const float facing = Vector3::Dot(direction, normal);
        // A plane seen edge-on has no single hit point, and the division below would blow up.
        if (MathCs::Approximately(facing, 0.0f))
            return false;
        const float distance = Vector3::Dot(Position() - origin, normal) / facing;
        // Written as a negation so that a NaN distance fails as well as a plane behind the origin.
        if (!(distance > 0.0f))
            return false;
        worldPoint = origin + direction * distance;
        return true;
    }

    bool LayoutRect::ScreenPointToLocalPointInRectangle(Vector2 screenPoint, Vector2& localPoint) const
    {
        Vector3 world;
        if (!ScreenPointToWorldPointInRectangle(screenPoint, world))
            return false;
        const Vector3 local = InverseTransformPoint(world);
        localPoint = Vector2(local.x, local.y);
        return true;
    }
} // namespace Engine::UI
