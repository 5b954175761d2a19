#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Interaction
{
    class InteractionResultsCollection;

    // Something on the map the hero can walk up to, tap or walk into.
    class IInteractable
    {
    public:
        virtual ~IInteractable() = default;
        // A scene component that is one answers with its object name.
        virtual const std::string& Name() const = 0;
        // Where the hero should stand to use it.
        virtual Engine::Vector3 InteractionPoint() const = 0;
        virtual Engine::Vector3 WorldPosition() const = 0;
        virtual float InteractionRadius() const = 0;
        // Starts the interaction without waiting for it.
        virtual void Interact() = 0;
        // Null when an interaction of this object is already running.
        virtual Engine::Task<std::shared_ptr<InteractionResultsCollection>> InteractAsync() = 0;
    };
} // namespace Scripts::Runtime::Interaction
