/*
 * Runs the nodes of a tree one tick at a time on a shared blackboard. Composites pass the tick to
 * the child they stopped at, and leaves turn a task's hooks into a Status. A node that returns
 * Running is continued on the next tick. Reset travels down the tree, stops running actions and
 * clears progress, but leaves initialisation as it is.
 */
#include "engine/bt/Nodes.h"

#include "engine/bt/Graph.h"

namespace Engine::Bt
{
    std::string_view ToString(Status status)
    {
        switch (status)
        {
        case Status::Failure:
            return "Failure";
        case Status::Success:
            return "Success";
        case Status::Running:
            return "Running";
        case Status::Resting:
            return "Resting";
        case Status::Error:
            return "Error";
        }
        return "Unknown";
    }

    // Only the first end counts: once m_Running is false, a later call cannot change the result.
    void ActionTask::EndAction(bool success)
    {
        if (!m_Running)
            return;
        m_Running = false;
        m_Result = success ? Status::Success : Status::Failure;
    }

    void ActionTask::EndActionInterrupted()
    {
        if (!m_Running)
            return;
        m_Running = false;
        m_Result = Status::Resting;
    }

    void Composite::Reset()
    {
        Node::Reset();
        for (auto& child : m_Children)
            child->Reset();
        m_Current = 0;
    }

    void Composite::Pause()
    {
        if (m_Current < m_Children.size())
            m_Children[m_Current]->Pause();
    }

    // `goOn` is the status that moves on to the next child. With goOn Success, children giving
    // Success, Failure, Success end at the second with Failure; with goOn Failure, the first
    // already decides. If no child decides, or there are none, the result is goOn.
    Status Composite::Run(Blackboard& blackboard, Status goOn)
    {
        while (m_Current < m_Children.size())
        {
            Status status = m_Children[m_Current]->Tick(blackboard);
            if (status == Status::Running)
                return status;
            if (status != goOn)
            {
                // Finished: the next tick starts from the first child again.
                for (auto& child : m_Children)
                    child->Reset();
                m_Current = 0;
                return status;
            }
            ++m_Current;
        }
        for (auto& child : m_Children)
            child->Reset();
        m_Current = 0;
        return goOn;
    }

    Status ActionNode::OnTick(Blackboard& blackboard)
    {
        m_Task->m_Blackboard = &blackboard;
        // Tried once per node and not repeated after Reset, so a failed OnInit makes every later
        // tick an Error.
        if (!m_Initialised)
        {
            m_Initialised = true;
            m_InitFailed = m_Task->OnInit().has_value();
        }
        if (m_InitFailed)
            return Status::Error;
        if (LastStatus() != Status::Running)
        {
            m_Task->m_Running = true;
            m_Task->m_Result = Status::Running;
            // A task may end itself in OnExecute and so finish within its first tick; OnUpdate
            // starts with the next one.
            m_Task->OnExecute();
        }
        else if (m_Task->m_Running)
        {
            m_Task->OnUpdate();
        }
        return m_Task->m_Running ? Status::Running : m_Task->m_Result;
    }

    void ActionNode::Reset()
    {
        if (m_Task->m_Running)
        {
            // Cleared before OnStop so that an EndAction call made there has no effect. A task
            // that ended by itself gets no OnStop.
            m_Task->m_Running = false;
            m_Task->m_Result = Status::Resting;
            m_Task->OnStop();
        }
        Node::Reset();
    }

    void ActionNode::Pause()
    {
        if (m_Task->m_Running)
            m_Task->OnPause();
    }

    Status ConditionNode::OnTick(Blackboard& blackboard)
    {
        m_Task->m_Blackboard = &blackboard;
        if (!m_Initialised)
        {
            m_Initialised = true;
            m_InitFailed = m_Task->OnInit().has_value();
        }
        if (m_InitFailed)
            return Status::Error;
        m_Task->OnEnable();
        bool result = m_Task->OnCheck();
        m_Task->OnDisable();
        return result ? Status::Success : Status::Failure;
    }

    Status SubTreeNode::OnTick(Blackboard& blackboard)
    {
        const GraphRef* tree = nullptr;
        if (m_Tree.IsBound())
            tree = blackboard.Find<GraphRef>(m_Tree.BoundName());
        else
            tree = &m_Tree.InlineValue();
        if (tree == nullptr || *tree == nullptr)
            return Status::Error;
        // Graphs are compared by identity at each tick, so a new graph in the bound variable takes
        // over on the next one. The old root is reset first, which stops its running action.
        if (*tree != m_Current)
        {
            if (m_Root)
                m_Root->Reset();
            m_Current = *tree;
            m_Current->DeclareVariables(blackboard);
            m_Root = m_Current->BuildRoot();
        }
        return m_Root->Tick(blackboard);
    }

    void SubTreeNode::Reset()
    {
        if (m_Root)
            m_Root->Reset();
        Node::Reset();
    }

    void SubTreeNode::Pause()
    {
        if (m_Root)
            m_Root->Pause();
    }
} // namespace Engine::Bt
