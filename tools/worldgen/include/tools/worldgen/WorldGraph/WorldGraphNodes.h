#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Color32.h"

#include <cstdint>
#include <string>

namespace Geodrift::WorldGraph
{
    class MapSegmentDefinition;

    enum class ConnectionType : int32_t
    {
        Free = 0,
        Guard = 1,
        Teleport = 2,
        Gate = 3,
    };

    class WorldGraphNode
    {
    public:
        virtual ~WorldGraphNode() = default;

        // Unique among the nodes of one kind.
        int32_t NodeId = 0;
        // The node's identity in edges and errors.
        std::string Guid;
        Engine::Vector2 Position;
        // The region's colour in every region mask.
        Engine::Color32 Color;
    };

    class RegionGraphNode final : public WorldGraphNode
    {
    public:
        int32_t Height = 0;
        int32_t Width = 0;
        const MapSegmentDefinition* Definition = nullptr;
    };

    class ConnectionGraphNode final : public WorldGraphNode
    {
    public:
        ConnectionType Type = ConnectionType::Guard;
    };

    // A directed edge between two nodes, by their Guids.
    struct NodeConnection
    {
        NodeConnection(std::string fromGuid, std::string toGuid) : From(std::move(fromGuid)), To(std::move(toGuid)) {}

        std::string From;
        std::string To;
    };
} // namespace Geodrift::WorldGraph
