/*
 * Moves its object straight to the clicked point, in one step and without a path, unless a
 * collider lies there.
 */
#include "game/Map/MouseClickMove.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/world2d/Physics2D.h"

namespace Scripts::Runtime::Map
{
    void MouseClickMove::Start()
    {
        m_newPosition = Owner()->GetTransform()->Position();
        // The camera is looked up once; if there is none at this moment, Update ignores clicks
        // from then on.
        m_MainCamera = Engine::Render::Camera::Main();
    }

    void MouseClickMove::Update()
    {
        if (m_MainCamera == nullptr || !Engine::Input::GetMouseButtonDown(0))
            return;
        const Engine::Vector2 pointer = Engine::Input::MousePosition();
        const Engine::Vector3 world = m_MainCamera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // A point test on every layer: only empty ground moves the object.
        if (Engine::World2D::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f}, 1.0f,
                                                Engine::World2D::Layers::AllLayers))
            return;
        // The z from the camera conversion is dropped, so the object lands on the z = 0 plane.
        m_newPosition = {world.x, world.y, 0.0f};
        Owner()->GetTransform()->SetPosition(m_newPosition);
    }
} // namespace Scripts::Runtime::Map
