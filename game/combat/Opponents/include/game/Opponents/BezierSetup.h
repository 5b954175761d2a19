#pragma once

#include "engine/core/Vector2.h"

namespace Scripts::Runtime::Opponents
{
    // The three control points of a quadratic Bezier curve: x a position in a rank's score
    // range (0 at its first score, 1 at its last), y a fraction of the opponent power range.
    struct BezierSetup
    {
        Engine::Vector2 p0;
        Engine::Vector2 p1;
        Engine::Vector2 p2;
    };

    template <typename T> class ISetupProvider
    {
    public:
        virtual ~ISetupProvider() = default;
        virtual T GetSetup() = 0;
    };
} // namespace Scripts::Runtime::Opponents
