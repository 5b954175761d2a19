#pragma once

#include "engine/core/Vector3.h"
#include "engine/world2d/Layers.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::World2D
{
    class GridGraph;

    // One node of a grid graph: its grid coordinates, world position, walkability and its
    // connections to the eight neighbours (bit d for direction d of GridGraph).
    struct GridNode
    {
        int X = 0;
        int Z = 0;
        int Index = 0;
        Vector3 Position;
        bool Walkable = true;
        uint8_t Connections = 0;
        GridGraph* Graph = nullptr;

        bool HasConnectionInDirection(int direction) const { return (Connections >> direction & 1u) != 0; }
        void SetConnectionInternal(int direction, bool connected)
        {
            Connections =
                static_cast<uint8_t>(connected ? Connections | (1u << direction) : Connections & ~(1u << direction));
        }
        void ResetConnectionsInternal() { Connections = 0; }
    };

    // A rectangular graph of Width x Depth square nodes in the x-y plane, centred on Center:
    // node (x, z) sits at Center + ((x - Width / 2 + 0.5), (z - Depth / 2 + 0.5)) x NodeSize.
    // A scan makes every node walkable unless a solid collider on the collision mask touches
    // the circle of the collision diameter (in node sizes) around it, and connects each
    // walkable node to its walkable neighbours; a diagonal only when both straight neighbours
    // beside it are walkable too, so paths never cut a wall's corner.
    class GridGraph
    {
    public:
        // Neighbour offsets by direction: down, right, up, left, then the diagonals
        // right-down, right-up, left-up, left-down.
        static constexpr std::array<int, 8> DirectionX{0, 1, 0, -1, 1, 1, -1, -1};
        static constexpr std::array<int, 8> DirectionZ{-1, 0, 1, 0, -1, 1, 1, -1};

        struct CollisionSettings
        {
            bool Use = true;
            float Diameter = 1.0f;
            int Mask = Layers::DefaultRaycastLayers;
        };

        // Resets the nodes (unscanned: walkable and unconnected) to the new size.
        void SetDimensions(int width, int depth, float nodeSize);
        int Width() const { return m_Width; }
        int Depth() const { return m_Depth; }
        float NodeSize() const { return m_NodeSize; }
        Vector3 Center() const { return m_Center; }
        void SetCenter(Vector3 center);
        CollisionSettings Collision;
        // A nearest-node query farther than this from every candidate finds nothing.
        float MaxNearestNodeDistance = 100.0f;

        void Scan();

        int NodeCount() const { return static_cast<int>(m_Nodes.size()); }
        GridNode* GetNode(int x, int z);
        const GridNode* GetNode(int x, int z) const;
        GridNode& NodeAt(int index) { return m_Nodes[static_cast<size_t>(index)]; }
        const GridNode& NodeAt(int index) const { return m_Nodes[static_cast<size_t>(index)]; }
        // The neighbour in a direction, null outside the graph.
        const GridNode* Neighbour(const GridNode& node, int direction) const;
        // The cost of a step in a direction (the node size, times the square root of 2 for
        // a diagonal).
        float StepCost(int direction) const { return direction < 4 ? m_NodeSize : m_NodeSize * 1.41421356f; }

        // The node nearest to the point (walkable ones only when asked); null when none is
        // within MaxNearestNodeDistance. Ties go to the lower index.
        const GridNode* GetNearest(Vector3 position, bool walkableOnly) const;
        // The point of the node's square nearest to the point (at the node's height).
        Vector3 ClosestPointOnNode(const GridNode& node, Vector3 point) const;

    private:
        void PlaceNodes();

        int m_Width = 0;
        int m_Depth = 0;
        float m_NodeSize = 1.0f;
        Vector3 m_Center;
        std::vector<GridNode> m_Nodes;
    };
} // namespace Engine::World2D
