#pragma once

#include <string>

namespace Engine
{
    class Animator;

    // The state an animator enters, leaves or plays: its name and how far it has played
    // (its normalised time: 1 is one pass of its clip).
    struct AnimatorStateInfo
    {
        std::string Name;
        float NormalizedTime = 0.0f;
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
