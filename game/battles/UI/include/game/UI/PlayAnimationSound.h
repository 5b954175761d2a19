#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <vector>

namespace Scripts::UI
{
    // Plays its clips once each, in order, as sound effects when the animator enters the state
    // it is attached to (OnEnter) and when it leaves it (OnExit).
    class PlayAnimationSound : public Engine::StateMachineBehaviour
    {
    public:
        std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> OnEnter;
        std::vector<std::shared_ptr<const Engine::Audio::AudioClip>> OnExit;

        void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
        void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state) override;
    };
} // namespace Scripts::UI
