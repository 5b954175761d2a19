/*
 * Rates candidate cells for a placement. A strategy config creates a processor bound to one area
 * and one category placement, and the processor's Evaluate reduces a cell to a ratio that Score
 * maps onto the configured range. The ratios come from the area's current data, so the same cell
 * can score differently after another object has been placed.
 */
#include "tools/worldgen/WorldGraph/DistributionStrategy.h"

#include "tools/worldgen/WorldGraph/AreaPlacementsData.h"
#include "tools/worldgen/WorldGraph/DistributionCategoryPlacement.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;

    namespace
    {
        float Length(int32_t dx, int32_t dy)
        {
            return std::sqrt(static_cast<float>(dx * dx + dy * dy));
        }

        bool Holds(const std::vector<Vector2Int>& cells, Vector2Int cell)
        {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        }
    } // namespace

    // Clamps t to 0..1 and interpolates linearly from x to y. With ScoreMinMax (2, 6), t = 0.25
    // gives 3. An x greater than y turns the preference round.
    float DistributionStrategyConfig::Score(float t) const
    {
        return ScoreMinMax.x + (ScoreMinMax.y - ScoreMinMax.x) * Engine::MathCs::Clamp01(t);
    }

    std::unique_ptr<DistributionStrategyProcessor> CloseToCentroidStrategyConfig::CreateProcessor(
        AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const
    {
        return std::make_unique<CloseToCentroidStrategyProcessor>(areaData, distro, *this);
    }

    // Takes the distance from the centroid to the farthest box corner as the radius, so cells
    // inside the box get a t from 0 to 1. For a box from (0, 0) to (8, 6) with centroid (4, 3) the
    // radius is 5, and the cell (4, 0) gets t = 1 - 3/5 = 0.4.
    float CloseToCentroidStrategyProcessor::Evaluate(Vector2Int position)
    {
        const Vector2Int centroid = m_AreaPlacements.AreaCentroid;
        const auto& box = m_AreaPlacements.BoundingBox;
        const int32_t xs[2] = {std::min(box.xMin(), box.xMax()), std::max(box.xMin(), box.xMax())};
        const int32_t ys[2] = {std::min(box.yMin(), box.yMax()), std::max(box.yMin(), box.yMax())};
        float radius = 0.0f;
        for (const int32_t x : xs)
            for (const int32_t y : ys)
                radius = std::max(radius, Length(x - centroid.x, y - centroid.y));
        const float t = 1.0f - Length(position.x - centroid.x, position.y - centroid.y) / radius;
        return m_Config.Score(t);
    }

    std::unique_ptr<DistributionStrategyProcessor> DistanceFromPlacementsStrategyConfig::CreateProcessor(
        AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const
    {
        return std::make_unique<DistanceFromPlacementsStrategyProcessor>(areaData, distro, *this);
    }

    // The early return bypasses Score, so it yields 1 whatever range is configured.
    float DistanceFromPlacementsStrategyProcessor::Evaluate(Vector2Int position)
    {
        // Before the first placement every point is as good as another.
        if (m_AreaPlacements.MaxDistanceFromPlacements < 1)
            return 1.0f;
        // Both values are cast before dividing, since an integer division would drop the fraction.
        // A distance of 3 with a maximum of 12 gives t = 0.25, and the farthest cells reach
        // ScoreMinMax.y.
        const float t = static_cast<float>(m_AreaPlacements.GetDistanceFromOtherPlacements(position)) /
                        static_cast<float>(m_AreaPlacements.MaxDistanceFromPlacements);
        return m_Config.Score(t);
    }

    std::unique_ptr<DistributionStrategyProcessor> InsidenessStrategyConfig::CreateProcessor(
        AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const
    {
        return std::make_unique<InsidenessStrategyProcessor>(areaData, distro, *this);
    }

    float InsidenessStrategyProcessor::Evaluate(Vector2Int position)
    {
        const auto insideness = static_cast<float>(m_AreaPlacements.GetPointInsideness(position));
        return m_Config.Score(insideness / static_cast<float>(m_AreaPlacements.MaxInsideness));
    }

    std::unique_ptr<DistributionStrategyProcessor> NonWalkablesAroundStrategyConfig::CreateProcessor(
        AreaPlacementsData& areaData, DistributionCategoryPlacement& distro) const
    {
        return std::make_unique<NonWalkablesAroundStrategyProcessor>(areaData, distro, *this);
    }

    // Works out once, per processor, which ring cells around the footprint are worth counting.
    // Cells in ClearOffsets are left out because GridMask::Evaluate already demands that they be
    // walkable.
    NonWalkablesAroundStrategyProcessor::NonWalkablesAroundStrategyProcessor(
        AreaPlacementsData& areaData, DistributionCategoryPlacement& distro,
        const NonWalkablesAroundStrategyConfig& config)
        : DistributionStrategyProcessorOf(areaData, distro, config)
    {
        const auto& mask = distro.Config->TileMask;
        for (const auto& offset : mask.GenerateOuterEdge(config.SkipDiagonals))
            if (!Holds(mask.ClearOffsets, offset) && !Holds(m_UnknownOuterEdge, offset))
                m_UnknownOuterEdge.push_back(offset);
    }

    // Score input is the share of ring cells that are blocked: 3 blocked out of 12 gives t = 0.25.
    float NonWalkablesAroundStrategyProcessor::Evaluate(Vector2Int position)
    {
        int32_t blocked = 0;
        for (const auto& offset : m_UnknownOuterEdge)
        {
            const Vector2Int cell = position + offset;
            // A cell counts as blocked when it is not among the free points, which covers cells
            // off the area, or when it is occupied. A cell found in both lists is blocked too.
            if (!Holds(m_AreaPlacements.CurrentFreePoints, cell) || Holds(m_AreaPlacements.CurrentOccupiedPoints, cell))
                ++blocked;
        }
        return m_Config.Score(static_cast<float>(blocked) / static_cast<float>(m_UnknownOuterEdge.size()));
    }
} // namespace Geodrift::WorldGraph
