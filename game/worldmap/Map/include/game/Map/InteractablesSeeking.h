#pragma once

#include "engine/core/Component.h"

namespace Scripts::Runtime::Map
{
    // The detector's settings, on the hero object or one of its children.
    class InteractablesSeeking : public Engine::Behaviour<InteractablesSeeking>
    {
    public:
        // Seconds between prunings of the listed targets.
        float RepathDelay = 1.0f;
        // World units around the hero.
        float Radius = 5.0f;
        // Layers of the objects to find.
        int DetectionMask = 0;
    };
} // namespace Scripts::Runtime::Map
