/*
 * Bundles the rewards just handed to a player with a description of their source. The record is
 * built by value, so each message has its own, while the reward objects stay shared through their
 * pointers.
 */
#pragma once

#include "game/Events/ProfileEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::MetaRewards::Interfaces
{
    class IRewardAmount;
}

namespace Scripts::Events
{
    // What a player has just been given and where it came from: the payload of
    // REWARDS_ACQUIRED.
    class RewardsAcquiredArgs
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>;

        // Takes the list and strings by value and moves them in, so a caller passing temporaries
        // pays for no copy.
        static RewardsAcquiredArgs Create(RewardList rewards, RewardSource source, int32_t sourceId,
                                          std::string sourceName, std::string sourceLocalizedMessage)
        {
            RewardsAcquiredArgs args;
            args.Rewards = std::move(rewards);
            args.Source = source;
            args.SourceId = sourceId;
            args.SourceName = std::move(sourceName);
            args.SourceLocalizedMessage = std::move(sourceLocalizedMessage);
            return args;
        }

        RewardList Rewards;
        RewardSource Source = RewardSource::Chest;
        // Stays -1 only in a record built without Create, which overwrites every field.
        int32_t SourceId = -1;
        std::string SourceName;
        std::string SourceLocalizedMessage;
    };
} // namespace Scripts::Events
