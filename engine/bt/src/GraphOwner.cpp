/*
 * Drives one graph on a blackboard, one step per Tick. StartBehaviour only prepares; the nodes run
 * in Tick until the root gives something other than Running, and then the graph stops or, with
 * repetition, starts over. The blackboard has to be set before the start.
 */
#include "engine/bt/GraphOwner.h"

#include "engine/log/Log.h"

#include <stdexcept>

namespace Engine::Bt
{
    // Only the repetition setting is copied; the copy needs its own blackboard and graph before it
    // can run.
    std::shared_ptr<Engine::Component> GraphOwner::Clone() const
    {
        auto copy = std::make_shared<GraphOwner>();
        copy->m_Repeat = m_Repeat;
        return copy;
    }

    void GraphOwner::StartBehaviour(GraphRef graph)
    {
        if (graph == nullptr)
            throw std::logic_error("a graph owner needs a graph to start");
        if (m_Blackboard == nullptr)
            throw std::logic_error("a graph owner needs a blackboard before it starts");
        // The same graph keeps its instance, so tasks are not initialised again and variables are
        // not declared again.
        if (m_Instance == nullptr || m_Instance->Asset() != graph)
        {
            graph->DeclareVariables(*m_Blackboard);
            m_Instance = std::make_unique<GraphInstance>(std::move(graph), *m_Blackboard);
        }
        m_Running = true;
        m_Paused = false;
        m_Status = Status::Resting;
    }

    void GraphOwner::RestartBehaviour()
    {
        if (m_Instance == nullptr)
            return;
        // Stopping first resets the nodes, which StartBehaviour would reuse as they are.
        StopBehaviour();
        StartBehaviour(m_Instance->Asset());
    }

    void GraphOwner::StopBehaviour(bool success)
    {
        if (m_Instance != nullptr)
            m_Instance->Root().Reset();
        m_Running = false;
        m_Paused = false;
        m_Status = success ? Status::Success : Status::Failure;
    }

    void GraphOwner::PauseBehaviour()
    {
        if (!m_Running || m_Paused)
            return;
        m_Paused = true;
        m_Instance->Root().Pause();
    }

    void GraphOwner::Tick()
    {
        ++m_Ticks;
        if (!m_Running || m_Paused)
            return;
        Node& root = m_Instance->Root();
        try
        {
            m_Status = root.Tick(*m_Blackboard);
        }
        catch (const std::exception& error)
        {
            // An exception ends the run even with repetition on, while an Error status returned by
            // the root is handled like any other result.
            Engine::Log::Get("Engine.Bt.GraphOwner")
                .Error("{}: graph \"{}\" failed: {}", Name(), m_Instance->Name(), error.what());
            root.Reset();
            m_Status = Status::Error;
            m_Running = false;
            return;
        }
        if (m_Status == Status::Running)
            return;
        if (m_Repeat)
            root.Reset();
        else
            m_Running = false;
    }
} // namespace Engine::Bt
