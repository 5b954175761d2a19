#include "game/Players/UnitSpawnPositionSelector.h"

#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnitTemplate.h"

#include <algorithm>
#include <optional>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

    namespace
    {
        // The free cells of the slot's band of rows, or none when the band has none (the caller
        // then draws from its pool). The rows come from the whole range, the candidates from the
        // pool: the range itself, or the cells still free in it.
        std::optional<std::vector<Grid::Cell*>> Band(const std::vector<Grid::Cell*>& range,
                                                     const std::vector<Grid::Cell*>& pool, int position, int slots)
        {
            if (position == -1)
                return std::nullopt;
            int rows = 0;
            for (const Grid::Cell* cell : range)
                rows = std::max(rows, cell->Row() + 1);
            const bool edge = position == 0 || position == slots - 1;
            const int band = edge ? 2 : (slots != 0 ? rows / slots : rows);
            const int upper = position == slots - 1 ? rows : band * (position + 1);
            std::vector<Grid::Cell*> candidates;
            for (Grid::Cell* cell : pool)
                if (cell->Row() >= upper - band && cell->Row() < upper && !cell->IsTaken)
                    candidates.push_back(cell);
            if (candidates.empty())
                return std::nullopt;
            return candidates;
        }
    } // namespace

    std::vector<Grid::Cell*> UnitSpawnPositionSelector::GetPossibleCells(const std::vector<Grid::Cell*>& range,
                                                                         int position, int slots)
    {
        auto band = Band(range, range, position, slots);
        return band.has_value() ? *band : range;
    }

    std::vector<Grid::Cell*> UnitSpawnPositionSelector::GetUnitCells(
        const std::vector<Grid::Cell*>& playerCellRange, const std::vector<std::shared_ptr<IUnitStack>>& playerUnits,
        const IPlayerSetup& playerSetup, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        // The free cells of the range; a cell chosen for one stack is no longer free for the
        // next, so no two stacks of a call, and no stack and a standing unit, share a cell.
        std::vector<Grid::Cell*> free;
        for (Grid::Cell* cell : playerCellRange)
            if (cell != nullptr && !cell->IsTaken)
                free.push_back(cell);
        std::vector<Grid::Cell*> cells;
        for (const auto& stack : playerUnits)
        {
            const IUnitTemplate* unitTemplate = stack != nullptr ? stack->UnitTemplate().get() : nullptr;
            const int position = playerSetup.GetUnitPosition(unitTemplate);
            auto band = Band(playerCellRange, free, position, playerSetup.MaxArmySize());
            Grid::Cell* cell =
                band.has_value() ? ListExtensions::PickRandom(*band, random) : ListExtensions::PickRandom(free, random);
            if (cell == nullptr)
                LoggingConfiguration::GetLogger<UnitSpawnPositionSelector>().Error(
                    "No free spawn cell left for {}; the stack gets none",
                    unitTemplate != nullptr ? unitTemplate->Name() : std::string("a stack"));
            else if (const auto chosen = std::find(free.begin(), free.end(), cell); chosen != free.end())
                free.erase(chosen); // a pick from the free list itself has already taken it out
            cells.push_back(cell);
        }
        return cells;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
