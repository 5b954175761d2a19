/*
 * Turns a tween's progress from 0 to 1 into an eased fraction, mostly by handing it to tweeny's
 * curve functions through one small adapter. The overload with an overshoot computes the three
 * back curves itself, because their swing has to be adjustable, and passes other eases on to the
 * plain overload. Both overloads pin progress at or beyond either end to exactly 0 or 1 before a
 * curve is chosen. Between the ends the result may leave that range, as the back curves do, so
 * callers must cope with it.
 */
#include "engine/tween/Ease.h"

// Only the curves of the library are used; its own tween types are not.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <easing.h>

namespace Engine::Easing
{
    namespace
    {
        // The curve object is passed only so that its type can be deduced; the work is done by the
        // static template on that type, run from 0 to 1.
        template <typename Curve> float Run(const Curve&, float t)
        {
            return Curve::template run<float>(t, 0.0f, 1.0f);
        }
    } // namespace

    float Evaluate(Ease ease, float t, float overshoot)
    {
        // Written as a negation so that NaN, which fails every comparison, also gives 0.
        if (!(t > 0.0f))
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;
        const float s = std::isfinite(overshoot) ? overshoot : DefaultOvershoot;
        switch (ease)
        {
        case Ease::InBack:
            // With an overshoot of 2 and t at 0.5 this gives 0.25 * (3 * 0.5 - 2) = -0.125, so the
            // value first moves away from its end.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
        {
            const float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack:
        {
            // Both halves must use the same scaled overshoot. At the middle each formula then
            // gives 0.5, whatever the overshoot is, so the curve has no jump there.
            const float k = s * 1.525f;
            const float u = t * 2;
            if (u < 1)
                return 0.5f * (u * u * ((k + 1) * u - k));
            const float v = u - 2;
            return 0.5f * (v * v * ((k + 1) * v + k) + 2);
        }
        default:
            return Evaluate(ease, t);
        }
    }

    float Evaluate(Ease ease, float t)
    {
        // The library's exponential and elastic curves stop short of the ends (2^-10 at
        // either end); a finished tween must land exactly on its end value.
        if (!(t > 0.0f))
            return 0.0f;
        if (t >= 1.0f)
            return 1.0f;

        using E = tweeny::easing;
        switch (ease)
        {
        // A custom curve is not known at this level, so Custom comes back as unchanged progress,
        // just like Linear.
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
        }
        // Reached only by a value that none of the cases names; it is treated as linear.
        return t;
    }
} // namespace Engine::Easing
