/*
 * Gathers play counters for battles, currencies, quests, maps, cards and time into one record that
 * is saved locally. Most parts are plain data for other code to fill. Battle results go through
 * LogBattleResult, which keeps totals, current streaks and best streaks in step, and card uses go
 * through LogUse, which keeps one entry per card id. The arena and map parts inherit the same
 * battle counters but hold separate copies of them. The descriptions at the end list each type's
 * fields for reflection, so a new member needs a line there as well. The ad impression types stand
 * apart, as the main record does not contain them.
 */
#pragma once

#include "engine/core/MathCs.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Analytics/TrackingStatistics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Scripts::Runtime::Analytics
{
    // A counter under a name, in order of first appearance.
    struct NamedCountStatistic
    {
        // The leading underscores are part of the names registered in the description below, so
        // member and text have to be kept in step by hand.
        std::string _name;
        int32_t _count = 0;
    };

    // Battles won and lost with their streaks.
    class BattleSessionStatistics
    {
    public:
        // Change the two current streaks through their setters, because a direct write leaves the
        // maximum behind. After LogBattleResult one of them is 0 and the other at least 1.
        int32_t _battleLossStreakCurrent = 0;
        int32_t _battleWinStreakCurrent = 0;
        // The setters only ever raise the two maxima, so they keep the best streak after the
        // current one has been reset.
        int32_t BattleLossStreakMax = 0;
        int32_t BattleWinStreakMax = 0;
        int32_t BattlesLost = 0;
        int32_t BattlesWon = 0;

        // Computed on each call instead of stored, so it cannot drift from the two totals.
        int32_t BattlesPlayed() const { return BattlesLost + BattlesWon; }
        // Won over played, to 2 decimals (halves to even); -1 without battles.
        float WinRate() const
        {
            // Without this check 0.0 / 0.0 would give NaN. The -1 lies outside the 0 to 1 range of
            // real rates, so it stays distinct from 0, which means every battle was lost.
            if (BattlesPlayed() == 0)
                return -1.0f;
            // Both counts are cast first, since an integer division would give 0 for anything but
            // a clean record. 2 won and 1 lost give 0.6667, rounded to 0.67; 1 won and 7 lost give
            // 0.125, a half that goes to the even 0.12.
            return static_cast<float>(
                Engine::MathCs::Round(static_cast<double>(BattlesWon) / static_cast<double>(BattlesPlayed()), 2));
        }
        int32_t BattleWinStreakCurrent() const { return _battleWinStreakCurrent; }
        int32_t BattleLossStreakCurrent() const { return _battleLossStreakCurrent; }
        // Each maximum follows its current streak.
        void SetBattleWinStreakCurrent(int32_t value)
        {
            _battleWinStreakCurrent = value;
            // With a maximum of 3, a value of 4 raises it to 4, and the reset to 0 at the next
            // loss leaves it at 4.
            if (value > BattleWinStreakMax)
                BattleWinStreakMax = value;
        }
        void SetBattleLossStreakCurrent(int32_t value)
        {
            _battleLossStreakCurrent = value;
            if (value > BattleLossStreakMax)
                BattleLossStreakMax = value;
        }
        // Counts one finished battle and breaks the opposite streak. From zero, win, win, loss,
        // win ends with BattlesWon 3, BattlesLost 1, a current win streak of 1 with maximum 2, and
        // a current loss streak of 0 with maximum 1. There is no draw: whatever is not a win
        // counts as a loss.
        void LogBattleResult(bool win)
        {
            if (win)
            {
                SetBattleLossStreakCurrent(0);
                ++BattlesWon;
                // Passing the increased value through the setter, not incrementing the field, is
                // what lets the maximum follow.
                SetBattleWinStreakCurrent(_battleWinStreakCurrent + 1);
            }
            else
            {
                SetBattleWinStreakCurrent(0);
                ++BattlesLost;
                SetBattleLossStreakCurrent(_battleLossStreakCurrent + 1);
            }
        }
    };

    // Adds the arena position to the battle counters. A battle logged here does not show up in the
    // map statistics, which have their own base part.
    class ArenaSessionStatistics : public BattleSessionStatistics
    {
    public:
        // The arena rank plus the progress inside it.
        float Progress = 0;
    };

    struct MapProgressStatistic
    {
        int32_t MapId = 0;
        // The scene name + "_Id_" + the map id.
        std::string Map;
        float Progress = 0;
        // Nothing sets it.
        bool VipUnlocked = false;
    };

    // The inherited battle counters cover all maps together. The entries per map hold progress but
    // no wins or losses, so results cannot be split by map afterwards.
    class MapSessionStatistics : public BattleSessionStatistics
    {
    public:
        // A plain vector, so keeping one entry per MapId is up to the code that adds to it.
        std::vector<MapProgressStatistic> MapsStatistics;
    };

    struct QuestSessionStatistics
    {
        int32_t DailyQuestsClaimTotal = 0;
        int32_t WeeklyQuestsClaimTotal = 0;
        int32_t MonthlyQuestsClaimTotal = 0;
    };

    // By currency asset name.
    struct CurrencySessionStatistics
    {
        // The three lists are independent: a currency may have an entry in one and none in the
        // others.
        std::vector<NamedCountStatistic> CurrencyAcquired;
        std::vector<NamedCountStatistic> CurrencySpent;
        std::vector<NamedCountStatistic> CurrencySpendToHeal;
    };

    // In order of first use.
    struct CardsUsedSessionStatistics
    {
        // Ids are matched within one list only, so the same id in two of these lists makes two
        // separate entries.
        std::vector<CardUsedCountStatistic> UnitsUsed;
        std::vector<CardUsedCountStatistic> SpellsUsed;
        // Counted by card id like the other two, while the hero list in TrackingStatistics is
        // keyed by a text.
        std::vector<CardUsedCountStatistic> HerosUsed;

        // One more use of the card; a new entry starts at 1 under its name.
        static void LogUse(std::vector<CardUsedCountStatistic>& list, int32_t cardId, const std::string& cardName)
        {
            // A linear search that compares the id alone. If a later call brings another name for
            // the same id, the first name stays.
            for (CardUsedCountStatistic& entry : list)
                if (entry.CardId == cardId)
                {
                    ++entry.Count;
                    // Leaving here keeps a known card from also being appended below as a
                    // duplicate.
                    return;
                }
            // The braces follow the member order CardId, Count, CardName of the struct, so
            // reordering its members breaks this line. Logging card 7 twice into an empty list
            // first adds it with count 1, then raises that entry to 2.
            list.push_back({cardId, 1, cardName});
        }
    };

    // Holds finished durations only. There is no start time and no total, so a stay has to be
    // measured elsewhere and added to its span.
    struct TimeSessionStatistics
    {
        using TimeSpan = Korvel::Framework::Core::Serialization::SerializableTimeSpan;
        TimeSpan TimeSpentInArenas;
        TimeSpan TimeSpentInMap;
        TimeSpan TimeSpentInQuestScreen;
        TimeSpan TimeSpentInShop;
        TimeSpan TimeSpentInBattles;
        TimeSpan TimeSpentInEvents;
        TimeSpan TimeSpentInDungeons;
    };

    struct AdImpression
    {
        // An ad placement.
        std::string AdUnit;
        int32_t Count = 0;
    };

    // Not part of SessionStatistics and not persistent data itself, so saving that record does not
    // carry the impressions along.
    struct AdImpressionsData
    {
        std::vector<AdImpression> Data;
    };

    // The statistics gathered since the record was first made, saved under "LastSessionDetails".
    struct SessionStatistics : Korvel::Framework::Persistence::IPersistentData
    {
        // Arena and Maps each bring a full set of battle counters; log a battle in the part it
        // belongs to, since nothing here adds the two up.
        ArenaSessionStatistics Arena;
        CurrencySessionStatistics Currency;
        QuestSessionStatistics Quests;
        MapSessionStatistics Maps;
        CardsUsedSessionStatistics CardUsed;
        TimeSessionStatistics Times;

        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::NamedCountStatistic>()
{
    using T = Scripts::Runtime::Analytics::NamedCountStatistic;
    return Record<T>("NamedCountStatistic").Field("_name", &T::_name).Field("_count", &T::_count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::BattleSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::BattleSessionStatistics;
    // Only stored fields are listed. BattlesPlayed and WinRate follow from them and need no entry.
    return Record<T>("BattleSessionStatistics")
        .Field("_battleLossStreakCurrent", &T::_battleLossStreakCurrent)
        .Field("_battleWinStreakCurrent", &T::_battleWinStreakCurrent)
        .Field("BattleLossStreakMax", &T::BattleLossStreakMax)
        .Field("BattleWinStreakMax", &T::BattleWinStreakMax)
        .Field("BattlesLost", &T::BattlesLost)
        .Field("BattlesWon", &T::BattlesWon);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::ArenaSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::ArenaSessionStatistics;
    // The Base call brings in the six battle fields; without it this description would cover
    // Progress alone.
    return Record<T>("ArenaSessionStatistics")
        .Base<Scripts::Runtime::Analytics::BattleSessionStatistics>()
        .Field("Progress", &T::Progress);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::MapProgressStatistic>()
{
    using T = Scripts::Runtime::Analytics::MapProgressStatistic;
    return Record<T>("MapProgressStatistic")
        .Field("MapId", &T::MapId)
        .Field("Map", &T::Map)
        .Field("Progress", &T::Progress)
        .Field("VipUnlocked", &T::VipUnlocked);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::MapSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::MapSessionStatistics;
    // The list's element type is described above, ahead of this use, because a template
    // specialisation has to be declared before anything instantiates it.
    return Record<T>("MapSessionStatistics")
        .Base<Scripts::Runtime::Analytics::BattleSessionStatistics>()
        .Field("MapsStatistics", &T::MapsStatistics);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::QuestSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::QuestSessionStatistics;
    return Record<T>("QuestSessionStatistics")
        .Field("DailyQuestsClaimTotal", &T::DailyQuestsClaimTotal)
        .Field("WeeklyQuestsClaimTotal", &T::WeeklyQuestsClaimTotal)
        .Field("MonthlyQuestsClaimTotal", &T::MonthlyQuestsClaimTotal);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::CurrencySessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::CurrencySessionStatistics;
    return Record<T>("CurrencySessionStatistics")
        .Field("CurrencyAcquired", &T::CurrencyAcquired)
        .Field("CurrencySpent", &T::CurrencySpent)
        .Field("CurrencySpendToHeal", &T::CurrencySpendToHeal);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::CardsUsedSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::CardsUsedSessionStatistics;
    // The element type's description comes from TrackingStatistics.h, where it is registered as
    // "CardUsedCountStatistic".
    return Record<T>("CardsUsedSessionStatistics")
        .Field("UnitsUsed", &T::UnitsUsed)
        .Field("SpellsUsed", &T::SpellsUsed)
        .Field("HerosUsed", &T::HerosUsed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::TimeSessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::TimeSessionStatistics;
    // The compiler checks the member pointers but not the texts, and it does not report a span
    // that is left out.
    return Record<T>("TimeSessionStatistics")
        .Field("TimeSpentInArenas", &T::TimeSpentInArenas)
        .Field("TimeSpentInMap", &T::TimeSpentInMap)
        .Field("TimeSpentInQuestScreen", &T::TimeSpentInQuestScreen)
        .Field("TimeSpentInShop", &T::TimeSpentInShop)
        .Field("TimeSpentInBattles", &T::TimeSpentInBattles)
        .Field("TimeSpentInEvents", &T::TimeSpentInEvents)
        .Field("TimeSpentInDungeons", &T::TimeSpentInDungeons);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::AdImpression>()
{
    using T = Scripts::Runtime::Analytics::AdImpression;
    return Record<T>("AdImpression").Field("AdUnit", &T::AdUnit).Field("Count", &T::Count);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::AdImpressionsData>()
{
    using T = Scripts::Runtime::Analytics::AdImpressionsData;
    return Record<T>("AdImpressionsData").Field("Data", &T::Data);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::SessionStatistics>()
{
    using T = Scripts::Runtime::Analytics::SessionStatistics;
    // Lists the six parts of the record; each one is a described type of its own.
    return Record<T>("SessionStatistics")
        .Field("Arena", &T::Arena)
        .Field("Currency", &T::Currency)
        .Field("Quests", &T::Quests)
        .Field("Maps", &T::Maps)
        .Field("CardUsed", &T::CardUsed)
        .Field("Times", &T::Times);
}
