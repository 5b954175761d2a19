#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "game/Arena/ArenaRankConfiguration.h"
#include "game/Configuration/CardUnlocking.h"

namespace Scripts::Runtime::Configuration
{
    // The arena tables in one designer asset: the rank definitions and the card unlocks. The rank
    // rewards join it with the rewards.
    class ArenaConfiguration : public Engine::DataAssetOf<ArenaConfiguration>
    {
    public:
        Arena::ArenaRankConfiguration* RankConfiguration() const { return _rankConfiguration.Get(); }
        Scripts::Cards::CardUnlocking* UnlockConfig() const { return _unlockConfig.Get(); }

        Engine::AssetLink<Arena::ArenaRankConfiguration> _rankConfiguration;
        Engine::AssetLink<Scripts::Cards::CardUnlocking> _unlockConfig;
    };
} // namespace Scripts::Runtime::Configuration

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Configuration::ArenaConfiguration>()
{
    using T = Scripts::Runtime::Configuration::ArenaConfiguration;
    return Record<T>("ArenaConfiguration")
        .Field("_rankConfiguration", &T::_rankConfiguration)
        .Field("_unlockConfig", &T::_unlockConfig);
}
