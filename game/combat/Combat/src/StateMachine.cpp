#include "game/Combat/StateMachine.h"

#include "engine/core/TypeInfo.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    void StateMachine::AddTransition(IState* from, IState* to, TransitionCondition condition)
    {
        m_Transitions.emplace_back(from, to, std::move(condition));
    }

    void StateMachine::AddAnyTransition(IState* state, TransitionCondition condition)
    {
        m_AnyTransitions.emplace_back(nullptr, state, std::move(condition));
    }

    void StateMachine::SetState(IState* state)
    {
        if (state == m_CurrentState)
            return;
        if (m_CurrentState != nullptr)
            m_CurrentState->OnStateExit();
        m_CurrentState = state;
        if (m_CurrentState != nullptr)
            m_CurrentState->OnStateEnter();
    }

    const StateTransition* StateMachine::FindTransition() const
    {
        for (const auto& transition : m_AnyTransitions)
            if (transition.Condition())
                return &transition;
        for (const auto& transition : m_Transitions)
        {
            if (transition.From != m_CurrentState)
                continue;
            if (transition.Condition())
                return &transition;
        }
        return nullptr;
    }

    void StateMachine::Tick()
    {
        if (const StateTransition* transition = FindTransition())
        {
            OnStateTransition.Invoke(m_CurrentState, transition->To, *transition);
            SetState(transition->To);
        }
        if (m_CurrentState != nullptr)
            m_CurrentState->Tick();
    }

    std::string ShortTypeName(const std::type_info& type)
    {
        std::string name = Engine::DemangledName(type);
        const auto templateStart = name.find('<');
        const auto cut = name.rfind("::", templateStart);
        return cut == std::string::npos ? name : name.substr(cut + 2);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
