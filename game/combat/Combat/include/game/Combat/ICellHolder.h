#pragma once

#include "framework/Core/IService.h"

#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace Grid
    {
        class Cell;
    }

    // The battle grid.
    class ICellHolder : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICellHolder, Korvel::Framework::Core::IService);

        // The grid's cells in child order.
        virtual const std::vector<Grid::Cell*>& Cells() = 0;
        // The node under which the cells live; the combat set-up activates it.
        virtual Engine::SceneObject* GridRoot() = 0;
        // The cell at column x, row y, or none.
        virtual Grid::Cell* GetByOffset(int x, int y) = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
