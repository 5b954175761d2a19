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

    // The corners of a cell, as bits of a corner mask.
    enum TerrainCorner
    {
        NorthEast = 1,
        SouthEast = 2,
        SouthWest = 4,
        NorthWest = 8,
    };

    // A terrain's tile: repeats without a seam in both directions.
    Picture TerrainTile(const TerrainKind& kind, int size);

    // The corners that still count beside the sides in `sides`: a corner whose side to either
    // hand is set is covered by that side already.
    int FreeCorners(int sides);

    // The terrain reaching into a neighbouring cell from the sides and corners in the masks: its
    // tile where it covers the cell, clear elsewhere, along one ragged line. The line is the same
    // function of the place in every cell, so overlays of neighbouring cells meet without a seam,
    // and it stays inside the cell's half towards the terrain: a cell of its own terrain beside
    // it meets it fully covered, a cell beyond it not at all.
    Picture TerrainOverlay(const TerrainKind& kind, int sides, int corners, int size);
} // namespace ContentTools
