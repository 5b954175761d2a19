/*
 * Turns the tool's inputs, a mask picture and two kinds of JSON text, into values the commands can
 * work on. Each reader returns its result by value, and input it cannot use ends in an InputError
 * instead of a result. PlacementObject keeps the read data behind the placement interface, whose
 * setters let a placement step write positions, scores and validity back into the same object.
 */
#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/Placement/IMapPlacementObjectDefinition.h"
#include "tools/worldgen/TilemapTools/TileShapeDistributorSetup.h"
#include "tools/worldgen/WorldGraph/DistributionCategoryConfig.h"

#include "engine/core/Vector2Int.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Geodrift::Cli
{
    // Input the tool cannot use; the message says what and where.
    class InputError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The light pixels of a mask picture as cells, y up: the picture's bottom row is y = 0.
    // Cells come in row order, x fastest, from y = 0 upwards.
    struct AreaMask
    {
        // Holds just the light cells, so its Bounds() can be smaller than the picture: one light
        // pixel in a 4 x 3 picture gives bounds of 1 x 1, while Width and Height stay 4 and 3.
        MapGraph::Area Area;
        int32_t Width = 0;
        int32_t Height = 0;
    };

    // Masks larger than this on a side are refused.
    inline constexpr int32_t MaxMaskSide = 1024;

    // Rows are numbered from the bottom: in a picture 3 pixels high, the top row becomes y = 2.
    AreaMask AreaFromImage(const Engine::Render::PixelImage& image);
    AreaMask ReadAreaMask(const std::string& pngPath);

    // An object of the placement input.
    class PlacementObject final : public Experiments::DovenForge::Scripts::IMapPlacementObjectDefinition
    {
    public:
        std::string Name() const override { return m_Name; }
        int32_t RegionID() const override { return m_RegionID; }
        void SetRegionID(int32_t value) override { m_RegionID = value; }
        bool LockedPosition() const override { return m_LockedPosition; }
        void SetLockedPosition(bool value) override { m_LockedPosition = value; }
        Engine::Vector2Int Position() const override { return m_Position; }
        void SetPosition(Engine::Vector2Int value) override { m_Position = value; }
        const WorldGraph::DistributionCategoryConfig* PlacementConfig() const override { return m_Config; }
        void SetPlacementConfig(const WorldGraph::DistributionCategoryConfig* value) override { m_Config = value; }
        IMapPlacementObjectDefinition* ParentPlacement() const override { return m_Parent; }
        WorldGraph::PlacementDistanceConfig ParentDistance() const override { return m_ParentDistance; }
        bool PlacementWasInvalid() const override { return m_Invalid; }
        void SetPlacementWasInvalid(bool value) override { m_Invalid = value; }
        float PlacementScore() const override { return m_Score; }
        void SetPlacementScore(float value) override { m_Score = value; }
        WorldGraph::IntractablePlacementType PlacementType() const override { return m_Type; }
        void SetPlacementType(WorldGraph::IntractablePlacementType value) override { m_Type = value; }

        // The name, the parent and the parent distance have no setter in this class, so code that
        // builds an object writes these public fields directly.
        std::string m_Name;
        int32_t m_RegionID = 0;
        bool m_LockedPosition = false;
        Engine::Vector2Int m_Position;
        // Not owned, and null until set; the config must outlive every use of this object.
        const WorldGraph::DistributionCategoryConfig* m_Config = nullptr;
        // Not owned either; null means the object has no parent.
        IMapPlacementObjectDefinition* m_Parent = nullptr;
        WorldGraph::PlacementDistanceConfig m_ParentDistance;
        bool m_Invalid = false;
        float m_Score = 0.0f;
        WorldGraph::IntractablePlacementType m_Type = WorldGraph::IntractablePlacementType::Other;
    };

    struct PlacementInput
    {
        std::string AreaId;
        std::vector<Engine::Vector2Int> EntryPoints;
        bool ForceLockedPlacements = false;
        // Held by pointer so that a category keeps its address when the vector grows or the whole
        // input is moved, which keeps raw config pointers to it valid.
        std::vector<std::unique_ptr<WorldGraph::DistributionCategoryConfig>> Categories;
        // Declared after Categories, so the objects are destroyed first.
        std::vector<std::unique_ptr<PlacementObject>> Objects;
    };

    PlacementInput ReadPlacementInput(std::string_view json);

    struct TileSetupInput
    {
        std::unique_ptr<TilemapTools::TileShapeDistributorSetup> Setup;
        // Every tile the file names, in file order.
        std::vector<TilemapTools::TileRef> Tiles;
    };

    inline constexpr int32_t MaxPlacementAttemptsRead = 10000;

    TileSetupInput ReadTileSetup(std::string_view json);

    // "#RRGGBB" or "#RRGGBBAA".
    Engine::Color ParseColor(std::string_view text);
} // namespace Geodrift::Cli
