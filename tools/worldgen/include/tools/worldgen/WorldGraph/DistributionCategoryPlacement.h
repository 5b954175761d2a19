#pragma once

#include "tools/worldgen/Placement/IMapPlacementObjectDefinition.h"
#include "tools/worldgen/WorldGraph/AreaPlacementsData.h"
#include "tools/worldgen/WorldGraph/DistributionCategoryConfig.h"
#include "tools/worldgen/WorldGraph/DistributionStrategy.h"
#include "tools/worldgen/WorldGraph/PointScore.h"

#include "engine/core/Vector2Int.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Geodrift::WorldGraph
{
    using Experiments::DovenForge::Scripts::IMapPlacementObjectDefinition;

    // One category's candidates in one area: the cells where its footprint fits, scored by
    // its strategies, best first, and the objects placed from them.
    class DistributionCategoryPlacement
    {
    public:
        // Hands out the category's candidates best first, each with its footprint reserved
        // while it is the current one; moving on releases it.
        class BestDistributionPointsEnumerator
        {
        public:
            BestDistributionPointsEnumerator(IMapPlacementObjectDefinition* placement,
                                             DistributionCategoryPlacement* distro,
                                             const std::vector<Engine::Vector2Int>* pointsRestriction,
                                             bool updateTileOccupation, bool removeUnavailableDistributionPoints);

            const PointScore* Current() const;
            bool MoveNext();
            void Reset();
            void CheckTileRollback();
            void DoPlaceOnCurrent();
            void Dispose() {}

            IMapPlacementObjectDefinition* Placement = nullptr;

        private:
            std::vector<PointScore>& PointsToEnumerate();

            DistributionCategoryPlacement* m_Distro;
            bool m_HasRestriction = false;
            std::vector<PointScore> m_RestrictedPoints;
            int32_t m_PointIndex = -1;
            bool m_UpdateTileOccupation;
            bool m_RemoveUnavailableDistributionPoints;
            // The point reserved at the last successful step; a list it came from may shrink
            // while it waits (another object of the category placed first).
            std::optional<PointScore> m_Current;
        };

        DistributionCategoryPlacement(const DistributionCategoryConfig* config, AreaPlacementsData* areaData);

        void CreateStrategyProcessors();
        void CheckAnalyzeAllPoints();
        void CheckEvaluation();
        bool EvaluateTilePosition(Engine::Vector2Int tileOrigin) const;
        float EvaluatePointScore(Engine::Vector2Int tileOrigin);
        bool IsValidPosition(Engine::Vector2Int position);
        bool DoPlaceObject(Engine::Vector2Int position, IMapPlacementObjectDefinition* placement, bool force);
        void DoPlaceObject(const PointScore& pointScore, IMapPlacementObjectDefinition* placement,
                           bool setTileOccupation);
        void SetTileOccupation(Engine::Vector2Int position, bool revert);
        BestDistributionPointsEnumerator GetBestPointsEnumerator(
            IMapPlacementObjectDefinition* placement, const std::vector<Engine::Vector2Int>* pointsRestriction);

        // The candidates, best first (empty until they are built).
        const std::vector<PointScore>& PossiblePoints() const;

        const DistributionCategoryConfig* Config;
        AreaPlacementsData* AreaData;
        std::vector<std::unique_ptr<DistributionStrategyProcessor>> StrategyProcessors;
        std::vector<std::pair<Engine::Vector2Int, IMapPlacementObjectDefinition*>> Placements;
        int32_t CurrentPlacementIndex = 0;

    private:
        void SortPossiblePoints();

        std::optional<std::vector<PointScore>> m_PossiblePoints;
        bool m_ReevaluateForEachPlacement = false;
    };
} // namespace Geodrift::WorldGraph
