/*
 * Puts SwapGraphic on the object when Trigger runs, and again on load when the saved progress is
 * inactive, so both paths end in the same look.
 */
#include "game/Interaction/Behaviours/SwitchGraphicAfterBehaviour.h"

#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractableProgressData.h"
#include "game/Interaction/IOverridableGraphic.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void SwitchGraphicAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable& target)
    {
        if (!progress.Active())
            Change(&target);
    }

    Engine::Task<> SwitchGraphicAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                        IInteractable* interactable)
    {
        Change(interactable);
        co_return;
    }

    void SwitchGraphicAfterBehaviour::Change(IInteractable* interactable)
    {
        // The cast gives null for a null object or one whose graphic cannot be overridden, and
        // nothing changes then.
        if (auto* graphic = dynamic_cast<IOverridableGraphic*>(interactable))
            graphic->SetGraphic(SwapGraphic);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
