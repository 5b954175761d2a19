/*
 * Carries the value-type pattern of Vector2 into three dimensions and completes the conversions
 * between the two. Going from 2D to 3D is implicit and puts the point at z 0; going back must be
 * written out because it loses a component. The axes are x right, y up and z forward, which the
 * named directions and Cross agree on.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>

namespace Engine
{
    // A 3D vector of single-precision floats; equality is approximate (squared
    // distance below 1e-10), like Vector2.
    struct Vector3
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;

        constexpr Vector3() = default;
        // Leaving out z gives a point in the z = 0 plane, the same result as converting a Vector2.
        constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

        static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
        static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
        static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
        static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
        static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
        static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
        static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
        static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

        float SqrMagnitude() const { return x * x + y * y + z * z; }
        float Magnitude() const { return std::sqrt(SqrMagnitude()); }

        Vector3 Normalized() const
        {
            const float length = Magnitude();
            // Same cutoff as in Vector2, now on the 3D length: (0, 3, 4) gives (0, 0.6, 0.8), and
            // lengths up to 1e-5 give zero.
            return length > 1e-5f ? Vector3(x / length, y / length, z / length) : Zero();
        }

        static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
        static Vector3 Cross(Vector3 a, Vector3 b)
        {
            // Order matters: Cross(Right(), Up()) is (0, 0, 1), which is Forward(), and swapping
            // the arguments negates it. Parallel inputs give zero, so check for that before using
            // the result as a direction.
            return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        }
        static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
        static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
        static Vector3 Min(Vector3 a, Vector3 b)
        {
            // Each component is chosen on its own, so the result may be neither input: (1, 5, 0)
            // and (3, 2, 0) give (1, 2, 0).
            return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
        }
        static Vector3 Max(Vector3 a, Vector3 b)
        {
            return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
        }

        static Vector3 Lerp(Vector3 a, Vector3 b, float t)
        {
            // Values past the ends stop there, so 1.5 acts as 1. A NaN fails both comparisons,
            // passes through and makes the result NaN.
            t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            return LerpUnclamped(a, b, t);
        }
        static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
        {
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        }

        // Without tolerance, vectors 0.000001 apart differ here although == calls them equal.
        bool ExactlyEquals(Vector3 other) const { return x == other.x && y == other.y && z == other.z; }

        // Drops z.
        explicit operator Vector2() const { return {x, y}; }

        friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
        friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
        friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
        friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
        friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
        friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
        Vector3& operator+=(Vector3 o) { return *this = *this + o; }
        Vector3& operator-=(Vector3 o) { return *this = *this - o; }
        Vector3& operator*=(float s) { return *this = *this * s; }
        Vector3& operator/=(float s) { return *this = *this / s; }

        friend bool operator==(Vector3 a, Vector3 b)
        {
            const float dx = a.x - b.x;
            const float dy = a.y - b.y;
            const float dz = a.z - b.z;
            // The tolerance covers the three axes together: a difference of 0.000006 on two axes
            // sums to 7.2e-11 and is equal, on all three to 1.08e-10 and is not.
            return dx * dx + dy * dy + dz * dz < 1e-10f;
        }
    };

    // The body has to wait until Vector3 is complete. It is inline so that several source files
    // can include this header without duplicate definitions.
    inline Vector2::operator Vector3() const
    {
        return {x, y, 0.0f};
    }
} // namespace Engine
