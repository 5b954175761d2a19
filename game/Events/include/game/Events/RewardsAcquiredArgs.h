/*
 * Carries a batch of acquired rewards together with where they came from, as a plain value that
 * Create fills in one call.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    class IRewardAmount;
}

namespace Scripts::Events
{
    // Where rewards come from.
    enum class RewardSource : int32_t
    {
        // The numbers are written out, so adding or reordering names does not shift the value of
        // an existing source.
        Chest = 0,
        Quest = 1,
        Video = 2,
        Shop = 3,
        Battle = 4,
        Challenge = 5,
        Merchant = 6,
        CrossPromo = 7,
    };

    // Rewards that were acquired, announced for whoever grants and shows them.
    class RewardsAcquiredArgs
    {
    public:
        std::vector<std::shared_ptr<Scripts::Runtime::Rewards::IRewardAmount>> Rewards;
        // A default-made object reads as chest 0, so code that fills the fields by hand has to set
        // the source itself.
        RewardSource Source = RewardSource::Chest;
        // For a chest: the chest's id.
        int32_t SourceId = 0;
        // An unset name is distinct from an empty one; the same holds for the message below.
        std::optional<std::string> SourceName;
        std::optional<std::string> SourceLocalizedMessage;

        // The list and texts are taken by value and moved in, so a caller that passes temporaries
        // avoids copying them. The reward objects themselves stay shared with whoever else holds
        // them.
        static RewardsAcquiredArgs Create(std::vector<std::shared_ptr<Scripts::Runtime::Rewards::IRewardAmount>> rewards,
                                          RewardSource source, int32_t sourceId, std::optional<std::string> sourceName,
                                          std::optional<std::string> sourceLocalizedMessage)
        {
            RewardsAcquiredArgs args;
            args.Rewards = std::move(rewards);
            args.Source = source;
            args.SourceId = sourceId;
            args.SourceName = std::move(sourceName);
            args.SourceLocalizedMessage = std::move(sourceLocalizedMessage);
            return args;
        }
    };
} // namespace Scripts::Events
