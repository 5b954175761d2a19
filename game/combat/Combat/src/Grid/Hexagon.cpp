#include "game/Combat/Grid/Hexagon.h"

#include "game/Combat/Grid/CellOffsetIndex.h"
#include "game/Combat/Grid/HexagonDistances.h"

#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    namespace
    {
        // fmod(|value|, 2) without the library call: halving, flooring and doubling are exact,
        // so the difference is exactly the remainder (NaN and infinity give NaN as fmod does).
        float Parity(float value)
        {
            const float magnitude = std::fabs(value);
            return magnitude - 2.0f * std::floor(magnitude * 0.5f);
        }

        // visit(x, y, z) for every x + y + z = 0 in [-range, range]^3, x then y then z
        // ascending: for each x and y there is one z.
        template <typename Visit> void ForEachCubeOffset(int range, Visit&& visit)
        {
            for (int x = -range; x <= range; ++x)
                for (int y = std::max(-range, -range - x); y <= std::min(range, range - x); ++y)
                    visit(x, y, -x - y);
        }
    } // namespace

    Hexagon::Hexagon(const Hexagon& other) : Cell(other), HexGridType(other.HexGridType), Text(other.Text) {}

    Engine::Vector3 Hexagon::OffsetToCube(Grid::HexGridType type, Engine::Vector2 offset)
    {
        const float x = offset.x;
        const float y = offset.y;
        switch (type)
        {
        case Grid::HexGridType::even_r:
        {
            const float cx = x - (y + Parity(y)) / 2.0f;
            return {cx, -cx - y, y};
        }
        case Grid::HexGridType::odd_r:
        {
            const float cx = x - (y - Parity(y)) / 2.0f;
            return {cx, -cx - y, y};
        }
        // The column layouts: x is the column. Their rows count down a column (as the
        // column generators number them), so odd columns sit half a cell lower in odd_q
        // and higher in even_q.
        case Grid::HexGridType::even_q:
        {
            const float cz = y - (x - Parity(x)) / 2.0f;
            return {x, -x - cz, cz};
        }
        case Grid::HexGridType::odd_q:
        {
            const float cz = y - (x + Parity(x)) / 2.0f;
            return {x, -x - cz, cz};
        }
        }
        return {};
    }

    Engine::Vector2 Hexagon::CubeToOffset(Grid::HexGridType type, Engine::Vector3 cube)
    {
        switch (type)
        {
        case Grid::HexGridType::even_r:
            return {cube.x + (cube.z + Parity(cube.z)) / 2.0f, cube.z};
        case Grid::HexGridType::odd_r:
            return {cube.x + (cube.z - Parity(cube.z)) / 2.0f, cube.z};
        case Grid::HexGridType::even_q:
            return {cube.x, cube.z + (cube.x - Parity(cube.x)) / 2.0f};
        case Grid::HexGridType::odd_q:
            return {cube.x, cube.z + (cube.x + Parity(cube.x)) / 2.0f};
        }
        return {};
    }

    Engine::Vector3 Hexagon::CubeCoord() const
    {
        return OffsetToCube(HexGridType, _offsetCoord);
    }

    Engine::Vector2 Hexagon::CubeToOffsetCoords(Engine::Vector3 cubeCoords) const
    {
        return CubeToOffset(HexGridType, cubeCoords);
    }

    int Hexagon::GetDistance(const Cell* other) const
    {
        const Hexagon* hexagon = other != nullptr ? other->AsHexagon() : nullptr;
        if (hexagon == nullptr)
            return 0;
        return CubeDistance(CubeCoord(), hexagon->CubeCoord());
    }

    // Here rather than beside the other distances: a search calls it for every cell it
    // reaches, and here the cube coordinates are worked out in line.
    int HexagonDistances::EstimateOf(Engine::Vector3 goal, const Cell* cell)
    {
        if (cell == nullptr)
            return INT_MAX;
        if (const auto* hexagon = cell->AsHexagon())
            return CubeDistance(goal, hexagon->CubeCoord());
        return 0;
    }

    std::vector<Engine::Vector3> Hexagon::GetCubeCoordinatesToRange(int range)
    {
        std::vector<Engine::Vector3> result;
        if (range < 0)
            return result;
        result.reserve(static_cast<size_t>(3 * range * range + 3 * range + 1));
        ForEachCubeOffset(range,
                          [&](int x, int y, int z) {
                              result.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
                          });
        return result;
    }

    template <typename FindCell> const Cell::CellList& Hexagon::Neighbours(int range, FindCell find)
    {
        auto cached = neighbours.find(range);
        if (cached != neighbours.end())
            return cached->second;

        CellList found;
        // Most lists asked for are a cell and its six neighbours.
        found.reserve(7);
        const Engine::Vector3 cube = CubeCoord();
        ForEachCubeOffset(range,
                          [&](int x, int, int z)
                          {
                              const Engine::Vector2 target = CubeToOffsetCoords(
                                  {cube.x + static_cast<float>(x), 0.0f, cube.z + static_cast<float>(z)});
                              if (Cell* cell = find(target))
                                  found.push_back(cell);
                          });
        return neighbours.emplace(range, std::move(found)).first->second;
    }

    const Cell::CellList& Hexagon::GetNeighbours(const CellList& cells, int range)
    {
        return Neighbours(range, [&cells](Engine::Vector2 target) { return FindByOffset(cells, target); });
    }

    const Cell::CellList& Hexagon::GetNeighboursByIndex(const CellOffsetIndex& cells, int range)
    {
        return Neighbours(range, [&cells](Engine::Vector2 target) { return cells.Find(target); });
    }

    Cell* Hexagon::GetByOffset(const CellList& cells, Engine::Vector3 offset) const
    {
        const Engine::Vector3 cube = CubeCoord();
        return FindByOffset(cells, CubeToOffsetCoords({cube.x + offset.x, 0.0f, cube.z + offset.z}));
    }

    Cell* Hexagon::GetByOffset(const CellList& cells, Engine::Vector2 shift) const
    {
        return FindByOffset(cells, {_offsetCoord.x + shift.x, _offsetCoord.y + shift.y});
    }

    Engine::Vector3 Hexagon::GetOffset(const CellList&, const Cell* other) const
    {
        const Hexagon* hexagon = other != nullptr ? other->AsHexagon() : nullptr;
        if (hexagon == nullptr)
            throw std::invalid_argument("GetOffset needs another hexagon");
        const Engine::Vector3 a = CubeCoord();
        const Engine::Vector3 b = hexagon->CubeCoord();
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }

    void Hexagon::Debug()
    {
        const Engine::Vector3 cube = CubeCoord();
        Text = Engine::Text::Format("Offset [{0:0},{1:0}] \n Cube:[{2:0},{3:0},{4:0}]",
                                    {Column(), Row(), cube.x, cube.y, cube.z});
    }
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
