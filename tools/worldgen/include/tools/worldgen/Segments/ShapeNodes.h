#pragma once

#include "tools/worldgen/MapGraph/Area.h"
#include "tools/worldgen/MapGraph/Mask.h"
#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/MapGraph/ProcessorNode.h"

#include "engine/core/Color.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Color32.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Geodrift::MapGraph
{
    // The shape and colour-field nodes of the segment and combine graphs. The noise ones draw
    // their seed from the run's source (restarted from "RNG State" when that is connected).

    enum class ShapeGenerationMode : int32_t
    {
        PerlinNoise = 0,
        ErodeFromColor = 1,
    };

    // A blob of noise, or a band eroded out from a reference colour, in one named colour.
    class LayerShapeGeneratorNode final : public ProcessorNode
    {
    public:
        LayerShapeGeneratorNode();
        // Size, colour and reference problems are logged; the buffer is output all the same.
        void Process() override;

        // The "Size" input, else the graph's "Size" parameter, else 64 x 64.
        Engine::Vector2Int GetSize() const;
        static bool ColorsMatch(Engine::Color32 a, Engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

        void SetScale(float scale) { m_Scale = std::clamp(scale, 1.0f, 200.0f); }
        void SetFillPercentage(float fill) { m_FillPercentage = std::clamp(fill, 0.0f, 100.0f); }

        std::string m_NamedColorId;
        ShapeGenerationMode m_GenerationMode = ShapeGenerationMode::PerlinNoise;
        std::string m_ReferenceColorId;
        int32_t m_ErodeIn = 0;
        int32_t m_ErodeOut = 2;
        float m_EdgeNoiseScale = 30.0f;
        float m_EdgeNoiseIntensity = 0.5f;
        // Outputs an empty shape instead of generating, to turn the layer off without
        // disconnecting the node.
        bool m_OutputEmptyShape = false;
        float m_Scale = 50.0f;
        float m_FillPercentage = 50.0f;

    private:
        void GeneratePerlinNoise(int32_t width, int32_t height, Engine::Vector2Int coordinates, float seed,
                                 Engine::Color32 fillColor);
        void GenerateErodeFromColor(int32_t width, int32_t height, Engine::Vector2Int coordinates, float seed,
                                    Engine::Color32 fillColor);
        std::string Tag() const { return "[LayerShapeGeneratorNode:" + Id + "] "; }

        PixelBuffer m_TextureData;
    };

    // One, two or three colours laid out by noise, then box-blurred.
    class PerlinColoredTextureNode final : public ProcessorNode
    {
    public:
        PerlinColoredTextureNode();
        void Process() override;

        Engine::Vector2Int GetSize() const;
        // Each pass sets a cell to the truncated mean of the square of radius r around it,
        // clipped to the buffer.
        static void ApplyBlur(PixelBuffer& texture, int32_t radius, int32_t passes);

        int32_t LayerCount() const { return std::clamp(m_LayerCount, 1, 3); }
        void SetLayerCount(int32_t count) { m_LayerCount = std::clamp(count, 1, 3); }
        void SetFill1(float fill) { m_Fill1 = std::clamp(fill, 0.0f, 100.0f); }
        void SetFill2(float fill) { m_Fill2 = std::clamp(fill, 0.0f, 100.0f); }
        void SetFill3(float fill) { m_Fill3 = std::clamp(fill, 0.0f, 100.0f); }
        void SetBlurRadius(int32_t radius) { m_BlurRadius = std::clamp(radius, 0, 64); }
        void SetBlurPasses(int32_t passes) { m_BlurPasses = std::clamp(passes, 1, 8); }

        int32_t m_LayerCount = 1;
        Engine::Color32 m_Color1{80, 80, 80, 255};
        // Opaque colour for unfilled pixels in one-layer mode, so the whole texture can be
        // painted to the tilemap.
        Engine::Color32 m_BackgroundColor{40, 40, 40, 255};
        Engine::Color32 m_Color2{140, 140, 140, 255};
        Engine::Color32 m_Color3{200, 200, 200, 255};
        float m_Fill1 = 50.0f;
        float m_Fill2 = 50.0f;
        float m_Fill3 = 50.0f;
        float m_NoiseScale = 50.0f;
        int32_t m_BlurRadius = 50;
        int32_t m_BlurPasses = 5;

    private:
        PixelBuffer m_TextureData;
    };

    // Points dropped at random on free cells, each clearing a circle around it for the next.
    class RandomPointsWithDistanceNode final : public ProcessorNode
    {
    public:
        RandomPointsWithDistanceNode();
        void Process() override;

    private:
        PixelBuffer textureData;
    };

    // Draws an area's onion layers, outside in, and its top edge.
    class ObjectPlacementNode final : public ProcessorNode
    {
    public:
        ObjectPlacementNode();
        // std::out_of_range for an area index outside the list.
        void Process() override;
        void CalculateBorderDistance(const Area& area);

    private:
        PixelBuffer textureData;
    };

    // Moves each coloured cell toward the mean of its coloured neighbours, over several rounds.
    class SmoothTextureColorsNode final : public ProcessorNode
    {
    public:
        SmoothTextureColorsNode();
        void Process() override;

        void SmoothColors(const PixelBuffer& oldTextureData, PixelBuffer& newTextureData, float smoothPercentage,
                          const Mask* mask) const;
        // Neighbours by index: at the left and right edges they come from the next row, as the
        // tool always drew them.
        static Engine::Color GetAverageNeighborColor(const PixelBuffer& textureData, const PixelBuffer& newTextureData,
                                                     int32_t x, int32_t y, const Mask* mask);

    private:
        PixelBuffer newTextureData;
    };
} // namespace Geodrift::MapGraph
