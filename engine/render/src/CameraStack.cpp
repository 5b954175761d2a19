/*
 * Keeps an ordered list of cameras that draw on top of a base camera, the one on the same object.
 * Each edit of the list ends in Apply, which rewrites depths so that list order becomes draw
 * order.
 */
#include "engine/render/CameraStack.h"

#include <algorithm>

namespace Engine::Render
{
    void CameraStack::Insert(size_t index, Camera* camera)
    {
        // An index past the end appends instead of failing.
        index = std::min(index, m_Cameras.size());
        m_Cameras.insert(m_Cameras.begin() + static_cast<std::ptrdiff_t>(index), camera);
        Apply();
    }

    void CameraStack::Append(Camera* camera)
    {
        m_Cameras.emplace_back(camera);
        Apply();
    }

    bool CameraStack::Remove(Camera* camera)
    {
        const auto before = m_Cameras.size();
        std::erase_if(m_Cameras, [camera](const ObjectRef<Camera>& entry) { return entry.Get() == camera; });
        Apply();
        return m_Cameras.size() != before;
    }

    bool CameraStack::Contains(const Camera* camera) const
    {
        return std::any_of(m_Cameras.begin(), m_Cameras.end(),
                           [camera](const ObjectRef<Camera>& entry) { return entry.Get() == camera; });
    }

    // Entries whose camera no longer resolves are left out, so Apply neither touches them nor
    // gives them a depth step.
    std::vector<Camera*> CameraStack::Cameras() const
    {
        std::vector<Camera*> cameras;
        for (const auto& camera : m_Cameras)
            if (auto* alive = camera.Get())
                cameras.push_back(alive);
        return cameras;
    }

    void CameraStack::Apply()
    {
        // Cameras draw by depth: the stack draws right after its base, in order, over what
        // the base drew.
        auto* base = GetComponent<Camera>();
        const float baseDepth = base != nullptr ? base->Depth() : 0.0f;
        float step = 0;
        for (auto* camera : Cameras())
        {
            // With a base depth of 2, three cameras get about 2.001, 2.002 and 2.003.
            step += 0.001f;
            camera->SetDepth(baseDepth + step);
            camera->SetClearFlags(CameraClearFlags::Depth);
        }
    }
} // namespace Engine::Render
