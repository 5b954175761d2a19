#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::TileMap
{
    // The points of a scene whose tile growth has finished, each once, in completion order.
    struct MapData
    {
        std::string SceneName;
        std::vector<std::string> InterestsList;
    };
} // namespace Scripts::Runtime::TileMap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TileMap::MapData>()
{
    using T = Scripts::Runtime::TileMap::MapData;
    return Record<T>("MapData").Field("SceneName", &T::SceneName).Field("InterestsList", &T::InterestsList);
}
