/*
 * Declares a component that runs as one of an object's finished-interaction steps, with a priority
 * set per instance and work that is returned as an engine task.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // An after-step that tells the command service a map trigger was entered.
    class EnterTriggerMessageInteractionBehaviour : public Engine::Behaviour<EnterTriggerMessageInteractionBehaviour>,
                                                    public IInteractionFinishedBehaviour
    {
    public:
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;

        // Priority() returns this as it stands, so a changed value shows from the next call.
        int32_t m_Priority = 0;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
