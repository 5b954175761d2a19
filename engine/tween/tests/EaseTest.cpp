/*
 * Checks the easing library against a second set of formulas worked out in double precision.
 * Inside the range, each curve in AllCurves is compared with Reference. The ends, values beyond
 * them and NaN are held to exactly 0 or 1 instead, since some of the formulas do not reach those
 * numbers. A short table of known values and a check of the default curve follow.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using Engine::Ease;

namespace
{
    // The textbook curves, written out independently of the easing library.
    double Reference(Ease ease, double t)
    {
        const double pi = std::numbers::pi;
        // The back curves use these. The tests call Evaluate without an overshoot, so its default
        // has to agree with c1 for them to match.
        const double c1 = 1.70158;
        const double c2 = c1 * 1.525;
        const double c3 = c1 + 1.0;
        // Four parabolas joined end to end, where each later branch first moves x to the low point
        // of its own parabola. At 0.5 the second branch applies: x becomes about -0.04545 and the
        // result is 0.015625 + 0.75 = 0.765625.
        auto bounceOut = [](double x)
        {
            const double n1 = 7.5625;
            const double d1 = 2.75;
            if (x < 1.0 / d1)
                return n1 * x * x;
            if (x < 2.0 / d1)
            {
                x -= 1.5 / d1;
                return n1 * x * x + 0.75;
            }
            if (x < 2.5 / d1)
            {
                x -= 2.25 / d1;
                return n1 * x * x + 0.9375;
            }
            x -= 2.625 / d1;
            return n1 * x * x + 0.984375;
        };
        switch (ease)
        {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Ease::OutSine:
            return std::sin(t * pi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            // In-out curves switch formula at 0.5. At 0.75 this one takes the second: 1 - 0.25 / 2
            // = 0.875.
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InQuart:
            return std::pow(t, 4.0);
        case Ease::OutQuart:
            return 1.0 - std::pow(1.0 - t, 4.0);
        case Ease::InOutQuart:
            return t < 0.5 ? 8.0 * std::pow(t, 4.0) : 1.0 - std::pow(-2.0 * t + 2.0, 4.0) / 2.0;
        case Ease::InQuint:
            return std::pow(t, 5.0);
        case Ease::OutQuint:
            return 1.0 - std::pow(1.0 - t, 5.0);
        case Ease::InOutQuint:
            return t < 0.5 ? 16.0 * std::pow(t, 5.0) : 1.0 - std::pow(-2.0 * t + 2.0, 5.0) / 2.0;
        case Ease::InExpo:
            // At t = 0 this gives 2^-10, about 0.00098, and not 0, so the ends cannot be tested
            // with this function.
            return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2.0)) + 1.0) / 2.0;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            return 1.0 + c3 * std::pow(t - 1.0, 3.0) + c1 * std::pow(t - 1.0, 2.0);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2.0 * t, 2.0) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
                           : (std::pow(2.0 * t - 2.0, 2.0) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
        case Ease::InElastic:
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * pi / 3.0));
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((t * 10.0 - 0.75) * (2.0 * pi / 3.0)) + 1.0;
        case Ease::InOutElastic:
        {
            // At t = 0.5 the second formula applies: the sine's angle is -1.125 * c5, a quarter
            // turn backwards, so the result is -1 / 2 + 1 = 0.5.
            const double c5 = 2.0 * pi / 4.5;
            return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0
                           : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0 + 1.0;
        }
        case Ease::InBounce:
            return 1.0 - bounceOut(1.0 - t);
        case Ease::OutBounce:
            return bounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
        case Ease::Custom:
            return t;
        }
        return t;
    }

    // The loops over curves read this list, so a new curve is tested only once it is added here
    // and to Reference. Custom is left out, as it has no formula of its own.
    constexpr Ease AllCurves[] = {
        Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
        Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
        Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
        Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
        Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
        Ease::InOutBounce,
    };
} // namespace

TEST(EaseTest, EveryCurveMatchesItsFormulaInside)
{
    // Points on both halves of the in-out curves and on every bounce segment.
    const double points[] = {0.1, 0.25, 0.3, 0.45, 0.5, 0.6, 0.75, 0.8, 0.95};
    // Evaluate gets t as a float while Reference keeps the double, and the tolerance leaves room
    // for single precision. A failed EXPECT does not stop the loops, so one run names each curve
    // and point that is off.
    for (Ease ease : AllCurves)
        for (double t : points)
            EXPECT_NEAR(Engine::Easing::Evaluate(ease, static_cast<float>(t)), Reference(ease, t), 2e-5)
                << "curve " << static_cast<int>(ease) << " at " << t;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (Ease ease : AllCurves)
    {
        EXPECT_EQ(Engine::Easing::Evaluate(ease, 0.0f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(Engine::Easing::Evaluate(ease, 1.0f), 1.0f) << static_cast<int>(ease);
        // Outside the range the ends hold.
        EXPECT_EQ(Engine::Easing::Evaluate(ease, -0.5f), 0.0f) << static_cast<int>(ease);
        EXPECT_EQ(Engine::Easing::Evaluate(ease, 1.5f), 1.0f) << static_cast<int>(ease);
        // NaN compares false with every number, so a range check by comparisons alone can miss it;
        // the expected result is 0.
        EXPECT_EQ(Engine::Easing::Evaluate(ease, std::nanf("")), 0.0f) << static_cast<int>(ease);
    }
}

TEST(EaseTest, ExponentialOutIsOneMinusTwoToTheMinusTenT)
{
    struct Case
    {
        float T;
        float Expected;
    };
    // From 1 - 2^(-10t): 0.1 gives 1 - 1/2, 0.2 gives 1 - 1/4 and 0.5 gives 1 - 1/32. At 1 the
    // formula would give 1 - 1/1024, but the end is held at 1.
    const Case cases[] = {{0.1f, 0.5f}, {0.2f, 0.75f}, {0.5f, 0.96875f}, {0.9f, 1.0f - 1.0f / 512.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Engine::Easing::Evaluate(Ease::OutExpo, c.T), c.Expected, 1e-6) << c.T;
}

TEST(EaseTest, DefaultIsOutQuad)
{
    // TweenCore starts with this ease, so changing it alters every tween that sets none; sequences
    // set Linear themselves.
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
}
