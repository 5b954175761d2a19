/*
 * Splits a step that follows an interaction into a decision and its work: ShouldTrigger judges the
 * collected results, and a derived step, such as the castle repair or the character dialogue,
 * supplies the work in Trigger.
 */
#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/InteractionCondition.h"
#include "game/Interaction/InteractionResultsCollection.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction::Behaviours
{
    // An after-step that acts only under its condition: always, after a pick-up, or after a
    // battle the player won.
    class ConditionalAfterBehaviour : public Engine::Component, public IInteractionFinishedBehaviour
    {
    public:
        int32_t Priority() const override { return m_Priority; }
        Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                             IInteractable* interactable) override;
        virtual bool ShouldTrigger(const InteractionResultsCollection& resultsCollection) const;

        int32_t m_Priority = 0;
        // The default leaves a step unconditional until another condition is set on it.
        InteractionCondition TriggerCondition = InteractionCondition::NoCondition;

    protected:
        // Pure virtual, so a concrete step has to define it; the results reach it read-only.
        virtual Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                                       IInteractable* interactable) = 0;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
