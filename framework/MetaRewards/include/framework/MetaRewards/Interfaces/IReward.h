#pragma once

#include <memory>
#include <string>

namespace Korvel::Framework::MetaRewards
{
    class RewardType;
}

namespace Korvel::Framework::MetaRewards::Interfaces
{
    // A reward of the value-based model: what it is called and its category.
    class IReward
    {
    public:
        virtual ~IReward() = default;
        virtual const std::string& Name() const = 0;
        virtual std::shared_ptr<RewardType> Type() const = 0;
    };

    // The same two members, for details records.
    class IRewardDetails
    {
    public:
        virtual ~IRewardDetails() = default;
        virtual const std::string& Name() const = 0;
        virtual std::shared_ptr<RewardType> Type() const = 0;
    };
} // namespace Korvel::Framework::MetaRewards::Interfaces
