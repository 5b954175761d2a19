#pragma once

#include "engine/core/Vector3.h"

namespace Engine
{
    // A rotation. Only what the game needs for 2D: identity, Euler angles in degrees
    // (applied z, then x, then y), axis-angle, composition and rotating a vector.
    struct Quaternion
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        float w = 1.0f;

        constexpr Quaternion() = default;
        constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

        static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
        static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
        static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
        static Quaternion AngleAxis(float degrees, Vector3 axis);

        // Angles in degrees, each in [0, 360).
        Vector3 EulerAngles() const;

        friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
        friend Vector3 operator*(const Quaternion& rotation, Vector3 point);

        friend constexpr bool operator==(const Quaternion& a, const Quaternion& b) = default;
    };
} // namespace Engine
