/*
 * Small integer-grid helpers: quarter turns, neighbours, distances and range checks. Distances
 * come in two kinds, chosen by a flag: one counts a diagonal step as one, the other as two. The
 * mask code builds its walk around a footprint on the turns here.
 */
#include "tools/worldgen/WorldGraph/GridHelper.h"
#include "tools/worldgen/WorldGraph/PlacementUtils.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cstdlib>

namespace Geodrift::WorldGraph
{
    using Engine::Vector2Int;

    // Finds the direction in the clockwise table and steps to the next or previous entry. A vector
    // that is not in the table is logged and returned unturned.
    Vector2Int GridHelper::Turn(Vector2Int dir, bool counterClockwise)
    {
        const auto found = std::find(CLOCKWISE_4_DIRECTIONS.begin(), CLOCKWISE_4_DIRECTIONS.end(), dir);
        if (found == CLOCKWISE_4_DIRECTIONS.end())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<GridHelper>().Error(
                "Invalid 4 directions: ({}, {})", dir.x, dir.y);
            return dir;
        }
        const auto index = static_cast<size_t>(found - CLOCKWISE_4_DIRECTIONS.begin());
        // Adding 3 equals stepping back by one modulo 4 without going below zero in an unsigned
        // index: index 0 turns to 3.
        const size_t next = counterClockwise ? (index + 3) % 4 : (index + 1) % 4;
        return CLOCKWISE_4_DIRECTIONS[next];
    }

    // The order follows CLOCKWISE_4_DIRECTIONS, and cells are not checked against any map bounds.
    std::array<Vector2Int, 4> GridHelper::Get4Neighbors(Vector2Int point)
    {
        std::array<Vector2Int, 4> neighbours;
        for (size_t i = 0; i < 4; ++i)
            neighbours[i] = point + CLOCKWISE_4_DIRECTIONS[i];
        return neighbours;
    }

    // Keeps the points whose distance lies between the two limits, both included, in their given
    // order. The limits may come in either order, and a lower limit of 0 lets the point itself
    // through.
    std::vector<Vector2Int> GridHelper::GetPointsAround(const std::vector<Vector2Int>& points, Vector2Int point,
                                                        const PlacementDistanceConfig& dist)
    {
        const int32_t nearest = std::min(dist.MinMaxDistance.x, dist.MinMaxDistance.y);
        const int32_t farthest = std::max(dist.MinMaxDistance.x, dist.MinMaxDistance.y);
        std::vector<Vector2Int> around;
        for (const auto& p : points)
        {
            const int32_t d = PlacementUtils::Distance(p, point, false);
            if (d >= nearest && d <= farthest)
                around.push_back(p);
        }
        return around;
    }

    // Between (0, 0) and (3, 2) the result is 5 with verticalAsTwo and 3 without it, where
    // diagonal steps cover both axes at once.
    int32_t PlacementUtils::Distance(Vector2Int p1, Vector2Int p2, bool verticalAsTwo)
    {
        const int32_t dx = std::abs(p1.x - p2.x);
        const int32_t dy = std::abs(p1.y - p2.y);
        return verticalAsTwo ? dx + dy : std::max(dx, dy);
    }

    Engine::Vector3Int PlacementUtils::GetVect3(Vector2Int position, int32_t z)
    {
        return Engine::Vector3Int(position.x, position.y, z);
    }

    // The upper bounds are excluded: at width 10, x may be 0 to 9. A zero width or height admits
    // no pixel.
    bool PlacementUtils::IsPixelInRange(Vector2Int pixel, int32_t width, int32_t height)
    {
        return pixel.x >= 0 && pixel.x < width && pixel.y >= 0 && pixel.y < height;
    }

    bool PlacementUtils::IsPixelInRange(Vector2Int pixel, const Engine::Render::PixelImage& texture)
    {
        return IsPixelInRange(pixel, texture.Width(), texture.Height());
    }
} // namespace Geodrift::WorldGraph
