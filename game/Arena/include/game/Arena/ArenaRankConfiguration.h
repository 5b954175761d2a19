#pragma once

#include "game/Opponents/RankProgressDefinition.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Scripts::Runtime::Arena
{
    // The arena's ranks. The lookup is built from the list on first use (a duplicate rank
    // throws there) and kept.
    class ArenaRankConfiguration
    {
    public:
        using RankProgressDefinition = Scripts::Runtime::Opponents::RankProgressDefinition;

        std::vector<RankProgressDefinition> RanksDefinition;

        const std::map<int32_t, const RankProgressDefinition*>& Definitions() const;
        // The last definition of the list; std::logic_error without definitions.
        const RankProgressDefinition& LastArena() const;
        // The rank's definition, or the last one for a rank without a definition.
        const RankProgressDefinition& GetRange(int32_t rank) const;
        // The first definition whose opponent power band holds the power; null when none does.
        const RankProgressDefinition* GetRankFromArmyPower(float power) const;

    private:
        mutable std::map<int32_t, const RankProgressDefinition*> m_Lookup;
        mutable bool m_Built = false;
    };
} // namespace Scripts::Runtime::Arena
