#pragma once

namespace Engine::Render
{
    class Camera;
}

namespace Scripts::Runtime::Boothstrap
{
    // A component that works with the scene's main camera; the camera injector hands it in.
    class INeedCamera
    {
    public:
        virtual ~INeedCamera() = default;
        virtual void SetCamera(Engine::Render::Camera* camera) = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
