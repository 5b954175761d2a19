#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Rewards
{
    // The arena's rank reward, a designer asset: the chest of a new arena and its A/B variant.
    class ArenaRankRewardsConfig : public Engine::DataAssetOf<ArenaRankRewardsConfig>
    {
    public:
        Engine::AssetLink<ZelvanRewardChest> ArenaChest;
        Engine::AssetLink<ZelvanRewardChest> ArenaChestB;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ArenaRankRewardsConfig>()
{
    using T = Scripts::Runtime::Rewards::ArenaRankRewardsConfig;
    return Record<T>("ArenaRankRewardsConfig")
        .Field("ArenaChest", &T::ArenaChest)
        .Field("ArenaChestB", &T::ArenaChestB);
}
