#pragma once

#include "engine/core/Vector3.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine::World2D
{
    class GridGraph;
    struct GridNode;
    class PathGraphs;

    // One A* search from a start point to an end point over the walkable nodes of the
    // graph nearest to the start. The search runs from the walkable node nearest to the
    // start to the walkable node nearest to the end; the points are the node positions, the
    // first and the last replaced by the points of those nodes' squares nearest to the start
    // and to the end. No start node, no end node or no way between them is an error.
    class PathRequest : public std::enable_shared_from_this<PathRequest>
    {
    public:
        using Callback = std::function<void(PathRequest&)>;

        PathRequest(Vector3 start, Vector3 end, Callback onComplete = {});

        Vector3 StartPoint() const { return m_Start; }
        Vector3 EndPoint() const { return m_End; }
        bool IsDone() const { return m_Done; }
        bool Error() const { return m_Error; }
        bool IsCanceled() const { return m_Canceled; }
        const std::string& ErrorLog() const { return m_ErrorLog; }
        const std::vector<Vector3>& VectorPath() const { return m_Points; }
        // The nodes walked; valid while their graph exists.
        const std::vector<const GridNode*>& Nodes() const { return m_Nodes; }
        // The sum of the distances between consecutive points; 0 without points.
        float GetTotalLength() const;

        // Searches now and runs the callback (once; nothing when cancelled or already done).
        void Compute(const PathGraphs& graphs);
        // Ends the request as an error without running the callback.
        void Cancel();

        // The node path from one node to another on one graph (both ends included); empty
        // when there is no way. The search itself, shared by every request.
        static std::vector<int> Search(const GridGraph& graph, int from, int to);

    private:
        void Fail(std::string why);

        Vector3 m_Start;
        Vector3 m_End;
        Callback m_OnComplete;
        bool m_Done = false;
        bool m_Error = false;
        bool m_Canceled = false;
        std::string m_ErrorLog;
        std::vector<Vector3> m_Points;
        std::vector<const GridNode*> m_Nodes;
    };
} // namespace Engine::World2D
