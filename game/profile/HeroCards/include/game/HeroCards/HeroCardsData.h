#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/Hero.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Player
{
    // One stack a hero leads: the unit card of a player army stack and the hero's slot it fills.
    struct CardPosition
    {
        int32_t CardId = 0;
        int32_t Index = 0;
    };

    struct AbilityData
    {
        int32_t AbilityId = 0;
        int32_t AbilityLevel = 0;
    };

    // One owned hero as saved.
    struct HeroCardDetails
    {
        int32_t Id = 0;
        // Copies gained in total; never spent.
        int32_t Count = 0;
        // 0 stands for the definition's starting rank.
        int32_t Rank = 0;
        int32_t Level = 1;
        // Cumulative.
        int64_t Experience = 0;
        External_Assets::HexCombat::Scripts::Core::Players::HeroStats Stats;
        int32_t StatsToDistribute = 0;
        int32_t CurrentMana = 0;
        std::vector<CardPosition> Units;
        // The field name is spelled so in saved games.
        std::vector<AbilityData> Abilites;
    };

    // The saved heroes ("Player_Hero_Cards").
    struct HeroCardsData
    {
        // The hero card id of the hero leading the army.
        int32_t SelectedHero = 0;
        std::vector<HeroCardDetails> Heroes;
    };
} // namespace Scripts::Runtime::Player

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::CardPosition>()
{
    using T = Scripts::Runtime::Player::CardPosition;
    return Record<T>("CardPosition").Field("CardId", &T::CardId).Field("Index", &T::Index);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::AbilityData>()
{
    using T = Scripts::Runtime::Player::AbilityData;
    return Record<T>("AbilityData").Field("AbilityId", &T::AbilityId).Field("AbilityLevel", &T::AbilityLevel);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::HeroCardDetails>()
{
    using T = Scripts::Runtime::Player::HeroCardDetails;
    return Record<T>("HeroCardDetails")
        .Field("Id", &T::Id)
        .Field("Count", &T::Count)
        .Field("Rank", &T::Rank)
        .Field("Level", &T::Level)
        .Field("Experience", &T::Experience)
        .Field("Stats", &T::Stats)
        .Field("StatsToDistribute", &T::StatsToDistribute)
        .Field("CurrentMana", &T::CurrentMana)
        .Field("Units", &T::Units)
        .Field("Abilites", &T::Abilites);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::HeroCardsData>()
{
    using T = Scripts::Runtime::Player::HeroCardsData;
    return Record<T>("HeroCardsData").Field("SelectedHero", &T::SelectedHero).Field("Heroes", &T::Heroes);
}
