#pragma once

#include "engine/core/Vector2Int.h"

#include <array>
#include <vector>

namespace Geodrift::WorldGraph
{
    // How far a child object may stand from its parent: nearest and farthest, either order.
    struct PlacementDistanceConfig
    {
        Engine::Vector2Int MinMaxDistance{1, 1};
    };

    struct GridHelper
    {
        // Up, right, down, left.
        static constexpr std::array<Engine::Vector2Int, 4> CLOCKWISE_4_DIRECTIONS{
            Engine::Vector2Int(0, 1), Engine::Vector2Int(1, 0), Engine::Vector2Int(0, -1), Engine::Vector2Int(-1, 0)};

        // The next of the four directions, or the previous one; anything else is logged and
        // comes back as it was.
        static Engine::Vector2Int Turn(Engine::Vector2Int dir, bool counterClockwise);
        static std::array<Engine::Vector2Int, 4> Get4Neighbors(Engine::Vector2Int point);
        // The points whose Chebyshev distance from `point` lies in the distance range, in list order.
        static std::vector<Engine::Vector2Int> GetPointsAround(const std::vector<Engine::Vector2Int>& points,
                                                               Engine::Vector2Int point,
                                                               const PlacementDistanceConfig& dist);
    };
} // namespace Geodrift::WorldGraph
