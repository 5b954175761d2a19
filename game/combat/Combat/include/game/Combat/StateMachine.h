#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IState
    {
    public:
        virtual ~IState() = default;
        virtual void OnStateEnter() = 0;
        virtual void OnStateExit() = 0;
        virtual void Tick() = 0;
    };

    // A transition test: a function without arguments, named after the object and method
    // it stands for (the transition log line names them).
    struct TransitionCondition
    {
        std::function<bool()> Test;
        std::string OwnerName;
        std::string MethodName;

        bool operator()() const { return Test(); }
    };

    class StateTransition
    {
    public:
        StateTransition(IState* from, IState* to, TransitionCondition condition)
            : Condition(std::move(condition)), From(from), To(to)
        {
        }

        TransitionCondition Condition;
        // None for a transition from any state.
        IState* From;
        IState* To;
    };

    // Moves between states by testing transition conditions once per tick: the any-state
    // transitions first (the first true one is taken, even into the current state), then
    // the ordinary transitions from the current state in the order added. Conditions may
    // have side effects, so only those that the order reaches are evaluated.
    class StateMachine
    {
    public:
        IState* CurrentState() const { return m_CurrentState; }

        void AddTransition(IState* from, IState* to, TransitionCondition condition);
        void AddAnyTransition(IState* state, TransitionCondition condition);

        // Nothing when already current; otherwise exits the current state and enters this one.
        void SetState(IState* state);

        // Takes the transition found (announcing it first), then ticks the current state,
        // so a state just entered is ticked in the same call.
        void Tick();

        Engine::Event<IState*, IState*, const StateTransition&> OnStateTransition;

    private:
        const StateTransition* FindTransition() const;

        std::vector<StateTransition> m_Transitions;
        std::vector<StateTransition> m_AnyTransitions;
        IState* m_CurrentState = nullptr;
    };

    // The short class name of an object (without namespaces), as the log lines write it.
    std::string ShortTypeName(const std::type_info& type);
} // namespace External_Assets::HexCombat::Scripts::Core
