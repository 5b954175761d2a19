/*
 * Answers point and circle queries over the registered 2D colliders. ColliderSet belongs to the
 * running engine and holds plain pointers, so a collider has to be removed before it is destroyed.
 * The queries go through the set in the order of registration, filter by layer and leave the shape
 * test to the collider. Without an engine or a set they find nothing.
 */
#include "engine/world2d/Physics2D.h"

#include "engine/world2d/Collider2D.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::World2D
{
    // Throws without a running engine, whereas Find returns null, which lets queries come back
    // empty instead.
    ColliderSet& ColliderSet::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("2D colliders need a running engine.");
        return runtime->Extension<ColliderSet>();
    }

    ColliderSet* ColliderSet::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<ColliderSet>() : nullptr;
    }

    // Null and repeated colliders are ignored; a second entry would show up twice in the results
    // of OverlapCircle.
    void ColliderSet::Add(Collider2D* collider)
    {
        if (collider != nullptr && std::find(m_Colliders.begin(), m_Colliders.end(), collider) == m_Colliders.end())
            m_Colliders.push_back(collider);
    }

    // The remaining colliders keep their order, which decides what OverlapPoint returns.
    void ColliderSet::Remove(Collider2D* collider)
    {
        m_Colliders.erase(std::remove(m_Colliders.begin(), m_Colliders.end(), collider), m_Colliders.end());
    }

    namespace
    {
        bool OnMask(const Collider2D& collider, int layerMask)
        {
            const int layer = collider.Layer();
            // The range is tested first because a shift by a negative layer is undefined. Layer 3
            // passes a mask of 8, as 8 >> 3 leaves the lowest bit set.
            return layer >= 0 && layer < Layers::Count && (static_cast<uint32_t>(layerMask) >> layer & 1u) != 0;
        }

        const std::vector<Collider2D*>* Live()
        {
            const ColliderSet* set = ColliderSet::Find();
            return set != nullptr ? &set->Colliders() : nullptr;
        }
    } // namespace

    namespace Physics2D
    {
        // Where colliders overlap, the one registered first wins. Triggers count here too.
        Collider2D* OverlapPoint(Vector2 point, int layerMask)
        {
            if (const auto* colliders = Live())
                for (Collider2D* collider : *colliders)
                    if (OnMask(*collider, layerMask) && collider->OverlapPoint(point))
                        return collider;
            return nullptr;
        }

        // Works as a point test at the origin, so the distance has no effect. On a miss the
        // collider in the result is null.
        RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask)
        {
            if (direction.SqrMagnitude() != 0.0f)
                throw std::invalid_argument("Only point casts (a zero direction) are supported by the 2D ray cast.");
            (void)distance;
            RaycastHit2D hit;
            hit.collider = OverlapPoint(origin, layerMask);
            if (hit.collider != nullptr)
                hit.point = origin;
            return hit;
        }

        // Stops when the buffer is full, so a result equal to its size may mean there are more.
        // Entries past the returned count are left as they were.
        int OverlapCircle(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results)
        {
            int written = 0;
            const auto* colliders = Live();
            if (colliders == nullptr)
                return 0;
            for (Collider2D* collider : *colliders)
            {
                if (static_cast<size_t>(written) >= results.size())
                    break;
                if (OnMask(*collider, layerMask) && collider->OverlapCircle(point, radius))
                    results[static_cast<size_t>(written++)] = collider;
            }
            return written;
        }

        // Unlike the other queries this one passes over triggers.
        bool CheckCircle(Vector2 point, float radius, int layerMask)
        {
            if (const auto* colliders = Live())
                for (Collider2D* collider : *colliders)
                    if (!collider->IsTrigger() && OnMask(*collider, layerMask) &&
                        collider->OverlapCircle(point, radius))
                        return true;
            return false;
        }
    } // namespace Physics2D
} // namespace Engine::World2D
