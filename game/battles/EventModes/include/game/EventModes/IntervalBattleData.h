#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The won flags of one interval's battles.
    struct IntervalBattles
    {
        std::vector<bool> Battles;
    };

    struct IntervalBattleId
    {
        int32_t IntervalIndex = 0;
        int32_t BattleIndex = 0;
    };

    // The saved state of an interval battle run, kept as JSON in its event's EventData.
    struct IntervalBattleData
    {
        // The length of one interval when the run began (written, not read).
        Korvel::Framework::Core::Serialization::SerializableTimeSpan BattleInterval;
        // Seeds the run's draws: the environment's constraint, then the opponents.
        int32_t Seed = 0;
        // The army score measured at the run's first set-up; -1 until measured.
        float GeneratedScore = -1;
        int32_t CurrentInterval = 0;
        int32_t IntervalCount = 0;
        std::vector<::Scripts::Runtime::TimedEvents::GameModes::IntervalBattles> IntervalBattles;
        // In the order completed.
        std::vector<int32_t> CompletedIntervals;
        // Battles unlocked for payment.
        std::vector<IntervalBattleId> UnlockedIntevals;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattles>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattles;
    return Record<T>("IntervalBattles").Field("Battles", &T::Battles);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleId>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleId;
    return Record<T>("IntervalBattleId")
        .Field("IntervalIndex", &T::IntervalIndex)
        .Field("BattleIndex", &T::BattleIndex);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::IntervalBattleData>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::IntervalBattleData;
    return Record<T>("IntervalBattleData")
        .Field("BattleInterval", &T::BattleInterval)
        .Field("Seed", &T::Seed)
        .Field("GeneratedScore", &T::GeneratedScore)
        .Field("CurrentInterval", &T::CurrentInterval)
        .Field("IntervalCount", &T::IntervalCount)
        .Field("IntervalBattles", &T::IntervalBattles)
        .Field("CompletedIntervals", &T::CompletedIntervals)
        .Field("UnlockedIntevals", &T::UnlockedIntevals);
}
