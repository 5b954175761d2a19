/*
 * Turns elapsed time into an animation value. Update normalises the frame time by Duration, lets
 * m_SequenceT handle loops and delays, and sends the resulting t through GetT, which applies
 * splitting, yoyo, easing, range and end value. ProcessPlay decides by play mode whether to
 * restart, and Reset hands the loop settings to the sequence. Changed loop or delay fields
 * therefore wait for the next Reset or Stop, while Duration is read on each Update.
 */
#include "framework/Animation/TimeControler.h"

#include "framework/Geometry/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvel::Framework::Animation::TimeControler
{
    namespace
    {
        using Core::Helpers::MathHelper;
        constexpr float END_TOLERANCE = 0.00001f;
    } // namespace

    TimeDimension::TimeDimension()
    {
        Engine::Keyframe start(0.0f, 0.0f, 1.0f, 1.0f);
        Engine::Keyframe end(1.0f, 1.0f, 1.0f, 1.0f);
        TSplitEaseCurve = Engine::AnimationCurve({start, end});
    }

    TimeControler::TimeControler() : EaseCurve({Engine::Keyframe(0.0f, 0.0f), Engine::Keyframe(1.0f, 1.0f)}) {}

    float TimeControler::Update(float delta)
    {
        // Keeps the division below away from zero and negative durations, and writes the corrected
        // value back to the field.
        if (Duration < MINIMAL_DURATION)
            Duration = MINIMAL_DURATION;
        const float raw = m_SequenceT.Update(delta / Duration, delta);
        m_OriginalT = raw;
        const bool done = m_SequenceT.IsCompleted();
        // m_Completed is set at the end of the update that finishes, so that update still returns
        // its own t and fires the event once. Later calls hold the value for t = 1 until a reset.
        if (m_Completed)
        {
            m_OverridedTByFunction = GetT(1.0f);
            return m_OverridedTByFunction;
        }
        m_OverridedTByFunction = GetT(raw);
        if (done)
            TIMING_COMPETED.Invoke();
        m_Completed = done;
        return m_OverridedTByFunction;
    }

    void TimeControler::Restart(bool randomFirstDelay, bool randomDelay)
    {
        Reset(randomFirstDelay, randomDelay);
        // Has to follow Reset, which clears this mark; the "once" modes in ProcessPlay rely on it.
        m_StartTimeSet = true;
        RESET_FROM_ENABLE.Invoke();
    }

    void TimeControler::ProcessPlay()
    {
        switch (m_PlayMode)
        {
        case PlayMode::FromBeginOnce:
            if (m_StartTimeSet)
                return;
            [[fallthrough]];
        case PlayMode::FromBegin:
        case PlayMode::OnPlay:
            Restart(false, false);
            return;
        case PlayMode::RandomInTimeOnce:
            if (m_StartTimeSet)
                return;
            [[fallthrough]];
        case PlayMode::RandomInTime:
            // A first delay is shortened at random; without one the loop starts part-way.
            Restart(FirstDelay != 0.0f, FirstDelay == 0.0f);
            return;
        }
        Restart(false, false);
    }

    void TimeControler::Reset(bool randomFirstDelay, bool randomDelay)
    {
        m_StartTimeSet = false;
        m_Completed = false;
        m_SequenceT.SetSettings(Loops, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, randomFirstDelay,
                                randomDelay);
    }

    // Gives the sequence 0 loops in place of Loops. As the started mark is cleared too, the next
    // ProcessPlay restarts even in a "once" mode.
    void TimeControler::Stop()
    {
        m_StartTimeSet = false;
        m_Completed = false;
        m_SequenceT.SetSettings(0, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, false, false);
    }

    float TimeControler::GetT(float t) const
    {
        const TimeDimension& d = TDimension;
        const bool split = d.TSplit >= 2;
        if (split)
            t = d.TSplitEaseCurve.Evaluate(t);

        float b = t;
        float a = t;
        // Yoyo runs the easing twice as fast and mirrors the second half. With linear easing, t =
        // 0.9 gives b = 1.8 and a = 0.8, and f becomes 1 - 0.8 = 0.2.
        if (d.YoyoEmulation)
        {
            b = 2.0f * t;
            a = b <= 1.0f ? b : MathHelper::Modulo(b, 1.0f);
        }

        float local = a;
        float step = 1.0f;
        float index = 0.0f;
        if (split)
        {
            // Each part eases over its active share and then holds. With TSplit 4 and
            // TSplitPercentDelay 0.2, step is 0.25 and active 0.2. For a = 0.35 the offset in the
            // part is 0.1, local is 0.5 and index is 1, so linear easing gives f = 0.25 + 0.125 =
            // 0.375.
            step = 1.0f / static_cast<float>(d.TSplit);
            const float active = (1.0f - d.TSplitPercentDelay) / static_cast<float>(d.TSplit);
            local = std::min(MathHelper::Modulo(a, step) / active, 1.0f);
            index = std::trunc((a - 0.00001f) / step);
        }

        const float e = CustomEase ? EaseCurve.Evaluate(local) : GetTByFunction(local, EaseFunction);
        float f = split ? step * index + step * e : e;
        if (d.YoyoEmulation && b > 1.0f)
            f = 1.0f - f;

        float r = 0.0f;
        if (d.TShift == 0.0f)
            r = d.TRange.x + f * (d.TRange.y - d.TRange.x);
        else
        {
            // A shift moves the value along the range and wraps it at the end. For a range of 2 to
            // 6 with shift 0.25, f = 0.5 gives 2 + 1 + 2 = 5, while f = 0.9 gives 4.6, which wraps
            // to 0.6 and ends at 2.6.
            const float span = std::fabs(d.TRange.x - d.TRange.y);
            r = MathHelper::Modulo(f * span + d.TShift * span, span) + std::min(d.TRange.x, d.TRange.y);
            if (d.TRange.x > d.TRange.y)
                r = 1.0f - r;
        }

        // Only a t within END_TOLERANCE of 1 can be replaced by a special end value. Start keeps
        // the computed r when a shift is set.
        if (std::fabs(t - 1.0f) <= END_TOLERANCE)
        {
            switch (d.TEndValue)
            {
            case TimeDimension::TimeEndValue::Custom:
                return d.TEndValueCustom;
            case TimeDimension::TimeEndValue::Start:
                return d.TShift == 0.0f ? d.TRange.x : r;
            case TimeDimension::TimeEndValue::End:
                break;
            }
        }
        return r;
    }

    // Input is clamped to 0..1, but the result does not have to run from 0 to 1: HalfSin and Sin
    // rise and fall back to 0, OutElastic overshoots 1, and Digital is 1 below 0.5 and 0 from
    // there on.
    float TimeControler::GetTByFunction(float t, EaseFunctions function)
    {
        t = std::clamp(t, 0.0f, 1.0f);
        switch (function)
        {
        case EaseFunctions::Linear:
            return t;
        case EaseFunctions::QuaterSin:
            return std::sin(1.57079f * t);
        case EaseFunctions::HalfSin:
            return std::sin(3.1415f * t);
        case EaseFunctions::Sin:
            return (std::cos(6.283f * std::fmod(t + 0.5f, 1.0f)) + 1.0f) * 0.5f;
        case EaseFunctions::OutQuint:
            return 1.0f + std::pow(t - 1.0f, 5.0f);
        case EaseFunctions::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t - 0.0875f) * 6.2831855f / 0.35f) + 1.0f;
        case EaseFunctions::InOutCubic:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(t - 1.0f, 4.0f);
        case EaseFunctions::InCubic:
            return t * t * t;
        case EaseFunctions::Digital:
            break;
        }
        return t < 0.5f ? 1.0f : 0.0f;
    }

    // Event listeners and m_SequenceT are left as they are, so copied loop settings reach the
    // sequence only through a later Reset or Stop.
    void TimeControler::Set(const TimeControler& other)
    {
        Loops = other.Loops;
        Delay = other.Delay;
        SequenceLoops = other.SequenceLoops;
        SequenceLoopDelay = other.SequenceLoopDelay;
        Duration = other.Duration;
        m_PlayMode = other.m_PlayMode;
        CustomEase = other.CustomEase;
        EaseFunction = other.EaseFunction;
        m_StartTimeSet = other.m_StartTimeSet;
        m_Completed = other.m_Completed;
        m_OriginalT = other.m_OriginalT;
        m_OverridedTByFunction = other.m_OverridedTByFunction;
        EaseCurve = Engine::AnimationCurve(other.EaseCurve.Keys());
        TDimension = other.TDimension;
    }

    bool TimeControler::ValidatePlayMode(PlayMode mode)
    {
        if (mode == PlayMode::OnPlay)
            Stop();
        return true;
    }

    bool TimeControler::CustomEaseClicked(bool)
    {
        OverrideDuration = false;
        return true;
    }

    bool TimeControler::OverrideDurationClicked(bool overrideDuration)
    {
        // The time of the last key becomes the duration, so keys at 0 and 2.5 give 2.5. The length
        // check matters because back() on an empty list is undefined.
        if (overrideDuration && EaseCurve.Length() > 0)
            Duration = EaseCurve.Keys().back().time;
        return true;
    }

    bool TimeControler::EaseCurveChanged(const Engine::AnimationCurve& curve)
    {
        if (OverrideDuration && curve.Length() > 0)
            Duration = curve.Keys().back().time;
        return true;
    }
} // namespace Korvel::Framework::Animation::TimeControler
