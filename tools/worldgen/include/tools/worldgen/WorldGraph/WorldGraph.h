#pragma once

#include "tools/worldgen/WorldGraph/WorldGraphNodes.h"

#include <memory>
#include <string>
#include <vector>

namespace Geodrift::WorldGraph
{
    // The designer's graph: region nodes joined through connection nodes by directed edges.
    class WorldGraph
    {
    public:
        // In creation order.
        std::vector<std::shared_ptr<WorldGraphNode>> Nodes;

        // By NodeId, equal ids in list order; made on every call.
        std::vector<RegionGraphNode*> Regions() const;
        std::vector<ConnectionGraphNode*> Connections() const;

        // The smallest id no node of the kind uses.
        int32_t NextRegionNodeId() const { return GetNewRegionNodeId(); }
        int32_t GetNewRegionNodeId() const;
        int32_t NextConnectionNodeId() const { return GetNewConnectionNodeId(); }
        int32_t GetNewConnectionNodeId() const;

        void AddEdge(const WorldGraphNode& from, const WorldGraphNode& to);
        void RemoveEdge(const WorldGraphNode& from, const WorldGraphNode& to);
        // The node's outgoing edges, in list order.
        std::vector<NodeConnection> GetConnections(const WorldGraphNode& node) const;
        WorldGraphNode* GetNode(const std::string& guid) const;
        RegionGraphNode* GetRegionNode(const std::string& id) const;
        // Its first occurrence; edges naming it stay.
        void RemoveNode(const WorldGraphNode* node);

        const std::vector<NodeConnection>& Edges() const { return m_NodeConnections; }

    private:
        std::vector<NodeConnection> m_NodeConnections;
    };
} // namespace Geodrift::WorldGraph
