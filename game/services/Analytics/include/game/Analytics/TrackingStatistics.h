/*
 * Defines the plain counters that make up a player's play statistics, with TrackingStatistics as
 * the record that holds them all. The types have no methods, so finding the right entry, adding to
 * it and keeping related totals consistent is the work of the code that fills them. Several small
 * types carry a second name through an alias, and those are registered for reflection under the
 * alias, not the struct name. The card counter is shared with the session statistics, which rely
 * on its member order.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    // One counter per id.
    struct IdCount
    {
        // What the id refers to depends on the list that holds the entry, for example a spell, a
        // unit template or a chest type, so entries of different lists cannot be compared or
        // merged.
        int32_t Id = 0;
        int32_t Count = 0;
    };
    using CountStatistic = IdCount;

    struct CurrencySpentCount
    {
        // The currency's caption, or its asset name without one.
        std::string Currency;
        int32_t ValueSpent = 0;
        // Only spending is counted, so it stays 0.
        int32_t ValueRecieved = 0;
    };
    using CurrencyUsedStatistic = CurrencySpentCount;

    // How often a card was used, by card id (the session statistics also keep its name).
    struct UnitUsedCount
    {
        // The order CardId, Count, CardName matters: CardsUsedSessionStatistics::LogUse fills a
        // new entry by position.
        int32_t CardId = 0;
        // Battle starts with the card in the army.
        int32_t Count = 0;
        // An entry made from just an id and a count leaves this empty.
        std::string CardName{};
    };
    using CardUsedCountStatistic = UnitUsedCount;

    // Keyed by text, unlike the card counter, so the two cannot be matched without a lookup from
    // hero to card id.
    struct HeroUsedCount
    {
        std::string Hero;
        int32_t Count = 0;
    };
    using HeroUsedStatistic = HeroUsedCount;

    // The current arena's battles and the fraction of its trophy band reached.
    struct ArenaStatistics
    {
        int32_t Arena = 0;
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        // The fraction alone, unlike Progress in ArenaSessionStatistics, which adds the rank: four
        // tenths of the way through arena 3 is 0.4 here and 3.4 there.
        float Progress = 0;
    };

    // The battles on the last loaded map.
    struct MapStatistics
    {
        // Says which map the two counters below belong to, so they have to be reset whenever it
        // changes or they would mix the battles of two maps.
        int32_t MapId = 0;
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        // Nothing sets it.
        float Progress = 0;
    };

    // The player's play statistics (the lifetime record, or one run's).
    struct TrackingStatistics
    {
        // Stored on its own, not derived from the arena and map parts below; code that logs a
        // battle has to update each of them.
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        int32_t UnitsUpgraded = 0;
        int32_t SpellsUpgraded = 0;
        // Net score change; counted in the run record only.
        int32_t ScoreEarned = 0;
        // Sum of arena moves (target minus current).
        int32_t ArenaMoved = 0;
        // A single total over all units. SpecificUnitsKilled holds the split by unit, and nothing
        // in this type keeps the two in agreement.
        int32_t UnitsKilled = 0;
        int32_t HeroLevelUps = 0;
        int32_t CumulativeScore = 0;
        int32_t UnitsAcquired = 0;
        int32_t SpellsAcquired = 0;
        // Copied from the backend's profile of the player.
        int32_t CompetitionsMedalsBronze = 0;
        int32_t CompetitionsMedalsSilver = 0;
        int32_t CompetitionsMedalsGold = 0;
        int32_t CompetitionsWinStreak = 0;
        // Holds one arena at a time, so figures of earlier arenas have no place in the record once
        // it is overwritten.
        ArenaStatistics CurrentArenaProgress;
        MapStatistics CurrentMapStatistics;
        int32_t AdventureCastlesDefeated = 0;
        int32_t DailyQuestsClaimed = 0;
        int32_t WeeklyQuestsClaimed = 0;
        int32_t MonthlyQuestsClaimed = 0;
        // The lists are plain vectors without a uniqueness check. Code that counts has to search
        // for the id first and append only when it finds none, as LogUse does for the session
        // lists.
        std::vector<IdCount> GoalsClaimed;
        std::vector<IdCount> CardOffersBought;
        std::vector<CurrencySpentCount> CurrencySpent;
        std::vector<UnitUsedCount> UnitsUsed;
        // By spell id, the player's own casts.
        std::vector<IdCount> SpellsUsed;
        std::vector<HeroUsedCount> HerosUsed;
        // By unit template id, opponent stacks wiped out.
        std::vector<IdCount> SpecificUnitsKilled;
        // By chest type value.
        std::vector<IdCount> ChestTypesOpened;
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::IdCount>()
{
    using T = Scripts::Runtime::Analytics::IdCount;
    // The registered names differ from the C++ ones: the type goes by its alias and the fields by
    // "_id" and "_count". Renaming a member leaves these texts as they are, and changing a text
    // changes the name reflection sees.
    return Record<T>("CountStatistic").Field("_id", &T::Id).Field("_count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::CurrencySpentCount>()
{
    using T = Scripts::Runtime::Analytics::CurrencySpentCount;
    // Registered under the alias as well. The spelling "ValueRecieved" is part of the registered
    // name, so correcting it on the member alone would make the two differ.
    return Record<T>("CurrencyUsedStatistic")
        .Field("Currency", &T::Currency)
        .Field("ValueSpent", &T::ValueSpent)
        .Field("ValueRecieved", &T::ValueRecieved);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::UnitUsedCount>()
{
    using T = Scripts::Runtime::Analytics::UnitUsedCount;
    // CardName stands before Count here but after it in the struct. That does no harm, as each
    // entry pairs a text with its own member pointer, but this order must not be copied into a
    // positional initialiser.
    return Record<T>("CardUsedCountStatistic")
        .Field("CardId", &T::CardId)
        .Field("CardName", &T::CardName)
        .Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::HeroUsedCount>()
{
    using T = Scripts::Runtime::Analytics::HeroUsedCount;
    return Record<T>("HeroUsedStatistic").Field("Hero", &T::Hero).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::ArenaStatistics>()
{
    using T = Scripts::Runtime::Analytics::ArenaStatistics;
    return Record<T>("ArenaStatistics")
        .Field("Arena", &T::Arena)
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("Progress", &T::Progress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::MapStatistics>()
{
    using T = Scripts::Runtime::Analytics::MapStatistics;
    // Unlike the aliased counters above, this type and ArenaStatistics are registered under their
    // own struct names.
    return Record<T>("MapStatistics")
        .Field("MapId", &T::MapId)
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("Progress", &T::Progress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::TrackingStatistics>()
{
    using T = Scripts::Runtime::Analytics::TrackingStatistics;
    // A member added to the struct but not here still compiles, yet stays unknown to reflection.
    // The nested types are described above because their specialisations have to be declared
    // before their first use.
    return Record<T>("TrackingStatistics")
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("UnitsUpgraded", &T::UnitsUpgraded)
        .Field("SpellsUpgraded", &T::SpellsUpgraded)
        .Field("ScoreEarned", &T::ScoreEarned)
        .Field("ArenaMoved", &T::ArenaMoved)
        .Field("UnitsKilled", &T::UnitsKilled)
        .Field("HeroLevelUps", &T::HeroLevelUps)
        .Field("CumulativeScore", &T::CumulativeScore)
        .Field("UnitsAcquired", &T::UnitsAcquired)
        .Field("SpellsAcquired", &T::SpellsAcquired)
        .Field("CompetitionsMedalsBronze", &T::CompetitionsMedalsBronze)
        .Field("CompetitionsMedalsSilver", &T::CompetitionsMedalsSilver)
        .Field("CompetitionsMedalsGold", &T::CompetitionsMedalsGold)
        .Field("CompetitionsWinStreak", &T::CompetitionsWinStreak)
        .Field("CurrentArenaProgress", &T::CurrentArenaProgress)
        .Field("CurrentMapStatistics", &T::CurrentMapStatistics)
        .Field("AdventureCastlesDefeated", &T::AdventureCastlesDefeated)
        .Field("DailyQuestsClaimed", &T::DailyQuestsClaimed)
        .Field("WeeklyQuestsClaimed", &T::WeeklyQuestsClaimed)
        .Field("MonthlyQuestsClaimed", &T::MonthlyQuestsClaimed)
        .Field("GoalsClaimed", &T::GoalsClaimed)
        .Field("CardOffersBought", &T::CardOffersBought)
        .Field("CurrencySpent", &T::CurrencySpent)
        .Field("UnitsUsed", &T::UnitsUsed)
        .Field("SpellsUsed", &T::SpellsUsed)
        .Field("HerosUsed", &T::HerosUsed)
        .Field("SpecificUnitsKilled", &T::SpecificUnitsKilled)
        .Field("ChestTypesOpened", &T::ChestTypesOpened);
}
