#pragma once

#include "engine/core/Vector3Int.h"

#include <algorithm>

namespace Engine
{
    // A box of whole cells given by a corner and a size per axis (the size may be negative).
    // The minimum corner is, per axis, the smaller of position and position + size, and the
    // maximum corner the larger; the minimum corner is inside, the maximum corner lies just
    // outside.
    struct BoundsInt
    {
        Vector3Int position;
        Vector3Int size;

        constexpr BoundsInt() = default;
        constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}
        constexpr BoundsInt(int32_t x, int32_t y, int32_t z, int32_t sizeX, int32_t sizeY, int32_t sizeZ)
            : position(x, y, z), size(sizeX, sizeY, sizeZ)
        {
        }

        constexpr Vector3Int Min() const
        {
            return {std::min(position.x, position.x + size.x), std::min(position.y, position.y + size.y),
                    std::min(position.z, position.z + size.z)};
        }

        constexpr Vector3Int Max() const
        {
            return {std::max(position.x, position.x + size.x), std::max(position.y, position.y + size.y),
                    std::max(position.z, position.z + size.z)};
        }

        // Moves the minimum corner and keeps the maximum one.
        constexpr void SetMin(Vector3Int min)
        {
            const Vector3Int max = Max();
            position = min;
            size = max - min;
        }

        // Moves the maximum corner and keeps the minimum one.
        constexpr void SetMax(Vector3Int max)
        {
            const Vector3Int min = Min();
            position = min;
            size = max - min;
        }

        constexpr bool Contains(Vector3Int point) const
        {
            const Vector3Int min = Min();
            const Vector3Int max = Max();
            return point.x >= min.x && point.y >= min.y && point.z >= min.z && point.x < max.x && point.y < max.y &&
                   point.z < max.z;
        }

        friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) = default;
    };
} // namespace Engine
