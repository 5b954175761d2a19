/*
 * Looks up arena rank definitions by rank, through a map built on first need, and by army power,
 * through a scan in list order. The map points into RanksDefinition, so the list has to be
 * complete before the first lookup by rank.
 */
#include "game/Arena/ArenaRankConfiguration.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Arena
{
    const std::map<int32_t, const ArenaRankConfiguration::RankProgressDefinition*>&
    ArenaRankConfiguration::Definitions() const
    {
        if (!m_Built)
        {
            // Filled in a local first: a duplicate throws before m_Lookup and m_Built change, so
            // later calls throw too.
            std::map<int32_t, const RankProgressDefinition*> lookup;
            for (const RankProgressDefinition& definition : RanksDefinition)
                if (!lookup.emplace(definition.Rank, &definition).second)
                    throw std::invalid_argument("Two arena rank definitions for rank " +
                                                std::to_string(definition.Rank));
            m_Lookup = std::move(lookup);
            m_Built = true;
        }
        return m_Lookup;
    }

    const ArenaRankConfiguration::RankProgressDefinition& ArenaRankConfiguration::LastArena() const
    {
        // Called for its duplicate check alone; the result is not used.
        Definitions();
        if (RanksDefinition.empty())
            throw std::logic_error("The arena has no rank definitions.");
        return RanksDefinition.back();
    }

    const ArenaRankConfiguration::RankProgressDefinition& ArenaRankConfiguration::GetRange(int32_t rank) const
    {
        const auto& definitions = Definitions();
        const auto found = definitions.find(rank);
        return found != definitions.end() ? *found->second : LastArena();
    }

    const ArenaRankConfiguration::RankProgressDefinition* ArenaRankConfiguration::GetRankFromArmyPower(
        float power) const
    {
        // Both band ends count as inside, and where bands overlap the earlier list entry wins.
        for (const RankProgressDefinition& definition : RanksDefinition)
            if (definition.OponentRange.x <= power && power <= definition.OponentRange.y)
                return &definition;
        return nullptr;
    }
} // namespace Scripts::Runtime::Arena
