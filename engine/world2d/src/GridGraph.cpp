/*
 * Keeps a rectangular grid of path nodes, stored row by row, over the world's x and y: a node's Z
 * index runs along world y. Setting the dimensions or the centre places the nodes; Scan then asks
 * the physics which of them are free and links the free neighbours. It has to run again after
 * either is set, or after colliders move, for the links to match the world. Nearest-node lookups
 * read the placed nodes and, on request, only the walkable ones.
 */
#include "engine/world2d/GridGraph.h"

#include "engine/world2d/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::World2D
{
    void GridGraph::SetDimensions(int width, int depth, float nodeSize)
    {
        // Checked before anything is stored, so a refused call leaves the graph as it was. The
        // negation also refuses a NaN node size.
        if (width < 0 || depth < 0 || !(nodeSize > 0.0f))
            throw std::invalid_argument("A grid graph needs a size of at least 0 x 0 and a positive node size.");
        m_Width = width;
        m_Depth = depth;
        m_NodeSize = nodeSize;
        // Replaces every node: walkability and connections are lost, and node pointers handed out
        // earlier become invalid.
        m_Nodes.assign(static_cast<size_t>(width) * static_cast<size_t>(depth), GridNode{});
        PlaceNodes();
    }

    void GridGraph::SetCenter(Vector3 center)
    {
        m_Center = center;
        // Moves positions only; walkability and connections stay those of the last scan.
        PlaceNodes();
    }

    void GridGraph::PlaceNodes()
    {
        for (int z = 0; z < m_Depth; ++z)
            for (int x = 0; x < m_Width; ++x)
            {
                GridNode& node = m_Nodes[static_cast<size_t>(z * m_Width + x)];
                node.X = x;
                node.Z = z;
                node.Index = z * m_Width + x;
                // Nodes point back at their graph, so it must stay at one address while they are
                // in use.
                node.Graph = this;
                // Width 4 and node size 1 put the columns at -1.5, -0.5, 0.5 and 1.5 from the
                // centre. GetNearest inverts this with the same integer half of the width and
                // depth, so the two must change together.
                node.Position = m_Center + Vector3((static_cast<float>(x - m_Width / 2) + 0.5f) * m_NodeSize,
                                                   (static_cast<float>(z - m_Depth / 2) + 0.5f) * m_NodeSize, 0.0f);
            }
    }

    GridNode* GridGraph::GetNode(int x, int z)
    {
        return x >= 0 && z >= 0 && x < m_Width && z < m_Depth ? &m_Nodes[static_cast<size_t>(z * m_Width + x)]
                                                              : nullptr;
    }

    const GridNode* GridGraph::GetNode(int x, int z) const
    {
        return const_cast<GridGraph*>(this)->GetNode(x, z);
    }

    // Null past the edge of the grid. The direction is used as an index unchecked; Scan passes 0
    // to 7.
    const GridNode* GridGraph::Neighbour(const GridNode& node, int direction) const
    {
        return GetNode(node.X + DirectionX[static_cast<size_t>(direction)],
                       node.Z + DirectionZ[static_cast<size_t>(direction)]);
    }

    void GridGraph::Scan()
    {
        // The diameter is in node sizes: 0.8 with nodes of 0.5 probes a radius of 0.2.
        const float radius = Collision.Diameter * m_NodeSize * 0.5f;
        // A pass of its own: the linking below reads neighbours that come later in the array, so
        // every node's walkability must be settled first.
        for (GridNode& node : m_Nodes)
            node.Walkable =
                !Collision.Use || !Physics2D::CheckCircle({node.Position.x, node.Position.y}, radius, Collision.Mask);
        for (GridNode& node : m_Nodes)
        {
            node.ResetConnectionsInternal();
            if (!node.Walkable)
                continue;
            for (int direction = 0; direction < 8; ++direction)
            {
                const GridNode* other = Neighbour(node, direction);
                bool connected = other != nullptr && other->Walkable;
                if (connected && direction >= 4)
                {
                    // The two straight neighbours beside the diagonal.
                    const GridNode* side1 = GetNode(node.X + DirectionX[static_cast<size_t>(direction)], node.Z);
                    const GridNode* side2 = GetNode(node.X, node.Z + DirectionZ[static_cast<size_t>(direction)]);
                    // No cutting of corners: going from (1, 1) to (2, 2) needs both (2, 1) and (1,
                    // 2) to be walkable.
                    connected = side1 != nullptr && side1->Walkable && side2 != nullptr && side2->Walkable;
                }
                node.SetConnectionInternal(direction, connected);
            }
        }
    }

    const GridNode* GridGraph::GetNearest(Vector3 position, bool walkableOnly) const
    {
        if (m_Nodes.empty())
            return nullptr;
        // The node whose square holds the point, or the edge node nearest to it.
        const float fx = (position.x - m_Center.x) / m_NodeSize + static_cast<float>(m_Width / 2);
        // Counts rows from the grid's lower edge: with depth 4, centre 0 and node size 1, y = -1.2
        // gives 0.8, which is row 0, whose node stands at -1.5.
        const float fz = (position.y - m_Center.y) / m_NodeSize + static_cast<float>(m_Depth / 2);
        const bool inside =
            fx >= 0.0f && fz >= 0.0f && fx < static_cast<float>(m_Width) && fz < static_cast<float>(m_Depth);
        // Clamped while still a float, so the cast cannot overflow; a value that is not finite
        // starts from 0.
        const int cx = static_cast<int>(
            std::clamp(std::floor(std::isfinite(fx) ? fx : 0.0f), 0.0f, static_cast<float>(m_Width - 1)));
        const int cz = static_cast<int>(
            std::clamp(std::floor(std::isfinite(fz) ? fz : 0.0f), 0.0f, static_cast<float>(m_Depth - 1)));

        const GridNode* best = nullptr;
        float bestDistance = 0.0f;
        const auto consider = [&](const GridNode& node)
        {
            if (walkableOnly && !node.Walkable)
                return;
            const float distance = (node.Position - position).SqrMagnitude();
            // Ties go to the lower index, so the answer does not depend on the order in which
            // nodes are visited.
            if (best == nullptr || distance < bestDistance || (distance == bestDistance && node.Index < best->Index))
            {
                best = &node;
                bestDistance = distance;
            }
        };
        // Without the filter the clamped node is already the nearest. A point outside the grid
        // tries every node, since the ring bound below holds only for a point within its starting
        // node's square.
        if (!walkableOnly)
            consider(*GetNode(cx, cz));
        else if (!inside)
            for (const GridNode& node : m_Nodes)
                consider(node);
        else
        {
            // Rings of growing radius around the point's node: every node of ring r lies at
            // least (r - 0.5) node sizes away, so the search ends once that passes the best.
            const int rings = std::max(m_Width, m_Depth);
            // From any node the farthest one is at most ring max(width, depth) - 1, so at worst
            // the whole grid is searched.
            for (int r = 0; r < rings; ++r)
            {
                if (best != nullptr)
                {
                    const float bound = (static_cast<float>(r) - 0.5f) * m_NodeSize;
                    // With node size 1 and a best 1.2 away, ring 2 starts at 1.5 and ends the
                    // search. An equal bound goes on, as that ring may hold a tie with a lower
                    // index.
                    if (bound > 0.0f && bound * bound > bestDistance)
                        break;
                }
                for (int z = cz - r; z <= cz + r; ++z)
                {
                    const bool edgeRow = z == cz - r || z == cz + r;
                    // The top and bottom rows are walked in full, the rows between only at their
                    // two ends: ring 2 visits 5 + 5 + 3 x 2 = 16 nodes. Those off the grid come
                    // back null and are skipped.
                    for (int x = cx - r; x <= cx + r; x += edgeRow || r == 0 ? 1 : 2 * r)
                        if (const GridNode* node = GetNode(x, z))
                            consider(*node);
                }
            }
        }
        // The limit is measured to the node's centre, not its square. A NaN position gives a NaN
        // distance, which fails this negated test and returns null.
        if (best == nullptr || !(bestDistance <= MaxNearestNodeDistance * MaxNearestNodeDistance))
            return nullptr;
        return best;
    }

    // The point is moved into the node's square in x and y; z comes from the node.
    Vector3 GridGraph::ClosestPointOnNode(const GridNode& node, Vector3 point) const
    {
        const float half = m_NodeSize * 0.5f;
        return {std::clamp(point.x, node.Position.x - half, node.Position.x + half),
                std::clamp(point.y, node.Position.y - half, node.Position.y + half), node.Position.z};
    }
} // namespace Engine::World2D
