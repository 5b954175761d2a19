/*
 * Stops an object from being clicked again by destroying its click component, while the object
 * itself stays. Trigger does this after an interaction and tells listeners; LoadProgress restores
 * the same state from a save.
 */
#include "game/Interaction/Behaviours/DisableInteractionAfterBehaviour.h"

#include "engine/core/SceneObject.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/InteractableClickObject.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void DisableInteractionAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable& target)
    {
        if (progress.Active())
            return;
        Remove(&target, ExhaustSource::Load);
        // The event is not raised on load, so listeners react only to a fresh interaction.
        m_Disabled = true;
    }

    Engine::Task<> DisableInteractionAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                             IInteractable* interactable)
    {
        Remove(interactable, ExhaustSource::Interaction);
        m_Disabled = true;
        OnTriggerDisable.Invoke();
        co_return;
    }

    void DisableInteractionAfterBehaviour::Remove(IInteractable*, ExhaustSource)
    {
        if (Owner() == nullptr)
            return;
        // A missing click component is fine, so removing twice does no harm.
        if (auto* click = Owner()->GetComponent<InteractableClickObject>())
            Engine::Destroy(click);
    }

    void DisableInteractionAfterBehaviour::OnDestroy()
    {
        OnTriggerDisable.ClearBound();
        OnTriggerDisable.RemoveAllListeners();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
