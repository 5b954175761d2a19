#pragma once

#include <cstdint>

namespace Korvel::Framework::Core::Utilities
{
    // Easing, Gaussian samples and small integer helpers. Random draws come from the
    // engine's global random source.
    class MathUtil
    {
    public:
        // Quadratic ease-in to the middle, square-root ease-out after it; r outside [0, 1]
        // logs an error and gives 0.
        static float QuadInOut(float a, float b, float r);
        // Normally distributed, limited to mean ± 3.5 standard deviations.
        static float SampleGaussian(float mean, float standardDeviation);
        static float SampleNormalizedGaussian();
        static int32_t RandomSign();
        // The remainder of input / max (sign of input), moved up by max when below min.
        static int32_t Wrap(int32_t input, int32_t min, int32_t max);
        static int32_t Clamp(int32_t val, int32_t min, int32_t max);
        static float EvaluateSine(float val, float amplitude, float wavelength, float offset);
        // Exact halves go to the even neighbour.
        static float RoundToDecimalPlace(float val, int32_t decimalPlace);
        static uint8_t ConvertToByte(float f);
    };
} // namespace Korvel::Framework::Core::Utilities
