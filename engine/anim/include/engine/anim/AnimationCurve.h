#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{
    // Which sides of a key take their tangent length from the key's weights; the others
    // use a third of the segment, which makes them plain Hermite segments.
    enum class WeightedMode
    {
        None = 0,
        In = 1,
        Out = 2,
        Both = 3,
    };

    // One key of a curve: the value at a time, with the slopes (value per unit of time)
    // arriving at it and leaving it, and the weights (fractions of the segment) of those
    // slopes when weighted.
    struct Keyframe
    {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
        float inWeight = 1.0f / 3.0f;
        float outWeight = 1.0f / 3.0f;
        WeightedMode weightedMode = WeightedMode::None;

        Keyframe() = default;
        Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
            : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_)
        {
        }
    };

    // A designer curve over time. Between two keys it is a cubic Hermite segment, or a cubic
    // Bezier segment when either side is weighted; an infinite tangent holds the earlier
    // key's value over the segment (a step). Before the first key and after the last one it
    // keeps their values. A curve without keys is 0 everywhere.
    class AnimationCurve
    {
    public:
        AnimationCurve() = default;
        // Sorted by time.
        explicit AnimationCurve(std::vector<Keyframe> keys);

        // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
        static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

        float Evaluate(float time) const;

        const std::vector<Keyframe>& Keys() const { return m_Keys; }
        size_t Length() const { return m_Keys.size(); }

    private:
        std::vector<Keyframe> m_Keys;
    };
} // namespace Engine
