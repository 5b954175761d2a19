/*
 * Keeps a position, rotation and scale relative to the parent and derives the world values by
 * recursing up the parent chain on every read, so no world value is stored here that could go
 * stale. The world setters convert their argument into the parent's space and go through the local
 * setters, which call OnTransformChanged. The tree itself belongs to SceneObject: parent, child,
 * sibling and path queries are forwarded to the owner and give null, zero or false without one.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace Engine
{
    namespace
    {
        Quaternion Inverse(const Quaternion& q)
        {
            // This is the squared length. Dividing the conjugate by it gives the true inverse for
            // quaternions that are not unit length too, and the check below keeps an all-zero one
            // from dividing by zero.
            const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
            if (norm <= 0.0f)
                return Quaternion::Identity();
            return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
        }

        float SafeDivide(float value, float by)
        {
            // An axis scaled to zero has lost its coordinate, so it maps back to 0 instead of
            // infinity or NaN.
            return by != 0.0f ? value / by : 0.0f;
        }
    } // namespace

    void Transform::SetLocalPosition(Vector3 position)
    {
        m_LocalPosition = position;
        OnTransformChanged();
    }

    void Transform::SetLocalRotation(Quaternion rotation)
    {
        m_LocalRotation = rotation;
        OnTransformChanged();
    }

    void Transform::SetLocalScale(Vector3 scale)
    {
        m_LocalScale = scale;
        OnTransformChanged();
    }

    Transform* Transform::Parent() const
    {
        SceneObject* owner = Owner();
        return owner != nullptr && owner->Parent() != nullptr ? owner->Parent()->GetTransform() : nullptr;
    }

    Vector3 Transform::TransformPoint(Vector3 point) const
    {
        // Scale, then rotate, then translate. With scale 2, no rotation and position x = 1, a
        // point at x = 3 lands at 2 * 3 + 1 = 7 in the parent's space.
        const Vector3 local = m_LocalPosition + m_LocalRotation * Vector3::Scale(m_LocalScale, point);
        const Transform* parent = Parent();
        return parent != nullptr ? parent->TransformPoint(local) : local;
    }

    Vector3 Transform::InverseTransformPoint(Vector3 point) const
    {
        const Transform* parent = Parent();
        // The ancestors are undone first, then this transform's steps in reverse order: x = 7
        // becomes 7 - 1 = 6, then 6 / 2 = 3.
        const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(point) : point;
        const Vector3 unrotated = Inverse(m_LocalRotation) * (inParent - m_LocalPosition);
        return {SafeDivide(unrotated.x, m_LocalScale.x), SafeDivide(unrotated.y, m_LocalScale.y),
                SafeDivide(unrotated.z, m_LocalScale.z)};
    }

    Vector3 Transform::Position() const
    {
        const Transform* parent = Parent();
        // The local position is already in the parent's space, so the parent converts it; this
        // transform's own rotation and scale play no part.
        return parent != nullptr ? parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
    }

    void Transform::SetPosition(Vector3 position)
    {
        const Transform* parent = Parent();
        SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(position) : position);
    }

    Quaternion Transform::Rotation() const
    {
        const Transform* parent = Parent();
        return parent != nullptr ? parent->Rotation() * m_LocalRotation : m_LocalRotation;
    }

    void Transform::SetRotation(Quaternion rotation)
    {
        const Transform* parent = Parent();
        // Rotation() is parent * local, so the local part is the parent's inverse multiplied on
        // the left. Quaternion products do not commute.
        SetLocalRotation(parent != nullptr ? Inverse(parent->Rotation()) * rotation : rotation);
    }

    Vector3 Transform::LossyScale() const
    {
        const Transform* parent = Parent();
        // A per-axis product that ignores rotation between the levels.
        return parent != nullptr ? Vector3::Scale(parent->LossyScale(), m_LocalScale) : m_LocalScale;
    }

    void Transform::SetParent(Transform* parent, bool worldPositionStays)
    {
        SceneObject* owner = Owner();
        if (owner == nullptr || IsDestroyed())
            return;
        // These depend on the parent chain, so they must be read before the owner is attached
        // elsewhere.
        const Vector3 position = Position();
        const Quaternion rotation = Rotation();
        const Vector3 scale = LossyScale();
        SceneObject* before = owner->Parent();
        owner->SetParent(parent != nullptr ? parent->Owner() : nullptr);
        if (!worldPositionStays || owner->Parent() == before)
            return;
        SetRotation(rotation);
        const Transform* now = Parent();
        const Vector3 parentScale = now != nullptr ? now->LossyScale() : Vector3::One();
        // Written directly, without a notification; SetPosition below sends one once the scale is
        // in place. A world scale of 6 under a parent scale of 2 gives 3.
        m_LocalScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                        SafeDivide(scale.z, parentScale.z)};
        SetPosition(position);
    }

    Transform* Transform::Root() const
    {
        SceneObject* owner = Owner();
        return owner != nullptr ? owner->Root()->GetTransform() : nullptr;
    }

    bool Transform::IsChildOf(const Transform* ancestor) const
    {
        // A transform with an owner counts as a child of itself.
        return ancestor != nullptr && Owner() != nullptr && (ancestor == this || Owner()->IsChildOf(ancestor->Owner()));
    }

    size_t Transform::ChildCount() const
    {
        return Owner() != nullptr ? Owner()->ChildCount() : 0;
    }

    Transform* Transform::GetChild(size_t index) const
    {
        SceneObject* child = Owner() != nullptr ? Owner()->GetChild(index) : nullptr;
        return child != nullptr ? child->GetTransform() : nullptr;
    }

    Transform* Transform::Find(std::string_view path) const
    {
        SceneObject* found = Owner() != nullptr ? Owner()->Find(path) : nullptr;
        return found != nullptr ? found->GetTransform() : nullptr;
    }

    int Transform::SiblingIndex() const
    {
        return Owner() != nullptr ? Owner()->SiblingIndex() : 0;
    }

    void Transform::SetSiblingIndex(int index)
    {
        if (Owner() != nullptr)
            Owner()->SetSiblingIndex(index);
    }

    void Transform::SetAsLastSibling()
    {
        if (Owner() != nullptr)
            Owner()->SetAsLastSibling();
    }
} // namespace Engine
