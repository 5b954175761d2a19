/*
 * Groups the links to three arena tables in one asset, so that code holding this asset can reach
 * each table through an accessor. The description at the end names the link fields for reading and
 * writing.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/UnitCards/CardUnlocking.h"

namespace Scripts::Runtime::Configuration
{
    // The arena tables in one designer asset: the rank definitions, the rank rewards and the card
    // unlocks.
    class ArenaConfiguration : public Engine::DataAssetOf<ArenaConfiguration>
    {
    public:
        // These accessors return plain pointers to non-const tables, so a caller can change a
        // table even through a const configuration.
        Arena::ArenaRankConfiguration* RankConfiguration() const { return _rankConfiguration.Get(); }
        Rewards::ArenaRankRewardsConfig* RankRewards() const { return _rankRewards.Get(); }
        Scripts::Cards::CardUnlocking* UnlockConfig() const { return _unlockConfig.Get(); }

        // Public because the description below takes their member pointers from outside the class.
        Engine::AssetLink<Arena::ArenaRankConfiguration> _rankConfiguration;
        Engine::AssetLink<Rewards::ArenaRankRewardsConfig> _rankRewards;
        Engine::AssetLink<Scripts::Cards::CardUnlocking> _unlockConfig;
    };
} // namespace Scripts::Runtime::Configuration

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ArenaConfiguration>()
{
    using T = Scripts::Runtime::Configuration::ArenaConfiguration;
    // The strings are the stored names of the links, so renaming one affects existing assets.
    return Record<T>("ArenaConfiguration")
        .Field("_rankConfiguration", &T::_rankConfiguration)
        .Field("_rankRewards", &T::_rankRewards)
        .Field("_unlockConfig", &T::_unlockConfig);
}
