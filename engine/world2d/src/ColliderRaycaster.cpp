/*
 * Turns a pointer position into hits on the registered colliders, as one of the event system's
 * raycasters. The screen point goes through the main camera into the world, each collider in the
 * set is tested against it, and the hits are ordered front to back before they join the results.
 * The object enters itself with the event system when built and leaves it when destroyed.
 */
#include "engine/world2d/ColliderRaycaster.h"

#include "engine/core/SceneObject.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Physics2D.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::World2D
{
    ColliderRaycaster::ColliderRaycaster(Runtime& runtime) : m_Runtime(runtime)
    {
        runtime.Extension<Input::EventSystem>().AddRaycaster(this);
    }

    ColliderRaycaster::~ColliderRaycaster()
    {
        // Looked up without creating one: when the event system is already gone, there is nothing
        // to leave.
        if (auto* events = m_Runtime.FindExtension<Input::EventSystem>())
            events->RemoveRaycaster(this);
    }

    ColliderRaycaster& ColliderRaycaster::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Collider hit-testing needs a running engine.");
        return runtime->Extension<ColliderRaycaster>();
    }

    void ColliderRaycaster::Raycast(const Input::PointerEvent& eventData, std::vector<Input::RaycastResult>& results)
    {
        const ColliderSet* set = ColliderSet::Find();
        const Render::Camera* camera = Render::Camera::Main();
        // With no collider set or no main camera nothing can be hit, and the results stay as they
        // came.
        if (set == nullptr || camera == nullptr)
            return;
        const Vector3 world = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
        const Vector2 point{world.x, world.y};

        std::vector<Input::RaycastResult> hits;
        const auto& colliders = set->Colliders();
        for (size_t i = 0; i < colliders.size(); ++i)
        {
            Collider2D* collider = colliders[i];
            if (!collider->IsActiveAndEnabled() || !collider->OverlapPoint(point))
                continue;
            Input::RaycastResult hit;
            hit.object = collider->Owner();
            hit.module = this;
            // A collider without a sprite renderer keeps the hit's default sorting order.
            if (auto* sprite = collider->GetComponent<Render::SpriteRenderer>())
                hit.sortingOrder = sprite->SortingOrder();
            // The place in the set serves as depth, so among equal sorting orders the collider
            // listed later comes first.
            hit.depth = static_cast<int>(i);
            hit.screenPosition = eventData.position;
            hit.worldPosition = {point.x, point.y, collider->Owner()->GetTransform()->Position().z};
            hits.push_back(hit);
        }
        // Hits with (order, depth) of (0, 1), (5, 0) and (0, 3) come out as (5, 0), (0, 3), (0,
        // 1). Only this raycaster's hits are sorted; entries already in the results keep their
        // places.
        std::stable_sort(hits.begin(), hits.end(),
                         [](const Input::RaycastResult& a, const Input::RaycastResult& b)
                         {
                             if (a.sortingOrder != b.sortingOrder)
                                 return a.sortingOrder > b.sortingOrder;
                             return a.depth > b.depth;
                         });
        results.insert(results.end(), hits.begin(), hits.end());
    }
} // namespace Engine::World2D
