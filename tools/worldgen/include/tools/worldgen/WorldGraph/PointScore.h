#pragma once

#include "engine/core/Vector2Int.h"

#include <cmath>

namespace Geodrift::WorldGraph
{
    // A candidate cell with its score.
    struct PointScore
    {
        Engine::Vector2Int Position;
        float Score = 0.0f;

        // Best first: higher scores before lower ones, a score that is not a number after
        // every other; a strict weak order, so any sort may use it.
        static bool Before(const PointScore& a, const PointScore& b)
        {
            if (std::isnan(a.Score))
                return false;
            if (std::isnan(b.Score))
                return true;
            return a.Score > b.Score;
        }
    };
} // namespace Geodrift::WorldGraph
