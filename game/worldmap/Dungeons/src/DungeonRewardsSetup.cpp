/*
 * Offers a dungeon's chest and upgrade cards to a reward target. Each kind is passed on only if
 * the target implements the matching interface and the settings hold such a reward, so one setup
 * serves targets that show both, one or neither.
 */
#include "game/Dungeons/DungeonRewardsSetup.h"

#include "game/Rewards/IRewardsTarget.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Settings/DungeonSettings.h"

#include <vector>

namespace Scripts::Runtime::Dungeons
{
    void DungeonRewardsSetup::DoSetup(Rewards::IRewardsTarget& target) const
    {
        if (m_Settings == nullptr)
            return;
        if (auto* chests = dynamic_cast<Rewards::IChestRewardsTarget*>(&target);
            chests != nullptr && m_Settings->RewardChest.Get() != nullptr)
            chests->SetChestReward(m_Settings->RewardChest.Shared(), -1);
        Rewards::UpgradeCardRewardsDefinition* upgrades = m_Settings->UpgradeCard.Get();
        auto* upgradeTarget = dynamic_cast<Rewards::IUpgradeCardRewardTarget*>(&target);
        if (upgradeTarget == nullptr || upgrades == nullptr || upgrades->Rewards.empty())
            return;
        std::vector<std::shared_ptr<Rewards::UpgradeCardRewardAmount>> amounts;
        // Generate yields general reward amounts, while the target takes upgrade cards only; an
        // amount of another type fails the cast and is left out.
        for (const auto& amount : upgrades->Generate(1.0f))
            if (auto upgrade = std::dynamic_pointer_cast<Rewards::UpgradeCardRewardAmount>(amount))
                amounts.push_back(std::move(upgrade));
        upgradeTarget->SetUpgradeCardReward(amounts);
    }
} // namespace Scripts::Runtime::Dungeons
