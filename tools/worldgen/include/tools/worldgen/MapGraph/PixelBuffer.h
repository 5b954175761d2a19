#pragma once

#include "engine/render/Color32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Geodrift::MapGraph
{
    // A picture of the graphs: 32-bit colours at y * width + x, y upward.
    class PixelBuffer
    {
    public:
        PixelBuffer() = default;
        PixelBuffer(int32_t width, int32_t height, Engine::Color32 fill = {0, 0, 0, 0});

        int32_t Width() const { return m_Width; }
        int32_t Height() const { return m_Height; }
        bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < m_Width && y < m_Height; }
        // std::out_of_range outside the buffer.
        Engine::Color32 Get(int32_t x, int32_t y) const;
        void Set(int32_t x, int32_t y, Engine::Color32 color);
        const std::vector<Engine::Color32>& Pixels() const { return m_Pixels; }

    private:
        size_t Index(int32_t x, int32_t y) const;

        int32_t m_Width = 0;
        int32_t m_Height = 0;
        std::vector<Engine::Color32> m_Pixels;
    };
} // namespace Geodrift::MapGraph
