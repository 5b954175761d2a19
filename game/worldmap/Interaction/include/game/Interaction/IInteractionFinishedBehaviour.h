#pragma once

#include "engine/async/Task.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    class IInteractable;
    class InteractionResultsCollection;

    // A step that runs once an object's behaviours are done and sees all their results.
    class IInteractionFinishedBehaviour
    {
    public:
        virtual ~IInteractionFinishedBehaviour() = default;
        // Higher runs earlier; equal ones keep their component order.
        virtual int32_t Priority() const = 0;
        virtual Engine::Task<> OnInteractionFinished(const InteractionResultsCollection& resultsCollection,
                                                     IInteractable* interactable) = 0;
    };
} // namespace Scripts::Runtime::Interaction
