#pragma once

#include <functional>

namespace Engine
{
    // The easing curves of the tween module. Each maps the fraction of time done (0 to
    // 1) to the fraction of the way done; every curve is exactly 0 at 0 and 1 at 1.
    // A tween that names no curve eases out-quad (sequences default to linear).
    enum class Ease
    {
        Linear,
        InSine,
        OutSine,
        InOutSine,
        InQuad,
        OutQuad,
        InOutQuad,
        InCubic,
        OutCubic,
        InOutCubic,
        InQuart,
        OutQuart,
        InOutQuart,
        InQuint,
        OutQuint,
        InOutQuint,
        InExpo,
        OutExpo,
        InOutExpo,
        InCirc,
        OutCirc,
        InOutCirc,
        InBack,
        OutBack,
        InOutBack,
        InElastic,
        OutElastic,
        InOutElastic,
        InBounce,
        OutBounce,
        InOutBounce,
        // A curve of the caller's own (Tween::EaseCurve).
        Custom,
    };

    inline constexpr Ease DefaultEase = Ease::OutQuad;

    // A caller's curve: fraction of time in, fraction of the way out.
    using EaseFunction = std::function<float(float)>;

    namespace Easing
    {
        // The curve's value at t; t is clamped to [0, 1]. Custom evaluates as linear here.
        float Evaluate(Ease ease, float t);
    } // namespace Easing
} // namespace Engine
