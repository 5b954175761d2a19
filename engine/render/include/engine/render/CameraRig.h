#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/VirtualCamera.h"

namespace Engine::Render
{
    // Drives the camera on its object from the live virtual camera, each late update: the
    // camera takes its lens size and its position. The switch between virtual cameras is a
    // cut. With no virtual camera on, the camera stays as it was.
    class CameraRig : public Behaviour<CameraRig>
    {
    public:
        // The virtual camera applied last; null when none was.
        VirtualCamera* ActiveVirtualCamera() const;
        // Applies the live virtual camera now.
        void Apply();

    protected:
        void LateUpdate() override { Apply(); }

    private:
        ObjectRef<VirtualCamera> m_Active;
    };
} // namespace Engine::Render
