#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace Scripts::UI
{
    // Switches a list of objects on, off or over; missing entries are skipped.
    class ActiveObjectsToggler : public Engine::Behaviour<ActiveObjectsToggler>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> ThingsToToggle;

        // Each object the other way from its own switch.
        void Toggle();
        void SetActivation(bool activated);
        void SetActivationInverted(bool activated);
    };
} // namespace Scripts::UI
