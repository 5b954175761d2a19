#pragma once

#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/Placement/LandTypes.h"
#include "tools/worldgen/Placement/MapRegions.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Geodrift::Cli
{
    // A world graph file: the scene with its graph and runtime data, and the definitions it names.
    struct WorldInput
    {
        WorldGraph::WorldGraphScene Scene;
        std::vector<std::unique_ptr<WorldGraph::MapSegmentDefinition>> Segments;
        std::vector<std::unique_ptr<WorldGraph::BiomeDefinition>> Biomes;
        std::vector<std::shared_ptr<WorldGraph::ConnectionAreaShapeDefinition>> Shapes;
    };

    // InputError for a file that cannot be used.
    std::unique_ptr<WorldInput> ReadWorldInput(std::string_view json);

    // The sample designer graphs of the tool: "Blob" (a segment), "Combine" (the regions laid
    // side by side) and "LandTypes".
    void RegisterSampleGraphs(MapGraph::GraphLibrary& library);
} // namespace Geodrift::Cli
