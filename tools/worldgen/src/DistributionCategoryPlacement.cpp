/*
 * Ranks the cells where objects of one category can stand and places objects on them. Candidates
 * are gathered once from the free cells that fit the category's tile mask, scored by the strategy
 * processors and sorted. An enumerator then walks them, reserving the footprint of the current
 * candidate until the caller either moves on, which releases it, or places the object, which keeps
 * it. Free and occupied cells live in the shared area data, so each reservation affects whatever
 * else reads that data.
 */
#include "tools/worldgen/WorldGraph/DistributionCategoryPlacement.h"

#include <algorithm>

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;
    using Enumerator = DistributionCategoryPlacement::BestDistributionPointsEnumerator;

    namespace
    {
        // Lets PossiblePoints return a reference even before the candidates have been gathered.
        const std::vector<PointScore> NoPoints;
    }

    // Both pointers are stored and used right away, so neither may be null, and both must outlive
    // this object.
    DistributionCategoryPlacement::DistributionCategoryPlacement(const DistributionCategoryConfig* config,
                                                                 AreaPlacementsData* areaData)
        : Config(config), AreaData(areaData)
    {
        CreateStrategyProcessors();
    }

    void DistributionCategoryPlacement::CreateStrategyProcessors()
    {
        for (const auto& strategy : Config->Strategies())
        {
            if (strategy == nullptr)
                continue;
            // One strategy that asks for it is enough to have the whole category scored again.
            m_ReevaluateForEachPlacement = m_ReevaluateForEachPlacement || strategy->ReevaluateForEachPlacement();
            StrategyProcessors.push_back(strategy->CreateProcessor(*AreaData, *this));
        }
    }

    bool DistributionCategoryPlacement::EvaluateTilePosition(Vector2Int tileOrigin) const
    {
        return Config->TileMask.Evaluate(tileOrigin, AreaData->CurrentFreePoints, AreaData->CurrentOccupiedPoints);
    }

    // Adds up the scores of all processors; with no processors each cell scores 0, and the
    // shuffled order decides.
    float DistributionCategoryPlacement::EvaluatePointScore(Vector2Int tileOrigin)
    {
        float score = 0.0f;
        for (const auto& processor : StrategyProcessors)
            score += processor->Evaluate(tileOrigin);
        return score;
    }

    void DistributionCategoryPlacement::SortPossiblePoints()
    {
        // Equal scores keep the shuffled order of the area's cells, which the seed fixes.
        std::stable_sort(m_PossiblePoints->begin(), m_PossiblePoints->end(), PointScore::Before);
    }

    // Gathers the candidates on the first call only. Cells freed later are not added, and whether
    // a candidate still fits is tested again in MoveNext.
    void DistributionCategoryPlacement::CheckAnalyzeAllPoints()
    {
        if (m_PossiblePoints)
            return;
        m_PossiblePoints.emplace();
        // The loop runs over a copy, so it stays valid even if scoring changes the list of free
        // cells.
        const std::vector<Vector2Int> free = AreaData->CurrentFreePoints;
        for (const auto& cell : free)
            if (EvaluateTilePosition(cell))
                m_PossiblePoints->push_back(PointScore{cell, EvaluatePointScore(cell)});
        SortPossiblePoints();
    }

    // Refreshes scores that depend on earlier placements, such as distances, and sorts again. It
    // does not look for new candidates.
    void DistributionCategoryPlacement::CheckEvaluation()
    {
        CheckAnalyzeAllPoints();
        if (!m_ReevaluateForEachPlacement)
            return;
        for (auto& point : *m_PossiblePoints)
            point.Score = EvaluatePointScore(point.Position);
        SortPossiblePoints();
    }

    bool DistributionCategoryPlacement::IsValidPosition(Vector2Int position)
    {
        CheckAnalyzeAllPoints();
        return std::any_of(m_PossiblePoints->begin(), m_PossiblePoints->end(),
                           [position](const PointScore& p) { return p.Position == position; });
    }

    bool DistributionCategoryPlacement::DoPlaceObject(Vector2Int position, IMapPlacementObjectDefinition* placement,
                                                      bool force)
    {
        CheckAnalyzeAllPoints();
        const auto found = std::find_if(m_PossiblePoints->begin(), m_PossiblePoints->end(),
                                        [position](const PointScore& p) { return p.Position == position; });
        // A forced position that is not a candidate is placed with the score -999. Without force
        // such a position returns false, and the placement object is left untouched.
        PointScore point{position, -999.0f};
        if (found != m_PossiblePoints->end())
            point = *found;
        else if (!force)
            return false;
        DoPlaceObject(point, placement, true);
        placement->SetPlacementScore(point.Score);
        return true;
    }

    // Records the object, removes its cell from the candidates and updates the distances. Callers
    // that have already reserved the footprint pass false for setTileOccupation, so that it is not
    // taken twice.
    void DistributionCategoryPlacement::DoPlaceObject(const PointScore& pointScore,
                                                      IMapPlacementObjectDefinition* placement, bool setTileOccupation)
    {
        // The copy is needed because the argument may refer to an element of the candidate list,
        // which the erase below would shift or destroy.
        const PointScore point = pointScore;
        placement->SetPlacementScore(point.Score);
        placement->SetPosition(point.Position);
        Placements.emplace_back(point.Position, placement);
        if (m_PossiblePoints)
        {
            const auto found = std::find_if(m_PossiblePoints->begin(), m_PossiblePoints->end(),
                                            [&point](const PointScore& p) { return p.Position == point.Position; });
            if (found != m_PossiblePoints->end())
                m_PossiblePoints->erase(found);
        }
        if (setTileOccupation)
            SetTileOccupation(point.Position, false);
        AreaData->RecountDistancesFromNewPlacement(point.Position, &Config->TileMask);
    }

    void DistributionCategoryPlacement::SetTileOccupation(Vector2Int position, bool revert)
    {
        Config->TileMask.RemoveWalkableTiles(AreaData->CurrentFreePoints, AreaData->CurrentOccupiedPoints, position,
                                             revert);
    }

    Enumerator DistributionCategoryPlacement::GetBestPointsEnumerator(IMapPlacementObjectDefinition* placement,
                                                                      const std::vector<Vector2Int>* pointsRestriction)
    {
        // Scores are refreshed before the enumerator is built, because a restricted one copies its
        // points and would keep the old values.
        CheckEvaluation();
        return Enumerator(placement, this, pointsRestriction, true, false);
    }

    const std::vector<PointScore>& DistributionCategoryPlacement::PossiblePoints() const
    {
        return m_PossiblePoints ? *m_PossiblePoints : NoPoints;
    }

    Enumerator::BestDistributionPointsEnumerator(IMapPlacementObjectDefinition* placement,
                                                 DistributionCategoryPlacement* distro,
                                                 const std::vector<Vector2Int>* pointsRestriction,
                                                 bool updateTileOccupation, bool removeUnavailableDistributionPoints)
        : Placement(placement), m_Distro(distro), m_UpdateTileOccupation(updateTileOccupation),
          m_RemoveUnavailableDistributionPoints(removeUnavailableDistributionPoints)
    {
        distro->CheckAnalyzeAllPoints();
        // A null restriction means all candidates, while an empty one means none. The copies keep
        // the sorted order of the candidate list, so the best allowed point still comes first.
        if (pointsRestriction != nullptr)
        {
            m_HasRestriction = true;
            for (const auto& point : *distro->m_PossiblePoints)
                if (std::find(pointsRestriction->begin(), pointsRestriction->end(), point.Position) !=
                    pointsRestriction->end())
                    m_RestrictedPoints.push_back(point);
        }
    }

    // Without a restriction this is the live candidate list, so removals show up during the walk;
    // a restricted walk uses its own copy.
    std::vector<PointScore>& Enumerator::PointsToEnumerate()
    {
        return m_HasRestriction ? m_RestrictedPoints : *m_Distro->m_PossiblePoints;
    }

    // Null before the first successful MoveNext, after the end and after a placement. The pointer
    // leads into the enumerator and holds only until its next change.
    const PointScore* Enumerator::Current() const
    {
        return m_Current ? &*m_Current : nullptr;
    }

    void Enumerator::CheckTileRollback()
    {
        if (m_Current && m_UpdateTileOccupation)
            m_Distro->SetTileOccupation(m_Current->Position, true);
        m_Current.reset();
    }

    bool Enumerator::MoveNext()
    {
        // The previous footprint is released first; otherwise its own reserved cells would rule
        // out the candidates that overlap it.
        CheckTileRollback();
        auto& points = PointsToEnumerate();
        ++m_PointIndex;
        while (m_PointIndex >= 0 && m_PointIndex < static_cast<int32_t>(points.size()))
        {
            const PointScore point = points[static_cast<size_t>(m_PointIndex)];
            if (m_Distro->EvaluateTilePosition(point.Position))
            {
                if (m_UpdateTileOccupation)
                    m_Distro->SetTileOccupation(point.Position, false);
                m_Current = point;
                return true;
            }
            if (m_RemoveUnavailableDistributionPoints)
            {
                auto& candidates = *m_Distro->m_PossiblePoints;
                const auto found = std::find_if(candidates.begin(), candidates.end(),
                                                [&point](const PointScore& p) { return p.Position == point.Position; });
                if (found != candidates.end())
                {
                    candidates.erase(found);
                    // Erasing from the live list moves the next point into this slot, so the index
                    // steps back: after removing 3 it goes to 2, and the increment below returns
                    // it to 3. A restricted list has not shifted and needs no correction.
                    if (!m_HasRestriction)
                        --m_PointIndex;
                }
            }
            ++m_PointIndex;
        }
        // Parks the index at the end, so further calls keep returning false.
        m_PointIndex = static_cast<int32_t>(points.size());
        return false;
    }

    // Releases a reserved footprint and starts again at the first point. Scores and restricted
    // points are kept as they are.
    void Enumerator::Reset()
    {
        CheckTileRollback();
        m_PointIndex = -1;
    }

    // Has no effect unless MoveNext has stopped on a candidate, so a second call in a row does not
    // place the object twice.
    void Enumerator::DoPlaceOnCurrent()
    {
        if (!m_Current)
            return;
        // The footprint is already reserved.
        m_Distro->DoPlaceObject(*m_Current, Placement, false);
        // The cells now belong to the placed object: nothing is released for them any more.
        m_Current.reset();
    }
} // namespace Geodrift::WorldGraph
