#pragma once

#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/MetaRewards/RewardValue.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::MetaRewards::RewardChest
{
    // A chest's contents in the value model: its kind, the values it always holds and those
    // rolled for it.
    class IRewardChest
    {
    public:
        using Values = std::vector<std::shared_ptr<RewardValue<IRewardValueDetails, Interfaces::IReward>>>;

        virtual ~IRewardChest() = default;
        virtual const RewardChestType* Type() const = 0;
        virtual const Values& StaticValues() const = 0;
        virtual const Values& GeneratedValues() const = 0;
    };

    // What a chest of the value model holds: fixed whole-number values and generated ones.
    template <typename T> struct ChestRewardDefinition
    {
        std::vector<IntRewardValue> StaticValues;
        std::vector<T> GeneratedValues;
    };

    // The same with two kinds of additional values.
    template <typename T, typename U> struct ChestRewardDefinitionOf
    {
        std::vector<IntRewardValue> IntValues;
        std::vector<T> FirstAditionalValues;
        std::vector<U> SecondAditionalValues;
    };
} // namespace Korvel::Framework::MetaRewards::RewardChest
