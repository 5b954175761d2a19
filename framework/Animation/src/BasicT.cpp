/*
 * Counts loops and delays for one timing, fed a progress step and a frame time per update. BasicT
 * runs the inner block, which is a first delay, progress from 0 to 1 and a pause between loops,
 * and raises events along the way; SequenceT repeats that block with a pause of its own.
 * SetSettings comes first, because a reset reloads the running counters from the stored settings.
 */
#include "framework/Animation/BasicT.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Korvel::Framework::Animation::TimeControler
{
    void BasicT::SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay,
                             bool randomDelay)
    {
        m_Loops = loops;
        m_FirstTimeDelay = firstTimeDelay;
        m_DelayTime = delayTime;
        Reset(true);
        if (randomFirstTimeDelay)
            m_cFirstTimeDelay = (1.0f - Engine::Random::Value()) * firstTimeDelay;
        if (randomDelay)
        {
            m_t = Engine::Random::Value();
            // Lets the ProgressStart test in Update, m_t == m_DefaultT, hold for a run that begins
            // partway.
            m_DefaultT = m_t;
        }
    }

    void BasicT::Reset(bool resetFirstDelay)
    {
        m_cTimes = m_Loops;
        m_cDelayTime = m_DelayTime;
        if (resetFirstDelay)
            m_cFirstTimeDelay = m_FirstTimeDelay;
        m_t = 0.0f;
        m_DefaultT = 0.0f;
        m_ProgressCompleted = false;
        DispatchLoopCompleted = false;
        DispatchLoopStart = false;
    }

    // Keeps the used-up first delay, so a repeat of the block does not wait for it again.
    void BasicT::Restart()
    {
        Reset(false);
    }

    float BasicT::GetT() const
    {
        return std::min(m_t, 1.0f);
    }

    float BasicT::Update(float increment, float deltaTime)
    {
        if (m_ProgressCompleted || m_Loops == 0)
        {
            m_ProgressCompleted = true;
            return GetT();
        }
        if (m_cFirstTimeDelay != 0.0f && m_cFirstTimeDelay == m_FirstTimeDelay)
            Action.Invoke(ActionTypes::FirstTimeDelayStart);
        m_cFirstTimeDelay -= deltaTime;
        if (m_cFirstTimeDelay > 0.0f)
            return GetT();

        // Strictly above 1, so the end is handled one update after the value passed it. With two
        // loops, no delays and steps of 0.4, m_t goes 0.4, 0.8, 1.2 (returned as 1); the fourth
        // update raises ProcessEnd, discards the overshoot, raises ProgressStart and returns 0.4.
        if (m_t > 1.0f)
        {
            m_cDelayTime -= deltaTime;
            if (!DispatchLoopCompleted)
            {
                DispatchLoopCompleted = true;
                DispatchLoopStart = false;
                m_t = 1.0f;
                Action.Invoke(ActionTypes::ProcessEnd);
                if (m_cTimes == 1)
                {
                    m_ProgressCompleted = true;
                    Action.Invoke(ActionTypes::ProgressCompleted);
                }
            }
            // A count of 3 falls to 2 and then to 1, the last run; a negative count keeps falling
            // and does not meet the test for the last run.
            if (m_cDelayTime <= 0.0f && (m_cTimes >= 2 || m_cTimes < 0))
            {
                m_t = 0.0f;
                --m_cTimes;
                m_DefaultT = 0.0f;
                m_cDelayTime = m_DelayTime;
                DispatchLoopCompleted = false;
            }
        }
        if (!DispatchLoopStart && m_t == m_DefaultT)
        {
            DispatchLoopStart = true;
            Action.Invoke(ActionTypes::ProgressStart);
        }
        m_t += increment;
        return GetT();
    }

    void SequenceT::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay,
                                int repeatAnimationSequence, float delayOnAnimationSequence, bool randomFirstTimeDelay,
                                bool randomDelay)
    {
        m_repeatAnimationSequence = repeatAnimationSequence;
        m_delayOnAnimationSequence = delayOnAnimationSequence;
        // Has to precede the block's own SetSettings: a reset afterwards would overwrite the
        // random first delay and start position.
        Reset(true);
        m_BasicT.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation, randomFirstTimeDelay, randomDelay);
    }

    void SequenceT::Reset(bool resetFirstDelay)
    {
        m_BasicT.Reset(resetFirstDelay);
        m_cRepeatAnimationSequence = m_repeatAnimationSequence;
        m_cDelayOnAnimationSequence = m_delayOnAnimationSequence;
    }

    float SequenceT::Update(float increment, float deltaTime)
    {
        if (!m_BasicT.IsCompleted())
            m_BasicT.Update(increment, deltaTime);
        else if (m_cRepeatAnimationSequence > 0 || IsEndless())
        {
            m_cDelayOnAnimationSequence -= deltaTime;
            if (m_cDelayOnAnimationSequence <= 0.0f)
            {
                --m_cRepeatAnimationSequence;
                // The last repeat stores 0 because IsCompleted requires that no pause is left.
                // With 2 repeats the count goes to 1 with the pause restored, then to 0 without
                // one.
                m_cDelayOnAnimationSequence =
                    m_cRepeatAnimationSequence > 0 || IsEndless() ? m_delayOnAnimationSequence : 0.0f;
                // This update returns 0; progress starts again with the next one.
                m_BasicT.Restart();
            }
        }
        return m_BasicT.GetT();
    }

    bool SequenceT::IsCompleted() const
    {
        return m_BasicT.IsCompleted() && m_cRepeatAnimationSequence < 1 && !IsEndless() &&
               m_cDelayOnAnimationSequence <= 0.0f;
    }
} // namespace Korvel::Framework::Animation::TimeControler
