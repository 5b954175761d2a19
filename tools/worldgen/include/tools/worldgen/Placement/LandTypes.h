#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/MapGraph/GraphRunner.h"
#include "tools/worldgen/MapGraph/Mask.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/WorldGraph/GeodriftRunner.h"
#include "tools/worldgen/WorldGraph/RuntimeGraphData.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3Int.h"
#include "engine/render/Color32.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::World2D
{
    class Tilemap;
}

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace Geodrift::WorldGraph
{
    // A biome: the colour its regions take in the biome shape.
    class BiomeDefinition
    {
    public:
        std::string BiomeMapGraph;
        Engine::Color32 BiomeColor;
    };

    // Runs the set-up's land-type graph over the regions shape: the basic land-types map.
    class GenerateBasicLandTypesMapTask final : public IGenerationTask
    {
    public:
        Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) override;
        static void PreProcessBasicLandTypes(MapGraph::GraphRunner& graphRunner, WorldGraphScene& graphScene);
    };

    // Paints every region in its biome's colour and grows the biomes over the land.
    class GenerateBiomeMaskTask final : public IGenerationTask
    {
    public:
        explicit GenerateBiomeMaskTask(WorldGraphScene* graphScene) : m_GraphScene(graphScene) {}

        Engine::Task<void> Execute(GeodriftRunContext& runContext, WorldGraphScene& graphScene) override;
        void GenerateMask(MapGraph::GraphRunner* graphRunner, RuntimeGraphData& runtimeData);
        // std::logic_error without a land-types map or a palette colour for a region without biome.
        static MapGraph::PixelBuffer GetBiomeMaskFromRegions(WorldGraphScene& graphScene);
        static MapGraph::Area ExtractColorArea(const MapGraph::PixelBuffer& texture, Engine::Color32 color);
        static MapGraph::Mask CreateLandMask(const MapGraph::PixelBuffer& basicLandTypesMap);
        static bool IsMaskFilled(const MapGraph::PixelBuffer& mask, const MapGraph::Mask& landMask);

    private:
        WorldGraphScene* m_GraphScene;
    };
} // namespace Geodrift::WorldGraph

namespace Geodrift::Experiments::DovenForge::Scripts
{
    enum class GeneralLandType : int32_t
    {
        Walkable = 0,
        NonwalkableObjects = 1,
        NonwalkableGround = 2,
        Water = 3,
    };

    struct LandTypeDefinition
    {
        Scripts::GeneralLandType GeneralLandType = Scripts::GeneralLandType::Walkable;
        Engine::Color Color;
        int32_t Order = 0;
    };

    class LandTypesDefinition
    {
    public:
        std::vector<LandTypeDefinition> WallkableLandTypeDefinitions;
        std::vector<LandTypeDefinition> NonwalkableGroundLandTypeDefinitions;
        std::vector<LandTypeDefinition> NonwalkableObjectsLandTypeDefinitions;
        std::vector<LandTypeDefinition> WaterLandTypeDefinitions;

        // Walkable, non-walkable ground, non-walkable objects, water.
        std::vector<LandTypeDefinition> LandTypeDefinitions() const;
    };

    struct ColorWeight
    {
        Engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
        float weight = 0.0f;
    };

    // Tints the tiles of its tilemap at random by weight, and smooths the tints.
    class GeodriftGridColorRandomizer final : public Engine::Behaviour<GeodriftGridColorRandomizer>
    {
    public:
        std::vector<ColorWeight> colorWeights;
        float smoothPercentage = 50.0f;
        Engine::World2D::Tilemap* tilemap = nullptr;
        // Draws come from here, or from the engine's shared generator without it.
        Korvel::Framework::Core::Randomization::IRandom* random = nullptr;

        void RandomizeColors();
        void SmoothColors();
        Engine::Color GetAverageNeighborColor(Engine::Vector3Int cell) const;

    protected:
        void Awake() override;
    };

    namespace Extensions
    {
        void DrawArea(MapGraph::PixelBuffer& texture, const MapGraph::Area& area, Engine::Color32 color,
                      bool alphaBlend);
        void DrawAreas(MapGraph::PixelBuffer& texture, const std::vector<MapGraph::Area>& areasData,
                       const std::vector<Engine::Color32>& colors);
        void DrawAreaBorderPoints(MapGraph::PixelBuffer& texture, const MapGraph::Area& area, Engine::Color32 color);

        // The first of the smallest; std::invalid_argument for an empty list.
        template <typename T, typename F> const T& GetMinBy(const std::vector<T>& data, F f)
        {
            if (data.empty())
                throw std::invalid_argument("Sequence contains no elements");
            const T* best = &data.front();
            for (size_t i = 1; i < data.size(); ++i)
                if (!(f(*best) <= f(data[i])))
                    best = &data[i];
            return *best;
        }

        // The last of the largest; std::invalid_argument for an empty list.
        template <typename T, typename F> const T& GetMaxBy(const std::vector<T>& data, F f)
        {
            if (data.empty())
                throw std::invalid_argument("Sequence contains no elements");
            const T* best = &data.front();
            for (size_t i = 1; i < data.size(); ++i)
                if (!(f(*best) > f(data[i])))
                    best = &data[i];
            return *best;
        }
    } // namespace Extensions
} // namespace Geodrift::Experiments::DovenForge::Scripts
