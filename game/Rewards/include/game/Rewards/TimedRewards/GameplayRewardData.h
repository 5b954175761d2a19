/*
 * Pairs a persistent record with its reflected description. The struct holds the day count,
 * starting at 0, and names the online destination; the specialization below lists the count under
 * a fixed name.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The saved record "GameplayRewardService" of the daily rewards.
    struct GameplayRewardData : public Korvel::Framework::Persistence::IPersistentData
    {
        // Days on which the game was played.
        int32_t TotalDaysPlayed = 0;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::GameplayRewardData>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::GameplayRewardData;
    // The name is a string of its own, so renaming the member leaves it unchanged. A new member
    // needs its own Field call to be described.
    return Record<T>("GameplayRewardData").Field("TotalDaysPlayed", &T::TotalDaysPlayed);
}
