#pragma once

#include "engine/core/Vector3.h"

#include <string>

namespace Scripts::Runtime::Map::Interaction
{
    // Something on the map the hero can walk up to and use.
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
    };
} // namespace Scripts::Runtime::Map::Interaction
