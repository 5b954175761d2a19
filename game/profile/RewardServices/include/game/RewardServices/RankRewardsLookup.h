#pragma once

#include "game/Rewards/RankRewardsDefinitions.h"

#include <cstdint>

namespace Scripts::Runtime::Rewards
{
    // The entry of a chest's rank table that applies at an arena rank: the last whose Rank is not
    // above it (the first when all are). The entry is stamped with the chest's reward scaling at
    // that rank for the scaling variant (1 without scaling settings) and the chest's drop
    // configuration (a default one without). Null for an empty table.
    RankRewardsDefinition* GetRankRewards(RankRewardsDefinitions& table, int32_t rank, int32_t variant);
} // namespace Scripts::Runtime::Rewards
