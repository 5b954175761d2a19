/*
 * Plays the sounds of this behaviour on interaction and ends right after starting them. Setup may
 * first replace the configured sounds with that of the first pickup item on the same scene object,
 * so the items have to be loaded before Setup runs.
 */
#include "game/Interaction/Behaviours/SoundEffectInteractionBehaviour.h"

#include "engine/core/SceneObject.h"
#include "game/Interaction/Behaviours/PickupInteractionBehaviour.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/PickableItemType.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void SoundEffectInteractionBehaviour::Setup(IInteractable* interactable)
    {
        const auto* component = dynamic_cast<Engine::Component*>(interactable);
        if (component == nullptr || component->Owner() == nullptr)
            return;
        const auto* pickup = component->Owner()->template GetComponent<PickupInteractionBehaviour>();
        // Leaving early keeps the sounds that were configured on this behaviour.
        if (pickup == nullptr || !pickup->EffectOverride() || pickup->Items.empty())
            return;
        const PickableItemType* type = pickup->Items.front().Type();
        OnEventSounds = {type != nullptr ? type->Sound : std::string()};
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> SoundEffectInteractionBehaviour::OnInteraction(IInteractable*)
    {
        Play();
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
