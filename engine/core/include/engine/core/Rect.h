/*
 * Stores a corner and a signed size, and derives ordered edges on demand so that the containment
 * and overlap tests also work when a size is negative.
 */
#pragma once

#include "engine/core/Vector2.h"

#include <algorithm>

namespace Engine
{
    // An axis-aligned rectangle given by its minimum corner and its size (y-up).
    struct Rect
    {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;

        constexpr Rect() = default;
        constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_)
        {
        }
        constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

        static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax)
        {
            // Reversed bounds are kept as a negative size: xmin 5 and xmax 2 store x = 5, width =
            // -3.
            return {xmin, ymin, xmax - xmin, ymax - ymin};
        }

        // With x = 5 and width = -3 this gives 2 and XMax() gives 5, whereas Position() still
        // returns the stored corner.
        constexpr float XMin() const { return std::min(x, x + width); }
        constexpr float XMax() const { return std::max(x, x + width); }
        constexpr float YMin() const { return std::min(y, y + height); }
        constexpr float YMax() const { return std::max(y, y + height); }
        constexpr Vector2 Position() const { return {x, y}; }
        constexpr Vector2 Size() const { return {width, height}; }
        constexpr Vector2 Min() const { return {XMin(), YMin()}; }
        constexpr Vector2 Max() const { return {XMax(), YMax()}; }
        constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }

        // The minimum edges are inside, the maximum edges are not.
        constexpr bool Contains(Vector2 point) const
        {
            // A rectangle of zero width or height therefore contains no point.
            return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
        }

        constexpr bool Overlaps(const Rect& other) const
        {
            // Strict comparisons mean rectangles that merely share an edge do not overlap.
            return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() && other.YMin() < YMax();
        }

        // Compares stored fields, so equal areas with opposite size signs differ.
        friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
    };
} // namespace Engine
