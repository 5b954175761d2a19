/*
 * Gives the saved shape of a portion list: one small record per portion plus the ActivePortion
 * value, with the fields described by name for reflection. RewardPortionDataHolder fills it on
 * save and reads it on load.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // One saved portion. Active is never written and reads back false.
    struct RewardPortionData
    {
        // Member order matters, because RewardPortionDataHolder::OnSave fills this struct by
        // position; swapping Index and RewardId here would swap their saved values without a
        // compile error.
        int32_t Index = 0;
        int32_t RewardId = 0;
        bool Claimed = false;
        bool Expired = false;
        bool Active = false;
    };

    // The saved record of a list of portions.
    struct TimedRewardsData : public Korvel::Framework::Persistence::IPersistentData
    {
        std::vector<RewardPortionData> Portions;
        int32_t ActivePortion = 0;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            // These lists prefer local storage, whereas the SaveData of the daily and play-time
            // tracks prefers online.
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::RewardPortionData>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::RewardPortionData;
    // The names are plain strings, so renaming a member does not change them.
    return Record<T>("RewardPortionData")
        .Field("Index", &T::Index)
        .Field("RewardId", &T::RewardId)
        .Field("Claimed", &T::Claimed)
        .Field("Expired", &T::Expired)
        .Field("Active", &T::Active);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::TimedRewardsData>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::TimedRewardsData;
    return Record<T>("TimedRewardsData").Field("Portions", &T::Portions).Field("ActivePortion", &T::ActivePortion);
}
