/*
 * Finds arena rank rows by rank or by army power. Both configurations share one helper that maps
 * each rank to its index in RanksDefinition, and lookups by rank go through it every time, so a
 * changed list is noticed on the next call. For a rank without a row, GetRankDefinition throws
 * while GetRange falls back to a neighbouring row. The rows are returned from RanksDefinition
 * itself, so a reference lasts only until the list is changed.
 */
#include "game/Arena/ArenaRankConfiguration.h"

#include "game/Arena/ArenaProggresConfiguration.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Arena
{
    namespace
    {
        // The definitions' indexes by rank, rebuilt when the ranks differ from the last build's
        // (before the first build there are none, and the empty lookup is right for no definitions);
        // a duplicate rank throws.
        const std::map<int32_t, std::size_t>& Lookup(const std::vector<Opponents::RankProgressDefinition>& definitions,
                                                     std::map<int32_t, std::size_t>& lookup,
                                                     std::vector<int32_t>& builtRanks)
        {
            // Compares ranks position by position, since the map stores positions: {1, 2}
            // reordered to {2, 1} must be rebuilt. Edits to other fields need no rebuild because
            // the row is read from the list afterwards.
            const bool same = builtRanks.size() == definitions.size() &&
                              std::equal(definitions.begin(), definitions.end(), builtRanks.begin(),
                                         [](const Opponents::RankProgressDefinition& definition, int32_t rank)
                                         { return definition.Rank == rank; });
            if (same)
                return lookup;
            // Built aside and moved in only when complete. If a duplicate throws, the old map and
            // ranks stay as they were, so the next call finds the same difference and throws
            // again.
            std::map<int32_t, std::size_t> filled;
            std::vector<int32_t> ranks;
            ranks.reserve(definitions.size());
            for (std::size_t index = 0; index < definitions.size(); ++index)
            {
                const int32_t rank = definitions[index].Rank;
                if (!filled.emplace(rank, index).second)
                    throw std::invalid_argument("Two arena rank definitions for rank " + std::to_string(rank));
                ranks.push_back(rank);
            }
            lookup = std::move(filled);
            builtRanks = std::move(ranks);
            return lookup;
        }
    } // namespace

    const std::map<int32_t, std::size_t>& ArenaRankConfiguration::Definitions() const
    {
        return Lookup(RanksDefinition, m_Lookup, m_BuiltRanks);
    }

    const std::map<int32_t, std::size_t>& ArenaProggresConfiguration::Definitions() const
    {
        return Lookup(RanksDefinition, m_Lookup, m_BuiltRanks);
    }

    const ArenaProggresConfiguration::RankProgressDefinition& ArenaProggresConfiguration::GetRankDefinition(
        int32_t rank) const
    {
        const auto& definitions = Definitions();
        const auto found = definitions.find(rank);
        if (found == definitions.end())
            throw std::invalid_argument("Trying to obtain rank definition of non deifend rank " + std::to_string(rank));
        return RanksDefinition[found->second];
    }

    const ArenaRankConfiguration::RankProgressDefinition& ArenaRankConfiguration::LastArena() const
    {
        // Called for its check alone: a duplicate rank throws here too. The result is the last row
        // in list order, which need not be the highest rank.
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
        // upper_bound gives the first rank above the one asked for, so one step back is the row
        // wanted. With ranks 1, 2 and 5, asking for 4 finds 5 and steps back to 2; asking for 0
        // finds 1, which is already the first, and stays there.
        if (found != definitions.begin())
            --found;
        return RanksDefinition[found->second];
    }

    const ArenaRankConfiguration::RankProgressDefinition* ArenaRankConfiguration::GetRankFromArmyPower(
        float power) const
    {
        // Bands include both ends and are tried in list order, so where two overlap the earlier
        // row wins. A power outside them gives null, which the caller must handle.
        for (const RankProgressDefinition& definition : RanksDefinition)
            if (definition.OponentRange.x <= power && power <= definition.OponentRange.y)
                return &definition;
        return nullptr;
    }
} // namespace Scripts::Runtime::Arena
