#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionCollection.h"
#include "game/Rewards/WeightedRewards.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // The weighted definitions of a choose-one group, one of which a roll gives.
    class ChooseOneRewardsDefinitionCollection
        : public Korvel::Framework::MetaRewards::Definitions::RewardsDefinitionCollectionOf<
              WeightedCurrencyRangeRewardsDefinition, WeightedCurrencyTypeRangeRewardsDefinition,
              WeightedHeroRangeRewardsDefinition>
    {
    public:
        // One definition drawn by weight and rolled (at scaling 1): a draw g in [0, total) goes
        // to the first definition whose running sum of weights is greater than g, so each wins
        // as many draws as its weight. Nothing without definitions or weights.
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> GenerateSingle();
        // Empties every list.
        void Clear();

        // The source of the draw; the engine's global random source while none is set.
        void Setup(std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> random)
        {
            m_Random = std::move(random);
        }

    private:
        std::shared_ptr<Korvel::Framework::Core::Randomization::IRandom> m_Random;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChooseOneRewardsDefinitionCollection>()
{
    using T = Scripts::Runtime::Rewards::ChooseOneRewardsDefinitionCollection;
    return Record<T>("ChooseOneRewardsDefinitionCollection")
        .Field("Definitions1", &T::Definitions1)
        .Field("Definitions2", &T::Definitions2)
        .Field("Definitions3", &T::Definitions3);
}
