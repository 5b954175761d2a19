/*
 * Describes the play-time track as a list of rewards, each with a threshold in seconds. A
 * TimeRewardAmount takes its currency, card and count from DayDefinition and adds the threshold,
 * so code that pays a DayDefinition can pay it as well.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Notifications/MiniNotificationType.h"
#include "game/Rewards/TimedRewards/DayDefinition.h"

#include <vector>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A play-time reward: unlocked once the play time passes GameplayTime seconds.
    struct TimeRewardAmount : public DayDefinition
    {
        float GameplayTime = 0;

        float RewardAfterTime() const { return GameplayTime; }
    };

    // The play-time track, a designer asset; its rewards unlock strictly in order.
    class GameplayRewardDefinition : public Engine::DataAssetOf<GameplayRewardDefinition>
    {
    public:
        Engine::AssetLink<Notifications::MiniNotificationType> MiniNotificationType;
        // Nothing here sorts or checks the thresholds, so the order of the list is the order given
        // by the asset.
        std::vector<TimeRewardAmount> Rewards;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::TimeRewardAmount>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::TimeRewardAmount;
    // Base links the fields described for DayDefinition, so only the added threshold is listed
    // here.
    return Record<T>("TimeRewardAmount")
        .Base<Scripts::Runtime::Rewards::TimedRewards::DayDefinition>()
        .Field("GameplayTime", &T::GameplayTime);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::GameplayRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::GameplayRewardDefinition;
    return Record<T>("GameplayRewardDefinition")
        .Field("MiniNotificationType", &T::MiniNotificationType)
        .Field("Rewards", &T::Rewards);
}
