#pragma once

namespace Scripts::Runtime::Timers
{
    // Makes the timed components and the timer lists view placeable in scene files: SaveId,
    // _RewardInterval and _CheckEvery ({"_ticks": n}) are read from a timed component's entry.
    void RegisterTimedComponentTypes();
} // namespace Scripts::Runtime::Timers
