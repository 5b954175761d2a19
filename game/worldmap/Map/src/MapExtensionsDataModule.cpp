/*
 * Rebuilds the tables that lead from a map id, and within a map from an extension id, to a
 * position in the saved lists.
 */
#include "game/Map/Extensions/MapExtensionsDataModule.h"

namespace Scripts::Runtime::Map
{
    void MapExtensionsDataModule::BuildTables()
    {
        MapDataTable.clear();
        for (std::size_t map = 0; map < MapsData.size(); ++map)
        {
            MapExtensionsData& entry = MapsData[map];
            // A repeated id overwrites the earlier position, so the last entry wins.
            MapDataTable[entry.MapId] = map;
            entry.ExtensionsDataTable.clear();
            for (std::size_t extension = 0; extension < entry.Extensions.size(); ++extension)
                entry.ExtensionsDataTable[entry.Extensions[extension].ExtensionId] = extension;
        }
    }
} // namespace Scripts::Runtime::Map
