/*
 * Graph nodes that convert numbers and edit pixel buffers, plus a helper that lists grid cells in
 * a circle. Each Process reads its inputs by name, computes on local values and writes one entry
 * in Outputs. The number nodes read a missing input as 0, while the texture nodes throw when a
 * needed buffer is missing.
 */
#include "tools/worldgen/MapGraph/TextureNodes.h"

#include "engine/core/MathCs.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Geodrift::MapGraph
{
    int32_t FloatToIntNode::Convert(float value)
    {
        // The range is tested on the rounded value before any integer conversion. 2147483648.0f is
        // 2^31, one past the largest int32_t, so it is refused with >=, while -2^31 itself still
        // fits. NaN, infinities and values such as 3e9f all give the smallest int32_t.
        const float rounded = std::nearbyint(value);
        if (!std::isfinite(rounded) || rounded >= 2147483648.0f || rounded < -2147483648.0f)
            return std::numeric_limits<int32_t>::min();
        return Engine::MathCs::RoundToInt(value);
    }

    void FloatToIntNode::Process()
    {
        const auto* value = InputValue<float>("Float");
        Outputs["Int"] = Convert(value != nullptr ? *value : 0.0f);
    }

    void IntToFloatNode::Process()
    {
        const auto* value = InputValue<int32_t>("Int");
        // A float holds whole numbers exactly up to 2^24, so larger ones may be rounded: 16777217
        // becomes 16777216.
        Outputs["Float"] = static_cast<float>(value != nullptr ? *value : 0);
    }

    ChangeTextureAlphaNode::ChangeTextureAlphaNode()
    {
        AddInput("Texture", true);
        AddInput("Alpha Texture", true);
    }

    void ChangeTextureAlphaNode::Process()
    {
        const auto* texture = InputValue<PixelBuffer>("Texture");
        const auto* alpha = InputValue<PixelBuffer>("Alpha Texture");
        if (texture == nullptr || alpha == nullptr)
            throw std::invalid_argument("Both textures are needed.");
        PixelBuffer newTextureData = *texture;
        for (int32_t y = 0; y < texture->Height(); ++y)
            for (int32_t x = 0; x < texture->Width(); ++x)
            {
                // By index, as the two buffers are laid out alike.
                const auto index =
                    static_cast<size_t>(y) * static_cast<size_t>(texture->Width()) + static_cast<size_t>(x);
                auto cell = newTextureData.Get(x, y);
                // The red channel of the alpha texture becomes the new alpha; the other channels
                // stay as they were. In a texture 4 wide, cell (2, 1) reads index 1 * 4 + 2 = 6.
                cell.a = alpha->Pixels().at(index).r;
                newTextureData.Set(x, y, cell);
            }
        Outputs["Texture"] = newTextureData;
    }

    MultiStampNode::MultiStampNode()
    {
        AddInput("Texture", true);
        AddInput("Stamps", true);
        AddInput("Offsets");
    }

    void MultiStampNode::Process()
    {
        const auto* texture = InputValue<PixelBuffer>("Texture");
        const auto* stamps = InputValue<std::vector<PixelBuffer>>("Stamps");
        const auto* offsets = InputValue<std::vector<Engine::Vector2Int>>("Offsets");
        if (texture == nullptr || stamps == nullptr)
            throw std::invalid_argument("The texture and the stamps are needed.");
        PixelBuffer textureData = *texture;
        for (size_t k = 0; k < stamps->size(); ++k)
        {
            const auto& stamp = (*stamps)[k];
            // Once offsets are given there must be one for each stamp, since at() throws for a
            // missing one.
            const Engine::Vector2Int offset = offsets != nullptr ? offsets->at(k) : Engine::Vector2Int();
            for (int32_t y = 0; y < stamp.Height(); ++y)
                for (int32_t x = 0; x < stamp.Width(); ++x)
                {
                    const auto pixel = stamp.Get(x, y);
                    // Pixels with zero alpha are skipped and the others replace what lies below
                    // without blending, so later stamps cover earlier ones. Parts that fall
                    // outside the texture are cut off.
                    if (pixel.a != 0 && textureData.Contains(x + offset.x, y + offset.y))
                        textureData.Set(x + offset.x, y + offset.y, pixel);
                }
        }
        Outputs["Texture"] = textureData;
    }

    // Tests every cell of the grid and returns row-major indexes in ascending order, with cells
    // exactly on the radius included. Centre (1, 1) and radius 1 in a 3 by 3 grid give 1, 3, 4, 5,
    // 7. The cell count must fit in int32_t.
    std::vector<int32_t> GetIndexesInCircle(Engine::Vector2Int centre, int32_t radius, int32_t width, int32_t height)
    {
        std::vector<int32_t> indexes;
        const int64_t r2 = static_cast<int64_t>(radius) * radius;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
            {
                const int64_t dx = x - centre.x;
                const int64_t dy = y - centre.y;
                if (dx * dx + dy * dy <= r2)
                    indexes.push_back(y * width + x);
            }
        return indexes;
    }
} // namespace Geodrift::MapGraph
