#pragma once

#include "tools/worldgen/Common/GenerationError.h"
#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/Placement/IMapPlacementObjectDefinition.h"
#include "tools/worldgen/WorldGraph/AreaPlacementsData.h"
#include "tools/worldgen/WorldGraph/DistributionCategoryPlacement.h"

#include "engine/async/Task.h"
#include "engine/core/Vector2Int.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Geodrift::Experiments::DovenForge::Scripts
{
    // Chooses the cells of one area's objects: locked groups at their stored cells first,
    // then every other root with its children in their distance rings around it. The work
    // runs on a worker thread; each report and the end come back to the main thread.
    class AreaObjectsPlacer
    {
    public:
        using SubPlacements =
            std::vector<std::pair<IMapPlacementObjectDefinition*, WorldGraph::PlacementDistanceConfig>>;
        using Enumerator = WorldGraph::DistributionCategoryPlacement::BestDistributionPointsEnumerator;

        // Without an area there is no point list. The seed fixes the order of the area's cells.
        AreaObjectsPlacer(std::string areaId, const MapGraph::Area* area,
                          const std::vector<IMapPlacementObjectDefinition*>& placementObjects,
                          std::vector<Engine::Vector2Int> entryPoints, int32_t rndSeed, bool forceLockedPlacements);

        void GeneratePlacementTree(const std::vector<IMapPlacementObjectDefinition*>& orderedMapPlacements);
        void Init();
        // The placer and the error list must outlive the task.
        Engine::Task<void> Process(std::vector<Common::GenerationError>* generationErrors);
        Engine::Task<void> SetLockedPosition(IMapPlacementObjectDefinition* placement, bool force,
                                             std::vector<Common::GenerationError>* generationErrors);
        Engine::Task<bool> FindObjectPlacementPosition(IMapPlacementObjectDefinition* placement,
                                                       std::vector<Common::GenerationError>* generationErrors,
                                                       const std::vector<Engine::Vector2Int>* pointSet);
        bool CheckSubplacements(const SubPlacements& subPlacements, const WorldGraph::PointScore& currentBestPoint,
                                std::vector<Enumerator>& subPointsEnums);
        WorldGraph::DistributionCategoryPlacement& GetDistributionPlacement(IMapPlacementObjectDefinition* placement);
        void IterateTree(IMapPlacementObjectDefinition* placement,
                         const std::function<void(IMapPlacementObjectDefinition*)>& action) const;
        // On the main thread: the message with {0} as the definition's name, to the list and the log.
        Engine::Task<void> LogPlacementError(std::string errorMsg, IMapPlacementObjectDefinition* placement,
                                             std::vector<Common::GenerationError>* generationErrors);

        std::vector<std::unique_ptr<WorldGraph::DistributionCategoryPlacement>> DistributionPlacements;
        WorldGraph::AreaPlacementsData AreaData;

    private:
        // The search of FindObjectPlacementPosition, on the worker.
        bool SearchPlacement(IMapPlacementObjectDefinition* placement, const std::vector<Engine::Vector2Int>* pointSet);
        void ClearDistributionPlacements();
        const SubPlacements* ChildrenOf(IMapPlacementObjectDefinition* placement) const;

        std::unordered_map<const WorldGraph::DistributionCategoryConfig*, WorldGraph::DistributionCategoryPlacement*>
            m_ConfigPlacementsDict;
        std::string m_AreaId;
        bool m_ForcedLockedPlacements;
        std::vector<IMapPlacementObjectDefinition*> m_RootPlacements;
        std::unordered_map<IMapPlacementObjectDefinition*, SubPlacements> m_SubPlacementsTree;
    };
} // namespace Geodrift::Experiments::DovenForge::Scripts
