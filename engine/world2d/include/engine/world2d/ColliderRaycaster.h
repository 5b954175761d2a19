#pragma once

#include "engine/input/IRaycaster.h"
#include "engine/runtime/Runtime.h"

namespace Engine::World2D
{
    // Hit-tests the enabled 2D colliders for the event system, after the interface: the
    // pointer is taken into the world through the main camera, and every collider holding
    // that point is a hit, the one with the highest sprite sorting order nearest, then the
    // one enabled last. So press, release and click reach handlers on collider objects.
    // A runtime extension, made when the first collider is enabled.
    class ColliderRaycaster final : public Input::IRaycaster
    {
    public:
        static constexpr int RaycasterPriority = 100;

        explicit ColliderRaycaster(Runtime& runtime);
        ~ColliderRaycaster() override;
        ColliderRaycaster(const ColliderRaycaster&) = delete;
        ColliderRaycaster& operator=(const ColliderRaycaster&) = delete;

        static ColliderRaycaster& Current();

        int Priority() const override { return RaycasterPriority; }
        bool IsUserInterface() const override { return false; }
        void Raycast(const Input::PointerEvent& eventData, std::vector<Input::RaycastResult>& results) override;

    private:
        Runtime& m_Runtime;
    };
} // namespace Engine::World2D
