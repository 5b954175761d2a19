/*
 * Switches a list of scene objects on or off together, skipping references that are empty.
 */
#include "game/UI/ActiveObjectsToggler.h"

namespace Scripts::UI
{
    void ActiveObjectsToggler::Toggle()
    {
        // Each object flips from its own state, so a mixed list stays mixed: on, off becomes off,
        // on.
        for (const auto& entry : ThingsToToggle)
            if (Engine::SceneObject* object = entry.Get())
                object->SetActive(!object->ActiveSelf());
    }

    void ActiveObjectsToggler::SetActivation(bool activated)
    {
        for (const auto& entry : ThingsToToggle)
            if (Engine::SceneObject* object = entry.Get())
                object->SetActive(activated);
    }

    void ActiveObjectsToggler::SetActivationInverted(bool activated)
    {
        SetActivation(!activated);
    }
} // namespace Scripts::UI
