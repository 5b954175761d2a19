#pragma once

#include <cmath>
#include <compare>
#include <type_traits>

// Clamping of any comparable value. Floating-point values compare the C# way: NaN is
// below every number, so a NaN clamps to `min`.
namespace MathExtensions
{
    namespace detail
    {
        template <typename T> int CompareTo(const T& a, const T& b)
        {
            if constexpr (std::is_floating_point_v<T>)
            {
                if (std::isnan(a))
                    return std::isnan(b) ? 0 : -1;
                if (std::isnan(b))
                    return 1;
            }
            if constexpr (std::three_way_comparable<T>)
            {
                const auto order = a <=> b;
                return order < 0 ? -1 : (order > 0 ? 1 : 0);
            }
            else
            {
                return a < b ? -1 : (b < a ? 1 : 0);
            }
        }
    } // namespace detail

    // min when val compares below min; otherwise max when val compares above max;
    // otherwise val. The bounds are not checked against each other.
    template <typename T> T Clamp(const T& val, const T& min, const T& max)
    {
        if (detail::CompareTo(val, min) < 0)
            return min;
        if (detail::CompareTo(val, max) > 0)
            return max;
        return val;
    }
} // namespace MathExtensions
