#pragma once

#include "engine/runtime/Runtime.h"
#include "engine/world2d/GridGraph.h"

#include <memory>
#include <vector>

namespace Engine::World2D
{
    class PathRequest;

    // The navigation graphs of a runtime and its queue of path requests (a runtime
    // extension). Queued requests are searched at the update phase of the next frame, before
    // task continuations resume, each in one step; then their callbacks run.
    class PathGraphs
    {
    public:
        explicit PathGraphs(Runtime& runtime);
        ~PathGraphs();
        PathGraphs(const PathGraphs&) = delete;
        PathGraphs& operator=(const PathGraphs&) = delete;

        static PathGraphs& Current();
        static PathGraphs* Find();

        GridGraph& AddGridGraph();
        // Drops the graph (its nodes go with it); false when it is not one of these.
        bool RemoveGraph(const GridGraph* graph);
        std::vector<GridGraph*> Graphs() const;
        // Scans every graph.
        void Scan();
        // Graph edits apply at once, so nothing is ever pending; kept for the callers that
        // flush before a search.
        void FlushGraphUpdates() {}
        // The nearest node over every graph; null when none qualifies.
        const GridNode* GetNearest(Vector3 position, bool walkableOnly) const;

        void Enqueue(std::shared_ptr<PathRequest> request);
        // Searches every queued request now (the frame step calls it).
        void ProcessQueue();
        int PendingCount() const { return static_cast<int>(m_Queue.size()); }

    private:
        Runtime& m_Runtime;
        Runtime::HookId m_Hook = 0;
        std::vector<std::unique_ptr<GridGraph>> m_Graphs;
        std::vector<std::shared_ptr<PathRequest>> m_Queue;
    };
} // namespace Engine::World2D
