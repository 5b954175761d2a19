#pragma once

#include "engine/anim/AnimatorTransition.h"

#include <string>
#include <vector>

namespace Engine
{
    // A state of an animator controller: the clip it plays (none when Clip is empty), how
    // fast, and the transitions that leave it, tried in order.
    struct AnimatorState
    {
        std::string Name;
        std::string Clip;
        float Speed = 1.0f;
        // A float parameter the speed is multiplied by; none when empty.
        std::string SpeedParameter;
        std::vector<AnimatorTransition> Transitions;
    };
} // namespace Engine
