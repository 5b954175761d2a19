/*
 * Lays tiles into a tilemap through static steps that pass the same working data along: the setup
 * is read only, while the tilemap, the available cells and the occupied cells are passed by
 * reference, so one step sees what the one before it did. Shapes go first because they need
 * several free cells together, which single tiles would break up. SetSeedSource takes a plain
 * pointer without ownership, so the source must be set before the run it should steer and stay
 * alive while runs may use it.
 */
#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/TilemapTools/TileShapeDistributorSetup.h"

#include "engine/core/Vector2Int.h"
#include "engine/world2d/Tilemap.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Geodrift::TilemapTools
{
    using Cells = std::vector<Engine::Vector2Int>;
    using OccupiedCells = MapGraph::CellSet;

    // Fills cells of a tilemap from a setup: shapes first, then single tiles that avoid equal
    // neighbours unless the setup allows them. Runs on the caller's (main) thread.
    struct TileShapeDistributorAlgorithm
    {
        // The fresh generators of the unified steps take their seeds from this source; without
        // one they are seeded from the platform's entropy. Tests and --seed set it.
        static void SetSeedSource(Korvel::Framework::Core::Randomization::IRandom* source);

        // Takes pointers where the inner steps take references, so a null argument has to be dealt
        // with here, before any of them is called. No occupied set comes in or goes out, and
        // nothing is returned: a caller sees the outcome in the tilemap and in its own cell list.
        static void DistributeTiles(const TileShapeDistributorSetup* setup, Engine::World2D::Tilemap* tilemap,
                                    Cells* availablePositions);
        static void DistributeUnifiedTiles(const TileShapeDistributorSetup& setup, Engine::World2D::Tilemap& tilemap,
                                           Cells& availablePositions, OccupiedCells& occupiedPositions);
        // Entries hold their tile as a TileKind, while CanPlaceShape and PlaceShapeOnTilemap want
        // a ShapedTile, so the list is meant for entries whose IsComplex is true.
        static void PlaceUnifiedComplexShapes(int32_t targetShapeFillCount,
                                              const std::vector<UnifiedTileEntry>& complexShapes,
                                              const TileShapeDistributorSetup& setup, Cells& availablePositions,
                                              Engine::World2D::Tilemap& tilemap, OccupiedCells& occupiedPositions);
        static void PlaceUnifiedSingleTiles(const std::vector<UnifiedTileEntry>& singleTiles,
                                            const TileShapeDistributorSetup& setup, Cells& availablePositions,
                                            Engine::World2D::Tilemap& tilemap, OccupiedCells& occupiedPositions);
        // Gets no list of shapes, unlike the unified step, so they have to come from the setup;
        // its WeightedTileShapes already hold ShapedTile pointers, each with a weight of its own
        // instead of a frequency.
        static void PlaceTileShapes(int32_t targetShapeFillCount, const TileShapeDistributorSetup& setup,
                                    Cells& availablePositions, Engine::World2D::Tilemap& tilemap,
                                    OccupiedCells& occupiedPositions);
        static void PlaceSingleTiles(const TileShapeDistributorSetup& setup, Cells& availablePositions,
                                     Engine::World2D::Tilemap& tilemap, OccupiedCells& occupiedPositions);
        static void PlaceTileShapesOriginal(int32_t targetFillCount, const TileShapeDistributorSetup& setup,
                                            Cells& availablePositions, Engine::World2D::Tilemap& tilemap,
                                            OccupiedCells& occupiedPositions);
        // The available cells are const here, so a cell filled by this step can be recorded in
        // occupiedPositions but not taken off the list. Without the setup, it cannot consult
        // SameNeighborsAllowed or the frequency overrides either.
        static void PlaceSingleTilesOriginal(const Cells& availablePositions, OccupiedCells& occupiedPositions,
                                             Engine::World2D::Tilemap& tilemap,
                                             const std::vector<TileRef>& singleTiles);

        // Changes none of its arguments, so a refused origin needs no undo. It needs
        // occupiedPositions besides the tilemap because a shape is written into its origin cell
        // only, and the tilemap alone does not show the other cells it covers.
        static bool CanPlaceShape(const ShapedTile& shape, Engine::Vector2Int origin,
                                  const OccupiedCells& occupiedPositions, const Cells& availablePositions,
                                  const Engine::World2D::Tilemap& tilemap, bool sameNeighborsAllowed);
        // Returns nothing and so cannot report a refusal: test the origin with CanPlaceShape
        // first, against the same cell list and occupied set.
        static void PlaceShapeOnTilemap(const std::shared_ptr<ShapedTile>& shape, Engine::Vector2Int origin,
                                        Cells& availablePositions, Engine::World2D::Tilemap& tilemap,
                                        OccupiedCells& occupiedPositions);
        static bool IsAdjacentToSameShape(const Engine::World2D::Tile* shape, Engine::Vector2Int cell,
                                          const Engine::World2D::Tilemap& tilemap);
        static bool IsAdjacentToSameTile(const Engine::World2D::Tile* tile, Engine::Vector2Int cell,
                                         const Engine::World2D::Tilemap& tilemap);
        // Asks for a TileKind, not the engine's Tile, because the kind name and the sprite members
        // exist only from TileKind on.
        static bool IsAdjacentToSameTileVisually(const TileKind* tile, Engine::Vector2Int cell,
                                                 const Engine::World2D::Tilemap& tilemap);
        // Kinds such as RandomTile and AnimatedTile can show different sprites in neighbouring
        // cells even when both cells hold the same tile object.
        static bool TileHasNaturalVariety(const TileKind* tile);
        static float ConvertFrequencyToWeight(float frequency, float fallbackWeight);
        // Expects running totals, not the weights themselves: weights 1, 2 and 1 are passed as 1,
        // 3 and 4.
        static int32_t GetShapeIndexOriginal(const std::vector<float>& cumulativeWeights, float value);
        static bool CanPlaceShapeOriginal(const ShapedTile& shape, Engine::Vector2Int origin,
                                          const OccupiedCells& occupiedPositions, const Cells& availablePositions,
                                          const Engine::World2D::Tilemap& tilemap, bool sameNeighborsAllowed);
        static void PlaceShapeOnTilemapOriginal(const std::shared_ptr<ShapedTile>& shape, Engine::Vector2Int origin,
                                                const TileRef& placeholderTile, Cells& availablePositions,
                                                Engine::World2D::Tilemap& tilemap, OccupiedCells& occupiedPositions);
    };
} // namespace Geodrift::TilemapTools
