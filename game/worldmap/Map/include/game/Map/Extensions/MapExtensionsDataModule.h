#pragma once

#include "engine/reflect/Describe.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Scripts::Runtime::Map
{
    // One extension's own record, kept as its JSON text.
    struct ExtensionsData
    {
        std::string ExtensionId;
        std::string SerialisedData;
    };

    // The extension records of one map. The table indexes the list by id; it is not saved.
    struct MapExtensionsData
    {
        int32_t MapId = -1;
        std::vector<ExtensionsData> Extensions;
        std::unordered_map<std::string, std::size_t> ExtensionsDataTable;
    };

    // The record saved under "MapExtensionsData": one entry per map with extension data.
    struct MapExtensionsDataModule
    {
        std::vector<MapExtensionsData> MapsData;
        std::unordered_map<int32_t, std::size_t> MapDataTable;

        // Indexes the lists; of two entries with one key the later is found.
        void BuildTables();
    };
} // namespace Scripts::Runtime::Map

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::ExtensionsData>()
{
    using T = Scripts::Runtime::Map::ExtensionsData;
    return Record<T>("ExtensionsData")
        .Field("ExtensionId", &T::ExtensionId)
        .Field("SerialisedData", &T::SerialisedData);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensionsData>()
{
    using T = Scripts::Runtime::Map::MapExtensionsData;
    return Record<T>("MapExtensionsData").Field("MapId", &T::MapId).Field("Extensions", &T::Extensions);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensionsDataModule>()
{
    using T = Scripts::Runtime::Map::MapExtensionsDataModule;
    return Record<T>("MapExtensionsDataModule").Field("MapsData", &T::MapsData);
}
