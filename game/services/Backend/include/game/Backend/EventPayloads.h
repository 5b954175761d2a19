/*
 * Names the game's event types and gives the records that carry their details. To report
 * something, a caller fills the matching record, turns it into JSON through its description and
 * pushes that to the event queue with the type's name. The types do not tie a name to its record,
 * so pairing them rightly is up to the caller. Unlike the competition records, these give Field no
 * separate key, so the member names themselves are the wire format and renaming one changes what
 * is sent.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <optional>
#include <string>

// The payload records of the event types, written into an EventItem's payload under their
// member names.
namespace Scripts::Runtime::Backend
{
    namespace EventTypes
    {
        // The text is what identifies the event once pushed; the constant's own name stays in the
        // code and can change freely.
        inline constexpr const char* BattleFinished = "Battle Finished";
        inline constexpr const char* AdventureObjectiveCompleted = "Adventure Objective Completed";
        inline constexpr const char* ChestOpened = "Chest Opened";
        inline constexpr const char* ArenaRankReached = "Arena Rank Reached";
        inline constexpr const char* MapCompleted = "Map Completed";
        inline constexpr const char* CompetitionPlayerJoinRequested = "Competition Player Join Requested";
        inline constexpr const char* CompetitionMarketProductPurchaseRequested =
            "Competition Market Product Purchase Requested";
        inline constexpr const char* PlayerDetailsUpdateRequested = "Player Details Update Requested";
        inline constexpr const char* PlayerReported = "Player Reported";
    } // namespace EventTypes

    // "Battle Finished".
    struct EventPayloadBattleFinished
    {
        // The battle source's text form, "adventure" for adventure battles.
        std::string source;
        // 1 for a won battle, -1 otherwise.
        int32_t result = 0;
        // The score currency among the battle's rewards; none when there is none.
        std::optional<int32_t> points;
        // Both counts start at 0, so a count left unset looks the same as a battle without kills
        // or losses. points is optional because there the difference between none and zero
        // matters.
        int32_t unitsKilledCount = 0;
        int32_t unitsLostCount = 0;
    };

    // "Adventure Objective Completed" and "Chest Opened".
    struct EventPayloadScore
    {
        // Two event types share this record, so the payload alone does not tell an objective from
        // a chest; the type name pushed with it does.
        int32_t score = 0;
    };

    // "Arena Rank Reached".
    struct EventPayloadArenaRank
    {
        int32_t rank = 0;
    };

    // "Map Completed": always "adventure".
    struct EventPayloadSource
    {
        // Empty until set: the record does not supply the fixed value itself.
        std::string source;
    };

    // "Competition Player Join Requested".
    struct EventPayloadCompetitionJoin
    {
        std::string competitionId;
    };

    // "Competition Market Product Purchase Requested".
    struct EventPayloadCompetitionMarketPurchase
    {
        // "weekly" or "monthly".
        std::string type;
        // Starts at 0, so a forgotten index cannot be told from position 0.
        int32_t positionIndex = 0;
        // Plain text, as is itemName: nothing here checks either against type or positionIndex.
        std::string itemType;
        std::string itemName;
    };

    // "Player Details Update Requested": answered by a request notification with the same id.
    struct EventPayloadPlayerDetailsUpdate
    {
        std::string name;
        // The caller chooses it and has to remember it to recognise the answering notification.
        // Two requests under way with the same id could not be told apart.
        std::string correlationId;
    };

    // "Player Reported".
    struct EventPayloadPlayerReport
    {
        std::string playerId;
        // Independent of reportedCheater: one report can carry both reasons. A complaint about the
        // name alone has reportedName true and reportedCheater false.
        bool reportedName = false;
        bool reportedCheater = false;
    };
} // namespace Scripts::Runtime::Backend

// A new member needs its own Field line here to be written. A won adventure battle with 12 kills
// and 3 losses gives source "adventure", result 1, unitsKilledCount 12 and unitsLostCount 3.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadBattleFinished>()
{
    using T = Scripts::Runtime::Backend::EventPayloadBattleFinished;
    return Record<T>("EventPayloadBattleFinished")
        .Field("source", &T::source)
        .Field("result", &T::result)
        .Field("points", &T::points)
        .Field("unitsKilledCount", &T::unitsKilledCount)
        .Field("unitsLostCount", &T::unitsLostCount);
}

// A score of 250 becomes an object whose single key "score" holds 250, not a bare number, so
// further keys can be added beside it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadScore>()
{
    using T = Scripts::Runtime::Backend::EventPayloadScore;
    return Record<T>("EventPayloadScore").Field("score", &T::score);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadArenaRank>()
{
    using T = Scripts::Runtime::Backend::EventPayloadArenaRank;
    return Record<T>("EventPayloadArenaRank").Field("rank", &T::rank);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadSource>()
{
    using T = Scripts::Runtime::Backend::EventPayloadSource;
    return Record<T>("EventPayloadSource").Field("source", &T::source);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadCompetitionJoin>()
{
    using T = Scripts::Runtime::Backend::EventPayloadCompetitionJoin;
    return Record<T>("EventPayloadCompetitionJoin").Field("competitionId", &T::competitionId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadCompetitionMarketPurchase>()
{
    using T = Scripts::Runtime::Backend::EventPayloadCompetitionMarketPurchase;
    return Record<T>("EventPayloadCompetitionMarketPurchase")
        .Field("type", &T::type)
        .Field("positionIndex", &T::positionIndex)
        .Field("itemType", &T::itemType)
        .Field("itemName", &T::itemName);
}

// Carries the id beside the new name; dropping that line would leave the answer with nothing to be
// matched by.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadPlayerDetailsUpdate>()
{
    using T = Scripts::Runtime::Backend::EventPayloadPlayerDetailsUpdate;
    return Record<T>("EventPayloadPlayerDetailsUpdate")
        .Field("name", &T::name)
        .Field("correlationId", &T::correlationId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::EventPayloadPlayerReport>()
{
    using T = Scripts::Runtime::Backend::EventPayloadPlayerReport;
    return Record<T>("EventPayloadPlayerReport")
        .Field("playerId", &T::playerId)
        .Field("reportedName", &T::reportedName)
        .Field("reportedCheater", &T::reportedCheater);
}
