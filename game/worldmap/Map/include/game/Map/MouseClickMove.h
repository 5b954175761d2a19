#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace Engine::Render
{
    class Camera;
}

namespace Scripts::Runtime::Map
{
    // A test aid: moves its object to where the pointer goes down on empty ground.
    class MouseClickMove : public Engine::Behaviour<MouseClickMove>
    {
    public:
        // Not consulted: the ray looks at every layer.
        int m_Layer = 0;

    protected:
        void Start() override;
        void Update() override;

    private:
        Engine::Vector3 m_newPosition;
        Engine::Render::Camera* m_MainCamera = nullptr;
    };
} // namespace Scripts::Runtime::Map
