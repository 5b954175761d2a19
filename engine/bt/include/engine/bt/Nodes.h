#pragma once

#include "engine/bt/Parameter.h"
#include "engine/bt/Status.h"
#include "engine/bt/Tasks.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Bt
{
    class Graph;
    using GraphRef = std::shared_ptr<const Graph>;

    // A node of a running graph. Tick runs it once; Reset brings it back to Resting and
    // stops what is running below it; Pause tells running actions the graph paused.
    class Node
    {
    public:
        explicit Node(std::string name) : m_Name(std::move(name)) {}
        virtual ~Node() = default;
        Node(const Node&) = delete;
        Node& operator=(const Node&) = delete;

        const std::string& Name() const { return m_Name; }
        Status LastStatus() const { return m_Status; }

        Status Tick(Blackboard& blackboard)
        {
            m_Status = OnTick(blackboard);
            return m_Status;
        }
        virtual void Reset() { m_Status = Status::Resting; }
        virtual void Pause() {}

    protected:
        virtual Status OnTick(Blackboard& blackboard) = 0;

    private:
        std::string m_Name;
        Status m_Status = Status::Resting;
    };

    // Runs its children in order, going on from the running one on the next tick.
    class Composite : public Node
    {
    public:
        Composite(std::string name, std::vector<std::unique_ptr<Node>> children)
            : Node(std::move(name)), m_Children(std::move(children))
        {
        }
        void Reset() override;
        void Pause() override;
        const std::vector<std::unique_ptr<Node>>& Children() const { return m_Children; }

    protected:
        // Ticks children from the current one while they report `goOn`; any other status
        // ends the run with it.
        Status Run(Blackboard& blackboard, Status goOn);

    private:
        std::vector<std::unique_ptr<Node>> m_Children;
        size_t m_Current = 0;
    };

    // Success when every child succeeds; the first other status ends it.
    class Sequence final : public Composite
    {
    public:
        using Composite::Composite;

    protected:
        Status OnTick(Blackboard& blackboard) override { return Run(blackboard, Status::Success); }
    };

    // Failure when every child fails; the first other status ends it.
    class Selector final : public Composite
    {
    public:
        using Composite::Composite;

    protected:
        Status OnTick(Blackboard& blackboard) override { return Run(blackboard, Status::Failure); }
    };

    class ActionNode final : public Node
    {
    public:
        ActionNode(std::string name, std::unique_ptr<ActionTask> task) : Node(std::move(name)), m_Task(std::move(task))
        {
        }
        void Reset() override;
        void Pause() override;
        ActionTask& GetTask() const { return *m_Task; }

    protected:
        Status OnTick(Blackboard& blackboard) override;

    private:
        std::unique_ptr<ActionTask> m_Task;
        bool m_Initialised = false;
        bool m_InitFailed = false;
    };

    class ConditionNode final : public Node
    {
    public:
        ConditionNode(std::string name, std::unique_ptr<ConditionTask> task)
            : Node(std::move(name)), m_Task(std::move(task))
        {
        }
        ConditionTask& GetTask() const { return *m_Task; }

    protected:
        Status OnTick(Blackboard& blackboard) override;

    private:
        std::unique_ptr<ConditionTask> m_Task;
        bool m_Initialised = false;
        bool m_InitFailed = false;
    };

    // Runs another graph's root on this graph's blackboard. The graph is inline or taken
    // from a blackboard variable; a different graph there is built afresh when reached.
    class SubTreeNode final : public Node
    {
    public:
        SubTreeNode(std::string name, Parameter<GraphRef> tree) : Node(std::move(name)), m_Tree(std::move(tree)) {}
        void Reset() override;
        void Pause() override;
        // The graph built the last time the node ran, or null.
        const GraphRef& Current() const { return m_Current; }

    protected:
        Status OnTick(Blackboard& blackboard) override;

    private:
        Parameter<GraphRef> m_Tree;
        GraphRef m_Current;
        std::unique_ptr<Node> m_Root;
    };
} // namespace Engine::Bt
