#pragma once

#include "tools/content/Picture.h"

#include <string>
#include <vector>

namespace ContentTools
{
    // One terrain as the art file describes it.
    struct TerrainKind
    {
        std::string Name;
        // From dark to light: the noise picks a colour between them.
        std::vector<Paint> Colors;
        // Noise periods across a tile (a whole number, so that tiles repeat without a seam).
        int Scale = 2;
        // "plain", "ripples" (sand), "waves" (water), "trees" (forest), "bumps" (hills),
        // "ruts" (road).
        std::string Pattern = "plain";
    };

    // The sides of a cell, as bits of an edge mask.
    enum TerrainSide
    {
        North = 1,
        East = 2,
        South = 4,
        West = 8,
    };

    // A terrain's tile: repeats without a seam in both directions.
    Picture TerrainTile(const TerrainKind& kind, int size);

    // The tile of `own` whose sides in `mask` blend into `other` (which is drawn from its own
    // tile, so it meets the neighbour's tile). `ownFirst` tells the two terrains' order: the
    // tile of the other side of the same edge is made with it flipped, and the two meet along
    // one ragged line.
    Picture TerrainEdgeTile(const TerrainKind& own, const TerrainKind& other, int mask, bool ownFirst, int size);
} // namespace ContentTools
