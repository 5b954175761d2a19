/*
 * Advances a progress value by a caller-given step and holds the returned value during pauses,
 * with a second class repeating the whole run. The settings have running counterparts prefixed
 * m_c, which Update uses up and Reset refills. The outer class lets the inner one finish, counts
 * its own pause down, then resets the inner one for the next sequence.
 */
#include "framework/Utilities/ProgressInTimeInterval.h"

#include <algorithm>

namespace Korvel::Framework::Core::Utilities
{
    void ProgressInTimeInterval::SetSettings(int times, float firstTimeDelay, float delayTime)
    {
        m_times = times;
        m_firstTimeDelay = firstTimeDelay;
        m_delayTime = delayTime;
        m_cTimes = times;
        m_cFirstTimeDelay = firstTimeDelay;
        m_cDelayTime = delayTime;
        intervalPortion = 0.0f;
        m_progressCompleted = false;
    }

    void ProgressInTimeInterval::Reset(bool resetFirstDelay)
    {
        m_cTimes = m_times;
        m_cDelayTime = m_delayTime;
        if (resetFirstDelay)
            m_cFirstTimeDelay = m_firstTimeDelay;
        intervalPortion = 0.0f;
        m_progressCompleted = false;
    }

    float ProgressInTimeInterval::Update(float speed, float deltaTime)
    {
        if (m_progressCompleted || m_times == 0)
        {
            m_progressCompleted = true;
            return GetT();
        }

        // The call that uses up the pause also advances: with a pause of 1 and a deltaTime of
        // 0.25, three calls return 0 and the fourth already adds speed.
        m_cFirstTimeDelay -= deltaTime;
        if (m_cFirstTimeDelay > 0.0f)
            return GetT();

        // Strictly above 1, so a pass landing exactly on 1 takes one more call before its pause
        // starts: at speed 0.5 the value goes 0.5, 1, 1.5, and the fourth call enters here.
        if (intervalPortion > 1.0f)
        {
            m_cDelayTime -= deltaTime;
            if (m_cDelayTime <= 0.0f)
            {
                if (m_cTimes >= 2 || m_cTimes < 0)
                {
                    // An endless count stays endless rather than running down forever.
                    if (m_cTimes >= 2)
                        --m_cTimes;
                    intervalPortion = 0.0f;
                    m_cDelayTime = m_delayTime;
                    // Called after the restart values are set, so a SetT made in the callback is
                    // kept and the step below adds to it.
                    if (_callBackCurrentTimeCompleted)
                        _callBackCurrentTimeCompleted();
                }
                else if (m_cTimes == 1)
                {
                    intervalPortion = 1.0f;
                    m_progressCompleted = true;
                }
            }
        }

        // Runs during the pass pause as well, so the value grows past 1 and GetT clamps it.
        intervalPortion += speed;
        return GetT();
    }

    float ProgressInTimeInterval::GetT() const
    {
        return std::min(intervalPortion, 1.0f);
    }

    void ProgressInTimeInterval::SetT(float t)
    {
        intervalPortion = t;
        m_progressCompleted = false;
    }

    void ProgressInTimeInterval::SetFirstTimeProgress(float time)
    {
        m_progressCompleted = false;
        m_cFirstTimeDelay = (1.0f - time) * m_firstTimeDelay;
    }

    bool ProgressInTimeInterval::IsProgressing() const
    {
        return intervalPortion != 0.0f && intervalPortion < 1.0f;
    }

    void ProgressIntervalWithSequence::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay,
                                                   int repeatAnimationSequence, float delayOnAnimationSequence)
    {
        // The two pauses swap places here: the inner SetSettings takes the first pause before the
        // pass pause.
        m_timeProgress.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation);
        m_repeatAnimationSequence = repeatAnimationSequence;
        m_delayOnAnimationSequence = delayOnAnimationSequence;
        Reset(true);
    }

    void ProgressIntervalWithSequence::Reset(bool resetFirstDelay)
    {
        m_timeProgress.Reset(resetFirstDelay);
        m_cRepeatAnimationSequence = m_repeatAnimationSequence;
        m_cDelayOnAnimationSequence = m_delayOnAnimationSequence;
    }

    float ProgressIntervalWithSequence::Update(float speed, float deltaTime)
    {
        if (!m_timeProgress.IsCompleted())
        {
            m_timeProgress.Update(speed, deltaTime);
        }
        else if (m_cRepeatAnimationSequence > 0 || IsEndless())
        {
            m_cDelayOnAnimationSequence -= deltaTime;
            if (m_cDelayOnAnimationSequence <= 0.0f)
            {
                if (m_cRepeatAnimationSequence > 0)
                    --m_cRepeatAnimationSequence;
                // No pause is armed after the last repeat, because IsCompleted requires none left.
                // With 2 repeats the count goes to 1 and the pause is armed again, then to 0 and
                // the pause becomes 0.
                m_cDelayOnAnimationSequence =
                    m_cRepeatAnimationSequence > 0 || IsEndless() ? m_delayOnAnimationSequence : 0.0f;
                // Passes and pass pause start over; the first pause is not armed again.
                m_timeProgress.Reset(false);
            }
        }
        return m_timeProgress.GetT();
    }

    bool ProgressIntervalWithSequence::IsCompleted() const
    {
        return m_timeProgress.IsCompleted() && m_cRepeatAnimationSequence < 1 && !IsEndless() &&
               m_cDelayOnAnimationSequence <= 0.0f;
    }
} // namespace Korvel::Framework::Core::Utilities
