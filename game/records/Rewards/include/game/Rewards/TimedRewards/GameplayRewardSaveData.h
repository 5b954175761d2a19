#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // The saved record "GameplayRewardService" of the daily-login and play-time tracks.
    struct SaveData : public Korvel::Framework::Persistence::IPersistentData
    {
        using SerializableDateTime = Korvel::Framework::Core::Serialization::SerializableDateTime;

        SaveData()
        {
            GameplayRewards.reserve(5);
            GameplayRewardsClaimed.reserve(5);
            DayRewardsClaimed.reserve(5);
        }

        // Raised at every change; views compare it with theirs to know when to refresh.
        int32_t ChangeToken = 0;
        SerializableDateTime FirstStartDate;
        // The last refresh, for the day change.
        SerializableDateTime LastStartDate;
        // Day changes seen: daily rewards below it may be claimed.
        int32_t TotalDaysPlayed = 0;
        // Seconds played since the last reset.
        double GameplayTime = 0;
        int32_t NextGameplayReward = 0;
        bool AllGameplayRewardsClaimed = false;
        std::vector<int32_t> GameplayRewards;
        std::vector<int32_t> GameplayRewardsClaimed;
        std::vector<int32_t> DayRewardsClaimed;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::SaveData>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::SaveData;
    return Record<T>("SaveData")
        .Field("ChangeToken", &T::ChangeToken)
        .Field("FirstStartDate", &T::FirstStartDate)
        .Field("LastStartDate", &T::LastStartDate)
        .Field("TotalDaysPlayed", &T::TotalDaysPlayed)
        .Field("GameplayTime", &T::GameplayTime)
        .Field("NextGameplayReward", &T::NextGameplayReward)
        .Field("AllGameplayRewardsClaimed", &T::AllGameplayRewardsClaimed)
        .Field("GameplayRewards", &T::GameplayRewards)
        .Field("GameplayRewardsClaimed", &T::GameplayRewardsClaimed)
        .Field("DayRewardsClaimed", &T::DayRewardsClaimed);
}
