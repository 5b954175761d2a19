#pragma once

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    namespace Grid
    {
        class Cell;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Brains
{
    using CellList = std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*>;

    // Picks one of the candidate cells (the list is left as it is); null when none fits.
    class ICellSelector
    {
    public:
        virtual ~ICellSelector() = default;
        virtual External_Assets::HexCombat::Scripts::Core::Grid::Cell* SelectTarget(
            const CellList& cells, External_Assets::HexCombat::Scripts::Core::BattleContext& battleContext) = 0;
    };
} // namespace Scripts::AI::Brains
