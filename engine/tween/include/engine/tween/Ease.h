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

    // How far the back curves swing past their ends unless a tween names its own.
    inline constexpr float DefaultOvershoot = 1.70158f;

    namespace Easing
    {
        // The curve's value at t; t is clamped to [0, 1]. Custom evaluates as linear here.
        float Evaluate(Ease ease, float t);
        // The same with the back curves swinging by `overshoot` (0: no swing); the other curves
        // take no overshoot.
        float Evaluate(Ease ease, float t, float overshoot);
    } // namespace Easing
} // namespace Engine
