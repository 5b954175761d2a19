#pragma once

namespace Engine
{
    namespace Render
    {
        class Camera;
    }
}

namespace Scripts::Runtime::Utils
{
    // A component that works with the scene's main camera, handed in by the camera injector.
    class INeedCamera
    {
    public:
        virtual ~INeedCamera() = default;
        virtual void Setcamera(Engine::Render::Camera* camera) = 0;
    };
} // namespace Scripts::Runtime::Utils
