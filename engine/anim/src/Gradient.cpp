/*
 * Evaluates a colour gradient whose colour and alpha have separate key lists. SetKeys sorts both
 * lists by time, and Sample relies on that order when it looks for the keys around a time.
 * Evaluate samples each list on its own and joins the results.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
    namespace
    {
        template <typename Key, typename Value, typename Read, typename Mix>
        Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Read read, Mix mix)
        {
            if (keys.empty())
                return fallback;
            // NaN compares false with everything and would slip past both end checks, so it is
            // caught here and reads as the first key.
            if (std::isnan(time) || time <= keys.front().time)
                return read(keys.front());
            if (time >= keys.back().time)
                return read(keys.back());
            // Time now lies strictly between the first and last keys, so the search finds a key
            // and it is not the first, which makes after - 1 valid below.
            const auto after =
                std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time >= time; });
            // In Fixed mode a key covers the stretch that leads up to it: with keys at 0.2 and
            // 0.6, time 0.4 reads the key at 0.6. Blending would give t = 0.5 there.
            if (mode == GradientMode::Fixed || after->time == time)
                return read(*after);
            const auto before = after - 1;
            const float span = after->time - before->time;
            const float t = span > 0.0f ? (time - before->time) / span : 1.0f;
            return mix(read(*before), read(*after), t);
        }
    } // namespace

    void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    {
        // Stable, so keys at one time keep the order they were given in. Such a pair makes a hard
        // edge, and its order decides which side each value is on.
        std::stable_sort(colorKeys.begin(), colorKeys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        m_ColorKeys = std::move(colorKeys);
        m_AlphaKeys = std::move(alphaKeys);
    }

    Color Gradient::Evaluate(float time) const
    {
        const Color rgb = Sample(
            m_ColorKeys, time, m_Mode, Color::White(), [](const GradientColorKey& key) { return key.color; },
            [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
        const float alpha = Sample(
            m_AlphaKeys, time, m_Mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
            [](float a, float b, float t) { return a + (b - a) * t; });
        // The alpha comes from the alpha keys alone; any alpha in the colour keys is dropped.
        // Without keys the result is opaque white.
        return {rgb.r, rgb.g, rgb.b, alpha};
    }
} // namespace Engine
