#pragma once

#include "framework/Utilities/ProgressInTimeInterval.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"

namespace Korvel::Framework::Visuals
{
    // A timing curve with runs, delays and sequence repeats that maps elapsed time to an
    // eased progress; its owner feeds it frame time and calls OnEnable when enabled.
    class TimingWrapper
    {
    public:
        // The numbers are stored in designer data.
        enum class ANIMATION_TYPE
        {
            SIN = 0,
            HALF_SIN = 1,
            QUATER_SIN = 2,
            COS = 3,
            DIGITAL = 4,
            LINEAR = 5,
            OUT_QUINT = 6,
        };

        enum class START_TYPE
        {
            START = 0,
            START_ONCE = 1,
            RANDOM = 2,
            RANDOM_ONCE = 3,
        };

        static constexpr float MINIMAL_DURATION = 0.0001f;

        Engine::Event<TimingWrapper*> COMPLETED_ANIMATION;

        ANIMATION_TYPE m_AnimationType = ANIMATION_TYPE::SIN;
        bool m_CustomAnimation = false;
        Engine::AnimationCurve m_CustomCurve;
        START_TYPE m_StartType = START_TYPE::START;
        float m_Duration = 1.0f;
        int m_Repeats = -1;
        float m_FirstDelay = 0.0f;
        float m_Delay = 0.0f;
        int m_RepeatSequence = 0;
        float m_TimesSequenceDelay = 0.0f;

        float Update(float delta);
        void OnEnable();
        void Reset();
        float GetT() const { return m_T; }
        static float GetOverrideTime(float t, ANIMATION_TYPE type);

    private:
        float m_T = 0.0f;
        Core::Utilities::ProgressIntervalWithSequence m_ProgressTWithSequence;
        bool m_Completed = false;
        bool m_StartTimeSet = false;
    };
} // namespace Korvel::Framework::Visuals
