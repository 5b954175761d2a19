#pragma once

#include "engine/core/Vector2.h"
#include "engine/runtime/Runtime.h"
#include "engine/world2d/Layers.h"

#include <limits>
#include <span>
#include <vector>

namespace Engine::World2D
{
    class Collider2D;

    struct RaycastHit2D
    {
        Collider2D* collider = nullptr;
        Vector2 point;
        float distance = 0.0f;

        explicit operator bool() const { return collider != nullptr; }
    };

    // The colliders of a runtime that queries see (a runtime extension): the enabled
    // colliders on active objects, in the order they were enabled.
    class ColliderSet
    {
    public:
        explicit ColliderSet(Runtime&) {}
        static ColliderSet& Current();
        static ColliderSet* Find();

        void Add(Collider2D* collider);
        void Remove(Collider2D* collider);
        const std::vector<Collider2D*>& Colliders() const { return m_Colliders; }

    private:
        std::vector<Collider2D*> m_Colliders;
    };

    // Queries over the colliders of the current runtime. Triggers are found like solid
    // colliders; the caller reads the hit collider's trigger flag. Where several colliders
    // answer, the one enabled first comes first.
    namespace Physics2D
    {
        // With a zero direction, the first collider on the mask that holds the origin. Only
        // this point form exists: a non-zero direction throws std::invalid_argument.
        RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                             int layerMask = Layers::DefaultRaycastLayers);
        Collider2D* OverlapPoint(Vector2 point, int layerMask = Layers::DefaultRaycastLayers);
        // The colliders on the mask that touch the circle, written into results up to its
        // size; returns how many were written.
        int OverlapCircle(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results);
        // Whether any solid (non-trigger) collider on the mask touches the circle.
        bool CheckCircle(Vector2 point, float radius, int layerMask);
    } // namespace Physics2D
} // namespace Engine::World2D
