/*
 * Fills the available cells of a tilemap from a setup: multi-cell shapes first, up to a target,
 * then single tiles in the rest. DistributeTiles chooses the route: migrated setups with unified
 * entries use weighted draws from StepRandom, others use the methods ending in Original, which
 * draw from Engine::Random. Both routes share a list of available cells and a set of occupied
 * ones, and placing a shape moves its cells from the list to the set. The single-tile step relies
 * on that, so it has to come second.
 */
#include "tools/worldgen/TilemapTools/TileShapeDistributorAlgorithm.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3Int.h"
#include "engine/text/NumberFormat.h"
#include "framework/Core/Randomization/IRandom.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Geodrift::TilemapTools
{
    using Engine::Vector2Int;
    using Engine::World2D::Tilemap;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Not owned here: the source must stay alive while it is set. It feeds StepRandom, so it
        // has no effect on the Original methods, which draw from Engine::Random.
        Korvel::Framework::Core::Randomization::IRandom* g_SeedSource = nullptr;

        Engine::Vector3Int At(Vector2Int cell)
        {
            return Engine::Vector3Int(cell.x, cell.y, 0);
        }

        bool Holds(const Cells& cells, Vector2Int cell)
        {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        }

        // A fresh generator per step, as each step starts its own.
        class StepRandom
        {
        public:
            StepRandom() : m_Generator(Seed()) {}

            // A double in [0, 1), narrowed to float.
            float NextDoubleAsFloat()
            {
                // The shift keeps the top 53 bits, as many as a double holds exactly, and the
                // factor 2^-53 scales them below 1. Narrowing can still round the largest values
                // up to 1.0f, so code that uses the result has to cope with exactly 1.
                const double value = static_cast<double>(m_Generator.NextUInt64() >> 11) * 0x1.0p-53;
                return static_cast<float>(value);
            }

            // The count must be positive, as the result is used as an index into a list of that
            // size.
            int32_t Below(int32_t count) { return m_Generator.Range(0, count); }

        private:
            static uint64_t Seed()
            {
                // Going through uint32_t first keeps a negative number from being sign-extended:
                // -1 becomes 4294967295, not a value with all 64 bits set. One number is taken
                // from the source per StepRandom, so the number and order of steps decide which
                // seed each step gets.
                if (g_SeedSource != nullptr)
                    return static_cast<uint64_t>(static_cast<uint32_t>(g_SeedSource->Next()));
                return Engine::RandomGenerator::FromEntropy().NextUInt64();
            }

            Engine::RandomGenerator m_Generator;
        };

        // Tiles and Cumulative run in parallel: Cumulative[i] is the sum of the weights up to and
        // including tile i, and Total equals its last element. Weights 1, 2 and 0.5 are stored as
        // 1, 3 and 3.5. Whoever adds a tile must update all three members.
        struct WeightedTiles
        {
            std::vector<TileRef> Tiles;
            std::vector<float> Cumulative;
            float Total = 0.0f;
        };

        // Picks the first tile whose running sum reaches r * Total. With sums 1 and 3, r = 0.25
        // gives 0.75 and the first tile, r = 0.5 gives 1.5 and the second. Comparing with >= means
        // that r = 1 still lands on the last tile. An empty set gives null without using up a
        // random number.
        TileRef SelectWeightedRandomTile(const WeightedTiles& tiles, StepRandom& random)
        {
            if (tiles.Tiles.empty())
                return nullptr;
            const float r = random.NextDoubleAsFloat();
            for (size_t i = 0; i < tiles.Cumulative.size() && i < tiles.Tiles.size(); ++i)
                if (tiles.Cumulative[i] >= r * tiles.Total)
                    return tiles.Tiles[i];
            return tiles.Tiles.front();
        }

        // Draws a tile for one cell while avoiding a repeat of its direct neighbours. Null means
        // that no draw within maxAttempts was acceptable, and the caller then turns to
        // FindFallbackTileForPosition.
        TileRef FindValidTileForPosition(Vector2Int cell, const WeightedTiles& valid, int32_t maxAttempts,
                                         const Tilemap& tilemap, StepRandom& random)
        {
            // Whenever tiles of natural variety exist, only they are drawn.
            WeightedTiles variety;
            for (size_t i = 0; i < valid.Tiles.size(); ++i)
            {
                if (!TileShapeDistributorAlgorithm::TileHasNaturalVariety(valid.Tiles[i].get()))
                    continue;
                // The tile's own weight is recovered from the running sums: with sums 1, 3 and
                // 3.5, the second tile weighs 3 - 1 = 2. The variety tiles thus keep their weights
                // relative to each other.
                const float own = valid.Cumulative[i] - (i > 0 ? valid.Cumulative[i - 1] : 0.0f);
                variety.Total += own;
                variety.Tiles.push_back(valid.Tiles[i]);
                variety.Cumulative.push_back(variety.Total);
            }
            // One draw is enough here, because tiles of natural variety are exempt from the
            // neighbour rule.
            if (!variety.Tiles.empty() && variety.Total > 0.0f)
                return SelectWeightedRandomTile(variety, random);
            for (int32_t attempt = 0; attempt < maxAttempts; ++attempt)
            {
                auto tile = SelectWeightedRandomTile(valid, random);
                if (tile != nullptr &&
                    (TileShapeDistributorAlgorithm::TileHasNaturalVariety(tile.get()) ||
                     !TileShapeDistributorAlgorithm::IsAdjacentToSameTileVisually(tile.get(), cell, tilemap)))
                    return tile;
            }
            return nullptr;
        }

        // Last resort, which goes by list order and ignores weights: a tile of natural variety,
        // else one that no direct neighbour repeats, else simply the first. A lone plain tile is
        // therefore placed beside itself rather than leaving a gap. Null comes back for an empty
        // list.
        TileRef FindFallbackTileForPosition(Vector2Int cell, const std::vector<TileRef>& validTiles,
                                            const Tilemap& tilemap)
        {
            for (const auto& tile : validTiles)
                if (TileShapeDistributorAlgorithm::TileHasNaturalVariety(tile.get()))
                    return tile;
            for (const auto& tile : validTiles)
                if (!TileShapeDistributorAlgorithm::IsAdjacentToSameTile(tile.get(), cell, tilemap))
                    return tile;
            return validTiles.empty() ? nullptr : validTiles.front();
        }

        // Treats ratio as a percentage of the available cells and rounds down: 37 cells at 25 give
        // 925 / 100 = 9.25, so 9. The product is formed in 64 bits so that a large map cannot
        // overflow it.
        int32_t FillTarget(size_t available, int32_t ratio)
        {
            const int64_t product = static_cast<int64_t>(available) * ratio;
            return Engine::MathCs::FloorToInt(static_cast<float>(product) / 100.0f);
        }

        // The weighted shape step that the unified list and the legacy list share.
        void PlaceWeightedShapes(int32_t target, const std::vector<std::shared_ptr<ShapedTile>>& shapes,
                                 const std::vector<float>& weights, const char* noWeightWarning,
                                 const TileShapeDistributorSetup& setup, Cells& available, Tilemap& tilemap,
                                 OccupiedCells& occupied)
        {
            if (shapes.empty())
                return;
            // The budget is at least 50 draws for each cell available at the start, so 10 cells
            // with MaxPlacementAttempts at 20 allow 500. It is fixed before the loop and does not
            // shrink as cells are used up. The 64-bit type keeps the product from overflowing.
            const int64_t attemptsPerCell = std::max(50, setup.MaxPlacementAttempts);
            const auto initialCount = static_cast<int64_t>(available.size());
            std::vector<float> cumulative;
            // Null shapes get no running sum, so positions in cumulative can differ from those in
            // shapes. For shapes A, null, C this holds 0 and 2, which leads the second sum back to
            // C.
            std::vector<size_t> entryOf;
            float total = 0.0f;
            for (size_t i = 0; i < shapes.size(); ++i)
            {
                if (shapes[i] == nullptr)
                    continue;
                total += weights[i];
                cumulative.push_back(total);
                entryOf.push_back(i);
            }
            if (total <= 0.0f)
            {
                LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning("{}", noWeightWarning);
                return;
            }
            // The generator is created before the target is checked, so a set seed source advances
            // by one even when the target is 0. Moving this below the check would change the seeds
            // of later steps.
            StepRandom random;
            if (target < 1)
                return;
            int32_t filled = 0;
            int64_t attempts = 0;
            while (filled < target)
            {
                // The attempt limit ends the loop when no shape fits the remaining cells. The
                // emptiness check must precede the draw of an origin, which needs at least one
                // cell.
                if (attempts >= initialCount * attemptsPerCell || available.empty())
                    break;
                const float r = random.NextDoubleAsFloat();
                ++attempts;
                size_t index = cumulative.size();
                for (size_t i = 0; i < cumulative.size(); ++i)
                    if (cumulative[i] >= total * r)
                    {
                        index = i;
                        break;
                    }
                if (index >= cumulative.size())
                    continue;
                const auto& shape = shapes[entryOf[index]];
                // The shape is drawn before its origin.
                const Vector2Int origin =
                    available[static_cast<size_t>(random.Below(static_cast<int32_t>(available.size())))];
                if (TileShapeDistributorAlgorithm::CanPlaceShape(*shape, origin, occupied, available, tilemap,
                                                                 setup.SameNeighborsAllowed))
                {
                    TileShapeDistributorAlgorithm::PlaceShapeOnTilemap(shape, origin, available, tilemap, occupied);
                    // Progress is counted in cells, and the last shape may overshoot: with a
                    // target of 5 and shapes of 4 cells, the count goes 4, then 8.
                    filled += static_cast<int32_t>(shape->shapeOffsets.size());
                }
            }
        }

        // Gives each available cell one tile and takes it off the list. The callers pass a set
        // with at least one tile, none of them null, so the fallback finds something whenever the
        // weighted draw comes back empty-handed.
        void PlaceWeightedSingles(const WeightedTiles& valid, const TileShapeDistributorSetup& setup, Cells& available,
                                  Tilemap& tilemap, OccupiedCells& occupied)
        {
            StepRandom random;
            bool anyVariety = false;
            for (const auto& tile : valid.Tiles)
                anyVariety = anyVariety || TileShapeDistributorAlgorithm::TileHasNaturalVariety(tile.get());
            // Without variety tiles, five draws per cell are tried before the fallback decides.
            // With them, FindValidTileForPosition normally returns before its attempt loop.
            const int32_t maxAttempts = anyVariety ? std::max(20, setup.MaxPlacementAttempts) : 5;
            // Visited in list order, so the neighbour test sees the tiles laid before.
            const Cells cells = available;
            for (const auto& cell : cells)
            {
                // When equal neighbours are allowed, a single weighted draw settles the cell and
                // the tilemap is not consulted.
                TileRef tile = setup.SameNeighborsAllowed
                                   ? SelectWeightedRandomTile(valid, random)
                                   : FindValidTileForPosition(cell, valid, maxAttempts, tilemap, random);
                if (tile == nullptr)
                    tile = FindFallbackTileForPosition(cell, valid.Tiles, tilemap);
                if (tile == nullptr)
                {
                    LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                        "{}",
                        Engine::Text::Format("[TileShapeDistributor] Failed to place any tile at "
                                             "position {0} - this should never happen!",
                                             {"(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")"}));
                    continue;
                }
                tilemap.SetTile(At(cell), tile);
                occupied.insert(cell);
                const auto found = std::find(available.begin(), available.end(), cell);
                if (found != available.end())
                    available.erase(found);
            }
        }
    } // namespace

    // Takes effect for every StepRandom created afterwards. Passing null returns to seeds from
    // entropy.
    void TileShapeDistributorAlgorithm::SetSeedSource(Korvel::Framework::Core::Randomization::IRandom* source)
    {
        g_SeedSource = source;
    }

    // Missing arguments end the call with a warning instead of an exception, before any tile is
    // set. The cell list is changed in place: the unified route takes out shape and single-tile
    // cells alike, whereas the Original route takes out the cells of shapes but leaves those
    // filled with single tiles.
    void TileShapeDistributorAlgorithm::DistributeTiles(const TileShapeDistributorSetup* setup, Tilemap* tilemap,
                                                        Cells* availablePositions)
    {
        if (setup == nullptr)
        {
            LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                "[TileShapeDistributor] Skipped: TileShapeDistributorSetup is null. Check that the "
                "distributor port is connected and the asset picker has a setup selected.");
            return;
        }
        if (tilemap == nullptr)
        {
            LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                "[TileShapeDistributor] Skipped: Tilemap is null. Check that the tilemap port is connected.");
            return;
        }
        if (availablePositions == nullptr)
        {
            LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                "[TileShapeDistributor] Skipped: availablePositions list is null.");
            return;
        }
        // Starts empty on each call, so tiles from earlier calls are not known as occupied. They
        // are kept out by being absent from the available list, though the neighbour tests do see
        // them on the tilemap.
        OccupiedCells occupied;
        // Both conditions must hold: a migrated setup whose unified list is empty still takes the
        // Original route.
        if (setup->HasMigratedToUnified && !setup->UnifiedTiles.empty())
        {
            DistributeUnifiedTiles(*setup, *tilemap, *availablePositions, occupied);
            return;
        }
        // The target is taken before any shape is placed, since placement shortens the list it is
        // computed from.
        const int32_t target = FillTarget(availablePositions->size(), setup->ComplexSingleTileRatio);
        PlaceTileShapesOriginal(target, *setup, *availablePositions, *tilemap, occupied);
        PlaceSingleTilesOriginal(*availablePositions, occupied, *tilemap, setup->SingleTiles);
    }

    void TileShapeDistributorAlgorithm::DistributeUnifiedTiles(const TileShapeDistributorSetup& setup, Tilemap& tilemap,
                                                               Cells& availablePositions,
                                                               OccupiedCells& occupiedPositions)
    {
        const auto complex = setup.GetComplexShapes();
        const auto singles = setup.GetSingleTiles();
        // The shape target is a share of the list as it stands now. With 200 cells and a ratio of
        // 30, shapes aim for 60 cells and the single tiles get whatever is left. Should shapes
        // fall short of the target, single tiles fill those cells too.
        if (!complex.empty())
            PlaceUnifiedComplexShapes(FillTarget(availablePositions.size(), setup.ComplexSingleTileRatio), complex,
                                      setup, availablePositions, tilemap, occupiedPositions);
        if (!singles.empty() && !availablePositions.empty())
            PlaceUnifiedSingleTiles(singles, setup, availablePositions, tilemap, occupiedPositions);
    }

    void TileShapeDistributorAlgorithm::PlaceUnifiedComplexShapes(int32_t targetShapeFillCount,
                                                                  const std::vector<UnifiedTileEntry>& complexShapes,
                                                                  const TileShapeDistributorSetup& setup,
                                                                  Cells& availablePositions, Tilemap& tilemap,
                                                                  OccupiedCells& occupiedPositions)
    {
        std::vector<std::shared_ptr<ShapedTile>> shapes;
        std::vector<float> weights;
        for (const auto& entry : complexShapes)
        {
            // The cast gives null for a tile that is not a ShapedTile. It is still added, so that
            // shapes and weights stay index-aligned, and PlaceWeightedShapes passes over it.
            shapes.push_back(std::dynamic_pointer_cast<ShapedTile>(entry.Tile));
            weights.push_back(ConvertFrequencyToWeight(entry.Frequency, 1.0f));
        }
        PlaceWeightedShapes(targetShapeFillCount, shapes, weights,
                            "[TileShapeDistributor] No valid complex shapes with positive weights found", setup,
                            availablePositions, tilemap, occupiedPositions);
    }

    // Builds the running sums from the entries that have a tile and a positive weight, then leaves
    // the placement to PlaceWeightedSingles. If nothing remains, it warns and leaves the cells
    // untouched.
    void TileShapeDistributorAlgorithm::PlaceUnifiedSingleTiles(const std::vector<UnifiedTileEntry>& singleTiles,
                                                                const TileShapeDistributorSetup& setup,
                                                                Cells& availablePositions, Tilemap& tilemap,
                                                                OccupiedCells& occupiedPositions)
    {
        if (singleTiles.empty() || availablePositions.empty())
            return;
        WeightedTiles valid;
        bool anyWithoutTile = false;
        bool anyWithoutWeight = false;
        for (const auto& entry : singleTiles)
        {
            if (entry.Tile == nullptr)
            {
                anyWithoutTile = true;
                continue;
            }
            const float weight = ConvertFrequencyToWeight(entry.Frequency, 1.0f);
            if (weight > 0.0f)
            {
                valid.Total += weight;
                valid.Tiles.push_back(entry.Tile);
                valid.Cumulative.push_back(valid.Total);
            }
            else
            {
                anyWithoutWeight = true;
            }
        }
        if (valid.Tiles.empty() || valid.Total <= 0.0f)
        {
            // The flags from the loop choose the explanation, and a null tile is reported ahead of
            // a missing weight when both occurred.
            const char* reason =
                anyWithoutTile
                    ? "All single-tile entries have null Tile references. Fix or re-assign tiles in "
                      "the setup."
                    : (anyWithoutWeight ? "All single-tile entries have zero or negative weight (check Frequency)."
                                        : "No single tiles passed the filter.");
            LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                "[TileShapeDistributor] No valid single tiles found for placement. Setup: \"{}\". {}", setup.Name,
                reason);
            return;
        }
        PlaceWeightedSingles(valid, setup, availablePositions, tilemap, occupiedPositions);
    }

    // Does for WeightedTileShapes what PlaceUnifiedComplexShapes does for unified entries. Null
    // shapes are dropped before either vector grows, which keeps the two aligned.
    void TileShapeDistributorAlgorithm::PlaceTileShapes(int32_t targetShapeFillCount,
                                                        const TileShapeDistributorSetup& setup,
                                                        Cells& availablePositions, Tilemap& tilemap,
                                                        OccupiedCells& occupiedPositions)
    {
        std::vector<std::shared_ptr<ShapedTile>> shapes;
        std::vector<float> weights;
        for (const auto& entry : setup.WeightedTileShapes)
        {
            if (entry.Shape == nullptr)
                continue;
            shapes.push_back(entry.Shape);
            // A neutral frequency keeps the entry's own weight, and any other replaces it rather
            // than scaling it. An entry of weight 5 stays at 5 with frequency 0.5 but gets 2 with
            // frequency 1.
            weights.push_back(ConvertFrequencyToWeight(setup.GetTileFrequency(entry.Shape.get()), entry.Weight));
        }
        PlaceWeightedShapes(targetShapeFillCount, shapes, weights,
                            "[TileShapeDistributor] No valid weighted shapes with positive weights found", setup,
                            availablePositions, tilemap, occupiedPositions);
    }

    // Works on the plain SingleTiles list, looking up each tile's frequency in the setup. A
    // neutral frequency counts as weight 1.
    void TileShapeDistributorAlgorithm::PlaceSingleTiles(const TileShapeDistributorSetup& setup,
                                                         Cells& availablePositions, Tilemap& tilemap,
                                                         OccupiedCells& occupiedPositions)
    {
        if (setup.SingleTiles.empty() || availablePositions.empty())
            return;
        WeightedTiles valid;
        for (const auto& tile : setup.SingleTiles)
        {
            if (tile == nullptr)
                continue;
            const float weight = ConvertFrequencyToWeight(setup.GetTileFrequency(tile.get()), 1.0f);
            if (weight > 0.0f)
            {
                valid.Total += weight;
                valid.Tiles.push_back(tile);
                valid.Cumulative.push_back(valid.Total);
            }
        }
        if (valid.Tiles.empty() || valid.Total <= 0.0f)
        {
            LoggingConfiguration::GetLogger<TileShapeDistributorAlgorithm>().Warning(
                "[TileShapeDistributor] No valid single tiles found");
            return;
        }
        PlaceWeightedSingles(valid, setup, availablePositions, tilemap, occupiedPositions);
    }

    // Places shapes by drawing an origin and a shape until the target or the attempt limit is
    // reached. Here targetFillCount is compared with the number of shapes placed, whereas
    // PlaceWeightedShapes counts cells.
    void TileShapeDistributorAlgorithm::PlaceTileShapesOriginal(int32_t targetFillCount,
                                                                const TileShapeDistributorSetup& setup,
                                                                Cells& availablePositions, Tilemap& tilemap,
                                                                OccupiedCells& occupiedPositions)
    {
        const auto& shapes = setup.WeightedTileShapes;
        if (shapes.empty())
            return;
        std::vector<float> cumulative;
        float total = 0.0f;
        for (const auto& entry : shapes)
        {
            // Entries without a shape keep their place in the sums, so an index into cumulative is
            // also an index into shapes. Drawing one of them just costs an attempt.
            total += entry.Weight;
            cumulative.push_back(total);
        }
        const float max = cumulative.back();
        int64_t attempts = 0;
        int32_t placed = 0;
        while (placed < targetFillCount)
        {
            // The limit follows the current length of the list: with MaxPlacementAttempts at 20,
            // 10 cells allow 200 attempts, and after a shape of 4 cells the limit is 120. An empty
            // list makes it 0, which stops the loop before an origin is drawn from nothing.
            if (attempts >= static_cast<int64_t>(availablePositions.size()) * setup.MaxPlacementAttempts)
                break;
            // The origin is drawn before the shape.
            const Vector2Int origin = availablePositions[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int32_t>(availablePositions.size())))];
            const float value = Engine::Random::Range(0.0f, max);
            const auto& shape = shapes[static_cast<size_t>(GetShapeIndexOriginal(cumulative, value))].Shape;
            ++attempts;
            if (shape != nullptr && CanPlaceShapeOriginal(*shape, origin, occupiedPositions, availablePositions,
                                                          tilemap, setup.SameNeighborsAllowed))
            {
                PlaceShapeOnTilemapOriginal(shape, origin, setup.PlaceholderTile, availablePositions, tilemap,
                                            occupiedPositions);
                ++placed;
            }
        }
    }

    // Chooses uniformly, without weights or neighbour tests. It does not check occupiedPositions
    // before writing, so the cells of placed shapes must already be gone from availablePositions.
    void TileShapeDistributorAlgorithm::PlaceSingleTilesOriginal(const Cells& availablePositions,
                                                                 OccupiedCells& occupiedPositions, Tilemap& tilemap,
                                                                 const std::vector<TileRef>& singleTiles)
    {
        for (const auto& cell : availablePositions)
        {
            if (singleTiles.empty())
                continue;
            const auto index = Engine::Random::Range(0, static_cast<int32_t>(singleTiles.size()));
            tilemap.SetTile(At(cell), singleTiles[static_cast<size_t>(index)]);
            occupiedPositions.insert(cell);
        }
    }

    // Every cell of the shape has to be available and unoccupied, and one failure rejects the
    // whole origin. It changes nothing, so callers can try origins freely. The cell formula must
    // match the one in PlaceShapeOnTilemap, or other cells would be reserved than were tested.
    bool TileShapeDistributorAlgorithm::CanPlaceShape(const ShapedTile& shape, Vector2Int origin,
                                                      const OccupiedCells& occupiedPositions,
                                                      const Cells& availablePositions, const Tilemap& tilemap,
                                                      bool sameNeighborsAllowed)
    {
        for (const auto& offset : shape.shapeOffsets)
        {
            // The pivot shifts the whole footprint: origin (5, 5), offset (1, 0) and pivot (1, 1)
            // give cell (5, 4).
            const Vector2Int cell = origin + offset - shape.m_CustomPivotOffset;
            if (occupiedPositions.count(cell) != 0 || !Holds(availablePositions, cell))
                return false;
            if (!sameNeighborsAllowed && IsAdjacentToSameShape(&shape, cell, tilemap))
                return false;
        }
        return true;
    }

    void TileShapeDistributorAlgorithm::PlaceShapeOnTilemap(const std::shared_ptr<ShapedTile>& shape, Vector2Int origin,
                                                            Cells& availablePositions, Tilemap& tilemap,
                                                            OccupiedCells& occupiedPositions)
    {
        // The tile is written once, at the origin, while the loop below reserves the whole
        // footprint. Later neighbour tests therefore meet this shape on the tilemap at its origin.
        tilemap.SetTile(At(origin), shape);
        for (const auto& offset : shape->shapeOffsets)
        {
            const Vector2Int cell = origin + offset - shape->m_CustomPivotOffset;
            occupiedPositions.insert(cell);
            // Removes every copy of the cell, so a duplicate in the list cannot be drawn as an
            // origin later.
            availablePositions.erase(std::remove(availablePositions.begin(), availablePositions.end(), cell),
                                     availablePositions.end());
        }
    }

    bool TileShapeDistributorAlgorithm::IsAdjacentToSameShape(const Engine::World2D::Tile* shape, Vector2Int cell,
                                                              const Tilemap& tilemap)
    {
        return IsAdjacentToSameTile(shape, cell, tilemap);
    }

    // Looks at the four direct neighbours and ignores diagonals. Tiles are compared by address, so
    // two separate tile objects that look the same do not count as equal.
    bool TileShapeDistributorAlgorithm::IsAdjacentToSameTile(const Engine::World2D::Tile* tile, Vector2Int cell,
                                                             const Tilemap& tilemap)
    {
        if (tile == nullptr)
            return false;
        for (const auto& step : {Vector2Int(0, 1), Vector2Int(0, -1), Vector2Int(-1, 0), Vector2Int(1, 0)})
            if (tilemap.GetTile(At(cell + step)) == tile)
                return true;
        return false;
    }

    // Tiles of natural variety never count as repeats here, even beside the same tile object.
    bool TileShapeDistributorAlgorithm::IsAdjacentToSameTileVisually(const TileKind* tile, Vector2Int cell,
                                                                     const Tilemap& tilemap)
    {
        return !TileHasNaturalVariety(tile) && IsAdjacentToSameTile(tile, cell, tilemap);
    }

    // Decides by a case-sensitive search in the kind name, so a kind called "RandomTile" matches.
    // Naming a new kind with one of these words changes how it is chosen and exempts it from the
    // neighbour rule.
    bool TileShapeDistributorAlgorithm::TileHasNaturalVariety(const TileKind* tile)
    {
        if (tile == nullptr)
            return false;
        const std::string_view kind = tile->KindName();
        for (const std::string_view word : {"Random", "Rule", "Animated", "Pipeline", "Variety"})
            if (kind.find(word) != std::string_view::npos)
                return true;
        return false;
    }

    // Maps a frequency from 0 to 1 onto a weight from 0.1 to 2: 0.25 gives 0.1 + 0.475 = 0.575.
    // Values above 1 are capped at 2 and negative ones give 0.1, so a low frequency makes a tile
    // rare but does not exclude it. The neutral test allows a small tolerance for rounding.
    float TileShapeDistributorAlgorithm::ConvertFrequencyToWeight(float frequency, float fallbackWeight)
    {
        // 0.5 is neutral: the entry keeps the weight it had.
        if (std::fabs(frequency - 0.5f) < 1e-6f * std::max(std::fabs(frequency), 0.5f))
            return fallbackWeight;
        if (frequency < 0.0f)
            return 0.1f;
        return 0.1f + 1.9f * std::min(frequency, 1.0f);
    }

    // The comparison is strict, unlike in SelectWeightedRandomTile: with sums 1 and 3, the value 1
    // already selects index 1. A value equal to the last sum matches nothing and falls to the last
    // index. An empty list would give -1, which PlaceTileShapesOriginal rules out beforehand.
    int32_t TileShapeDistributorAlgorithm::GetShapeIndexOriginal(const std::vector<float>& cumulativeWeights,
                                                                 float value)
    {
        for (size_t i = 0; i < cumulativeWeights.size(); ++i)
            if (cumulativeWeights[i] > value)
                return static_cast<int32_t>(i);
        return static_cast<int32_t>(cumulativeWeights.size()) - 1;
    }

    // Tests the neighbour rule once, at the origin, where CanPlaceShape tests it for each cell.
    // The pivot offset plays no part, so the cells are origin plus offset, as in
    // PlaceShapeOnTilemapOriginal.
    bool TileShapeDistributorAlgorithm::CanPlaceShapeOriginal(const ShapedTile& shape, Vector2Int origin,
                                                              const OccupiedCells& occupiedPositions,
                                                              const Cells& availablePositions, const Tilemap& tilemap,
                                                              bool sameNeighborsAllowed)
    {
        if (!sameNeighborsAllowed && IsAdjacentToSameShape(&shape, origin, tilemap))
            return false;
        for (const auto& offset : shape.shapeOffsets)
        {
            const Vector2Int cell = origin + offset;
            if (occupiedPositions.count(cell) != 0 || !Holds(availablePositions, cell))
                return false;
        }
        return true;
    }

    // The first offset in the list receives the shape and the others the placeholder, so the order
    // of shapeOffsets decides where the shape's tile ends up. Every covered cell is then marked
    // occupied and taken off the list, which keeps PlaceSingleTilesOriginal from overwriting it.
    void TileShapeDistributorAlgorithm::PlaceShapeOnTilemapOriginal(const std::shared_ptr<ShapedTile>& shape,
                                                                    Vector2Int origin, const TileRef& placeholderTile,
                                                                    Cells& availablePositions, Tilemap& tilemap,
                                                                    OccupiedCells& occupiedPositions)
    {
        bool first = true;
        for (const auto& offset : shape->shapeOffsets)
        {
            const Vector2Int cell = origin + offset;
            if (first)
                tilemap.SetTile(At(cell), shape);
            else
                tilemap.SetTile(At(cell), placeholderTile);
            first = false;
            occupiedPositions.insert(cell);
            const auto found = std::find(availablePositions.begin(), availablePositions.end(), cell);
            if (found != availablePositions.end())
                availablePositions.erase(found);
        }
    }
} // namespace Geodrift::TilemapTools
