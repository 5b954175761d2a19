#pragma once

#include "tools/worldgen/TilemapTools/ShapedTile.h"
#include "tools/worldgen/TilemapTools/TileKinds.h"

#include "engine/world2d/Tile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Geodrift::TilemapTools
{
    using TileRef = std::shared_ptr<TileKind>;

    struct WeightedTileShape
    {
        std::shared_ptr<ShapedTile> Shape;
        float Weight = 1.0f;
    };

    struct TileFrequencyOverride
    {
        TileRef Tile;
        float Frequency = 0.5f;
        SpriteRef ThumbnailOverride;
    };

    struct UnifiedTileEntry
    {
        UnifiedTileEntry() = default;
        UnifiedTileEntry(TileRef tile, float frequency = 0.5f, SpriteRef thumbnailOverride = nullptr,
                         float legacyWeight = 1.0f)
            : Tile(std::move(tile)), Frequency(frequency), ThumbnailOverride(std::move(thumbnailOverride)),
              LegacyWeight(legacyWeight)
        {
        }

        TileRef Tile;
        // 0.5 is neutral; 0 .. 1 become weights 0.1 .. 2.0.
        float Frequency = 0.5f;
        SpriteRef ThumbnailOverride;
        // Carried over from the legacy list; the draw does not use it.
        float LegacyWeight = 1.0f;

        // A shaped tile of more than one cell.
        bool IsComplex() const;
        std::string DisplayName() const;
        SpriteRef GetThumbnail() const;
    };

    // [x][y]; a cell without a tile holds null.
    using TileGrid = std::vector<std::vector<const Engine::World2D::Tile*>>;

    // Which tiles a distribution lays and how: multi-cell shapes up to a share of the cells,
    // then single tiles on the rest.
    class TileShapeDistributorSetup
    {
    public:
        std::string Name;
        SpriteRef ThumbnailSprite;
        std::vector<WeightedTileShape> WeightedTileShapes;
        std::vector<TileRef> SingleTiles;
        TileRef PlaceholderTile;
        std::vector<TileFrequencyOverride> FrequencyOverrides;
        std::vector<UnifiedTileEntry> UnifiedTiles;
        bool HasMigratedToUnified = false;
        bool SameNeighborsAllowed = false;
        int32_t ComplexSingleTileRatio = 50;
        int32_t MaxPlacementAttempts = 100;

        std::vector<UnifiedTileEntry> GetComplexShapes() const;
        std::vector<UnifiedTileEntry> GetSingleTiles() const;
        float GetTileFrequency(const Engine::World2D::Tile* tile) const;

        // The authoring tools.
        void DistributeWeightsBaseOnSize();
        void ResetWeights();
        SpriteRef GetTileThumbnail(const TileRef& tile) const;
        void MigrateToUnifiedSystem();
        void ForceRemigrate();
        std::vector<std::string> GetDistributionIssues() const;
        std::optional<std::string> PredictSameNeighborIssues() const;
        std::vector<std::string> AnalyzeDistributionResults(const TileGrid* distributionGrid) const;
        static bool AreSameVisualTile(const Engine::World2D::Tile* tile1, const Engine::World2D::Tile* tile2);
        // The share of neighbouring pairs that show the same tile, in percent; none without pairs.
        static std::optional<float> SameNeighborRate(const TileGrid& grid);
    };
} // namespace Geodrift::TilemapTools
