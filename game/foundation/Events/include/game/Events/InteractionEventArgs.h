#pragma once

#include "game/Events/ChannelTypes.h"

namespace Scripts::Runtime::Events
{
    // A map object's interaction behaviour ran.
    class InteractionEventArgs
    {
    public:
        Scripts::Runtime::Interaction::IInteractionBehaviour* InteractionBehaviour = nullptr;
        const Scripts::Runtime::Map::MapDefinition* MapDefinition = nullptr;
    };
} // namespace Scripts::Runtime::Events
