#pragma once

#include <string>

namespace Engine
{
    class Animator;

    // The state an animator enters or leaves.
    struct AnimatorStateInfo
    {
        std::string Name;
    };

    // Something attached to a state of an animator: told when the animator enters the state
    // and when it leaves it.
    class StateMachineBehaviour
    {
    public:
        virtual ~StateMachineBehaviour() = default;
        virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state)
        {
            (void)animator;
            (void)state;
        }
        virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state)
        {
            (void)animator;
            (void)state;
        }
    };
} // namespace Engine
