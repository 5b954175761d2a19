#include "game/Arena/ArenaRankConfiguration.h"

#include "game/Arena/ArenaProggresConfiguration.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Arena
{
    namespace
    {
        // The definitions by rank, built once; a duplicate rank throws.
        const std::map<int32_t, const Opponents::RankProgressDefinition*>& Lookup(
            const std::vector<Opponents::RankProgressDefinition>& definitions,
            std::map<int32_t, const Opponents::RankProgressDefinition*>& lookup, bool& built)
        {
            if (!built)
            {
                std::map<int32_t, const Opponents::RankProgressDefinition*> filled;
                for (const Opponents::RankProgressDefinition& definition : definitions)
                    if (!filled.emplace(definition.Rank, &definition).second)
                        throw std::invalid_argument("Two arena rank definitions for rank " +
                                                    std::to_string(definition.Rank));
                lookup = std::move(filled);
                built = true;
            }
            return lookup;
        }
    } // namespace

    const std::map<int32_t, const ArenaRankConfiguration::RankProgressDefinition*>& ArenaRankConfiguration::
        Definitions() const
    {
        return Lookup(RanksDefinition, m_Lookup, m_Built);
    }

    const std::map<int32_t, const ArenaProggresConfiguration::RankProgressDefinition*>& ArenaProggresConfiguration::
        Definitions() const
    {
        return Lookup(RanksDefinition, m_Lookup, m_Built);
    }

    const ArenaProggresConfiguration::RankProgressDefinition& ArenaProggresConfiguration::GetRankDefinition(
        int32_t rank) const
    {
        const auto& definitions = Definitions();
        const auto found = definitions.find(rank);
        if (found == definitions.end())
            throw std::invalid_argument("Trying to obtain rank definition of non deifend rank " + std::to_string(rank));
        return *found->second;
    }

    const ArenaRankConfiguration::RankProgressDefinition& ArenaRankConfiguration::LastArena() const
    {
        Definitions();
        if (RanksDefinition.empty())
            throw std::logic_error("The arena has no rank definitions.");
        return RanksDefinition.back();
    }

    const ArenaRankConfiguration::RankProgressDefinition& ArenaRankConfiguration::GetRange(int32_t rank) const
    {
        const auto& definitions = Definitions();
        if (definitions.empty())
            return LastArena();
        // The row at or below the rank, so a rank before the first arena (0 on a new profile)
        // reads the first arena's trophy floor rather than a higher one.
        auto found = definitions.upper_bound(rank);
        if (found != definitions.begin())
            --found;
        return *found->second;
    }

    const ArenaRankConfiguration::RankProgressDefinition* ArenaRankConfiguration::GetRankFromArmyPower(
        float power) const
    {
        for (const RankProgressDefinition& definition : RanksDefinition)
            if (definition.OponentRange.x <= power && power <= definition.OponentRange.y)
                return &definition;
        return nullptr;
    }
} // namespace Scripts::Runtime::Arena
