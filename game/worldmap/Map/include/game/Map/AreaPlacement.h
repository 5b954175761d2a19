#pragma once

#include "engine/core/Component.h"

namespace Scripts::Runtime::Map
{
    // Marks an object the world generator placed in a map scene.
    class AreaPlacement : public Engine::Behaviour<AreaPlacement>
    {
    };
} // namespace Scripts::Runtime::Map
