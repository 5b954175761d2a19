/*
 * Builds an animation curve from text with one number per line, and swaps the axes of a curve.
 * LoadCurve parses the lines, spreads the keys evenly over times 0 to 1, scales the values to 0 to
 * 1 unless the real ones are asked for, sets the tangents and replaces the target last.
 */
#include "game/Utils/LoadHelper.h"

#include "engine/anim/CurveTangents.h"
#include "engine/text/Culture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Runtime::Utils
{
    void LoadHelper::LoadCurve(Engine::AnimationCurve& curve, std::string_view input, bool hardEdges, bool realValues)
    {
        // Empty text clears the curve; without this branch it would reach the parser as one empty
        // line.
        if (input.empty())
        {
            curve = Engine::AnimationCurve();
            return;
        }

        // Everything is parsed before the curve changes, so a bad paste loses nothing.
        std::vector<float> values;
        size_t start = 0;
        while (true)
        {
            const size_t end = input.find('\n', start);
            const std::string_view piece = input.substr(start, end == std::string_view::npos ? end : end - start);
            float value = 0.0f;
            // Each earlier line added one value, so the size plus one is the line number counted
            // from 1.
            if (!Engine::Text::Culture::Invariant().TryParseFloat(piece, value))
                throw std::invalid_argument("Curve line " + std::to_string(values.size() + 1) + " is not a number: \"" +
                                            std::string(piece) + "\"");
            values.push_back(value);
            if (end == std::string_view::npos)
                break;
            start = end + 1;
        }

        // The loop above stores at least one value, so both iterators can be dereferenced. Values
        // 10, 15 and 30 give min 10 and range 20, hence scaled keys of 0, 0.25 and 1.
        const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
        const float min = *lowest;
        const float range = *highest - min;
        const size_t n = values.size();
        std::vector<Engine::Keyframe> keys;
        keys.reserve(n);
        for (size_t i = 0; i < n; ++i)
        {
            // A single value sits at time 0, as n - 1 would divide by zero; three values get 0,
            // 0.5 and 1.
            const float time =
                n == 1 ? 0.0f : std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f);
            // A flat column has no range to scale by: its keys sit at 0 rather than NaN.
            const float value = realValues ? values[i] : (range == 0.0f ? 0.0f : (values[i] - min) / range);
            keys.emplace_back(time, value);
        }
        if (hardEdges)
            Engine::StepTangents(keys);
        else
            Engine::SmoothTangents(keys);
        curve = Engine::AnimationCurve(std::move(keys));
    }

    Engine::AnimationCurve LoadHelper::Inverse(const Engine::AnimationCurve& curve)
    {
        std::vector<Engine::Keyframe> keys;
        keys.reserve(curve.Length());
        // The key at (time, value) becomes (value, time). Tangents are not carried over, and equal
        // values in the source end up as keys at equal times.
        for (const Engine::Keyframe& key : curve.Keys())
            keys.emplace_back(key.value, key.time);
        return Engine::AnimationCurve(std::move(keys));
    }
} // namespace Scripts::Runtime::Utils
