/*
 * Stateless helpers for cell geometry and picture bounds: a distance in one of two metrics, a 2D
 * cell widened with a z that defaults to 0, and a range test against explicit sizes or a picture.
 */
#pragma once

#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3Int.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>

namespace Geodrift::WorldGraph
{
    struct PlacementUtils
    {
        // Manhattan when vertical steps count two, else Chebyshev.
        static int32_t Distance(Engine::Vector2Int p1, Engine::Vector2Int p2, bool verticalAsTwo);
        static Engine::Vector3Int GetVect3(Engine::Vector2Int position, int32_t z = 0);
        static bool IsPixelInRange(Engine::Vector2Int pixel, int32_t width, int32_t height);
        static bool IsPixelInRange(Engine::Vector2Int pixel, const Engine::Render::PixelImage& texture);
    };
} // namespace Geodrift::WorldGraph
