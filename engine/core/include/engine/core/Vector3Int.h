/*
 * Extends the whole-number vector to three components, with exact sums and comparisons. It becomes
 * a Vector3 implicitly, while the step down to Vector2Int must be explicit because z is lost.
 */
#pragma once

#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

#include <cmath>
#include <cstdint>

namespace Engine
{
    // A 3D vector of 32-bit integers (tilemap cells); equality is exact.
    struct Vector3Int
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;

        constexpr Vector3Int() = default;
        // Without z the cell lies in layer 0.
        constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}

        static constexpr Vector3Int Zero() { return {0, 0, 0}; }
        static constexpr Vector3Int One() { return {1, 1, 1}; }

        // The int32_t sum must fit, which with three equal components means at most 26754 each.
        int32_t SqrMagnitude() const { return x * x + y * y + z * z; }
        float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

        operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
        explicit operator Vector2Int() const { return {x, y}; }

        friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
        friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
        friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
        // The vector must stand on the left, as no overload takes the factor first. A fractional
        // factor is cut to a whole number before it multiplies.
        friend constexpr Vector3Int operator*(Vector3Int a, int32_t s) { return {a.x * s, a.y * s, a.z * s}; }
        Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
        Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
        friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;
    };
} // namespace Engine
