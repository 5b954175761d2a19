#pragma once

#include "engine/core/Event.h"

namespace Korvel::Framework::Animation::TimeControler
{
    // One block of loops: a first delay, then `loops` passes of the progress from its start
    // point to 1 with a delay after each. The progress keeps growing past 1 while the end of
    // a pass is pending or the delay runs; readers clamp it.
    class BasicT
    {
    public:
        enum class ActionTypes
        {
            FirstTimeDelayStart = 0,
            ProgressStart = 1,
            ProcessEnd = 2,
            ProgressCompleted = 3,
        };

        Engine::Event<ActionTypes> Action;

        // Random draws come from the engine's shared generator, one for each switch that is on.
        void SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay, bool randomDelay);
        void Reset(bool resetFirstDelay);
        // Starts the block again without waiting the first delay.
        void Restart();
        float Update(float increment, float deltaTime);
        float GetT() const;
        bool IsProgressing() const { return DispatchLoopStart && m_t != m_DefaultT; }
        bool IsCompleted() const { return m_ProgressCompleted; }

        bool DispatchLoopCompleted = false;
        bool DispatchLoopStart = false;

    private:
        float m_t = 0.0f;
        bool m_ProgressCompleted = false;
        int m_Loops = -1;
        float m_DelayTime = 0.0f;
        float m_FirstTimeDelay = 0.0f;
        int m_cTimes = -1;
        float m_cDelayTime = 0.0f;
        float m_cFirstTimeDelay = 0.0f;
        float m_DefaultT = 0.0f;
    };

    // Repeats of a whole block of loops, with a delay before each repeat (-1 repeats forever).
    class SequenceT
    {
    public:
        void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                         float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay);
        void Reset(bool resetFirstDelay);
        float Update(float increment, float deltaTime);
        float GetT() const { return m_BasicT.GetT(); }
        bool IsCompleted() const;
        bool IsProgressing() const { return m_BasicT.IsProgressing(); }
        bool WaitingForSequenceDalay() const { return m_cDelayOnAnimationSequence > 0.0f; }
        BasicT& GetBasicT() { return m_BasicT; }
        const BasicT& GetBasicT() const { return m_BasicT; }

    private:
        bool IsEndless() const { return m_repeatAnimationSequence == -1; }

        int m_repeatAnimationSequence = 0;
        float m_delayOnAnimationSequence = 0.0f;
        int m_cRepeatAnimationSequence = 0;
        float m_cDelayOnAnimationSequence = 0.0f;
        BasicT m_BasicT;
    };
} // namespace Korvel::Framework::Animation::TimeControler
