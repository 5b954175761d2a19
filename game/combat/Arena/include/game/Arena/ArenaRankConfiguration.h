#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/Opponents/RankProgressDefinition.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Scripts::Runtime::Arena
{
    // The arena's ranks, a designer asset. The lookup, by rank the index of its definition, is
    // built from the list on first use and again after the list's ranks change (a duplicate rank
    // throws there); a copy builds its own.
    class ArenaRankConfiguration : public Engine::DataAssetOf<ArenaRankConfiguration>
    {
    public:
        using RankProgressDefinition = Scripts::Runtime::Opponents::RankProgressDefinition;

        ArenaRankConfiguration() = default;
        ArenaRankConfiguration(const ArenaRankConfiguration& other)
            : Engine::DataAssetOf<ArenaRankConfiguration>(other), RanksDefinition(other.RanksDefinition)
        {
        }
        ArenaRankConfiguration& operator=(const ArenaRankConfiguration&) = delete;

        std::vector<RankProgressDefinition> RanksDefinition;

        const std::map<int32_t, std::size_t>& Definitions() const;
        // The last definition of the list; std::logic_error without definitions.
        const RankProgressDefinition& LastArena() const;
        // The rank's definition; for a rank without one, the nearest definition below it (the
        // first definition for a rank below every definition). std::logic_error without
        // definitions.
        const RankProgressDefinition& GetRange(int32_t rank) const;
        // The first definition whose opponent power band holds the power; null when none does.
        const RankProgressDefinition* GetRankFromArmyPower(float power) const;

    private:
        mutable std::map<int32_t, std::size_t> m_Lookup;
        // The ranks the lookup was built from, in list order: the list is public, so the lookup
        // is rebuilt whenever they differ.
        mutable std::vector<int32_t> m_BuiltRanks;
    };
} // namespace Scripts::Runtime::Arena

// The opponent set-up override is not read from designer files yet: its generator comes later.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Opponents::RankProgressDefinition>()
{
    using T = Scripts::Runtime::Opponents::RankProgressDefinition;
    return Record<T>("RankProgressDefinition")
        .Field("Rank", &T::Rank)
        .Field("TrophiesFrom", &T::TrophiesFrom)
        .Field("TrophiesTo", &T::TrophiesTo)
        .Field("WinRate", &T::WinRate)
        .Field("LoseRate", &T::LoseRate)
        .Field("OponentRange", &T::OponentRange);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Arena::ArenaRankConfiguration>()
{
    using T = Scripts::Runtime::Arena::ArenaRankConfiguration;
    return Record<T>("ArenaRankConfiguration").Field("RanksDefinition", &T::RanksDefinition);
}
