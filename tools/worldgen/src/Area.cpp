/*
 * Holds an area as a list of distinct cells plus a set of the same cells. The list gives a stable
 * order to walk, the set answers neighbour lookups, and the measures are computed from them on
 * every call.
 */
#include "tools/worldgen/MapGraph/Area.h"

#include "engine/core/MathCs.h"

#include <algorithm>

namespace Geodrift::MapGraph
{
    using Engine::Vector2Int;

    Area::Area(const std::vector<Vector2Int>& cells)
    {
        // The set filters duplicates: only the first occurrence of a cell enters the list, so
        // input order survives.
        m_Cells.reserve(cells.size());
        for (const auto& cell : cells)
            if (m_Set.insert(cell).second)
                m_Cells.push_back(cell);
    }

    int32_t Area::NeighbourCount(Vector2Int cell) const
    {
        int32_t count = 0;
        for (const auto& step : {Vector2Int(0, 1), Vector2Int(1, 0), Vector2Int(0, -1), Vector2Int(-1, 0)})
            count += Contains(cell + step) ? 1 : 0;
        return count;
    }

    std::vector<Vector2Int> Area::BorderCells() const
    {
        std::vector<Vector2Int> border;
        // Diagonals do not count: a cell missing only a corner neighbour is no border cell.
        for (const auto& cell : m_Cells)
            if (NeighbourCount(cell) < 4)
                border.push_back(cell);
        return border;
    }

    Vector2Int Area::Centroid() const
    {
        if (m_Cells.empty())
            return {};
        // Summed in 64 bits so that large areas do not overflow; the empty case has returned
        // before the division.
        int64_t sumX = 0;
        int64_t sumY = 0;
        for (const auto& cell : m_Cells)
        {
            sumX += cell.x;
            sumY += cell.y;
        }
        const auto count = static_cast<int64_t>(m_Cells.size());
        return {static_cast<int32_t>(Engine::MathCs::Div(sumX, count)),
                static_cast<int32_t>(Engine::MathCs::Div(sumY, count))};
    }

    RectInt Area::Bounds() const
    {
        if (m_Cells.empty())
            return {};
        int32_t minX = m_Cells.front().x;
        int32_t maxX = minX;
        int32_t minY = m_Cells.front().y;
        int32_t maxY = minY;
        for (const auto& cell : m_Cells)
        {
            minX = std::min(minX, cell.x);
            maxX = std::max(maxX, cell.x);
            minY = std::min(minY, cell.y);
            maxY = std::max(maxY, cell.y);
        }
        // Both ends are inside, hence the + 1: cells from x = 2 to x = 5 give a width of 4.
        return {minX, minY, maxX - minX + 1, maxY - minY + 1};
    }
} // namespace Geodrift::MapGraph
