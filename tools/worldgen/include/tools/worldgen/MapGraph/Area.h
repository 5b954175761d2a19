#pragma once

#include "engine/core/Vector2Int.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace Geodrift::MapGraph
{
    struct CellHash
    {
        size_t operator()(Engine::Vector2Int cell) const noexcept
        {
            const uint64_t key =
                (static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32) | static_cast<uint32_t>(cell.y);
            return std::hash<uint64_t>{}(key);
        }
    };

    // Membership only: nothing may walk it, its order is the hash's.
    using CellSet = std::unordered_set<Engine::Vector2Int, CellHash>;

    struct RectInt
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t width = 0;
        int32_t height = 0;

        int32_t xMin() const { return x; }
        int32_t yMin() const { return y; }
        int32_t xMax() const { return x + width; }
        int32_t yMax() const { return y + height; }
        friend bool operator==(const RectInt&, const RectInt&) = default;
    };

    // A set of map cells that belong together: its cells in the order they were given (repeats dropped) and as a set.
    class Area
    {
    public:
        Area() = default;
        explicit Area(const std::vector<Engine::Vector2Int>& cells);

        const std::vector<Engine::Vector2Int>& Cells() const { return m_Cells; }
        const CellSet& Set() const { return m_Set; }
        int32_t Count() const { return static_cast<int32_t>(m_Cells.size()); }
        bool Contains(Engine::Vector2Int cell) const { return m_Set.count(cell) != 0; }
        // Appends the cell unless the area holds it.
        void Add(Engine::Vector2Int cell)
        {
            if (m_Set.insert(cell).second)
                m_Cells.push_back(cell);
        }

        // The cells with one of their four edge neighbours outside the area, in cell order.
        std::vector<Engine::Vector2Int> BorderCells() const;
        // How many of the cell's four edge neighbours belong to the area.
        int32_t NeighbourCount(Engine::Vector2Int cell) const;
        // The mean of the cells, each component truncated toward zero; (0, 0) when empty.
        Engine::Vector2Int Centroid() const;
        // The smallest rectangle holding every cell (width and height count cells).
        RectInt Bounds() const;

    private:
        std::vector<Engine::Vector2Int> m_Cells;
        CellSet m_Set;
    };
} // namespace Geodrift::MapGraph
