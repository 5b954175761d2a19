#pragma once

#include "framework/Animation/BasicT.h"
#include "framework/Animation/EaseFunctions.h"
#include "framework/Animation/TimeDimension.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"

namespace Korvel::Framework::Animation::TimeControler
{
    // Designer timing for one animated channel: fed one frame delta at a time, it returns
    // the shaped value to apply and raises the loop events of its block (Action), the end
    // of the whole timing and every restart. It has no clock of its own.
    class TimeControler
    {
    public:
        static constexpr float MINIMAL_DURATION = 0.0001f;

        TimeControler();

        Engine::Event<> TIMING_COMPETED;
        Engine::Event<> RESET_FROM_ENABLE;

        float Duration = 1.0f;
        float FirstDelay = 0.0f;
        float Delay = 0.0f;
        // Negative: endless; 0: none.
        int Loops = -1;
        float SequenceLoopDelay = 0.0f;
        // Repeats of the block after the first run; -1: endless.
        int SequenceLoops = 0;
        PlayMode m_PlayMode = PlayMode::FromBegin;
        bool CustomEase = false;
        bool OverrideDuration = false;
        Engine::AnimationCurve EaseCurve;
        EaseFunctions EaseFunction = EaseFunctions::QuaterSin;
        TimeDimension TDimension;

        // The loop events of the inner block.
        Engine::Event<BasicT::ActionTypes>& Action() { return m_SequenceT.GetBasicT().Action; }

        float Update(float delta);
        void ProcessPlay();
        void Play() { ProcessPlay(); }
        void OnEnable() { ProcessPlay(); }
        void Reset(bool randomFirstDelay, bool randomDelay);
        void Stop();

        bool IsCompleted() const { return m_Completed; }
        bool IsLoopingCompleted() const { return m_SequenceT.IsCompleted(); }
        bool IsLoopingProgressing() const { return m_SequenceT.GetBasicT().IsProgressing(); }
        float GetTFromFunction() const { return m_OverridedTByFunction; }
        float GetTOriginal() const { return m_OriginalT; }

        float GetT(float t) const;
        static float GetTByFunction(float t, EaseFunctions function);

        // Settings and state of another controller; its first delay, callbacks and running
        // sequence are not taken.
        void Set(const TimeControler& other);

        // Editing hooks (no effect in the running game); each returns true.
        bool ValidatePlayMode(PlayMode mode);
        bool CustomEaseClicked(bool customEase);
        bool OverrideDurationClicked(bool overrideDuration);
        bool EaseCurveChanged(const Engine::AnimationCurve& curve);

    private:
        void Restart(bool randomFirstDelay, bool randomDelay);

        float m_OverridedTByFunction = 0.0f;
        SequenceT m_SequenceT;
        bool m_Completed = false;
        float m_OriginalT = 0.0f;
        bool m_StartTimeSet = false;
    };
} // namespace Korvel::Framework::Animation::TimeControler
