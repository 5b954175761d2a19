#pragma once

#include "engine/anim/AnimationEvent.h"

#include <string>
#include <vector>

namespace Engine
{
    // A clip of an animator controller as the game reads it: its name, how long it plays,
    // whether it loops, and its events in time order.
    struct AnimationClip
    {
        std::string Name;
        float Length = 0.0f;
        bool Loop = false;
        std::vector<AnimationEvent> Events;
    };
} // namespace Engine
