/*
 * Settles chance rolls and weighted draws for reward entries, then collects the processed amounts
 * and sums those of one reward.
 */
#include "framework/MetaRewards/ScriptableRewardsConfig.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/ProbabilityItemSelector.h"

namespace Korvel::Framework::MetaRewards
{
    bool ScriptableRewardsConfig::WinsItsRoll(float probability)
    {
        // Chances of 0 or less and 100 or more are settled before a random number is used up.
        if (probability <= 0)
            return false;
        if (probability >= 100)
            return true;
        const int32_t roll = Engine::Random::Range(0, 10001);
        // Counts in hundredths of a percent: 99.5 gives 9950. The cast drops the fraction, so
        // 0.005 gives 0 and wins only on a roll of 0.
        const auto threshold = static_cast<int32_t>(probability * 100.0f);
        return roll <= threshold;
    }

    size_t ScriptableRewardsConfig::DrawOne(const std::vector<float>& probabilities)
    {
        std::vector<double> weights;
        weights.reserve(probabilities.size());
        for (const float probability : probabilities)
            weights.push_back(static_cast<double>(probability / 100.0f));
        return Core::Randomization::ProbabilityItemSelector::SelectIndex(weights);
    }

    void ScriptableRewardsConfig::Append(RewardList& rolled, const Amounts::RewardAmount& entry)
    {
        // A null from ProcessReward means nothing is granted for this entry.
        if (auto processed = ProcessReward(entry))
            rolled.push_back(std::move(processed));
    }

    ScriptableRewardsConfig::RewardList ScriptableRewardsConfig::SumByReward(const RewardList& rolled)
    {
        RewardList result;
        for (const auto& amount : rolled)
        {
            bool summed = false;
            for (const auto& kept : result)
                if (kept->RewardId() == amount->RewardId())
                {
                    // The kept object is shared with `rolled`, so its amount changes there too.
                    kept->SetAmount(kept->Amount() + amount->Amount());
                    summed = true;
                    break;
                }
            if (!summed)
                result.push_back(amount);
        }
        return result;
    }
} // namespace Korvel::Framework::MetaRewards
