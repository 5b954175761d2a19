/*
 * Evaluates a curve through keyframes. The constructor sorts the keys by time, which lets Evaluate
 * find the two keys around a time by binary search. It then holds the value, solves a weighted
 * Bezier segment or uses a cubic Hermite one, depending on those two keys. Outside the keys the
 * end values hold.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
    namespace
    {
        // Tests one side's bit, so a mode with both bits set is weighted on either side.
        bool Weighted(WeightedMode mode, WeightedMode side)
        {
            return (static_cast<int>(mode) & static_cast<int>(side)) != 0;
        }

        // Divides by the span, so b must be later than a. Tangents are slopes per unit of time and
        // are scaled by dt to fit s in 0..1. Keys (0, 0) and (2, 4) with tangents of 2 give m0 =
        // m1 = 4, and t = 1 gives 0.5 + 2 - 0.5 = 2.
        float Hermite(const Keyframe& a, const Keyframe& b, float t)
        {
            const float dt = b.time - a.time;
            const float s = (t - a.time) / dt;
            const float s2 = s * s;
            const float s3 = s2 * s;
            const float m0 = a.outTangent * dt;
            const float m1 = b.inTangent * dt;
            return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
                   (s3 - s2) * m1;
        }

        float Bezier(float p0, float p1, float p2, float p3, float u)
        {
            const float v = 1 - u;
            return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
        }

        // The control points on the time axis grow monotonically only for weights within
        // 0..1, which keeps the time-to-parameter search well defined.
        float Weight(float weight)
        {
            return std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 1.0f / 3.0f;
        }

        float WeightedSegment(const Keyframe& a, const Keyframe& b, float t)
        {
            const float dt = b.time - a.time;
            // An unweighted side uses one third. With thirds on both sides time grows evenly with
            // the parameter, and the result is the Hermite curve.
            const float wOut = Weighted(a.weightedMode, WeightedMode::Out) ? Weight(a.outWeight) : 1.0f / 3.0f;
            const float wIn = Weighted(b.weightedMode, WeightedMode::In) ? Weight(b.inWeight) : 1.0f / 3.0f;
            const float x0 = a.time;
            const float x1 = a.time + wOut * dt;
            const float x2 = b.time - wIn * dt;
            const float x3 = b.time;
            const float y0 = a.value;
            const float y1 = a.value + wOut * dt * a.outTangent;
            const float y2 = b.value - wIn * dt * b.inTangent;
            const float y3 = b.value;

            // The segment's time grows with its parameter, so halving finds the parameter.
            float low = 0.0f;
            float high = 1.0f;
            // A fixed number of halvings, with no test for convergence, narrows the interval past
            // what a float near 1 can resolve.
            for (int i = 0; i < 40; ++i)
            {
                const float mid = (low + high) / 2;
                if (Bezier(x0, x1, x2, x3, mid) < t)
                    low = mid;
                else
                    high = mid;
            }
            return Bezier(y0, y1, y2, y3, (low + high) / 2);
        }
    } // namespace

    AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys))
    {
        // Stable, so keys that share a time keep their given order and form a jump.
        std::stable_sort(m_Keys.begin(), m_Keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }

    AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
    {
        // Equal times would make the slope divide by zero, so one key holding valueStart remains.
        if (timeStart == timeEnd)
            return AnimationCurve({Keyframe(timeStart, valueStart)});
        const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
        return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
    }

    float AnimationCurve::Evaluate(float time) const
    {
        if (m_Keys.empty())
            return 0.0f;
        // NaN fails every comparison, so without this test it would pass both end checks and the
        // search would return the end iterator.
        if (std::isnan(time) || time <= m_Keys.front().time)
            return m_Keys.front().value;
        if (time >= m_Keys.back().time)
            return m_Keys.back().value;

        // Finds the first key later than the time; the checks above ensure that it exists and has
        // one before it. With keys at 0, 1 and 3, time 1 gives a at 1 and b at 3.
        const auto after = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                            [](float t, const Keyframe& key) { return t < key.time; });
        const Keyframe& b = *after;
        const Keyframe& a = *(after - 1);
        if (!(b.time > a.time))
            return b.value;
        // An infinite tangent on either side of the segment makes it a step. In the formulas below
        // it would yield infinities or NaN.
        if (std::isinf(a.outTangent) || std::isinf(b.inTangent))
            return a.value;
        if (Weighted(a.weightedMode, WeightedMode::Out) || Weighted(b.weightedMode, WeightedMode::In))
            return WeightedSegment(a, b, time);
        return Hermite(a, b, time);
    }
} // namespace Engine
