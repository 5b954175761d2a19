/*
 * Collects stateless numeric helpers: an easing curve, random draws, integer wrapping and
 * clamping, a sine wave, and conversions. The random functions draw on the engine's shared
 * generator, and SampleGaussian redraws from SampleNormalizedGaussian until a value fits its
 * range.
 */
#include "framework/Geometry/MathUtil.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/text/Culture.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Core::Utilities
{
    // Squares the progress up to the midpoint and takes its square root after it. From 0 to 10, r
    // = 0.25 gives 5 * 0.25 = 1.25 and r = 0.75 gives 5 + 5 * sqrt(0.5), about 8.54. An r outside
    // 0..1 is logged and yields 0, not a or b.
    float MathUtil::QuadInOut(float a, float b, float r)
    {
        if (r < 0.0f || r > 1.0f)
        {
            LoggingConfiguration::GetLogger<MathUtil>().Error("Invalid r ({}) value for QuadInOut!",
                                                              Engine::Text::Culture::Current().Format(r));
            return 0.0f;
        }
        const float mid = (a + b) * 0.5f;
        const float r2 = 2.0f * r;
        if (r2 < 1.0f)
            return (mid - a) * r2 * r2 + a;
        return mid + (b - mid) * std::sqrt(r2 - 1.0f);
    }

    // Polar method: picks a point inside the unit circle and scales one coordinate into a standard
    // normal value.
    float MathUtil::SampleNormalizedGaussian()
    {
        float u = 0.0f;
        float s = 0.0f;
        do
        {
            u = 2.0f * Engine::Random::Value() - 1.0f;
            const float v = 2.0f * Engine::Random::Value() - 1.0f;
            // s = 0 would break the logarithm and the division, and s of 1 or more lies outside
            // the circle.
            s = u * u + v * v;
        } while (s <= 0.0f || s >= 1.0f);
        return u * std::sqrt(-2.0f * std::log(s) / s);
    }

    float MathUtil::SampleGaussian(float mean, float standardDeviation)
    {
        // Draws beyond 3.5 deviations are repeated, not clamped, so values do not pile up at the
        // limits.
        const float low = mean - 3.5f * standardDeviation;
        const float high = mean + 3.5f * standardDeviation;
        float x = 0.0f;
        do
        {
            x = SampleNormalizedGaussian() * standardDeviation + mean;
        } while (x < low || x > high);
        return x;
    }

    int32_t MathUtil::RandomSign()
    {
        return Engine::Random::Value() > 0.5f ? 1 : -1;
    }

    int32_t MathUtil::Wrap(int32_t input, int32_t min, int32_t max)
    {
        if (max == 0)
            throw std::domain_error("Attempted to divide by zero.");
        // The one quotient that overflows has remainder 0.
        const int32_t remainder = max == -1 ? 0 : input % max;
        // The remainder takes the sign of input, so Wrap(-1, 0, 5) is -1 + 5 = 4, and Wrap(7, 0,
        // 5) is 2.
        return remainder < min ? remainder + max : remainder;
    }

    int32_t MathUtil::Clamp(int32_t val, int32_t min, int32_t max)
    {
        return val > max ? max : std::max(val, min);
    }

    float MathUtil::EvaluateSine(float val, float amplitude, float wavelength, float offset)
    {
        // A wavelength of 0 counts as 1 to avoid dividing by zero.
        const float w = wavelength == 0.0f ? 1.0f : wavelength;
        constexpr float pi = 3.14159274f;
        return std::sin(2.0f * val * pi / w) * amplitude + offset;
    }

    float MathUtil::RoundToDecimalPlace(float val, int32_t decimalPlace)
    {
        // Negative places round to tens and beyond: with -1, 26 becomes about 30.
        const float m = std::pow(10.0f, static_cast<float>(decimalPlace));
        return Engine::MathCs::Round(val * m) / m;
    }

    uint8_t MathUtil::ConvertToByte(float f)
    {
        return Engine::MathCs::SaturatingCast<uint8_t>(Engine::MathCs::Clamp01(f) * 255.0f);
    }
} // namespace Korvel::Framework::Core::Utilities
