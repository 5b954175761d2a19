#pragma once

namespace Scripts::Runtime::Units
{
    // The ids of the marker sprites in the unit graphics' GridGraphics lookup. The battle
    // grid's hexagon cells number their own sprites apart from these.
    struct GridGraphics
    {
        static constexpr int Walkable = 0;
        static constexpr int Enemy = 1;
        static constexpr int AttackMarker = 2;
        static constexpr int WalkMarker = 3;
        static constexpr int Friendly = 4;
    };
} // namespace Scripts::Runtime::Units
