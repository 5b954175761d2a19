#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace Engine
{
    struct GradientColorKey
    {
        Color color = Color::White();
        float time = 0.0f;
    };

    struct GradientAlphaKey
    {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    enum class GradientMode
    {
        Blend = 0,
        Fixed = 1,
    };

    // A colour over 0..1 from colour keys and alpha keys, evaluated apart. Blend interpolates
    // between the keys around a time; Fixed takes the first key at or after it. Before the
    // first key and after the last, the end keys hold. Without keys it is opaque white.
    class Gradient
    {
    public:
        Gradient() = default;

        // Keys are kept sorted by time.
        void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
        const std::vector<GradientColorKey>& ColorKeys() const { return m_ColorKeys; }
        const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_AlphaKeys; }
        GradientMode Mode() const { return m_Mode; }
        void SetMode(GradientMode mode) { m_Mode = mode; }

        Color Evaluate(float time) const;

    private:
        std::vector<GradientColorKey> m_ColorKeys;
        std::vector<GradientAlphaKey> m_AlphaKeys;
        GradientMode m_Mode = GradientMode::Blend;
    };
} // namespace Engine
