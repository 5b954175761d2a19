/*
 * Marks an object as exhausted, either after an interaction or from saved progress. Only the
 * interaction path calls Exhaust and raises the event; loading just sets the flag.
 */
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"

#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractableProgressData.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    void ExhaustObjectAfterBehaviour::LoadProgress(IInteractableProgressData& progress, IInteractable&)
    {
        if (!progress.Active())
            m_Exhausted = true;
    }

    Engine::Task<> ExhaustObjectAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                        IInteractable* interactable)
    {
        // Objects that are not exhaustable are skipped, but the flag and event below still apply.
        if (auto* exhaustable = dynamic_cast<IExhaustable*>(interactable))
            exhaustable->Exhaust();
        m_Exhausted = true;
        OnTrigger.Invoke();
        co_return;
    }

    void ExhaustObjectAfterBehaviour::OnDestroy()
    {
        OnTrigger.ClearBound();
        OnTrigger.RemoveAllListeners();
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
