/*
 * Destroys or activates the scene objects its references hold, and does nothing where a reference
 * gives null.
 */
#include "game/Interaction/MapInteractableObjectVisual.h"

namespace Scripts::Runtime::Interaction
{
    void MapInteractableObjectVisual::DestroyAfterBehaviour()
    {
        if (Engine::SceneObject* object = m_DestroyAfterBehaviour.Get())
            Engine::Destroy(object);
    }

    // No delay is timed here: Destroy is called at once, so the waiting has to be done by the
    // caller.
    void MapInteractableObjectVisual::DestroyAfterDelay()
    {
        if (Engine::SceneObject* object = m_DestroyAfterDelay.Get())
            Engine::Destroy(object);
    }

    void MapInteractableObjectVisual::ActivateOnBehaviour()
    {
        if (Engine::SceneObject* object = m_ActivateOnBehaviour.Get())
            object->SetActive(true);
    }

    void MapInteractableObjectVisual::ActivateAfterBehaviour()
    {
        if (Engine::SceneObject* object = m_ActivateAfterBehaviour.Get())
            object->SetActive(true);
    }
} // namespace Scripts::Runtime::Interaction
