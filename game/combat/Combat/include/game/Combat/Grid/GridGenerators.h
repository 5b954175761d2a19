#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "game/Combat/Grid/CellRange.h"

#include <cstdint>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Cell;

    // Lays out the cells of a grid while a battle scene is authored; the running game
    // calls none of them.
    class ICellGridGenerator : public Engine::Component
    {
    public:
        // Where the generated cells are placed.
        Engine::ObjectRef<Engine::Transform> CellsParent;

        // The new cells, in creation order.
        virtual std::vector<Cell*> GenerateGrid() = 0;

    protected:
        ICellGridGenerator() = default;
        ICellGridGenerator(const ICellGridGenerator&) = default;
    };

    enum class SpaceType : int32_t
    {
        TwoDimesional = 0,
        ThreeDimensional = 1,
    };

    // The rectangular battle grid: generation row 0 is the bottom row on screen and gets
    // offset row Height - 1; the layout is even_r for an even width, odd_r for an odd one.
    class RectangularHexGridGenerator final : public Engine::Behaviour<RectangularHexGridGenerator, ICellGridGenerator>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> HexagonPrefab;
        GridGenerationSettings Settings;
        Engine::Vector2 GridOffset;
        Grid::SpaceType SpaceType = Grid::SpaceType::TwoDimesional;

        std::vector<Cell*> GenerateGrid() override;
        Engine::Vector3 HexPosition(int column, Engine::Vector3 dimensions, int row) const;
    };

    class RectangularSquareGridGenerator final
        : public Engine::Behaviour<RectangularSquareGridGenerator, ICellGridGenerator>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> SquarePrefab;
        int Width = 0;
        int Height = 0;

        std::vector<Cell*> GenerateGrid() override;
    };

    // A parallelogram of Side_a columns by Side_b cells.
    class EquilateralHexGridGenerator final : public Engine::Behaviour<EquilateralHexGridGenerator, ICellGridGenerator>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> HexagonPrefab;
        int Side_a = 0;
        int Side_b = 0;

        std::vector<Cell*> GenerateGrid() override;
    };

    class TriangularHexGridGenerator final : public Engine::Behaviour<TriangularHexGridGenerator, ICellGridGenerator>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> HexagonPrefab;
        int Side = 0;

        std::vector<Cell*> GenerateGrid() override;
    };

    class HexagonalHexGridGenerator final : public Engine::Behaviour<HexagonalHexGridGenerator, ICellGridGenerator>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> HexagonPrefab;
        int Radius = 0;

        std::vector<Cell*> GenerateGrid() override;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
