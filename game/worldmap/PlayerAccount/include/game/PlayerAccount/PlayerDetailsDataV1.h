/*
 * Holds the shape of the old profile together with the descriptions that pair field names with
 * members. PlayerDataService receives it as the source of the conversion, and ProfileMigration
 * turns its heroes into today's record, while the army stacks and the account values go to their
 * own services.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/HeroCardsData.h"
#include "game/PlayerArmy/PlayerArmyData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Player
{
    // One hero of an old single-record profile, known by the object name of its definition.
    struct HeroDetails
    {
        std::string HeroName;
        int32_t Level = 0;
        // Not carried over: MigrateHeroes takes the experience from the level table for the old
        // level instead.
        int64_t Experience = 0;
        External_Assets::HexCombat::Scripts::Core::Players::HeroStats Stats;
        int32_t StatsToDistribute = 0;
        int32_t CurrentMana = 0;
        std::vector<CardPosition> Units;
    };

    // The whole profile as early versions saved it ("Player_Army_Details").
    struct PlayerDetailsDataV1
    {
        int32_t Level = 0;
        // The selected hero, matched by name to give today's SelectedHero id.
        std::string HeroName;
        // The account's own experience, separate from that of a hero.
        int32_t Experience = 0;
        std::string Username;
        int32_t Score = 0;
        std::vector<HeroDetails> Heroes;
        std::vector<CardStack> PlayerArmy;
    };
} // namespace Scripts::Runtime::Player

// A member added to the struct has to be listed here as well to be part of the description.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::HeroDetails>()
{
    using T = Scripts::Runtime::Player::HeroDetails;
    return Record<T>("HeroDetails")
        .Field("HeroName", &T::HeroName)
        .Field("Level", &T::Level)
        .Field("Experience", &T::Experience)
        .Field("Stats", &T::Stats)
        .Field("StatsToDistribute", &T::StatsToDistribute)
        .Field("CurrentMana", &T::CurrentMana)
        .Field("Units", &T::Units);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Player::PlayerDetailsDataV1>()
{
    using T = Scripts::Runtime::Player::PlayerDetailsDataV1;
    return Record<T>("PlayerDetailsDataV1")
        .Field("Level", &T::Level)
        .Field("HeroName", &T::HeroName)
        .Field("Experience", &T::Experience)
        .Field("Username", &T::Username)
        .Field("Score", &T::Score)
        .Field("Heroes", &T::Heroes)
        .Field("PlayerArmy", &T::PlayerArmy);
}
