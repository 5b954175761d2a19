#pragma once

#include "tools/worldgen/MapGraph/Area.h"

#include "engine/core/Vector2Int.h"

#include <cstdint>
#include <vector>

namespace Geodrift::MapGraph
{
    // Marks each cell of width x height as masked or not; a new mask masks every cell.
    class Mask
    {
    public:
        Mask(int32_t width, int32_t height);

        int32_t Width() const { return m_Width; }
        int32_t Height() const { return m_Height; }
        // Cells outside count as masked.
        bool IsMasked(Engine::Vector2Int cell) const;
        void SetMasked(Engine::Vector2Int cell, bool masked);
        // By index y * width + x: outside counts as masked; setting outside is std::out_of_range.
        bool IsMaskedAt(int64_t index) const;
        void SetMaskedAt(int64_t index, bool masked);

    private:
        int32_t m_Width;
        int32_t m_Height;
        std::vector<bool> m_Masked;
    };

    // The ring just outside a set of cells, bounded to width x height.
    class Outliner
    {
    public:
        Outliner(int32_t width, int32_t height) : m_Width(width), m_Height(height) {}

        // The cells touching the area by an edge or a corner, outside it and inside the bounds:
        // for each cell in the area's order its neighbours from the top left, row by row.
        std::vector<Engine::Vector2Int> Outline(const Area& area) const;

    private:
        int32_t m_Width;
        int32_t m_Height;
    };
} // namespace Geodrift::MapGraph
