/*
 * Turns a dungeon class into a campaign number with a single switch; four classes share campaign 1
 * and the other three have one each.
 */
#include "game/Dungeons/DungeonClassExtensions.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Dungeons
{
    int32_t DungeonClassExtensions::GetCampaignId(Map::DungeonClass dungeonClass)
    {
        switch (dungeonClass)
        {
        case Map::DungeonClass::Bronze:
        case Map::DungeonClass::Silver:
        case Map::DungeonClass::Gold:
        case Map::DungeonClass::Platinum:
            return 1;
        case Map::DungeonClass::Rudoridad:
            return 2;
        case Map::DungeonClass::Pantheon:
            return 3;
        case Map::DungeonClass::Avalon:
            return 4;
        }
        // Reached when no case matched, for example by an integer cast to the enum; a value of 99
        // ends the message with "Actual value was 99."
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter "
                                "'dungeonClass')\nActual value was " +
                                std::to_string(static_cast<int32_t>(dungeonClass)) + ".");
    }
} // namespace Scripts::Runtime::Dungeons
