#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Camera.h"

#include <cstddef>
#include <vector>

namespace Engine::Render
{
    // The cameras drawn over the base camera on the same object, in order: each is drawn
    // right after the one before it (by depth), over what the base drew.
    class CameraStack : public Behaviour<CameraStack>
    {
    public:
        void Insert(size_t index, Camera* camera);
        void Append(Camera* camera);
        // False when the camera was not in the stack.
        bool Remove(Camera* camera);
        bool Contains(const Camera* camera) const;
        // The live cameras of the stack, in order.
        std::vector<Camera*> Cameras() const;

    private:
        void Apply();

        std::vector<ObjectRef<Camera>> m_Cameras;
    };
} // namespace Engine::Render
