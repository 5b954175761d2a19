#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The saved state of a tower run, kept as JSON in its event's EventData.
    struct TowerData
    {
        // Seeds every draw of the tower.
        int32_t Seed = 0;
        // The army score measured at the run's first start; -1 until measured.
        float GeneratedScore = -1;
        // Floors beaten so far: the floor to fight next.
        int32_t BattleIndex = 0;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::TowerData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::TowerData;
    return Record<T>("TowerData")
        .Field("Seed", &T::Seed)
        .Field("GeneratedScore", &T::GeneratedScore)
        .Field("BattleIndex", &T::BattleIndex);
}
