#include "game/Combat/StateMachine.h"

#include "engine/core/TypeInfo.h"

#include <typeinfo>
#include <unordered_map>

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
        // Every state change logs the names of the states on both sides: demangling them each
        // time cost more than the rest of the change. Keyed by the type's record (a type with
        // two records gets two equal entries), which costs no hashing of its mangled name.
        thread_local std::unordered_map<const std::type_info*, std::string> s_Names;
        const std::type_info* key = &type;
        if (const auto found = s_Names.find(key); found != s_Names.end())
            return found->second;
        std::string name = Engine::DemangledName(type);
        const auto templateStart = name.find('<');
        const auto cut = name.rfind("::", templateStart);
        return s_Names.emplace(key, cut == std::string::npos ? std::move(name) : name.substr(cut + 2)).first->second;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
