/*
 * Reads an object's transform as a 2D affine map or as a world position, with neutral values for
 * an object that has none.
 */
#include "TransformAccess.h"

#include "engine/core/Transform.h"

namespace Engine::Render::TransformAccess
{
    Affine2D LocalToWorld(const SceneObject& object)
    {
        const Transform* transform = object.GetTransform();
        if (transform == nullptr)
            return {};
        // Three mapped points fix the whole map: subtracting the origin leaves the two axes.
        const Vector3 origin = transform->TransformPoint({0, 0, 0});
        const Vector3 x = transform->TransformPoint({1, 0, 0});
        const Vector3 y = transform->TransformPoint({0, 1, 0});
        return {x.x - origin.x, x.y - origin.y, y.x - origin.x, y.y - origin.y, origin.x, origin.y};
    }

    Vector3 WorldPosition(const SceneObject& object)
    {
        const Transform* transform = object.GetTransform();
        return transform != nullptr ? transform->Position() : Vector3{};
    }
} // namespace Engine::Render::TransformAccess
