#pragma once

#include "engine/core/Component.h"
#include "game/Combat/ICellHolder.h"

#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    class Cell;

    // The battle grid: the cells found under its own scene object when it is created. The
    // grid never changes shape during play.
    class CellGrid : public Engine::Behaviour<CellGrid>, public ICellHolder
    {
    public:
        ENGINE_DECLARE_BASES(CellGrid, ICellHolder);

        CellGrid() = default;
        // A copy collects its own cells.
        CellGrid(const CellGrid& other);

        const std::vector<Cell*>& Cells() override;
        Engine::SceneObject* GridRoot() override;
        // The first cell whose truncated column and row are x and y, or none.
        Cell* GetByOffset(int x, int y) override;

        // Collects the cells of the children, in child order, unless some are known already.
        void SetupCells();

    protected:
        void Awake() override;

    private:
        std::optional<std::vector<Cell*>> m_Cells;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
