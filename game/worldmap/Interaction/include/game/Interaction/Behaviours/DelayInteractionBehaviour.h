#pragma once

#include "engine/core/Component.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // Holds the object's steps for a while before the next one runs, on the game's clock.
    class DelayInteractionBehaviour : public Engine::Behaviour<DelayInteractionBehaviour>, public IInteractionBehaviour
    {
    public:
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        // Seconds.
        float m_Delay = 0.0f;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
