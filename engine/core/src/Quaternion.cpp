#include "engine/core/Quaternion.h"

#include <cmath>
#include <numbers>

namespace Engine
{
    namespace
    {
        constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;
        constexpr float RadToDeg = 180.0f / std::numbers::pi_v<float>;

        float Wrap360(float degrees)
        {
            float wrapped = std::fmod(degrees, 360.0f);
            if (wrapped < 0.0f)
                wrapped += 360.0f;
            // fmod of a tiny negative number can round up to exactly 360.
            return wrapped >= 360.0f ? 0.0f : wrapped;
        }
    } // namespace

    Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis)
    {
        const Vector3 unit = axis.Normalized();
        const float half = degrees * DegToRad * 0.5f;
        const float s = std::sin(half);
        return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
    }

    Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
    {
        // Rotation about z first, then x, then y: q = qy * qx * qz.
        const Quaternion qx = AngleAxis(xDegrees, Vector3::Right());
        const Quaternion qy = AngleAxis(yDegrees, Vector3::Up());
        const Quaternion qz = AngleAxis(zDegrees, Vector3::Forward());
        return qy * qx * qz;
    }

    Vector3 Quaternion::EulerAngles() const
    {
        // Inverse of Euler above (y-x-z intrinsic order).
        const float sinX = 2.0f * (w * x - y * z);
        float ax;
        float ay;
        float az;
        if (std::fabs(sinX) >= 0.9999f)
        {
            ax = std::copysign(90.0f, sinX);
            ay = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * RadToDeg;
            az = 0.0f;
        }
        else
        {
            ax = std::asin(sinX) * RadToDeg;
            ay = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * RadToDeg;
            az = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * RadToDeg;
        }
        return {Wrap360(ax), Wrap360(ay), Wrap360(az)};
    }

    Quaternion operator*(const Quaternion& a, const Quaternion& b)
    {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }

    Vector3 operator*(const Quaternion& q, Vector3 v)
    {
        // v' = v + 2w(u x v) + 2 u x (u x v), with u the vector part.
        const Vector3 u(q.x, q.y, q.z);
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
} // namespace Engine
