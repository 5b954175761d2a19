#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The base of behaviours that enemy armies next to the object block until they are beaten. A
    // guard counts while its object exists.
    class GuardableBaseInteractionBehaviour : public Engine::Behaviour<GuardableBaseInteractionBehaviour>
    {
    public:
        // The guards that still exist.
        int32_t Guardsleft() const;
        // True while a guard exists; then every existing guard is pinged, so the player sees who
        // stands in the way.
        bool IsGuarded() const;
        void AddGuard(Engine::SceneObject* guard) { m_Guards.emplace_back(guard); }
        void ClearGuards() { m_Guards.clear(); }

        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Guards;
        // Kept with the object; nothing reads it.
        float m_GuardCheckRadius = 2;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
