/*
 * Holds the root record of the saved map progress together with the reflection description that
 * lists its fields by name, so a new field has to be added in both places to be seen through
 * reflection.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Map/Data/MapData.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map::Data
{
    // The saved progress of every map ("Map_Data_v2").
    struct MapDataCollection
    {
        int32_t CurrentMapId = 0;
        float ZoomAmount = 0;
        std::vector<MapData> Maps;
    };
} // namespace Scripts::Runtime::Map::Data

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::Data::MapDataCollection>()
{
    using T = Scripts::Runtime::Map::Data::MapDataCollection;
    return Record<T>("MapDataCollection")
        .Field("CurrentMapId", &T::CurrentMapId)
        .Field("ZoomAmount", &T::ZoomAmount)
        .Field("Maps", &T::Maps);
}
