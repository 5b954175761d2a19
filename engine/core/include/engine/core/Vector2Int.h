/*
 * Keeps 2D positions and sizes in whole numbers, where sums and comparisons are free of rounding.
 * It turns into a Vector2 implicitly, but nothing here converts back, so the caller picks how to
 * round.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <cmath>
#include <cstdint>

namespace Engine
{
    // A 2D vector of 32-bit integers (grid cells, pixel sizes); equality is exact.
    struct Vector2Int
    {
        int32_t x = 0;
        int32_t y = 0;

        constexpr Vector2Int() = default;
        constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

        static constexpr Vector2Int Zero() { return {0, 0}; }
        static constexpr Vector2Int One() { return {1, 1}; }
        static constexpr Vector2Int Up() { return {0, 1}; }
        static constexpr Vector2Int Down() { return {0, -1}; }
        static constexpr Vector2Int Left() { return {-1, 0}; }
        static constexpr Vector2Int Right() { return {1, 0}; }

        // The sum is formed in int32_t and must fit: with both components at 32767 it is
        // 2147352578, while 32768 in both would already overflow.
        int32_t SqrMagnitude() const { return x * x + y * y; }
        float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

        // Floats hold whole numbers exactly only up to 16777216; beyond that, neighbouring cells
        // can become the same value.
        operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

        friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
        friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
        friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
        // A float factor is converted to int32_t before multiplying, so v * 0.5f gives zero.
        // Convert to Vector2 first to scale by a fraction.
        friend constexpr Vector2Int operator*(Vector2Int a, int32_t s) { return {a.x * s, a.y * s}; }
        friend constexpr Vector2Int operator*(int32_t s, Vector2Int a) { return {a.x * s, a.y * s}; }
        Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
        Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
        friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;
    };
} // namespace Engine
