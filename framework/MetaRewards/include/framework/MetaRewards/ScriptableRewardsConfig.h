#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/MetaRewards/Amounts/RewardAmount.h"
#include "framework/MetaRewards/ConditionalReward.h"
#include "framework/MetaRewards/RewardTypeCount.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::MetaRewards
{
    // The rule of conditional rewards: how the Probability of each entry of a ConditionalReward
    // decides what is granted, and what an information panel shows of it. A subclass turns a won
    // entry into the amount to grant and describes an entry for the panel.
    class ScriptableRewardsConfig : public Engine::DataAsset
    {
    public:
        using RewardList = std::vector<std::shared_ptr<Amounts::RewardAmount>>;

        // The amount to grant for an entry that won its roll; null grants nothing.
        virtual std::shared_ptr<Amounts::RewardAmount> ProcessReward(const Amounts::RewardAmount& reward) = 0;
        virtual RewardTypeCount GetRewardTypeCount(const Amounts::RewardAmount& reward) = 0;

        // And: each entry on its own chance; Or: exactly one entry, weighted (the weights must add
        // up to 1, else std::invalid_argument from the weighted pick). Amounts of one reward are
        // summed into the first.
        template <typename T> RewardList ProcessRewards(const ConditionalReward<T>& rewards)
        {
            static_assert(std::is_base_of_v<Amounts::RewardAmount, T>);
            RewardList rolled;
            if (rewards.ConditionType == ConditionType::And)
            {
                for (const T& entry : rewards.Rewards)
                    if (WinsItsRoll(entry.Probability))
                        Append(rolled, entry);
            }
            else
            {
                std::vector<float> probabilities;
                for (const T& entry : rewards.Rewards)
                    probabilities.push_back(entry.Probability);
                Append(rolled, rewards.Rewards[DrawOne(probabilities)]);
            }
            return SumByReward(rolled);
        }

        // Appends what a panel shows of the rewards: And lists every entry (an uncertain one from
        // 0), Or only the entry with the largest maximum (the earlier on a tie).
        template <typename T>
        void GetRewardsCounts(const ConditionalReward<T>& rewards, std::vector<RewardTypeCount>& counts)
        {
            if (rewards.Rewards.empty())
                return;
            if (rewards.ConditionType == ConditionType::And)
            {
                for (const T& entry : rewards.Rewards)
                {
                    // Never granted, so never promised.
                    if (entry.Probability <= 0)
                        continue;
                    AddCount(counts, entry, entry.Probability < 100 ? 0 : -1);
                }
                return;
            }
            const T* largest = &rewards.Rewards.front();
            for (const T& entry : rewards.Rewards)
                if (static_cast<int32_t>(entry.Range().y) > static_cast<int32_t>(largest->Range().y))
                    largest = &entry;
            AddCount(counts, *largest, -1);
        }

        // The entry's count from `minimum` (-1: its own minimum) to its maximum, added to the count
        // of the same id when there is one.
        template <typename T> void AddCount(std::vector<RewardTypeCount>& counts, const T& entry, int32_t minimum)
        {
            RewardTypeCount count = GetRewardTypeCount(entry);
            const Engine::Vector2 range = entry.Range();
            count.MinAmount = minimum == -1 ? static_cast<int32_t>(range.x) : minimum;
            count.MaxAmount = static_cast<int32_t>(range.y);
            for (RewardTypeCount& existing : counts)
                if (existing.Id == count.Id)
                {
                    existing.MinAmount += count.MinAmount;
                    existing.MaxAmount += count.MaxAmount;
                    return;
                }
            counts.push_back(std::move(count));
        }

    private:
        // Below 100 % a draw in [0, 10000] must not exceed the chance in hundredths of a percent;
        // 0 % or less never wins.
        static bool WinsItsRoll(float probability);
        static size_t DrawOne(const std::vector<float>& probabilities);
        void Append(RewardList& rolled, const Amounts::RewardAmount& entry);
        static RewardList SumByReward(const RewardList& rolled);
    };
} // namespace Korvel::Framework::MetaRewards
