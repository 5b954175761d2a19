#pragma once

namespace Scripts::Runtime::Rewards
{
    // Files the reward classes that designer files name: chests, chest kinds, the chest
    // collections, catalogue and definitions, the battle reward table and the reward records.
    void RegisterRewardAssetTypes();
} // namespace Scripts::Runtime::Rewards
