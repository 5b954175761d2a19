/*
 * Holds the player's battle record as plain data, with a reflection description for each struct
 * that ties key names to members. The outer record contains the chest and arena records by value,
 * so saving it covers them too, and its description refers to them as fields with descriptions of
 * their own.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    struct ChestProgressState
    {
        int32_t ChestProgress = 0;
        int32_t KillerChestProgress = 0;
        int32_t SlayerChestProgress = 0;
    };

    struct ArenaProgressState
    {
        // A default-built value is unlocked. BattleProgressService::NewRecord sets this to false,
        // so a new player's record should come from there and not from a bare BattleProgressState.
        bool Unlocked = true;
        int32_t ArenaRank = 0;
        int32_t MaxArenaReached = 0;
        float Progress = 0;
    };

    // The player's saved battle statistics and arena position.
    struct BattleProgressState
    {
        int32_t BattlesFought = 0;
        int32_t BattlesWon = 0;
        int32_t BattlesLose = 0;
        int32_t WinnStreak = 0;
        int32_t LoseStreak = 0;
        int32_t WinnStreakMax = 0;
        int32_t LoseStreakMax = 0;
        int32_t UnitsKilled = 0;
        ChestProgressState ChestProgress;
        ArenaProgressState ArenaProgres;
    };
} // namespace Scripts::Runtime::Arena

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Arena::ChestProgressState>()
{
    using T = Scripts::Runtime::Arena::ChestProgressState;
    return Record<T>("ChestProgressState")
        .Field("ChestProgress", &T::ChestProgress)
        .Field("KillerChestProgress", &T::KillerChestProgress)
        .Field("SlayerChestProgress", &T::SlayerChestProgress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Arena::ArenaProgressState>()
{
    using T = Scripts::Runtime::Arena::ArenaProgressState;
    return Record<T>("ArenaProgressState")
        .Field("Unlocked", &T::Unlocked)
        .Field("ArenaRank", &T::ArenaRank)
        .Field("MaxArenaReached", &T::MaxArenaReached)
        .Field("Progress", &T::Progress);
}

// The strings are the keys of the saved record, including spellings such as WinnStreak and
// ArenaProgres. Changing one would stop existing records from filling that member, and a member
// without a Field entry is left out of the description.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Arena::BattleProgressState>()
{
    using T = Scripts::Runtime::Arena::BattleProgressState;
    return Record<T>("BattleProgressState")
        .Field("BattlesFought", &T::BattlesFought)
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLose", &T::BattlesLose)
        .Field("WinnStreak", &T::WinnStreak)
        .Field("LoseStreak", &T::LoseStreak)
        .Field("WinnStreakMax", &T::WinnStreakMax)
        .Field("LoseStreakMax", &T::LoseStreakMax)
        .Field("UnitsKilled", &T::UnitsKilled)
        .Field("ChestProgress", &T::ChestProgress)
        .Field("ArenaProgres", &T::ArenaProgres);
}
