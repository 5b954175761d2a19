/*
 * Keeps the working state for placing objects in one area: which cells are free or occupied, how
 * deep each cell lies inside the area and how far it is from the placements made so far. The
 * constructor stores the fixed data and Init derives the changing state from it, so Init also
 * starts a fresh attempt on the same area. Depths are worked out on first request, while distances
 * are updated placement by placement.
 */
#include "tools/worldgen/WorldGraph/AreaPlacementsData.h"

#include "tools/worldgen/WorldGraph/GridHelper.h"
#include "tools/worldgen/WorldGraph/GridMask.h"
#include "tools/worldgen/WorldGraph/PlacementUtils.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"

#include <algorithm>

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;

    AreaPlacementsData::AreaPlacementsData(const MapGraph::Area* area, std::vector<Vector2Int> entryPoints,
                                           int32_t rndSeed)
        : EntryPoints(std::move(entryPoints))
    {
        // With a null area only EntryPoints is filled; AllAreaPoints keeps no value, which the
        // other methods treat as an area without cells.
        if (area == nullptr)
            return;
        // The seed fixes the order in which equal candidates meet.
        Korvel::Framework::Core::Randomization::SeedRandom random(rndSeed);
        AllAreaPoints = Korvel::Framework::Core::Extensions::ListExtensions::Shuffle(area->Cells(), &random);
        AreaCentroid = area->Centroid();
        BoundingBox = area->Bounds();
        m_AreaCells = area->Set();
    }

    void AreaPlacementsData::Init()
    {
        CurrentFreePoints = AllAreaPoints.value_or(std::vector<Vector2Int>{});
        CurrentOccupiedPoints = EntryPoints;
        // Both caches must go too, or distances would still count the placements of the previous
        // attempt.
        m_PointInsideness.reset();
        m_DistanceFromOtherPlacements.reset();
        MaxInsideness = 0;
        MaxDistanceFromPlacements = 0;
    }

    // Returns 1 for a cell on the area's edge, more for cells further in and 0 for a point
    // outside. In a 3 by 3 area eight cells get 1 and the centre gets 2. MaxInsideness stays 0
    // until the first call after Init.
    int32_t AreaPlacementsData::GetPointInsideness(Vector2Int point)
    {
        if (!m_PointInsideness)
        {
            // Peel the area layer by layer: each round the border of what is left goes.
            m_PointInsideness.emplace();
            MapGraph::CellSet remaining = m_AreaCells;
            std::vector<Vector2Int> order = AllAreaPoints.value_or(std::vector<Vector2Int>{});
            int32_t layer = 0;
            while (!order.empty())
            {
                ++layer;
                for (const auto& cell : order)
                    (*m_PointInsideness)[cell] = layer;
                std::vector<Vector2Int> inner;
                std::vector<Vector2Int> border;
                for (const auto& cell : order)
                {
                    bool onBorder = false;
                    for (const auto& step : GridHelper::CLOCKWISE_4_DIRECTIONS)
                        onBorder = onBorder || remaining.count(cell + step) == 0;
                    (onBorder ? border : inner).push_back(cell);
                }
                // Border cells go only once the whole round is sorted; erased earlier, they would
                // expose their neighbours and pull cells of the next layer into this one.
                for (const auto& cell : border)
                    remaining.erase(cell);
                order = std::move(inner);
            }
            MaxInsideness = layer;
        }
        const auto found = m_PointInsideness->find(point);
        return found != m_PointInsideness->end() ? found->second : 0;
    }

    int32_t AreaPlacementsData::GetDistanceFromOtherPlacements(Vector2Int point) const
    {
        if (!m_DistanceFromOtherPlacements)
            return 0;
        const auto found = m_DistanceFromOtherPlacements->find(point);
        return found != m_DistanceFromOtherPlacements->end() ? found->second : 0;
    }

    void AreaPlacementsData::RecountDistancesFromNewPlacement(Vector2Int placement, const GridMask* mask)
    {
        if (m_AreaCells.count(placement) == 0 || !AllAreaPoints)
            return;
        if (!m_DistanceFromOtherPlacements)
            m_DistanceFromOtherPlacements.emplace();
        auto& distances = *m_DistanceFromOtherPlacements;
        for (const auto& p : *AllAreaPoints)
        {
            const int32_t d = mask != nullptr ? mask->GetBoundingBoxDistance(placement, p, false)
                                              : PlacementUtils::Distance(placement, p, false);
            // The nearest placement wins: a stored 5 becomes 3 when the new placement is 3 away
            // and stays 5 when it is 8 away.
            const auto stored = distances.find(p);
            if (stored == distances.end())
                distances.emplace(p, d);
            else if (stored->second > d)
                stored->second = d;
        }
        // Found anew each time, because a further placement can only lower the stored distances
        // and the maximum may shrink.
        int32_t largest = 0;
        for (const auto& p : *AllAreaPoints)
            largest = std::max(largest, distances[p]);
        MaxDistanceFromPlacements = largest;
    }
} // namespace Geodrift::WorldGraph
