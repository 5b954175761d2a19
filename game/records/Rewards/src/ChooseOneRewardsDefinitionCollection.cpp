/*
 * Picks one weighted definition at random and generates its rewards at a scaling of 1. Definitions
 * that carry no weight are left out, and the result is empty when nothing remains or the weights
 * sum to zero or less.
 */
#include "game/Rewards/ChooseOneRewardsDefinitionCollection.h"

#include "engine/core/Random.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>>
    ChooseOneRewardsDefinitionCollection::GenerateSingle()
    {
        std::vector<WeightedRewardsBase*> weighted;
        for (auto& [type, list] : Definitions())
            for (auto* definition : list)
                if (auto* entry = dynamic_cast<WeightedRewardsBase*>(definition))
                    weighted.push_back(entry);
        if (weighted.empty())
            return {};
        int64_t total = 0;
        for (const WeightedRewardsBase* entry : weighted)
            total += entry->Weight;
        if (total <= 0)
            return {};
        const auto upper = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
        const int32_t draw = m_Random != nullptr ? m_Random->Range(0, upper) : Engine::Random::Range(0, upper);
        int64_t sum = 0;
        // Weights 1, 3 and 6 total 10: a draw of 0 takes the first, 1 to 3 the second, 4 to 9 the
        // third. An entry of weight 0 cannot be hit.
        for (WeightedRewardsBase* entry : weighted)
        {
            sum += entry->Weight;
            if (sum > draw)
                return entry->Generate(1.0f);
        }
        return {};
    }

    void ChooseOneRewardsDefinitionCollection::Clear()
    {
        Definitions1.clear();
        Definitions2.clear();
        Definitions3.clear();
    }
} // namespace Scripts::Runtime::Rewards
