#pragma once

#include "engine/core/Vector3.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Cell;

    // Hex steps between two cube coordinates: half their summed axis differences, truncated
    // toward zero and saturated like a C# cast (the sum is never negative, NaN gives 0).
    inline int CubeDistance(Engine::Vector3 a, Engine::Vector3 b)
    {
        const float sum = std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
        if (sum < 2147483648.0f)
            return static_cast<int>(sum) / 2;
        return std::isnan(sum) ? 0 : INT_MAX / 2;
    }

    // The cube coordinates of the hexagons among a graph's node values, numbered as the values
    // are added, so that measuring them against a destination hexagon reads no cell. The
    // answers are the destination's Hexagon::GetDistance, which no hexagon overrides; the
    // coordinates are those of the moment the values were added.
    class HexagonDistances
    {
    public:
        void Clear() { m_Values.clear(); }
        void Reserve(size_t count) { m_Values.reserve(count); }
        // The value numbered next.
        void Add(const Cell* cell);

        // The cube coordinates of the destination, when it is a hexagon.
        static std::optional<Engine::Vector3> GoalOf(const Cell* destination);

        // The estimate a search toward the goal hexagon gives the cell, read from the cell: the
        // largest int for none, as Distance gives for a value held here otherwise. (Defined
        // beside Hexagon::CubeCoord, which it then works out in line.)
        static int EstimateOf(Engine::Vector3 goal, const Cell* cell);

        bool IsNull(int value) const { return m_Values[static_cast<size_t>(value)].Is == Kind::None; }

        // What the goal hexagon's GetDistance gives for the value: 0 for none or another kind of cell.
        int Distance(Engine::Vector3 goal, int value) const
        {
            const Entry& entry = m_Values[static_cast<size_t>(value)];
            return entry.Is == Kind::Hexagon ? CubeDistance(goal, entry.Cube) : 0;
        }

    private:
        enum class Kind : int32_t
        {
            None,
            OtherCell,
            Hexagon,
        };

        struct Entry
        {
            Engine::Vector3 Cube;
            Kind Is = Kind::None;
        };

        std::vector<Entry> m_Values;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
