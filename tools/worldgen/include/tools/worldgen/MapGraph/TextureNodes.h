#pragma once

#include "tools/worldgen/MapGraph/PixelBuffer.h"
#include "tools/worldgen/MapGraph/ProcessorNode.h"

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace Geodrift::MapGraph
{
    // The input rounded half to even; an input that is not a finite number in range gives the
    // lowest integer, as the platform's conversion does.
    class FloatToIntNode final : public ProcessorNode
    {
    public:
        FloatToIntNode() { AddInput("Float", true); }
        void Process() override;
        static int32_t Convert(float value);
    };

    class IntToFloatNode final : public ProcessorNode
    {
    public:
        IntToFloatNode() { AddInput("Int", true); }
        void Process() override;
    };

    // The texture with each cell's alpha taken from the red of the alpha texture's cell.
    class ChangeTextureAlphaNode final : public ProcessorNode
    {
    public:
        ChangeTextureAlphaNode();
        // std::out_of_range when the alpha texture is smaller.
        void Process() override;
    };

    // Stamps pictures onto the texture at their offsets; later stamps cover earlier ones.
    class MultiStampNode final : public ProcessorNode
    {
    public:
        MultiStampNode();
        void Process() override;
    };

    // The cells y * width + x of the grid within `radius` of the centre.
    std::vector<int32_t> GetIndexesInCircle(Engine::Vector2Int centre, int32_t radius, int32_t width, int32_t height);
} // namespace Geodrift::MapGraph
