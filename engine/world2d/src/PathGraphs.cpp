/*
 * Owns the navigation graphs of a runtime and answers path requests in batches, once per frame.
 * Requests gather in a queue, and a hook in the update phase computes them against this object.
 * Scans and nearest-node lookups are passed on to every graph.
 */
#include "engine/world2d/PathGraphs.h"

#include "engine/runtime/FramePhase.h"
#include "engine/world2d/PathRequest.h"

#include <stdexcept>

namespace Engine::World2D
{
    namespace
    {
        // Before the task continuations, so a task that waits a frame for its path finds it.
        constexpr int PathSearchOrder = PhaseOrder::TaskContinuations - 50;
    } // namespace

    PathGraphs::PathGraphs(Runtime& runtime) : m_Runtime(runtime)
    {
        // The hook captures this object, so the destructor has to remove it before the object
        // goes.
        m_Hook = runtime.AddPhaseHook(
            FramePhase::Update, [this] { ProcessQueue(); }, PathSearchOrder);
    }

    PathGraphs::~PathGraphs()
    {
        m_Runtime.RemovePhaseHook(m_Hook);
    }

    // Throws without a running engine, where Find returns null instead; Find also looks the object
    // up without creating it.
    PathGraphs& PathGraphs::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Navigation graphs need a running engine.");
        return runtime->Extension<PathGraphs>();
    }

    PathGraphs* PathGraphs::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<PathGraphs>() : nullptr;
    }

    GridGraph& PathGraphs::AddGridGraph()
    {
        // Each graph has its own allocation, so the returned reference and the nodes' back
        // pointers survive later additions. They end with RemoveGraph.
        m_Graphs.push_back(std::make_unique<GridGraph>());
        return *m_Graphs.back();
    }

    bool PathGraphs::RemoveGraph(const GridGraph* graph)
    {
        const auto before = m_Graphs.size();
        // Destroys the graph and its nodes with it, so node pointers taken from it must no longer
        // be used. A graph not held here gives false.
        std::erase_if(m_Graphs, [graph](const std::unique_ptr<GridGraph>& entry) { return entry.get() == graph; });
        return m_Graphs.size() != before;
    }

    std::vector<GridGraph*> PathGraphs::Graphs() const
    {
        std::vector<GridGraph*> graphs;
        for (const auto& graph : m_Graphs)
            graphs.push_back(graph.get());
        return graphs;
    }

    void PathGraphs::Scan()
    {
        for (const auto& graph : m_Graphs)
            graph->Scan();
    }

    const GridNode* PathGraphs::GetNearest(Vector3 position, bool walkableOnly) const
    {
        const GridNode* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& graph : m_Graphs)
            if (const GridNode* node = graph->GetNearest(position, walkableOnly))
            {
                const float distance = (node->Position - position).SqrMagnitude();
                // On equal distances the graph added first wins. The result is null when no graph
                // offers a node.
                if (best == nullptr || distance < bestDistance)
                {
                    best = node;
                    bestDistance = distance;
                }
            }
        return best;
    }

    void PathGraphs::Enqueue(std::shared_ptr<PathRequest> request)
    {
        // Null requests and those already done are dropped without notice.
        if (request && !request->IsDone())
            m_Queue.push_back(std::move(request));
    }

    void PathGraphs::ProcessQueue()
    {
        // Callbacks may queue new requests: those wait for the next frame.
        std::vector<std::shared_ptr<PathRequest>> queued;
        // The swap leaves an empty queue for new requests, so the loop never walks a vector that
        // is growing. The local list also keeps each request alive while it is computed.
        queued.swap(m_Queue);
        for (const auto& request : queued)
            request->Compute(*this);
    }
} // namespace Engine::World2D
