/*
 * Places an area's objects group by group, a group being a parentless placement with its
 * descendants. The constructor sorts the placements and splits them into roots and a
 * parent-to-children map. Process settles locked roots first, then searches cells for the others:
 * for each good cell of the root, CheckSubplacements backtracks over the children's cells until
 * the whole group fits, and only then is it placed. The steps share AreaData and the per-category
 * placements, which Init resets for each run. Searching and placing happen on a worker, and each
 * step is awaited before the next because it changes that shared state.
 */
#include "tools/worldgen/Placement/AreaObjectsPlacer.h"

#include "engine/async/RunOnWorker.h"
#include "engine/text/NumberFormat.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Geodrift::Experiments::DovenForge::Scripts
{
    using Common::GenerationError;
    using Engine::Vector2Int;
    using WorldGraph::DistributionCategoryPlacement;

    namespace
    {
        // A root tries at most this many of its best candidates.
        constexpr int MaxRootCandidates = 5;
    } // namespace

    AreaObjectsPlacer::AreaObjectsPlacer(std::string areaId, const MapGraph::Area* area,
                                         const std::vector<IMapPlacementObjectDefinition*>& placementObjects,
                                         std::vector<Vector2Int> entryPoints, int32_t rndSeed,
                                         bool forceLockedPlacements)
        : AreaData(area, std::move(entryPoints), rndSeed), m_AreaId(std::move(areaId)),
          m_ForcedLockedPlacements(forceLockedPlacements)
    {
        // Null entries are dropped here, so the later steps dereference placements without a
        // check.
        std::vector<IMapPlacementObjectDefinition*> ordered;
        for (auto* placement : placementObjects)
            if (placement != nullptr)
                ordered.push_back(placement);
        // A placement without a config sorts as priority 0 here, but GetDistributionPlacement
        // throws for it once it is its turn.
        const auto priority = [](const IMapPlacementObjectDefinition* p)
        { return p->PlacementConfig() != nullptr ? p->PlacementConfig()->ProcessingPriority : 0; };
        // Higher priority comes first and equal ones keep their given order: 1, 5, 5 becomes the
        // two fives as listed, then the 1. The order carries over to the roots and to each
        // parent's child list, so it decides who gets to choose cells first.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&priority](const auto* a, const auto* b) { return priority(a) > priority(b); });
        GeneratePlacementTree(ordered);
    }

    void AreaObjectsPlacer::GeneratePlacementTree(
        const std::vector<IMapPlacementObjectDefinition*>& orderedMapPlacements)
    {
        for (auto* placement : orderedMapPlacements)
        {
            auto* parent = placement->ParentPlacement();
            if (parent == nullptr)
                m_RootPlacements.push_back(placement);
            else
                m_SubPlacementsTree[parent].emplace_back(placement, placement->ParentDistance());
        }
    }

    void AreaObjectsPlacer::Init()
    {
        AreaData.Init();
        ClearDistributionPlacements();
    }

    // Both containers are emptied together, because the map holds raw pointers to objects the list
    // owns.
    void AreaObjectsPlacer::ClearDistributionPlacements()
    {
        DistributionPlacements.clear();
        m_ConfigPlacementsDict.clear();
    }

    // Null, not an empty list, marks a placement without children; callers choose between single
    // and group handling by it.
    const AreaObjectsPlacer::SubPlacements* AreaObjectsPlacer::ChildrenOf(
        IMapPlacementObjectDefinition* placement) const
    {
        const auto found = m_SubPlacementsTree.find(placement);
        return found != m_SubPlacementsTree.end() ? &found->second : nullptr;
    }

    // Placements with the same config share one category object, made on first use and found again
    // by the config's address.
    DistributionCategoryPlacement& AreaObjectsPlacer::GetDistributionPlacement(IMapPlacementObjectDefinition* placement)
    {
        const auto* config = placement->PlacementConfig();
        if (config == nullptr)
            throw std::invalid_argument("The placement \"" + placement->Name() + "\" has no category.");
        const auto found = m_ConfigPlacementsDict.find(config);
        if (found != m_ConfigPlacementsDict.end())
            return *found->second;
        // Each category is held through its own allocation, so references handed out earlier stay
        // valid when the list grows. SearchPlacement relies on this: it keeps its category while
        // the child search may add new ones.
        DistributionPlacements.push_back(std::make_unique<DistributionCategoryPlacement>(config, &AreaData));
        m_ConfigPlacementsDict.emplace(config, DistributionPlacements.back().get());
        return *DistributionPlacements.back();
    }

    // Visits the parent before its children. The recursion ends because it starts at a root and
    // each placement has just one parent, so no path can lead back.
    void AreaObjectsPlacer::IterateTree(IMapPlacementObjectDefinition* placement,
                                        const std::function<void(IMapPlacementObjectDefinition*)>& action) const
    {
        action(placement);
        if (const auto* children = ChildrenOf(placement))
            for (const auto& [child, distance] : *children)
                IterateTree(child, action);
    }

    Engine::Task<void> AreaObjectsPlacer::Process(std::vector<GenerationError>* generationErrors)
    {
        // Without area points nothing is reset or placed; the run ends with one error.
        const bool hasPoints = co_await Engine::RunOnWorker(
            [this]
            {
                if (!AreaData.AllAreaPoints)
                    return false;
                Init();
                return true;
            });
        if (!hasPoints)
        {
            if (generationErrors != nullptr)
                generationErrors->emplace_back("Area has no points defined!", m_AreaId);
            co_return;
        }

        const std::vector<IMapPlacementObjectDefinition*> roots = m_RootPlacements;
        // Locked groups go first, so that they claim their cells before the search hands out what
        // is left.
        for (auto* root : roots)
            if (root->LockedPosition())
                co_await SetLockedPosition(root, m_ForcedLockedPlacements, generationErrors);
        // Read again: a locked group that had to move is placed here with the others.
        for (auto* root : roots)
        {
            if (root->LockedPosition())
                continue;
            const bool ok = co_await FindObjectPlacementPosition(root, generationErrors, nullptr);
            // The result is written to the whole group, since a group is placed completely or not
            // at all.
            IterateTree(root, [ok](IMapPlacementObjectDefinition* p) { p->SetPlacementWasInvalid(!ok); });
        }
    }

    Engine::Task<void> AreaObjectsPlacer::SetLockedPosition(IMapPlacementObjectDefinition* placement, bool force,
                                                            std::vector<GenerationError>* generationErrors)
    {
        // The check covers the whole group before any member is placed, so one bad position does
        // not leave half a group behind. With force the positions are taken unchecked.
        const bool allValid = co_await Engine::RunOnWorker(
            [this, placement, force]
            {
                bool valid = true;
                if (!force)
                    IterateTree(placement,
                                [this, &valid](IMapPlacementObjectDefinition* p)
                                {
                                    // After the first invalid member the walk goes on, but asks no
                                    // further questions.
                                    if (valid)
                                        valid = GetDistributionPlacement(p).IsValidPosition(p->Position());
                                });
                return valid;
            });
        if (!allValid)
            co_await LogPlacementError("Couldn't place locked object {0}. Will redistribute it automatically again...",
                                       placement, generationErrors);
        co_await Engine::RunOnWorker(
            [this, placement, allValid]
            {
                IterateTree(placement,
                            [this, allValid](IMapPlacementObjectDefinition* p)
                            {
                                if (allValid)
                                {
                                    p->SetPlacementWasInvalid(false);
                                    GetDistributionPlacement(p).DoPlaceObject(p->Position(), p, true);
                                }
                                else
                                {
                                    // Every member is unlocked, not just the one that failed.
                                    // Process then finds the root unlocked in its second loop and
                                    // searches a new place for the group.
                                    p->SetLockedPosition(false);
                                }
                            });
            });
    }

    // Process passes a null point set, which sets no restriction of its own. A set that is given
    // must outlive the await, as the worker gets only the pointer.
    Engine::Task<bool> AreaObjectsPlacer::FindObjectPlacementPosition(IMapPlacementObjectDefinition* placement,
                                                                      std::vector<GenerationError>* generationErrors,
                                                                      const std::vector<Vector2Int>* pointSet)
    {
        const bool ok =
            co_await Engine::RunOnWorker([this, placement, pointSet] { return SearchPlacement(placement, pointSet); });
        if (!ok)
            co_await LogPlacementError(ChildrenOf(placement) != nullptr ? "No placement for group - root: {0}"
                                                                        : "No placement for: {0}",
                                       placement, generationErrors);
        co_return ok;
    }

    // Tries the root's candidates in turn and places the first that works. A childless placement
    // takes its first candidate at once; a group needs one around which all descendants fit.
    bool AreaObjectsPlacer::SearchPlacement(IMapPlacementObjectDefinition* placement,
                                            const std::vector<Vector2Int>* pointSet)
    {
        auto& category = GetDistributionPlacement(placement);
        const SubPlacements* children = ChildrenOf(placement);
        auto enumerator = category.GetBestPointsEnumerator(placement, pointSet);
        // The limit bounds the cost, since each try may run a full child search. A group that
        // would only fit around its sixth candidate counts as not placeable.
        for (int attempt = 0; attempt < MaxRootCandidates; ++attempt)
        {
            if (!enumerator.MoveNext())
                break;
            if (children == nullptr)
            {
                enumerator.DoPlaceOnCurrent();
                return true;
            }
            std::vector<Enumerator> found;
            if (CheckSubplacements(*children, *enumerator.Current(), found))
            {
                // The list holds the direct children and all deeper descendants, so this loop and
                // the root's own call place the entire group.
                for (auto& child : found)
                    child.DoPlaceOnCurrent();
                enumerator.DoPlaceOnCurrent();
                return true;
            }
        }
        // Reached when the candidates run out or all tries are spent; the enumerator is rolled
        // back before it is dropped.
        enumerator.CheckTileRollback();
        return false;
    }

    // Depth-first search with backtracking around one candidate of the parent. The index is the
    // child being decided: it goes up when that child has a candidate and down when it has none
    // left. On success the enumerators stand on the chosen cells, direct children first, then the
    // deeper descendants; nothing is placed here.
    bool AreaObjectsPlacer::CheckSubplacements(const SubPlacements& subPlacements,
                                               const WorldGraph::PointScore& currentBestPoint,
                                               std::vector<Enumerator>& subPointsEnums)
    {
        subPointsEnums.clear();
        const auto count = static_cast<int32_t>(subPlacements.size());
        int32_t index = 0;
        while (index >= 0 && index < count)
        {
            const auto& [child, distance] = subPlacements[static_cast<size_t>(index)];
            // An enumerator is made only when its child is first reached; after stepping back, the
            // existing one is used again from its start.
            if (static_cast<int32_t>(subPointsEnums.size()) <= index)
            {
                // Limits the child to free cells at the right distance from the parent's
                // candidate. With a range of 1 to 3 around (5, 5), (7, 6) is at distance 2 and
                // stays, while (9, 5) is at 4 and drops out.
                const auto restriction = WorldGraph::GridHelper::GetPointsAround(AreaData.CurrentFreePoints,
                                                                                 currentBestPoint.Position, distance);
                subPointsEnums.push_back(GetDistributionPlacement(child).GetBestPointsEnumerator(child, &restriction));
            }
            // Taken after the push_back above, which may move the elements and would leave an
            // earlier reference dangling.
            auto& current = subPointsEnums[static_cast<size_t>(index)];
            if (current.MoveNext())
            {
                ++index;
            }
            else
            {
                // The previous child moves on; this one starts again from its first candidate.
                current.CheckTileRollback();
                current.Reset();
                --index;
            }

            // All direct children have a cell, so now each child's own children are searched
            // around that cell.
            if (index == count)
            {
                std::vector<Enumerator> collected;
                for (int32_t i = 0; i < count; ++i)
                {
                    auto& childEnumerator = subPointsEnums[static_cast<size_t>(i)];
                    const SubPlacements* grandChildren = ChildrenOf(childEnumerator.Placement);
                    if (grandChildren == nullptr)
                        continue;
                    std::vector<Enumerator> deeper;
                    if (CheckSubplacements(*grandChildren, *childEnumerator.Current(), deeper))
                    {
                        for (auto& e : deeper)
                            collected.push_back(std::move(e));
                    }
                    else
                    {
                        // Only the descendants gathered so far need undoing; the failed call has
                        // already rolled back its own enumerators.
                        for (auto& e : collected)
                        {
                            e.CheckTileRollback();
                            e.Reset();
                        }
                        collected.clear();
                        // Sends the last child to its next candidate, whichever child's subtree
                        // failed. With two children and a failure under the first, the second runs
                        // through its cells before the first moves, so each combination still gets
                        // its turn.
                        --index;
                        break;
                    }
                }
                // Appended only on full success, which also ends the loop. Entries from a failed
                // combination would otherwise be placed along with the good ones.
                if (index == count)
                    for (auto& e : collected)
                        subPointsEnums.push_back(std::move(e));
            }
        }
        // The index falls to -1 when the first child has no candidate left, which means that
        // nothing fits around this parent cell.
        return index >= 0;
    }

    // The message is taken by value, so the coroutine owns the text it edits. The error goes to
    // the caller's list when there is one, and to the log in either case.
    Engine::Task<void> AreaObjectsPlacer::LogPlacementError(std::string errorMsg,
                                                            IMapPlacementObjectDefinition* placement,
                                                            std::vector<GenerationError>* generationErrors)
    {
        if (placement != nullptr)
            errorMsg = Engine::Text::Format(errorMsg, {placement->Name()});
        if (generationErrors != nullptr)
            generationErrors->emplace_back(errorMsg, m_AreaId);
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AreaObjectsPlacer>().Error("{}", errorMsg);
        co_return;
    }
} // namespace Geodrift::Experiments::DovenForge::Scripts
