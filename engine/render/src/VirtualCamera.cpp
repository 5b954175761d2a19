/*
 * Keeps the enabled virtual cameras of the current runtime and picks the live one by priority.
 * Cameras join and leave through OnEnable and OnDisable. Each joining yields a higher sequence
 * number, which settles ties in favour of the latest.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render
{
    void VirtualCamera::UpdatePlacement()
    {
        const Transform* target = Follow.Get();
        if (target == nullptr || Owner() == nullptr)
            return;
        Transform* own = Owner()->GetTransform();
        const Vector3 at = target->Position();
        // Only x and y follow the target; the camera keeps its own z.
        own->SetPosition({at.x, at.y, own->Position().z});
    }

    void VirtualCamera::OnEnable()
    {
        m_EnabledSequence = VirtualCameraSet::Current().Add(this);
    }

    void VirtualCamera::OnDisable()
    {
        // Current would throw without a runtime; Find gives null, so disabling still works then.
        if (auto* set = VirtualCameraSet::Find())
            set->Remove(this);
    }

    VirtualCameraSet& VirtualCameraSet::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Virtual cameras need a running engine.");
        return runtime->Extension<VirtualCameraSet>();
    }

    VirtualCameraSet* VirtualCameraSet::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<VirtualCameraSet>() : nullptr;
    }

    uint64_t VirtualCameraSet::Add(VirtualCamera* camera)
    {
        if (std::find(m_Cameras.begin(), m_Cameras.end(), camera) == m_Cameras.end())
            m_Cameras.push_back(camera);
        // Counts up even for a camera already listed, which becomes the most recent without a
        // second entry.
        return ++m_Sequence;
    }

    void VirtualCameraSet::Remove(VirtualCamera* camera)
    {
        m_Cameras.erase(std::remove(m_Cameras.begin(), m_Cameras.end(), camera), m_Cameras.end());
    }

    VirtualCamera* VirtualCameraSet::Live() const
    {
        VirtualCamera* live = nullptr;
        // With priorities 10 and 10 and sequences 1 and 2, the second wins; an empty set gives
        // null.
        for (VirtualCamera* camera : m_Cameras)
            if (live == nullptr || camera->Priority > live->Priority ||
                (camera->Priority == live->Priority && camera->EnabledSequence() > live->EnabledSequence()))
                live = camera;
        return live;
    }
} // namespace Engine::Render
