#pragma once

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Map::FogOfWar
{
    // The stored fog of one map. Bit k stands for the cell (origin.x + k / size.y,
    // origin.y + k % size.y): a set bit is a cell without a fog tile.
    struct BitaArrayGrid
    {
        Engine::Vector2Int size;
        Engine::Vector2Int origin;
        // 1 for a grid read from a file; 0 for a grid built for saving.
        int32_t version = 0;
        // Absent when the grid has no bits at all.
        std::optional<std::vector<bool>> values;
    };
} // namespace Scripts::Runtime::Map::FogOfWar
