#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionBase.h"
#include "framework/MetaRewards/Interfaces/IRewardGenerator.h"
#include "framework/MetaRewards/RewardAmountHelper.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Korvel::Framework::MetaRewards::Definitions
{
    namespace detail
    {
        // The error line of a definition list that has no generator to roll it with.
        void ReportMissingGenerator(std::string_view generatorKey);
    } // namespace detail

    // A list of definitions of one kind and the generator asset that rolls them. Rolls and
    // previews of the whole list come out merged.
    template <typename TRewardDefinition, typename TGenerator> class RewardsDefinition : public RewardsDefinitionBase
    {
        static_assert(std::is_base_of_v<Interfaces::IRewardGenerator<TRewardDefinition>, TGenerator>,
                      "the generator must generate this kind of definition");

    public:
        RewardsDefinition() = default;
        RewardsDefinition(const RewardsDefinition&) = default;
        RewardsDefinition& operator=(const RewardsDefinition&) = default;

        Engine::AssetLink<TGenerator> Generator;
        std::vector<TRewardDefinition> Rewards;

        // One amount per entry, in order, merged; entries that yield nothing leave no gap.
        std::vector<std::shared_ptr<Interfaces::IRewardAmount>> Generate(float rewardScaling) override
        {
            std::vector<std::shared_ptr<Interfaces::IRewardAmount>> amounts;
            TGenerator* generator = Generator.Get();
            if (generator == nullptr)
            {
                if (!Rewards.empty())
                    detail::ReportMissingGenerator(Generator.Key());
                return amounts;
            }
            for (const auto& entry : Rewards)
                if (auto amount = generator->Generate(entry, rewardScaling))
                    amounts.push_back(std::move(amount));
            return RewardAmountHelper::MergeRewards(amounts);
        }

        std::vector<std::shared_ptr<Interfaces::IRewardPreview>> Preview(float rewardScaling) override
        {
            std::vector<std::shared_ptr<Interfaces::IRewardPreview>> previews;
            TGenerator* generator = Generator.Get();
            if (generator == nullptr)
            {
                if (!Rewards.empty())
                    detail::ReportMissingGenerator(Generator.Key());
                return previews;
            }
            for (const auto& entry : Rewards)
                if (auto preview = generator->Preview(entry, rewardScaling))
                    previews.push_back(std::move(preview));
            return RewardAmountHelper::MergeRewards(previews);
        }
    };
} // namespace Korvel::Framework::MetaRewards::Definitions
