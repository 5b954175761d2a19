#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

// C# number semantics in one place. Math.Round and Mathf.RoundToInt round half to
// even; a cast to an integer truncates toward zero; conversions here saturate, and
// NaN becomes 0, so no undefined float-to-int conversion can happen anywhere.
namespace Engine::MathCs
{
    // Math.Round(double): half to even.
    inline double Round(double value)
    {
        return std::nearbyint(value);
    }
    inline float Round(float value)
    {
        return std::nearbyintf(value);
    }

    // Math.Round(value, digits): half to even at the given number of decimals.
    double Round(double value, int digits);

    // Math.Round(value, MidpointRounding.AwayFromZero).
    inline double RoundAwayFromZero(double value)
    {
        return std::round(value);
    }
    double RoundAwayFromZero(double value, int digits);

    // A saturating conversion of a float or double (already an integral value or not)
    // to an integer type, truncating toward zero like a C# cast. NaN gives 0.
    template <typename I, typename F> I SaturatingCast(F value)
    {
        static_assert(std::is_integral_v<I> && std::is_floating_point_v<F>);
        if (std::isnan(value))
            return 0;
        const F truncated = std::trunc(value);
        // Compare in long double so the limits themselves are represented exactly.
        const long double wide = static_cast<long double>(truncated);
        if (wide <= static_cast<long double>(std::numeric_limits<I>::min()))
            return std::numeric_limits<I>::min();
        if (wide >= static_cast<long double>(std::numeric_limits<I>::max()))
            return std::numeric_limits<I>::max();
        return static_cast<I>(truncated);
    }

    // (int)value in C#: truncation toward zero (saturating here).
    template <typename F> int32_t TruncToInt(F value)
    {
        return SaturatingCast<int32_t>(value);
    }

    // Mathf.RoundToInt / (int)Math.Round(value): half to even.
    template <typename F> int32_t RoundToInt(F value)
    {
        return SaturatingCast<int32_t>(std::nearbyint(value));
    }

    template <typename F> int64_t RoundToLong(F value)
    {
        return SaturatingCast<int64_t>(std::nearbyint(value));
    }

    template <typename F> int32_t FloorToInt(F value)
    {
        return SaturatingCast<int32_t>(std::floor(value));
    }

    template <typename F> int32_t CeilToInt(F value)
    {
        return SaturatingCast<int32_t>(std::ceil(value));
    }

    // C# integer division and remainder truncate toward zero, as C++ does; these exist
    // so call sites can say so and so that division by zero is caught in one place.
    template <typename I> I Div(I a, I b)
    {
        static_assert(std::is_integral_v<I>);
        if (b == 0)
            throw std::domain_error("Attempted to divide by zero.");
        if constexpr (std::is_signed_v<I>)
            if (a == std::numeric_limits<I>::min() && b == -1)
                return a; // wraps in unchecked C#
        return a / b;
    }

    // Unchecked C# integer addition and negation: they wrap around instead of overflowing.
    template <typename I> I WrappingAdd(I a, I b)
    {
        static_assert(std::is_integral_v<I>);
        using U = std::make_unsigned_t<I>;
        return static_cast<I>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
    }

    template <typename I> I WrappingNegate(I a)
    {
        static_assert(std::is_integral_v<I>);
        using U = std::make_unsigned_t<I>;
        return static_cast<I>(static_cast<U>(U{0} - static_cast<U>(a)));
    }

    inline float Clamp01(float value)
    {
        return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
    }

    template <typename T> T Clamp(T value, T min, T max)
    {
        return value < min ? min : (value > max ? max : value);
    }

    // Mathf.Lerp: clamped t.
    inline float Lerp(float a, float b, float t)
    {
        return a + (b - a) * Clamp01(t);
    }
    inline float LerpUnclamped(float a, float b, float t)
    {
        return a + (b - a) * t;
    }
    inline float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Mathf.Approximately.
    bool Approximately(float a, float b);
} // namespace Engine::MathCs
