#pragma once

#include "engine/bt/Blackboard.h"
#include "engine/bt/Parameter.h"
#include "engine/bt/Status.h"

#include <optional>
#include <string>

namespace Engine::Bt
{
    class ActionNode;
    class ConditionNode;

    // What both task kinds share: the blackboard of the graph that runs them.
    class Task
    {
    public:
        virtual ~Task() = default;

        Blackboard& GetBlackboard() const { return *m_Blackboard; }
        template <typename T> T Read(const Parameter<T>& parameter) const { return parameter.Value(*m_Blackboard); }

    private:
        friend class ActionNode;
        friend class ConditionNode;
        Blackboard* m_Blackboard = nullptr;
    };

    // A leaf that does something over one or more ticks. Execute starts it; it then stays
    // running until EndAction is called (from Execute, Update or any later routine).
    class ActionTask : public Task
    {
    public:
        bool IsRunning() const { return m_Running; }

        // Ends the running action with success or failure; nothing when it is not running.
        void EndAction(bool success);
        // Ends it without a result (an interrupted action; its node reports Resting).
        void EndActionInterrupted();

        // Once, before the first execution: an error text, or none.
        virtual std::optional<std::string> OnInit() { return std::nullopt; }
        virtual void OnExecute() {}
        // Every tick while running, after the one that executed it.
        virtual void OnUpdate() {}
        // The graph stopped or restarted while the action was running.
        virtual void OnStop() {}
        // The graph paused while the action was running.
        virtual void OnPause() {}

    private:
        friend class ActionNode;
        bool m_Running = false;
        Status m_Result = Status::Resting;
    };

    // A leaf that answers true or false each time the graph evaluates it.
    class ConditionTask : public Task
    {
    public:
        virtual std::optional<std::string> OnInit() { return std::nullopt; }
        virtual void OnEnable() {}
        virtual void OnDisable() {}
        virtual bool OnCheck() = 0;
    };
} // namespace Engine::Bt
