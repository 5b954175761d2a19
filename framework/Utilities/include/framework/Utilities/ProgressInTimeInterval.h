#pragma once

#include <functional>

namespace Korvel::Framework::Core::Utilities
{
    // Turns elapsed time into a 0-to-1 progress with a pause before the first pass, a
    // pause after each pass and a number of passes (-1 repeats forever, 0 completes at
    // once). Update's `speed` is the progress to add in the call (frame time divided by
    // the effect's duration); `deltaTime` runs the pauses down.
    class ProgressInTimeInterval
    {
    public:
        void SetSettings(int times, float firstTimeDelay, float delayTime);
        void Reset(bool resetFirstDelay);
        // Advances and returns the progress, clamped to at most 1.
        float Update(float speed, float deltaTime);
        float GetT() const;
        void SetT(float t);
        // The remaining first pause becomes (1 - time) x the first pause.
        void SetFirstTimeProgress(float time);
        // The progress is neither 0 nor at or above 1.
        bool IsProgressing() const;
        bool IsCompleted() const { return m_progressCompleted; }

        // Called each time a pass ends and another begins (it may change the progress).
        std::function<void()> _callBackCurrentTimeCompleted;

    private:
        float intervalPortion = 0.0f;
        bool m_progressCompleted = false;
        int m_times = -1;
        float m_delayTime = 0.0f;
        float m_firstTimeDelay = 0.0f;
        int m_cTimes = -1;
        float m_cDelayTime = 0.0f;
        float m_cFirstTimeDelay = 0.0f;
    };

    // Runs an inner ProgressInTimeInterval as a sequence of passes, repeated
    // `repeatAnimationSequence` more times (-1 forever) with a pause between sequences.
    class ProgressIntervalWithSequence
    {
    public:
        void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                         float delayOnAnimationSequence);
        void Reset(bool resetFirstDelay);
        float Update(float speed, float deltaTime);
        float GetT() const { return m_timeProgress.GetT(); }
        bool IsProgressing() const { return m_timeProgress.IsProgressing(); }
        void SetT(float time) { m_timeProgress.SetT(time); }
        void SetFirstTimeDelay(float progress) { m_timeProgress.SetFirstTimeProgress(progress); }
        bool IsCompleted() const;
        bool WaitingForSequenceDalay() const { return m_cDelayOnAnimationSequence > 0.0f; }

    private:
        bool IsEndless() const { return m_repeatAnimationSequence < 0; }

        int m_repeatAnimationSequence = -1;
        float m_delayOnAnimationSequence = 0.0f;
        int m_cRepeatAnimationSequence = -1;
        float m_cDelayOnAnimationSequence = 0.0f;
        ProgressInTimeInterval m_timeProgress;
    };
} // namespace Korvel::Framework::Core::Utilities
