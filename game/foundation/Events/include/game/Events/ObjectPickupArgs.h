#pragma once

#include "engine/core/Vector3.h"

#include <vector>

namespace Scripts::Runtime::Interaction
{
    class IPickupItem;
}

namespace Scripts::Events
{
    // What was picked up on the map and where. The items are valid for the duration of the
    // message.
    class ObjectPickupArgs
    {
    public:
        Engine::Vector3 WorldPosition;
        std::vector<const Scripts::Runtime::Interaction::IPickupItem*> PickedItems;
    };
} // namespace Scripts::Events
