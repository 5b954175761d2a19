/*
 * Each Apply copies the current live virtual camera's orthographic size and position onto the
 * camera component beside it, and keeps a reference to that virtual camera for
 * ActiveVirtualCamera.
 */
#include "engine/render/CameraRig.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

namespace Engine::Render
{
    VirtualCamera* CameraRig::ActiveVirtualCamera() const
    {
        return m_Active.Get();
    }

    void CameraRig::Apply()
    {
        const VirtualCameraSet* set = VirtualCameraSet::Find();
        VirtualCamera* live = set != nullptr ? set->Live() : nullptr;
        // Stored before the early return, so with nothing live the reference is cleared.
        m_Active = live;
        Camera* camera = GetComponent<Camera>();
        if (live == nullptr || camera == nullptr || live->Owner() == nullptr)
            return;
        // Placement must be refreshed before the position is read below.
        live->UpdatePlacement();
        camera->SetOrthographicSize(live->LensOrthographicSize);
        Owner()->GetTransform()->SetPosition(live->Owner()->GetTransform()->Position());
    }
} // namespace Engine::Render
