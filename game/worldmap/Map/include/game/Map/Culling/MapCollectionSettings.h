#pragma once

#include "game/Settings/MapDefinition.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Map
{
    // A list of map definitions.
    class MapCollectionSettings
    {
    public:
        std::vector<std::shared_ptr<MapDefinition>> Maps;

        // The first definition with the id; null when none has it.
        MapDefinition* Get(int32_t mapId) const
        {
            auto found = std::find_if(Maps.begin(), Maps.end(),
                                      [&](const auto& map) { return map != nullptr && map->Id == mapId; });
            return found != Maps.end() ? found->get() : nullptr;
        }
    };
} // namespace Scripts::Runtime::Map
