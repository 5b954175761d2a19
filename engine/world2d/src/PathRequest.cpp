/*
 * Finds a route between two points on a grid graph with an A* search and reports it through a
 * callback. Compute picks the end nodes, Search returns the node indices between them, and the
 * indices become points. The done flag guards both Compute and Cancel, so a request ends once and
 * its callback runs at most once.
 */
#include "engine/world2d/PathRequest.h"

#include "engine/world2d/GridGraph.h"
#include "engine/world2d/PathGraphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace Engine::World2D
{
    PathRequest::PathRequest(Vector3 start, Vector3 end, Callback onComplete)
        : m_Start(start), m_End(end), m_OnComplete(std::move(onComplete))
    {
    }

    // Sums the straight pieces between neighbouring points; fewer than two points give 0.
    float PathRequest::GetTotalLength() const
    {
        float length = 0.0f;
        for (size_t i = 1; i < m_Points.size(); ++i)
            length += Vector3::Distance(m_Points[i - 1], m_Points[i]);
        return length;
    }

    // Dropping the callback means a cancelled request never reports back, and a later Compute
    // returns at once. A finished request keeps its result.
    void PathRequest::Cancel()
    {
        if (m_Done)
            return;
        m_Canceled = true;
        m_Done = true;
        m_Error = true;
        m_ErrorLog = "Canceled";
        m_OnComplete = nullptr;
    }

    // Leaves the done flag to Compute, which sets it for success and failure alike.
    void PathRequest::Fail(std::string why)
    {
        m_Error = true;
        m_ErrorLog = std::move(why);
        m_Points.clear();
        m_Nodes.clear();
    }

    void PathRequest::Compute(const PathGraphs& graphs)
    {
        if (m_Done)
            return;
        const GridNode* from = graphs.GetNearest(m_Start, true);
        // The end node is looked up in the start node's own graph, because Search stays within one
        // graph.
        const GridNode* to = from != nullptr ? from->Graph->GetNearest(m_End, true) : nullptr;
        if (from == nullptr)
            Fail("No walkable node near the start point.");
        else if (to == nullptr)
            Fail("No walkable node near the end point.");
        else
        {
            const GridGraph& graph = *from->Graph;
            const std::vector<int> nodes = Search(graph, from->Index, to->Index);
            if (nodes.empty())
                Fail("The end point cannot be reached from the start point.");
            else
            {
                for (int index : nodes)
                {
                    m_Nodes.push_back(&graph.NodeAt(index));
                    m_Points.push_back(graph.NodeAt(index).Position);
                }
                // When both ends fall on the same node the point is doubled, so that start and end
                // can each have their own below.
                if (m_Points.size() == 1)
                    m_Points.push_back(m_Points.front());
                // The route begins and ends at the places on the end nodes closest to the points
                // asked for, not at the nodes' own positions.
                m_Points.front() = graph.ClosestPointOnNode(*from, m_Start);
                m_Points.back() = graph.ClosestPointOnNode(*to, m_End);
            }
        }
        // Set before the callback runs, so the callback sees a finished request and a Cancel from
        // inside it does nothing.
        m_Done = true;
        Callback callback = std::move(m_OnComplete);
        m_OnComplete = nullptr;
        if (callback)
            callback(*this);
    }

    // Returns the indices with both ends included, or nothing when an index is out of range or the
    // goal cannot be reached. Equal ends give a path of one node.
    std::vector<int> PathRequest::Search(const GridGraph& graph, int from, int to)
    {
        const int count = graph.NodeCount();
        if (from < 0 || to < 0 || from >= count || to >= count)
            return {};
        const Vector3 goal = graph.NodeAt(to).Position;
        // Infinite cost marks a node not reached yet, and a parent of -1 ends the walk back from
        // the goal.
        std::vector<float> cost(static_cast<size_t>(count), std::numeric_limits<float>::infinity());
        std::vector<int> parent(static_cast<size_t>(count), -1);
        std::vector<bool> closed(static_cast<size_t>(count), false);
        struct Open
        {
            float F;
            float H;
            int Node;
            // The smallest estimate first; on a tie the one nearer to the goal, then the
            // lower index, so the result does not depend on the heap's order.
            bool operator>(const Open& other) const
            {
                if (F != other.F)
                    return F > other.F;
                if (H != other.H)
                    return H > other.H;
                return Node > other.Node;
            }
        };
        // With std::greater the queue gives the smallest entry first instead of the largest.
        std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open;
        // The straight distance must not exceed the real cost of the way left, or the route found
        // may not be the cheapest. Step costs therefore have to be at least the distance between
        // the neighbours.
        const auto estimate = [&](int node) { return Vector3::Distance(graph.NodeAt(node).Position, goal); };
        cost[static_cast<size_t>(from)] = 0.0f;
        open.push({estimate(from), estimate(from), from});
        while (!open.empty())
        {
            const Open current = open.top();
            open.pop();
            const size_t at = static_cast<size_t>(current.Node);
            // A node is pushed again whenever a cheaper way to it turns up, and the older entries
            // stay in the queue. The first one taken out is the cheapest, so the rest are skipped.
            if (closed[at])
                continue;
            closed[at] = true;
            // The search stops when the goal is taken out, not when it is first seen, since a
            // cheaper way could still appear in between.
            if (current.Node == to)
                break;
            const GridNode& node = graph.NodeAt(current.Node);
            for (int direction = 0; direction < 8; ++direction)
            {
                if (!node.HasConnectionInDirection(direction))
                    continue;
                const GridNode* next = graph.Neighbour(node, direction);
                if (next == nullptr || !next->Walkable || closed[static_cast<size_t>(next->Index)])
                    continue;
                const float g = cost[at] + graph.StepCost(direction);
                // On equal cost the parent found first stays.
                if (g < cost[static_cast<size_t>(next->Index)])
                {
                    cost[static_cast<size_t>(next->Index)] = g;
                    parent[static_cast<size_t>(next->Index)] = current.Node;
                    const float h = estimate(next->Index);
                    open.push({g + h, h, next->Index});
                }
            }
        }
        // The queue can also run empty without the goal being closed, which means no route.
        if (!closed[static_cast<size_t>(to)])
            return {};
        std::vector<int> path;
        // The start is closed first and closed nodes get no new parent, so its -1 ends this loop.
        for (int at = to; at != -1; at = parent[static_cast<size_t>(at)])
            path.push_back(at);
        std::reverse(path.begin(), path.end());
        return path;
    }
} // namespace Engine::World2D
