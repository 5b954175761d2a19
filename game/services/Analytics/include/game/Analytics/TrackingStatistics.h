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
        int32_t Id = 0;
        int32_t Count = 0;
    };

    struct CurrencySpentCount
    {
        // The currency's caption.
        std::string Currency;
        int32_t ValueSpent = 0;
    };

    struct UnitUsedCount
    {
        int32_t CardId = 0;
        // Battle starts with the card in the army.
        int32_t Count = 0;
    };

    struct HeroUsedCount
    {
        std::string Hero;
        int32_t Count = 0;
    };

    // The player's lifetime statistics.
    struct TrackingStatistics
    {
        int32_t BattlesWon = 0;
        int32_t BattlesLost = 0;
        int32_t UnitsUpgraded = 0;
        int32_t SpellsUpgraded = 0;
        int32_t UnitsKilled = 0;
        int32_t HeroLevelUps = 0;
        int32_t CumulativeScore = 0;
        int32_t UnitsAcquired = 0;
        int32_t SpellsAcquired = 0;
        int32_t AdventureCastlesDefeated = 0;
        int32_t DailyQuestsClaimed = 0;
        int32_t WeeklyQuestsClaimed = 0;
        int32_t MonthlyQuestsClaimed = 0;
        std::vector<IdCount> GoalsClaimed;
        std::vector<IdCount> CardOffersBought;
        // By chest type value.
        std::vector<IdCount> ChestTypesOpened;
        // By spell id, the player's own casts.
        std::vector<IdCount> SpellsUsed;
        // By unit template id, opponent units that died.
        std::vector<IdCount> SpecificUnitsKilled;
        std::vector<CurrencySpentCount> CurrencySpent;
        std::vector<UnitUsedCount> UnitsUsed;
        std::vector<HeroUsedCount> HerosUsed;
        // Copied from the backend's profile of the player.
        int32_t CompetitionsMedalsBronze = 0;
        int32_t CompetitionsMedalsSilver = 0;
        int32_t CompetitionsMedalsGold = 0;
        int32_t CompetitionsWinStreak = 0;
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::IdCount>()
{
    using T = Scripts::Runtime::Analytics::IdCount;
    return Record<T>("IdCount").Field("Id", &T::Id).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::CurrencySpentCount>()
{
    using T = Scripts::Runtime::Analytics::CurrencySpentCount;
    return Record<T>("CurrencySpentCount").Field("Currency", &T::Currency).Field("ValueSpent", &T::ValueSpent);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::UnitUsedCount>()
{
    using T = Scripts::Runtime::Analytics::UnitUsedCount;
    return Record<T>("UnitUsedCount").Field("CardId", &T::CardId).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::HeroUsedCount>()
{
    using T = Scripts::Runtime::Analytics::HeroUsedCount;
    return Record<T>("HeroUsedCount").Field("Hero", &T::Hero).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::TrackingStatistics>()
{
    using T = Scripts::Runtime::Analytics::TrackingStatistics;
    return Record<T>("TrackingStatistics")
        .Field("BattlesWon", &T::BattlesWon)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("UnitsUpgraded", &T::UnitsUpgraded)
        .Field("SpellsUpgraded", &T::SpellsUpgraded)
        .Field("UnitsKilled", &T::UnitsKilled)
        .Field("HeroLevelUps", &T::HeroLevelUps)
        .Field("CumulativeScore", &T::CumulativeScore)
        .Field("UnitsAcquired", &T::UnitsAcquired)
        .Field("SpellsAcquired", &T::SpellsAcquired)
        .Field("AdventureCastlesDefeated", &T::AdventureCastlesDefeated)
        .Field("DailyQuestsClaimed", &T::DailyQuestsClaimed)
        .Field("WeeklyQuestsClaimed", &T::WeeklyQuestsClaimed)
        .Field("MonthlyQuestsClaimed", &T::MonthlyQuestsClaimed)
        .Field("GoalsClaimed", &T::GoalsClaimed)
        .Field("CardOffersBought", &T::CardOffersBought)
        .Field("ChestTypesOpened", &T::ChestTypesOpened)
        .Field("SpellsUsed", &T::SpellsUsed)
        .Field("SpecificUnitsKilled", &T::SpecificUnitsKilled)
        .Field("CurrencySpent", &T::CurrencySpent)
        .Field("UnitsUsed", &T::UnitsUsed)
        .Field("HerosUsed", &T::HerosUsed)
        .Field("CompetitionsMedalsBronze", &T::CompetitionsMedalsBronze)
        .Field("CompetitionsMedalsSilver", &T::CompetitionsMedalsSilver)
        .Field("CompetitionsMedalsGold", &T::CompetitionsMedalsGold)
        .Field("CompetitionsWinStreak", &T::CompetitionsWinStreak);
}
