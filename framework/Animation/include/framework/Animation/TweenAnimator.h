#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Korvel::Framework::Animation
{
    // Plays a designer-built sequence of tweens. Each play builds the sequence afresh (a
    // running one is killed first) and plays it at the given speed.
    class TweenAnimator : public Engine::Behaviour<TweenAnimator>
    {
    public:
        // Builds the sequence to play; nothing plays without one.
        std::function<Engine::Sequence()> SequenceBuilder;

        void Play() { PlaySequence(1.0f); }
        void PlaySequence(float speedModifier);
        const Engine::Sequence& Current() const { return *m_Current; }

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<Engine::Sequence> m_Current;
    };
} // namespace Korvel::Framework::Animation
