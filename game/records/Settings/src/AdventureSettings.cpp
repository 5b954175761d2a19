/*
 * Picks the configuration whose rank equals the given one, or else the last in the list: with
 * ranks 1, 2 and 3, rank 7 gets the entry for 3.
 */
#include "game/Settings/AdventureSettings.h"

#include <stdexcept>

namespace Scripts::Runtime::Settings
{
    const AdventureRankConfiguration& AdventureSettings::GetAdventureRankConfiguration(int32_t arenaRank) const
    {
        // The type is qualified because the member list has the same name and hides it.
        for (const Settings::AdventureRankConfiguration& configuration : AdventureRankConfiguration)
            if (configuration.ArenaRank == arenaRank)
                return configuration;
        if (AdventureRankConfiguration.empty())
            throw std::out_of_range("The adventure settings hold no rank configuration.");
        return AdventureRankConfiguration.back();
    }
} // namespace Scripts::Runtime::Settings
