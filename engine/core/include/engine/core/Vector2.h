/*
 * Holds a 2D float vector as a plain value: arguments are passed by copy, binary operators build a
 * new vector, and the compound ones assign that result back to the left side. Length, distance and
 * normalizing all rest on SqrMagnitude, so a change there reaches each of them. The conversion to
 * Vector3 is only declared here and gets its body in Vector3.h, which code that converts must
 * include.
 */
#pragma once

#include <cmath>

namespace Engine
{
    // A forward declaration is enough to name the conversion's result type. Including Vector3.h
    // instead would be circular, since that header needs this one first.
    struct Vector3;

    // A 2D vector of single-precision floats. Equality is approximate, as the game
    // expects of its vectors: two vectors are equal when their squared distance is
    // below 1e-10.
    struct Vector2
    {
        float x = 0.0f;
        float y = 0.0f;

        constexpr Vector2() = default;
        constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

        static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
        static constexpr Vector2 One() { return {1.0f, 1.0f}; }
        static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
        static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
        static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
        static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

        float SqrMagnitude() const { return x * x + y * y; }
        float Magnitude() const { return std::sqrt(SqrMagnitude()); }

        // The unit vector in the same direction; zero for a (nearly) zero vector.
        Vector2 Normalized() const
        {
            const float length = Magnitude();
            // The cutoff keeps the division away from zero: (3, 4) has length 5 and gives (0.6,
            // 0.8), while (0.000005, 0) gives zero. A NaN length fails the comparison too and also
            // ends as zero.
            return length > 1e-5f ? Vector2(x / length, y / length) : Zero();
        }

        static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
        static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
        static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
        // When one of two components is NaN, fmin and fmax return the other one, so the result
        // does not depend on argument order.
        static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
        static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }

        // Clamped to [0, 1].
        static Vector2 Lerp(Vector2 a, Vector2 b, float t)
        {
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            return LerpUnclamped(a, b, t);
        }
        static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
        {
            // A t outside [0, 1] extrapolates along the same line: from 2 to 6 with t 1.5 gives 8.
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }

        // Exact component-wise comparison, for the places that need it.
        bool ExactlyEquals(Vector2 other) const { return x == other.x && y == other.y; }

        operator Vector3() const;

        friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
        friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
        friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
        friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
        friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
        friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
        Vector2& operator+=(Vector2 o) { return *this = *this + o; }
        Vector2& operator-=(Vector2 o) { return *this = *this - o; }
        Vector2& operator*=(float s) { return *this = *this * s; }
        Vector2& operator/=(float s) { return *this = *this / s; }

        friend bool operator==(Vector2 a, Vector2 b)
        {
            const float dx = a.x - b.x;
            const float dy = a.y - b.y;
            // Components 0.000005 apart square to 2.5e-11 and count as equal. The relation is not
            // transitive, so a chain of equal neighbours can drift apart; do not build hashing or
            // ordering on it. A vector holding NaN is unequal even to itself.
            return dx * dx + dy * dy < 1e-10f;
        }
    };
} // namespace Engine
