#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
    // A move of the state machine to another state: taken when every condition holds and,
    // with an exit time, once the state it leaves has played that far (its normalised
    // time: 1 is one pass of its clip). Taking it consumes the triggers of its conditions.
    struct AnimatorTransition
    {
        std::string Destination;
        std::vector<AnimatorCondition> Conditions;
        std::optional<float> ExitTime;
    };
} // namespace Engine
