/*
 * Rounds doubles to a number of decimal digits, with two ways to settle ties, and compares floats
 * with a tolerance that grows with their size.
 */
#include "engine/core/MathCs.h"

#include <algorithm>
#include <cfenv>
#include <stdexcept>

namespace Engine::MathCs
{
    namespace
    {
        // Powers of ten as .NET uses them for Math.Round(value, digits) (exact up to 1e15).
        double PowerOfTen(int digits)
        {
            static const double table[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
            if (digits < 0 || digits > 15)
                throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
            return table[digits];
        }
    } // namespace

    double Round(double value, int digits)
    {
        const double power = PowerOfTen(digits);
        // From 2^53 (about 9.0e15) on, doubles have no fractional part, so there is nothing to
        // round.
        if (std::abs(value) >= 1e16)
            return value;
        // In the default rounding mode ties go to the even neighbour: Round(2.5, 0) gives 2, while
        // RoundAwayFromZero gives 3.
        return std::nearbyint(value * power) / power;
    }

    double RoundAwayFromZero(double value, int digits)
    {
        const double power = PowerOfTen(digits);
        if (std::abs(value) >= 1e16)
            return value;
        return std::round(value * power) / power;
    }

    bool Approximately(float a, float b)
    {
        const float largest = std::max(std::abs(a), std::abs(b));
        // The fixed lower bound, about 9.5e-7, keeps values near zero comparable; at 1000 the
        // tolerance is about 0.001.
        return std::abs(b - a) < std::max(1e-6f * largest, std::numeric_limits<float>::epsilon() * 8.0f);
    }
} // namespace Engine::MathCs
