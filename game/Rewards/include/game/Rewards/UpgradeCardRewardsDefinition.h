#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/IRewardAmount.h"
#include "game/Rewards/IRewardPreview.h"
#include "game/UnitCards/UnitCard.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // One upgrade-card reward: the unit card it adds (when not owned) and promotes.
    struct UpgradeCardRewardDefinition
    {
        Scripts::Cards::UnitCardReference UpgradeCard;
    };

    // The rewards of a promotion or a dungeon that upgrade unit cards.
    class UpgradeCardRewardsDefinition : public Engine::DataAssetOf<UpgradeCardRewardsDefinition>
    {
    public:
        std::vector<UpgradeCardRewardDefinition> Rewards;

        // What the reward screens show, at the given reward scaling. The previews of upgrade
        // cards come with the rewards; until then there are none.
        virtual std::vector<std::shared_ptr<IRewardPreview>> Preview(float rewardScaling);
        // The rewards to grant, at the given reward scaling; none until the rewards exist.
        virtual std::vector<std::shared_ptr<IRewardAmount>> Generate(float rewardScaling);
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
