#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::PlayerSetup
{
    // One stack of a described side: a unit card, how many creatures, at which card level.
    struct BattleUnitDescription
    {
        int32_t Card = 0;
        int32_t Count = 0;
        int32_t Level = 1;
    };

    // One side of a described battle. Brain is "Human" (touch input) or "Computer".
    struct BattleSideDescription
    {
        int32_t Hero = 0;
        int32_t HeroLevel = 1;
        // Spell cards of the hero's book, in book order.
        std::vector<int32_t> Spells;
        std::string Brain = "Computer";
        std::vector<BattleUnitDescription> Units;
    };

    // A battle written down: side 0 is the player's own side. Arena names the arena look; empty
    // for none.
    struct BattleDescription
    {
        std::string Arena;
        std::vector<BattleSideDescription> Sides;
    };
} // namespace Scripts::Runtime::PlayerSetup

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::PlayerSetup::BattleUnitDescription>()
{
    using T = Scripts::Runtime::PlayerSetup::BattleUnitDescription;
    return Record<T>("BattleUnitDescription")
        .Field("Card", &T::Card)
        .Field("Count", &T::Count)
        .Field("Level", &T::Level);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::PlayerSetup::BattleSideDescription>()
{
    using T = Scripts::Runtime::PlayerSetup::BattleSideDescription;
    return Record<T>("BattleSideDescription")
        .Field("Hero", &T::Hero)
        .Field("HeroLevel", &T::HeroLevel)
        .Field("Spells", &T::Spells)
        .Field("Brain", &T::Brain)
        .Field("Units", &T::Units);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::PlayerSetup::BattleDescription>()
{
    using T = Scripts::Runtime::PlayerSetup::BattleDescription;
    return Record<T>("BattleDescription").Field("Arena", &T::Arena).Field("Sides", &T::Sides);
}
