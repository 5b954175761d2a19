#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/MetaRewards/Definitions/RewardsDefinitionBase.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // One upgrade-card reward: the unit card it adds (when not owned) and promotes.
    struct UpgradeCardRewardDefinition
    {
        Scripts::Cards::UnitCardReference UpgradeCard;
    };

    // The rewards of a promotion or a dungeon that upgrade unit cards: one upgrade per entry,
    // whatever the reward scaling.
    class UpgradeCardRewardsDefinition : public Engine::DataAssetOf<UpgradeCardRewardsDefinition>,
                                         public Korvel::Framework::MetaRewards::Definitions::RewardsDefinitionBase
    {
    public:
        UpgradeCardRewardsDefinition() = default;
        explicit UpgradeCardRewardsDefinition(std::string name) : DataAssetOf(std::move(name)) {}
        UpgradeCardRewardsDefinition(const UpgradeCardRewardsDefinition&) = default;
        // Copies the entries; the asset keeps its own name and identity.
        UpgradeCardRewardsDefinition& operator=(const UpgradeCardRewardsDefinition& other)
        {
            Rewards = other.Rewards;
            return *this;
        }

        std::vector<UpgradeCardRewardDefinition> Rewards;

        // One preview per entry.
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> Preview(
            float rewardScaling) override;
        // One upgrade of amount 1 per entry; an entry whose card cannot be found gives nothing.
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> Generate(
            float rewardScaling) override;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UpgradeCardRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::UpgradeCardRewardDefinition;
    return Record<T>("UpgradeCardRewardDefinition").Field("UpgradeCard", &T::UpgradeCard);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition>()
{
    using T = Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition;
    return Record<T>("UpgradeCardRewardsDefinition").Field("Rewards", &T::Rewards);
}
