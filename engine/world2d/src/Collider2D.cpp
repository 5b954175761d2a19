/*
 * Registers enabled colliders for queries and answers overlap tests in world space, from the
 * owner's position and scale; no rotation is read here. A plain collider counts as a single point,
 * a box as an axis-aligned rectangle, a circle as centre and radius. OverlapCollider resolves a
 * pair in two steps: the collider it is called on hands its own world shape to the other's
 * matching test, so neither needs to know the other's type. Shapes that just touch overlap.
 */
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/ColliderRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Physics2D.h"

#include <algorithm>
#include <cmath>

namespace Engine::World2D
{
    int Collider2D::Layer() const
    {
        return Owner() != nullptr ? Owner()->Layer() : 0;
    }

    // Also brings up the raycaster, whose constructor joins the event system, so colliders can be
    // hit by the pointer. Its Current throws without a running engine, so enabling needs one.
    void Collider2D::OnEnable()
    {
        ColliderSet::Current().Add(this);
        (void)ColliderRaycaster::Current();
    }

    void Collider2D::OnDisable()
    {
        if (auto* set = ColliderSet::Find())
            set->Remove(this);
    }

    Vector2 Collider2D::WorldScale() const
    {
        if (Owner() == nullptr)
            return {1, 1};
        const Vector3 scale = Owner()->GetTransform()->LossyScale();
        // The sign of a mirrored scale is dropped: a negative scale would give negative extents,
        // and the clamps in the box and circle tests need low <= high.
        return {std::abs(scale.x), std::abs(scale.y)};
    }

    Vector2 Collider2D::WorldCenter() const
    {
        if (Owner() == nullptr)
            return m_Offset;
        const Vector3 position = Owner()->GetTransform()->Position();
        return Vector2(position.x, position.y) + Vector2::Scale(m_Offset, WorldScale());
    }

    bool Collider2D::OverlapPoint(Vector2 point) const
    {
        return WorldCenter() == point;
    }

    bool Collider2D::OverlapCircle(Vector2 center, float radius) const
    {
        return Vector2::Distance(WorldCenter(), center) <= radius;
    }

    bool Collider2D::OverlapBox(Vector2 center, Vector2 halfExtents) const
    {
        const Vector2 d = WorldCenter() - center;
        return std::abs(d.x) <= halfExtents.x && std::abs(d.y) <= halfExtents.y;
    }

    bool Collider2D::OverlapCollider(const Collider2D& other) const
    {
        return other.OverlapPoint(WorldCenter());
    }

    Vector2 BoxCollider2D::HalfExtents() const
    {
        // Size is the full width and height: 2 x 1 at scale 3 gives half extents of 3 and 1.5.
        return Vector2::Scale(Size(), WorldScale()) * 0.5f;
    }

    bool BoxCollider2D::OverlapPoint(Vector2 point) const
    {
        const Vector2 d = point - WorldCenter();
        const Vector2 half = HalfExtents();
        return std::abs(d.x) <= half.x && std::abs(d.y) <= half.y;
    }

    bool BoxCollider2D::OverlapCircle(Vector2 center, float radius) const
    {
        const Vector2 box = WorldCenter();
        const Vector2 half = HalfExtents();
        // The box's point nearest to the circle's centre, which is the centre itself when it lies
        // inside. For a box at 0 with half extents 1 and a circle at (3, 0) of radius 2 it is (1,
        // 0): squared distance 4 against 4, an overlap.
        const Vector2 nearest(std::clamp(center.x, box.x - half.x, box.x + half.x),
                              std::clamp(center.y, box.y - half.y, box.y + half.y));
        return (center - nearest).SqrMagnitude() <= radius * radius;
    }

    bool BoxCollider2D::OverlapBox(Vector2 center, Vector2 halfExtents) const
    {
        const Vector2 d = WorldCenter() - center;
        const Vector2 half = HalfExtents();
        return std::abs(d.x) <= half.x + halfExtents.x && std::abs(d.y) <= half.y + halfExtents.y;
    }

    bool BoxCollider2D::OverlapCollider(const Collider2D& other) const
    {
        return other.OverlapBox(WorldCenter(), HalfExtents());
    }

    float CircleCollider2D::WorldRadius() const
    {
        const Vector2 scale = WorldScale();
        // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at
        // scale (2, 3) becomes 1.5.
        return Radius() * std::max(scale.x, scale.y);
    }

    bool CircleCollider2D::OverlapPoint(Vector2 point) const
    {
        const float r = WorldRadius();
        return (point - WorldCenter()).SqrMagnitude() <= r * r;
    }

    bool CircleCollider2D::OverlapCircle(Vector2 center, float radius) const
    {
        const float r = WorldRadius() + radius;
        return (center - WorldCenter()).SqrMagnitude() <= r * r;
    }

    bool CircleCollider2D::OverlapBox(Vector2 center, Vector2 halfExtents) const
    {
        const Vector2 circle = WorldCenter();
        const Vector2 nearest(std::clamp(circle.x, center.x - halfExtents.x, center.x + halfExtents.x),
                              std::clamp(circle.y, center.y - halfExtents.y, center.y + halfExtents.y));
        const float r = WorldRadius();
        return (circle - nearest).SqrMagnitude() <= r * r;
    }

    bool CircleCollider2D::OverlapCollider(const Collider2D& other) const
    {
        return other.OverlapCircle(WorldCenter(), WorldRadius());
    }
} // namespace Engine::World2D
