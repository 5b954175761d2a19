#pragma once

#include "game/Interaction/Behaviours/ConditionalAfterBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A pause among the after-steps, shortened by the game's speed.
    class DelayAfterBehaviour : public Engine::Behaviour<DelayAfterBehaviour, ConditionalAfterBehaviour>
    {
    public:
        float m_Delay = 0;

    protected:
        Engine::Task<> Trigger(const InteractionResultsCollection& resultsCollection,
                               IInteractable* interactable) override;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
