/*
 * Hands a step its interactable and runs it as a task; the raw result pointer may be a shared
 * object, so read it promptly.
 */
#pragma once

#include "engine/async/Task.h"

namespace Scripts::Runtime::Map::Interaction
{
    class IInteractable;
    class IInteractionResult;

    // One step of a map object's interaction.
    class IInteractionBehaviour
    {
    public:
        virtual ~IInteractionBehaviour() = default;
        virtual void Setup(IInteractable* interactable) = 0;
        virtual Engine::Task<IInteractionResult*> OnInteraction(IInteractable* interactable) = 0;
    };
} // namespace Scripts::Runtime::Map::Interaction
