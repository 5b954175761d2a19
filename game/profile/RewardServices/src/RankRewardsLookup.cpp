/*
 * Picks the reward definition for a rank and readies it for rolling by setting its scaling and
 * chest drop configuration. Both values are written to the entry that is returned, so a later call
 * that selects the same entry replaces them. An empty table gives null.
 */
#include "game/RewardServices/RankRewardsLookup.h"

#include "game/RewardServices/ForRank.h"

#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/ChestsRewardsScalingSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

namespace Scripts::Runtime::Rewards
{
    RankRewardsDefinition* GetRankRewards(RankRewardsDefinitions& table, int32_t rank, int32_t variant)
    {
        if (table.RankRewards.empty())
            return nullptr;
        const ZelvanRewardChest* chest = table.RewardChest();
        auto* scalings = dynamic_cast<Settings::ChestsRewardsScalingSettingsCollection*>(
            Settings::SettingsManager::ChestsRewardsScalingSettings());
        // Without scaling settings the factor is 1, which leaves configured amounts as they are.
        const float scaling = scalings != nullptr ? scalings->GetScalingForChest(chest, rank, variant) : 1.0f;

        RankRewardsDefinition* entry =
            ForRank(table.RankRewards, rank, [](const RankRewardsDefinition& candidate) { return candidate.Rank; });
        entry->RewardScaling = scaling;
        entry->ChestDropConfiguration = chest != nullptr ? chest->ChestDropConfiguration : ChestDropConfiguration();
        return entry;
    }
} // namespace Scripts::Runtime::Rewards
