#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // A chest due once a count (battles won, intervals completed, floors beaten) reaches Rank.
    struct RankReachedRewards
    {
        int32_t Rank = 0;
        Engine::AssetLink<Rewards::ZelvanRewardChest> Chest;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TimedEvents::GameModes::RankReachedRewards>()
{
    using T = Scripts::Runtime::TimedEvents::GameModes::RankReachedRewards;
    return Record<T>("RankReachedRewards").Field("Rank", &T::Rank).Field("Chest", &T::Chest);
}
