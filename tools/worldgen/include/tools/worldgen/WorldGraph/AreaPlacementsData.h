#pragma once

#include "tools/worldgen/MapGraph/Area.h"

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Geodrift::WorldGraph
{
    class GridMask;

    // What the placement of one area measures: its cells in a seeded shuffled order, the
    // free and occupied cells of the run, how deep inside the area a cell lies and how far
    // it is from the objects placed so far.
    class AreaPlacementsData
    {
    public:
        // Without an area there is no point list.
        AreaPlacementsData(const MapGraph::Area* area, std::vector<Engine::Vector2Int> entryPoints, int32_t rndSeed);

        // Fresh free and occupied cells (entry cells count as occupied), no measurements.
        void Init();
        // 1 for border cells, one more per layer inward, 0 outside the area.
        int32_t GetPointInsideness(Engine::Vector2Int point);
        int32_t GetDistanceFromOtherPlacements(Engine::Vector2Int point) const;
        void RecountDistancesFromNewPlacement(Engine::Vector2Int placement, const GridMask* mask);

        std::optional<std::vector<Engine::Vector2Int>> AllAreaPoints;
        std::vector<Engine::Vector2Int> EntryPoints;
        Engine::Vector2Int AreaCentroid;
        MapGraph::RectInt BoundingBox;
        std::vector<Engine::Vector2Int> CurrentFreePoints;
        std::vector<Engine::Vector2Int> CurrentOccupiedPoints;
        int32_t MaxInsideness = 0;
        int32_t MaxDistanceFromPlacements = 0;

    private:
        using CellValues = std::unordered_map<Engine::Vector2Int, int32_t, MapGraph::CellHash>;

        std::optional<CellValues> m_PointInsideness;
        std::optional<CellValues> m_DistanceFromOtherPlacements;
        MapGraph::CellSet m_AreaCells;
    };
} // namespace Geodrift::WorldGraph
