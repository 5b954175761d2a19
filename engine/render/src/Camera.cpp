#include "Engine/Render/Camera.h"

#include "Engine/Render/SceneRenderer.h"
#include "Engine/SceneObject.h"
#include "Engine/Screen.h"
#include "TransformAccess.h"

namespace Engine::Render
{
    void Camera::OnEnable()
    {
        SceneRenderer::Current().AddCamera(this);
    }

    void Camera::OnDisable()
    {
        if (auto* scene = SceneRenderer::Find())
            scene->RemoveCamera(this);
    }

    Camera* Camera::Main()
    {
        auto* scene = SceneRenderer::Find();
        if (scene == nullptr)
            return nullptr;
        const auto cameras = scene->Cameras();
        for (Camera* camera : cameras)
            if (camera->IsMain())
                return camera;
        return cameras.empty() ? nullptr : cameras.front();
    }

    std::vector<Camera*> Camera::AllCameras()
    {
        auto* scene = SceneRenderer::Find();
        return scene != nullptr ? scene->Cameras() : std::vector<Camera*>{};
    }

    int Camera::PixelWidth() const
    {
        return Screen::Width();
    }
    int Camera::PixelHeight() const
    {
        return Screen::Height();
    }

    bool Camera::SeesLayer(int layer) const
    {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(m_CullingMask) & (1u << layer)) != 0;
    }

    CameraView Camera::View() const
    {
        CameraView view;
        view.pixelSize = {PixelWidth(), PixelHeight()};
        const float scale =
            m_OrthographicSize > 0 ? static_cast<float>(view.pixelSize.height) / (2 * m_OrthographicSize) : 0.0f;
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        view.worldToScreen = {scale,
                              0,
                              0,
                              scale,
                              static_cast<float>(view.pixelSize.width) / 2 - position.x * scale,
                              static_cast<float>(view.pixelSize.height) / 2 - position.y * scale};
        view.unitsPerPixel = scale > 0 ? 1 / scale : 0.0f;
        return view;
    }

    Vector3 Camera::WorldToScreenPoint(Vector3 world) const
    {
        const CameraView view = View();
        const PointF screen = view.worldToScreen.Apply({world.x, world.y});
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        return {screen.x, screen.y, world.z - position.z};
    }

    Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
    {
        const CameraView view = View();
        const Vector3 position = Owner() != nullptr ? TransformAccess::WorldPosition(*Owner()) : Vector3{};
        const float scale = view.worldToScreen.a;
        if (scale == 0)
            return {position.x, position.y, position.z + screen.z};
        return {(screen.x - view.worldToScreen.tx) / scale, (screen.y - view.worldToScreen.ty) / scale,
                position.z + screen.z};
    }
} // namespace Engine::Render
