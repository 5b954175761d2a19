#pragma once

#include "engine/core/Component.h"

namespace Scripts::Runtime::Map::Interaction
{
    // The pick-up step of an event item. On a map object it marks the object as an event
    // pick-up, which the hero collects from a little farther than its interaction radius.
    class TriggerPickupEventPickupBehaviour : public Engine::Behaviour<TriggerPickupEventPickupBehaviour>
    {
    };
} // namespace Scripts::Runtime::Map::Interaction
