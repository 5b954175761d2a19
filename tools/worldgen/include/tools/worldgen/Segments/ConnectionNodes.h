#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/MapGraph/AreaGraph.h"
#include "tools/worldgen/MapGraph/Mask.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/MapGraph/ProcessorNode.h"

#include "engine/core/Vector2Int.h"
#include "engine/render/Color32.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Geodrift::MapGraph
{
    using CellPair = std::pair<Engine::Vector2Int, Engine::Vector2Int>;
    using AreaPair = std::pair<Area, Area>;

    // A fixed pair of cells that joins two areas (a gate's passage).
    struct ConnectionOverride
    {
        Engine::Vector2Int Point1;
        Engine::Vector2Int Point2;
        Area Area1;
        Area Area2;
    };

    struct ModifierColor
    {
        std::string name;
        Engine::Color32 color;
    };

    // One colour's cost to walk over; the editor's row for it is not kept here.
    struct Modifier
    {
        ModifierColor namedColor;
        int32_t movementPenalty = 0;
    };

    struct Modifiers
    {
        std::vector<Modifier> activeModifiers;
        std::string selectedName;
    };

    // Paths between two areas that steer around every other region.
    class AStarAlgorithm
    {
    public:
        // Per area: unmasked over the area and the ring across its edges, within the bounds.
        static std::vector<Mask> GenerateAreaMasks(const std::vector<Area>& areas, int32_t width, int32_t height);
        // Unmasked over the other areas' masks, and over the earlier path cells with their edge
        // neighbours (std::out_of_range for a neighbour index past the mask).
        static Mask GetOtherAreasMask(const Area& area1, const Area& area2, const std::vector<Area>& areas,
                                      const std::vector<Mask>& masks, const std::vector<Engine::Vector2Int>& waypoints,
                                      int32_t width, int32_t height);
        // The path from the target side towards the start, without the cells of either area;
        // unmasked cells cost 100000 to enter. Empty when there is none (logged).
        static std::vector<Engine::Vector2Int> ConnectAreas(const Area& area1, const Area& area2,
                                                            Engine::Vector2Int start, Engine::Vector2Int target,
                                                            const Mask& walkableMask, int32_t width, int32_t height);
    };

    // For each edge of the area graph the two cells to join: a matching override's, or the closest
    // border cells.
    class CustomConnectAreaGraphNode final : public ProcessorNode
    {
    public:
        CustomConnectAreaGraphNode();
        static constexpr const char* Label = "Custom Connect Area Graph ";
        // Needs the graph's areas too, as its vertices are positions in them.
        void Process() override;
    };

    class DrawConnectionsAvoidingAreas final : public ProcessorNode
    {
    public:
        DrawConnectionsAvoidingAreas();
        // std::out_of_range when a path a connection places its gate on is empty.
        void Process() override;

        PixelBuffer textureData;
        std::vector<Mask> m_Masks;
    };

    // Passes its texture through.
    class ShortestPathAvoidingAreas final : public ProcessorNode
    {
    public:
        ShortestPathAvoidingAreas();
        void Process() override;

        PixelBuffer textureData;
    };

    // One path over a penalty texture, each colour costing what the penalties give it.
    class AStarNode final : public ProcessorNode
    {
    public:
        AStarNode();
        void Process() override;

        PixelBuffer textureData;
    };

    class ModifierNode final : public ProcessorNode
    {
    public:
        void Process() override { Outputs["Modifiers"] = modifiers; }

        Modifiers modifiers;
    };

    // Paints red where a region touches another the area graph does not join to it, or touches a
    // joined one a second time.
    class ValidateConnectionsNode final : public ProcessorNode
    {
    public:
        ValidateConnectionsNode();
        // std::invalid_argument without the connections texture.
        void Process() override;

        // Uses connectionsTextureData and draws into debugTextureData.
        CellSet CheckAreaConnections(const Area& area, const std::vector<Area>& areas, const AreaGraph& areaGraph,
                                     int32_t arreaIndex);
        static std::vector<Engine::Color32> GenerateDistinctColors(int32_t n, float alpha);

        PixelBuffer textureData;
        PixelBuffer connectionsTextureData;
        PixelBuffer debugTextureData;
    };
} // namespace Geodrift::MapGraph
