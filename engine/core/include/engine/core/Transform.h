#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <string_view>

namespace Engine
{
    // Where an object is: a local position, rotation and scale relative to the parent
    // object's transform. Every scene object has exactly one, as its first component;
    // the hierarchy itself belongs to the scene object, and the hierarchy calls here
    // are shortcuts to it. A subclass (the UI's layout rectangle) takes the place of the
    // plain transform when it is added to an object.
    class Transform : public Behaviour<Transform>
    {
    public:
        Transform() = default;
        Transform(const Transform&) = default;

        Vector3 LocalPosition() const { return m_LocalPosition; }
        void SetLocalPosition(Vector3 position);
        Quaternion LocalRotation() const { return m_LocalRotation; }
        void SetLocalRotation(Quaternion rotation);
        Vector3 LocalScale() const { return m_LocalScale; }
        void SetLocalScale(Vector3 scale);
        Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
        void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

        // World values (the product along the parents; scale is the lossy product).
        Vector3 Position() const;
        void SetPosition(Vector3 position);
        Quaternion Rotation() const;
        void SetRotation(Quaternion rotation);
        Vector3 LossyScale() const;
        Vector3 EulerAngles() const { return Rotation().EulerAngles(); }

        // From this transform's local space to world space and back.
        Vector3 TransformPoint(Vector3 point) const;
        Vector3 InverseTransformPoint(Vector3 point) const;

        Transform* Parent() const;
        // Re-parents the object; with worldPositionStays the world position, rotation and
        // scale are kept (the local values change), otherwise the local values are kept.
        void SetParent(Transform* parent, bool worldPositionStays = true);
        Transform* Root() const;
        bool IsChildOf(const Transform* ancestor) const;
        size_t ChildCount() const;
        Transform* GetChild(size_t index) const;
        Transform* Find(std::string_view path) const;
        int SiblingIndex() const;
        void SetSiblingIndex(int index);
        void SetAsFirstSibling() { SetSiblingIndex(0); }
        void SetAsLastSibling();

    protected:
        // After the local values changed (layout rectangles recompute from here).
        virtual void OnTransformChanged() {}

    private:
        Vector3 m_LocalPosition;
        Quaternion m_LocalRotation;
        Vector3 m_LocalScale = Vector3::One();
    };
} // namespace Engine
