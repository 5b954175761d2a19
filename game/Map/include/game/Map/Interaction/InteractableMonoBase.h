#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

#include <string>

namespace Scripts::Runtime::Map::Interaction
{
    // The base component of map objects: what finders of objects on the scene read before
    // they know anything else about them.
    class InteractableMonoBase : public Engine::Component
    {
    public:
        using Engine::Component::Name;
        virtual Engine::Vector3 WorldPosition() const = 0;
    };
} // namespace Scripts::Runtime::Map::Interaction
