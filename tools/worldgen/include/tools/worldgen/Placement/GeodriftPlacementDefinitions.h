#pragma once

#include "tools/worldgen/Placement/IMapPlacementObjectDefinition.h"

#include "engine/core/Vector2Int.h"

#include <vector>

namespace Geodrift::WorldGraph
{
    class WorldGraphScene;
}

namespace Geodrift::Experiments::DovenForge::Scripts
{
    // How the world tools reach the project's objects and put them into a map scene; the
    // project implements it (the editor's controls are not part of the tools).
    class GeodriftPlacementDefinitions
    {
    public:
        virtual ~GeodriftPlacementDefinitions() = default;

        virtual std::vector<IMapPlacementObjectDefinition*> GetProjectObjectDefinitions() = 0;
        virtual void Init(WorldGraph::WorldGraphScene* worldGraph) = 0;
        virtual void OnBeforePlacement() = 0;
        virtual void InvalidatePlacements() = 0;
        virtual void PlaceOnMap(IMapPlacementObjectDefinition* objectDefinition, Engine::Vector2Int position) = 0;
    };
} // namespace Geodrift::Experiments::DovenForge::Scripts
