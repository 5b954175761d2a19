#pragma once

#include <string>

namespace Engine
{
    // How a transition's condition tests its parameter.
    enum class AnimatorConditionMode
    {
        // A trigger that is set, or a bool that is true.
        If,
        // A bool that is false.
        IfNot,
        // A float or an int above the threshold.
        Greater,
        // A float or an int below the threshold.
        Less,
        // An int equal to the threshold.
        Equals,
        // An int other than the threshold.
        NotEqual,
    };

    // One condition of a transition, on one parameter of the controller. A condition on a
    // parameter the controller does not declare never holds.
    struct AnimatorCondition
    {
        std::string Parameter;
        AnimatorConditionMode Mode = AnimatorConditionMode::If;
        // Double, so that every int compares exactly.
        double Threshold = 0.0;
    };
} // namespace Engine
