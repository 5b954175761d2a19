/*
 * Holds another player's profile as read from JSON and answers lookups by name on it. The
 * description fills the public members, then Setup turns the metric and resource arrays into maps,
 * and the getters read only those maps. Changing an array after Setup therefore has no effect on
 * lookups until Setup runs again.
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
    struct ArmyUnit
    {
        int32_t Id = 0;
        int32_t Level = 0;
        int32_t Variant = 0;
        int32_t Count = 0;
    };

    // A remote player's hero as the profile shows it; not the battle hero.
    struct Hero
    {
        int32_t Id = 0;
        int32_t Level = 0;
        int32_t Rank = 0;
    };

    // Another player's profile, as the backend keeps it.
    struct PlayerProfile
    {
        std::string Id;
        std::string Name;
        std::string IconId;
        // Absent when the answer lacked the array: Setup then fails.
        std::optional<std::vector<Metric>> PlayerMetrics;
        std::optional<std::vector<Resource>> PlayerResources;
        // Not optional, so unlike the two arrays above, a missing army cannot be told from an
        // empty one.
        std::vector<ArmyUnit> Army;
        // The type is qualified because the member bears the same name, which hides the type
        // inside this class.
        std::optional<Backend::Hero> Hero;

        // Called once after the record arrives, before any lookup.
        void Setup()
        {
            // An empty array is fine, a missing one throws. For a name listed twice with 3 and
            // then 5, the map keeps 5. If only the resources are missing, the metrics map is
            // already filled when the exception leaves.
            m_Metrics = NamedValues(PlayerMetrics, "metrics");
            m_Resources = NamedValues(PlayerResources, "resources");
        }

        int32_t GetMetricValue(const std::string& name) const { return ValueOrZero(m_Metrics, name); }
        template <typename T> T GetResourceValue(const std::string& name) const
        {
            // The stored int32_t is cast without a range check, so a T of uint8_t turns 300 into
            // 44; an absent name gives T's zero value.
            const auto found = m_Resources.find(name);
            return found != m_Resources.end() ? static_cast<T>(found->second) : T{};
        }

    private:
        // Left out of the description, so neither map is part of the JSON.
        std::map<std::string, int32_t> m_Metrics;
        std::map<std::string, int32_t> m_Resources;
    };
} // namespace Scripts::Runtime::Backend

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::ArmyUnit>()
{
    using T = Scripts::Runtime::Backend::ArmyUnit;
    return Record<T>("ArmyUnit")
        .Field("Id", &T::Id, "id")
        .Field("Level", &T::Level, "level")
        .Field("Variant", &T::Variant, "variant")
        .Field("Count", &T::Count, "count");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::Hero>()
{
    using T = Scripts::Runtime::Backend::Hero;
    return Record<T>("Hero")
        .Field("Id", &T::Id, "id")
        .Field("Level", &T::Level, "level")
        .Field("Rank", &T::Rank, "rank");
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Backend::PlayerProfile>()
{
    using T = Scripts::Runtime::Backend::PlayerProfile;
    return Record<T>("PlayerProfile")
        .Field("Id", &T::Id, "id")
        .Field("Name", &T::Name, "name")
        .Field("IconId", &T::IconId, "iconId")
        .Field("PlayerMetrics", &T::PlayerMetrics, "metrics")
        .Field("PlayerResources", &T::PlayerResources, "resources")
        .Field("Army", &T::Army, "army")
        .Field("Hero", &T::Hero, "hero");
}
