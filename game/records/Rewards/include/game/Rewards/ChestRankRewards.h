/*
 * Holds two plain records keyed by a rank, one listing chests and one listing factions, each with
 * a reflection description. Neither checks its rank or its list, so duplicate ranks and empty
 * lists are possible.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/Heroes/Fraction.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // Designer records of chests by rank and factions by rank; nothing reads them yet.
    struct ChestRankRewards
    {
        int32_t Rank = 0;
        std::vector<Engine::AssetLink<ZelvanRewardChest>> Chests;
    };

    struct RankCardFractions
    {
        int32_t Rank = 0;
        std::vector<Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>> UnlockFractions;
    };
} // namespace Scripts::Runtime::Rewards

// The specialisation stands outside the Scripts namespace because it belongs to a template of
// Engine::Reflect, and it must follow the complete struct whose members it points to.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestRankRewards>()
{
    using T = Scripts::Runtime::Rewards::ChestRankRewards;
    return Record<T>("ChestRankRewards").Field("Rank", &T::Rank).Field("Chests", &T::Chests);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::RankCardFractions>()
{
    using T = Scripts::Runtime::Rewards::RankCardFractions;
    return Record<T>("RankCardFractions").Field("Rank", &T::Rank).Field("UnlockFractions", &T::UnlockFractions);
}
