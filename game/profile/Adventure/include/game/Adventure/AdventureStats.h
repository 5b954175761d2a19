#pragma once

#include "engine/reflect/Describe.h"

namespace Scripts::Runtime::Adventure
{
    // The difficulty figures of one run, fixed when the run is rolled.
    class AdventureStats
    {
    public:
        // The player's army power at the roll.
        float PlayerPower = 0;
        // The arena opponents' power at the roll.
        float ArenaPower = 0;
        // The part of the player's advantage over the arena that the run's opponents add back.
        float Disadvantage = 0;
        // min(PlayerPower, ArenaPower) + Disadvantage.
        float AdventurePower = 0;
    };
} // namespace Scripts::Runtime::Adventure

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Adventure::AdventureStats>()
{
    using T = Scripts::Runtime::Adventure::AdventureStats;
    return Record<T>("AdventureStats")
        .Field("PlayerPower", &T::PlayerPower)
        .Field("ArenaPower", &T::ArenaPower)
        .Field("Disadvantage", &T::Disadvantage)
        .Field("AdventurePower", &T::AdventurePower);
}
