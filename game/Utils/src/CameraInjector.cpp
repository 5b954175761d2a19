/*
 * Looks up the main camera once on Awake and passes that same pointer, even a null one, to an
 * INeedCamera component on the listed objects.
 */
#include "game/Utils/CameraInjector.h"

#include "game/Utils/INeedCamera.h"

#include "engine/render/Camera.h"

namespace Scripts::Runtime::Utils
{
    void CameraInjector::Awake()
    {
        Engine::Render::Camera* camera = Engine::Render::Camera::Main();
        for (const auto& entry : Objects)
        {
            Engine::SceneObject* object = entry.Get();
            if (object == nullptr)
                continue;
            if (auto* user = object->GetComponent<INeedCamera>())
                user->Setcamera(camera);
        }
    }
} // namespace Scripts::Runtime::Utils
