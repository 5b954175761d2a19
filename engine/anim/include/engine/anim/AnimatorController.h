#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/core/Object.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    enum class AnimatorParameterKind
    {
        Bool,
        Float,
        Int,
        Trigger,
    };

    // The animation state machine an animator plays: the parameters it declares, its clips,
    // its states with their transitions, the state it starts in and the transitions it may
    // take from any state. Loaded from content/animators/*.controller.json (see
    // content/README.md).
    class AnimatorController : public Object
    {
    public:
        AnimatorController() = default;
        explicit AnimatorController(std::string name) : Object(std::move(name)) {}

        // Throws std::runtime_error naming what is wrong: text that is not JSON, an unknown
        // parameter kind, a clip without a length or with a negative one, a malformed event
        // or curve, a state or transition naming a clip, state or parameter that is not
        // there, a condition that does not fit its parameter's kind.
        static std::shared_ptr<AnimatorController> FromJson(std::string_view text, std::string name);

        void AddParameter(std::string name, AnimatorParameterKind kind) { m_Parameters[std::move(name)] = kind; }
        // Events are kept in time order.
        void AddClip(AnimationClip clip);
        // The first state added is the default one until SetDefaultState names another.
        void AddState(AnimatorState state);
        void SetDefaultState(std::string name) { m_DefaultState = std::move(name); }
        void AddAnyStateTransition(AnimatorTransition transition)
        {
            m_AnyStateTransitions.push_back(std::move(transition));
        }

        const std::map<std::string, AnimatorParameterKind, std::less<>>& Parameters() const { return m_Parameters; }
        bool HasParameter(std::string_view name, AnimatorParameterKind kind) const;
        // The kind of a declared parameter; false when it is not declared.
        bool KindOf(std::string_view name, AnimatorParameterKind& kind) const;
        // In the order they were added (the file's order).
        const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return m_Clips; }
        // The first clip of that name; null when none has it.
        std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;

        const std::vector<AnimatorState>& States() const { return m_States; }
        // Null when no state has that name.
        const AnimatorState* FindState(std::string_view name) const;
        // "" when there are no states.
        const std::string& DefaultState() const { return m_DefaultState; }
        // Tried before the transitions of the state the animator is in, in order.
        const std::vector<AnimatorTransition>& AnyStateTransitions() const { return m_AnyStateTransitions; }

    private:
        std::map<std::string, AnimatorParameterKind, std::less<>> m_Parameters;
        std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
        std::vector<AnimatorState> m_States;
        std::string m_DefaultState;
        std::vector<AnimatorTransition> m_AnyStateTransitions;
    };
} // namespace Engine
