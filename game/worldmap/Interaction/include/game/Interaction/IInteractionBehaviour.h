#pragma once

#include "engine/async/Task.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    class IInteractable;
    class IInteractionResult;

    // One step of an object's interaction; the object runs its steps in component order.
    class IInteractionBehaviour
    {
    public:
        virtual ~IInteractionBehaviour() = default;
        virtual void Setup(IInteractable* interactable) = 0;
        // Never null: a step without a payload answers InteractionResult::Empty.
        virtual Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) = 0;
    };
} // namespace Scripts::Runtime::Interaction
