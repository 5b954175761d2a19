#pragma once

#include "engine/bt/Blackboard.h"
#include "engine/bt/Graph.h"
#include "engine/bt/Status.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Bt
{
    // One running copy of a graph: its own nodes over the owner's blackboard.
    class GraphInstance
    {
    public:
        GraphInstance(GraphRef graph, Blackboard& blackboard)
            : m_Graph(std::move(graph)), m_Blackboard(&blackboard), m_Root(m_Graph->BuildRoot())
        {
        }

        const GraphRef& Asset() const { return m_Graph; }
        const std::string& Name() const { return m_Graph->Name(); }
        const std::string& RootName() const { return m_Root->Name(); }
        Blackboard& GetBlackboard() const { return *m_Blackboard; }
        Node& Root() const { return *m_Root; }

    private:
        GraphRef m_Graph;
        Blackboard* m_Blackboard;
        std::unique_ptr<Node> m_Root;
    };

    // Runs a graph on a blackboard, advanced only by Tick (there is no automatic update).
    // With repetition off a graph whose root ends stays finished, keeping its status, until
    // it is started again; with it on, the next tick runs the root again.
    class GraphOwner : public Engine::Component
    {
    public:
        // A copy has the settings, not the running graph.
        std::shared_ptr<Engine::Component> Clone() const override;

        void SetRepetition(bool repeat) { m_Repeat = repeat; }
        bool Repetition() const { return m_Repeat; }

        // The blackboard the graph reads and writes (not owned).
        void SetBlackboard(Blackboard* blackboard) { m_Blackboard = blackboard; }
        Blackboard* GetBlackboard() const { return m_Blackboard; }

        // Builds an instance of the graph (a new one when the graph differs from the last)
        // and adds its declared variables to the blackboard; nothing runs until Tick.
        // std::logic_error without a blackboard or a graph.
        void StartBehaviour(GraphRef graph);
        // Stops and starts the current graph again from its root.
        void RestartBehaviour();
        // Stops what runs (running actions get their stop hook); the root status becomes
        // success or failure as told.
        void StopBehaviour(bool success = true);
        // Running actions get their pause hook; ticks do nothing until it is started again.
        void PauseBehaviour();
        // Runs the graph once. A task that throws makes the root status Error.
        void Tick();

        Status RootStatus() const { return m_Status; }
        // How many times Tick was called.
        uint64_t Ticks() const { return m_Ticks; }
        bool IsRunning() const { return m_Running; }
        bool IsPaused() const { return m_Paused; }
        GraphInstance* Instance() const { return m_Instance.get(); }

    private:
        Blackboard* m_Blackboard = nullptr;
        std::unique_ptr<GraphInstance> m_Instance;
        Status m_Status = Status::Resting;
        bool m_Repeat = true;
        bool m_Running = false;
        bool m_Paused = false;
        uint64_t m_Ticks = 0;
    };
} // namespace Engine::Bt
