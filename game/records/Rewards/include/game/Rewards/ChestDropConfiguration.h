#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/UnitCards/UnitCard.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Rewards
{
    // A specific unit card a chest can drop instead of a generic card of its rarity.
    struct UnitDropConfig
    {
        // In percent.
        int32_t Chance = 0;
        Scripts::Cards::UnitCardReference UnitCardReference;
    };

    // A specific hero a chest can drop.
    struct HeroDropConfig
    {
        // In percent.
        int32_t Chance = 0;
        External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference HeroCardReference;
    };

    // The specific cards one chest can drop, and whether its card part is a jackpot.
    struct ChestDropConfiguration
    {
        std::vector<UnitDropConfig> UnitDrops;
        std::vector<HeroDropConfig> HeroDrops;
        bool EnableCardJackpots = false;
        int32_t NumberOfJackpotDrops = 1;
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UnitDropConfig>()
{
    using T = Scripts::Runtime::Rewards::UnitDropConfig;
    return Record<T>("UnitDropConfig").Field("Chance", &T::Chance).Field("UnitCardReference", &T::UnitCardReference);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::HeroDropConfig>()
{
    using T = Scripts::Runtime::Rewards::HeroDropConfig;
    return Record<T>("HeroDropConfig").Field("Chance", &T::Chance).Field("HeroCardReference", &T::HeroCardReference);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::ChestDropConfiguration>()
{
    using T = Scripts::Runtime::Rewards::ChestDropConfiguration;
    return Record<T>("ChestDropConfiguration")
        .Field("UnitDrops", &T::UnitDrops)
        .Field("HeroDrops", &T::HeroDrops)
        .Field("EnableCardJackpots", &T::EnableCardJackpots)
        .Field("NumberOfJackpotDrops", &T::NumberOfJackpotDrops);
}
