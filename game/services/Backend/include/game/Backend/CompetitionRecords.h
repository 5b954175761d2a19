/*
 * Holds the answers of the two competition routes as plain records, each with a description that
 * ties its members to JSON keys. The HTTP client builds such a record from the body text through
 * that description. The status answer extends the list item, so code written for a list entry also
 * works on it. A player's metrics take a second step: reading fills the raw list, then Setup turns
 * it into the map that lookups use.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Backend/Metric.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    // Also the base of the status answer, so a member added here and to its description is read in
    // both answers.
    struct CompetitionListItem
    {
        std::string Id;
        std::string Name;
        // The kind as a lower-case name ("arena_points_earned").
        std::string Type;
        // Date-time texts, read leniently as universal time.
        std::string DatetimeStart;
        std::string DatetimeEnd;
        // Both durations stay as the text received; this record does not parse them.
        std::string DurationTotal;
        std::string DurationJoin;
    };

    struct GetCompetitionsListResponseData
    {
        std::vector<CompetitionListItem> Competitions;
    };

    struct RewardData
    {
        // A currency name.
        std::string Resource;
        // By reward rank.
        std::vector<int32_t> Amounts;
    };

    struct PostCompetitionsStatusPlayer
    {
        std::string Id;
        std::string Name;
        int32_t Score = 0;
        // Absent when the answer lacked "metrics": Setup then fails.
        std::optional<std::vector<Metric>> PlayerMetrics;

        // Called once after the record arrives, before any lookup.
        void Setup() { m_Metrics = NamedValues(PlayerMetrics, "metrics"); }
        // Looks in the map Setup built, not in PlayerMetrics, so a later change to that list does
        // not show until Setup runs again.
        int32_t GetMetricValue(const std::string& name) const { return ValueOrZero(m_Metrics, name); }

    private:
        // Derived, and so left out of the player's description: a freshly read player has it empty
        // until Setup.
        std::map<std::string, int32_t> m_Metrics;
    };

    // A list item's keys at the top level, then the reward table and the standings.
    struct PostCompetitionsStatusResponseData : CompetitionListItem
    {
        std::vector<RewardData> Rewards;
        std::vector<PostCompetitionsStatusPlayer> Players;
    };
} // namespace Scripts::Runtime::Backend

// In each Field the last text is the JSON key: Id is read from "id". Renaming a member leaves the
// wire format alone; changing the last text does not.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::CompetitionListItem>()
{
    using T = Scripts::Runtime::Backend::CompetitionListItem;
    return Record<T>("CompetitionListItem")
        .Field("Id", &T::Id, "id")
        .Field("Name", &T::Name, "name")
        .Field("Type", &T::Type, "type")
        .Field("DatetimeStart", &T::DatetimeStart, "datetimeStart")
        .Field("DatetimeEnd", &T::DatetimeEnd, "datetimeEnd")
        .Field("DurationTotal", &T::DurationTotal, "durationTotal")
        .Field("DurationJoin", &T::DurationJoin, "durationJoin");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::GetCompetitionsListResponseData>()
{
    using T = Scripts::Runtime::Backend::GetCompetitionsListResponseData;
    return Record<T>("GetCompetitionsListResponseData").Field("Competitions", &T::Competitions, "competitions");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::RewardData>()
{
    using T = Scripts::Runtime::Backend::RewardData;
    return Record<T>("RewardData").Field("Resource", &T::Resource, "resource").Field("Amounts", &T::Amounts, "amounts");
}

// The one key here that differs from its member by more than case: PlayerMetrics comes from
// "metrics", the name Setup also passes on.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostCompetitionsStatusPlayer>()
{
    using T = Scripts::Runtime::Backend::PostCompetitionsStatusPlayer;
    return Record<T>("PostCompetitionsStatusPlayer")
        .Field("Id", &T::Id, "id")
        .Field("Name", &T::Name, "name")
        .Field("Score", &T::Score, "score")
        .Field("PlayerMetrics", &T::PlayerMetrics, "metrics");
}

// Base brings in the list item's seven keys beside "rewards" and "players", nine in one flat
// object. Without it the inherited members would stay unread.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PostCompetitionsStatusResponseData>()
{
    using T = Scripts::Runtime::Backend::PostCompetitionsStatusResponseData;
    return Record<T>("PostCompetitionsStatusResponseData")
        .Base<Scripts::Runtime::Backend::CompetitionListItem>()
        .Field("Rewards", &T::Rewards, "rewards")
        .Field("Players", &T::Players, "players");
}
