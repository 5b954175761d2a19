#pragma once

#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Settings/MapType.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The saved state of a map event's run, kept as JSON in its event's EventData.
    struct MapGameModeData
    {
        int32_t Seed = 0;
        // The army score measured when the run began.
        float GeneratedPower = 0;
        Map::MapDifficulty ChosenDifficulty = Map::MapDifficulty::Undefined;
    };

    // The saved state of a refreshing map event's run.
    struct IntervalMapData
    {
        int32_t Seed = 0;
        float GeneratedPower = 0;
        int32_t CurrentInterval = 0;
        // The intervals in which the map was left fully explored, each once.
        std::vector<int32_t> CompletedIntervals;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::MapGameModeData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::MapGameModeData;
    return Record<T>("MapGameModeData")
        .Field("Seed", &T::Seed)
        .Field("GeneratedPower", &T::GeneratedPower)
        .Field("ChosenDifficulty", &T::ChosenDifficulty);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalMapData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalMapData;
    return Record<T>("IntervalMapData")
        .Field("Seed", &T::Seed)
        .Field("GeneratedPower", &T::GeneratedPower)
        .Field("CurrentInterval", &T::CurrentInterval)
        .Field("CompletedIntervals", &T::CompletedIntervals);
}
