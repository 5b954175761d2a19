/*
 * Turns frame time into an eased progress value. OnEnable resets the run and may pick a random
 * start; Update advances the interval, eases the result and raises the completion event. After
 * completion Update returns 1 until a Reset().
 */
#include "framework/Animator/TimingWrapper.h"

#include "engine/core/Random.h"

#include <cmath>

namespace Korvel::Framework::Visuals
{
    float TimingWrapper::Update(float delta)
    {
        // Keeps the division below away from zero and negative durations; the raised value stays
        // in the field.
        if (m_Duration < MINIMAL_DURATION)
            m_Duration = MINIMAL_DURATION;
        const float t = m_ProgressTWithSequence.Update(delta / m_Duration, delta);
        const bool completed = m_ProgressTWithSequence.IsCompleted();
        // Still holds the state of the previous update, so the completing update returns its eased
        // value and the fixed 1 begins with the next.
        if (m_Completed)
        {
            m_T = 1.0f;
            return m_T;
        }
        m_T = m_CustomAnimation ? m_CustomCurve.Evaluate(t) : GetOverrideTime(t, m_AnimationType);
        if (completed)
            COMPLETED_ANIMATION.Invoke(this);
        m_Completed = completed;
        return m_T;
    }

    void TimingWrapper::OnEnable()
    {
        const bool random = m_StartType == START_TYPE::RANDOM || m_StartType == START_TYPE::RANDOM_ONCE;
        const bool once = m_StartType == START_TYPE::START_ONCE || m_StartType == START_TYPE::RANDOM_ONCE;
        // Returning before Reset() lets the once types carry on where they were when enabled
        // again.
        if (once && m_StartTimeSet)
            return;
        Reset();
        if (random)
        {
            const float r = Engine::Random::Value();
            // The random value goes to the first delay if there is one, otherwise straight into
            // the progress.
            if (m_FirstDelay != 0.0f)
                m_ProgressTWithSequence.SetFirstTimeDelay(r);
            else
                m_ProgressTWithSequence.SetT(r);
        }
        // Must follow Reset(), which clears the flag.
        m_StartTimeSet = true;
    }

    void TimingWrapper::Reset()
    {
        m_Completed = false;
        m_StartTimeSet = false;
        m_ProgressTWithSequence.SetSettings(m_Repeats, m_Delay, m_FirstDelay, m_RepeatSequence, m_TimesSequenceDelay);
    }

    // Not every curve ends at 1: SIN starts and ends near 0.5, COS near 1, and HALF_SIN returns to
    // about 0.
    float TimingWrapper::GetOverrideTime(float t, ANIMATION_TYPE type)
    {
        switch (type)
        {
        case ANIMATION_TYPE::SIN:
            return (std::sin(t * 6.283f) + 1.0f) * 0.5f;
        case ANIMATION_TYPE::HALF_SIN:
            return std::sin(t * 3.1415f);
        case ANIMATION_TYPE::QUATER_SIN:
            return std::sin(t * 1.57079f);
        case ANIMATION_TYPE::COS:
            return (std::cos(t * 6.283f) + 1.0f) * 0.5f;
        case ANIMATION_TYPE::LINEAR:
            return t;
        case ANIMATION_TYPE::OUT_QUINT:
            // At t = 0.5 this is (-0.5)^5 + 1 = 0.96875.
            return std::pow(t - 1.0f, 5.0f) + 1.0f;
        case ANIMATION_TYPE::DIGITAL:
            break;
        }
        // DIGITAL and numbers outside the enum end here: 1 up to and including 0.5, then 0.
        return t <= 0.5f ? 1.0f : 0.0f;
    }
} // namespace Korvel::Framework::Visuals
