/*
 * Picks a random starting cell for each unit stack, preferring the band of rows that belongs to
 * the unit's army position. Band works out the free cells of that band, and both public methods
 * fall back to the whole range when it yields none.
 */
#include "game/Players/UnitSpawnPositionSelector.h"

#include "framework/Extensions/ListExtensions.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnitTemplate.h"

#include <algorithm>
#include <optional>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

    namespace
    {
        // The candidates, or none when the candidates are the range list itself (picking
        // from it then takes the cell out of the range).
        std::optional<std::vector<Grid::Cell*>> Band(const std::vector<Grid::Cell*>& range, int position, int slots)
        {
            if (position == -1)
                return std::nullopt;
            int rows = 0;
            for (const Grid::Cell* cell : range)
                rows = std::max(rows, cell->Row() + 1);
            // The first and last positions get two rows each, the others an equal share rounded
            // down. With 11 rows and 5 slots, position 0 covers rows 0 to 1, position 2 rows 4 to
            // 5, and position 4 is tied to the far end with rows 9 to 10.
            const bool edge = position == 0 || position == slots - 1;
            const int band = edge ? 2 : (slots != 0 ? rows / slots : rows);
            const int upper = position == slots - 1 ? rows : band * (position + 1);
            std::vector<Grid::Cell*> candidates;
            for (Grid::Cell* cell : range)
                if (cell->Row() >= upper - band && cell->Row() < upper && !cell->IsTaken)
                    candidates.push_back(cell);
            // Also reached when there are fewer rows than slots, since a middle band is then zero
            // rows high.
            if (candidates.empty())
                return std::nullopt;
            return candidates;
        }
    } // namespace

    std::vector<Grid::Cell*> UnitSpawnPositionSelector::GetPossibleCells(const std::vector<Grid::Cell*>& range,
                                                                         int position, int slots)
    {
        auto band = Band(range, position, slots);
        return band.has_value() ? *band : range;
    }

    std::vector<Grid::Cell*> UnitSpawnPositionSelector::GetUnitCells(
        const std::vector<Grid::Cell*>& playerCellRange, const std::vector<std::shared_ptr<IUnitStack>>& playerUnits,
        const IPlayerSetup& playerSetup)
    {
        // A working copy, because picks from the range remove cells and the caller's list must
        // stay intact.
        std::vector<Grid::Cell*> range = playerCellRange;
        std::vector<Grid::Cell*> cells;
        const auto pick = [&range](int position, int slots)
        {
            auto band = Band(range, position, slots);
            return band.has_value() ? ListExtensions::PickRandom(*band) : ListExtensions::PickRandom(range);
        };
        for (const auto& stack : playerUnits)
        {
            const int position = playerSetup.GetUnitPosition(stack->UnitTemplate().get());
            const int slots = playerSetup.MaxArmySize();
            Grid::Cell* cell = pick(position, slots);
            // Band leaves out taken cells, so a retry is needed only after a pick from the whole
            // range. Nine retries repeat the same pick and the tenth ignores the position; a null
            // pick ends the loop and is stored, keeping one entry per stack.
            for (int attempt = 1; attempt <= 10 && cell != nullptr && cell->IsTaken; ++attempt)
                cell = attempt < 10 ? pick(position, slots) : ListExtensions::PickRandom(range);
            cells.push_back(cell);
        }
        return cells;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
