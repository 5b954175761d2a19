/*
 * Places the stacks of both armies and the obstacles on the grid, and hangs their scene objects
 * under one canvas row per grid row. SpawnBattleUnits clears old units, then SpawnUnits picks
 * cells for a side and SpawnUnit makes, positions and registers a single unit. Two pieces of state
 * tie the steps together: m_CanvasRows, indexed by grid row, and IsTaken on the cells, which keeps
 * units and blocking obstacles apart. A null m_PositionSelector means Init has not run, and the
 * spawning methods then call it themselves. Afterwards the UnitMoved event keeps a moving unit
 * under the row of its destination.
 */
#include "game/Players/UnitGeneratorBase.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Players/UnitSpawnPositionSelector.h"
#include "game/Units/UnitsHelper.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // Side 0 faces right and any other number faces left. The result is an int because
        // GetFrontCell adds it to a column.
        int FacingOf(int playerNumber)
        {
            return playerNumber == 0 ? static_cast<int>(UnitOrientation::RightFacing)
                                     : static_cast<int>(UnitOrientation::LeftFacing);
        }

        // Folds a missing component and a component without an owner into one null result, so
        // callers test once.
        Engine::Transform* TransformOf(const Engine::Component* component)
        {
            return component != nullptr && component->Owner() != nullptr ? component->Owner()->GetTransform() : nullptr;
        }

        // The cell's place seen from the node (its origin when the cell has no scene object).
        Engine::Vector3 PlaceUnder(const Engine::Transform* node, const Grid::Cell* cell)
        {
            // The cell's world position is converted into the node's local space. For an
            // unrotated, unscaled node at (10, 0, 0), a cell at (12, 3, 0) gives (2, 3, 0).
            const Engine::Transform* at = TransformOf(cell);
            if (at == nullptr || node == nullptr)
                return Engine::Vector3{};
            return node->InverseTransformPoint(at->Position());
        }
    } // namespace

    UnitGeneratorRows::UnitGeneratorRows() = default;

    // The logger is made on first use because typeid(*this) names the derived class only once
    // construction is over; inside this base constructor it would name UnitGeneratorRows.
    const Engine::Logger& UnitGeneratorRows::Log() const
    {
        if (!m_Log)
            m_Log = LoggingConfiguration::GetLogger(LoggingConfiguration::LoggerName(typeid(*this)));
        return m_Log;
    }

    // Copies the configuration only. Rows and position selector start empty, so a copy builds its
    // own rows on its first spawn instead of sharing those of the original.
    UnitGeneratorRows::UnitGeneratorRows(const UnitGeneratorRows& other)
        : Engine::Component(other), IUnitGenerator(other), IObstacleGenerator(other), CanvasParent(other.CanvasParent),
          PlayerRanges(other.PlayerRanges)
    {
    }

    // Setting the selector also marks the generator as initialized for the spawning methods.
    void UnitGeneratorRows::Init(ICellHolder& grid)
    {
        m_PositionSelector = std::make_shared<UnitSpawnPositionSelector>();
        GenerateCanvasRows(grid);
    }

    void UnitGeneratorRows::GenerateCanvasRows(ICellHolder& grid)
    {
        // The count follows from the highest row index, not from the number of cells: cells in
        // rows 0 to 4 give 5 rows.
        int rows = 0;
        for (const Grid::Cell* cell : grid.Cells())
            rows = std::max(rows, cell->Row() + 1);
        if (!m_CanvasRows.empty())
        {
            // With an unchanged count the rows are kept together with whatever hangs under them,
            // so a repeated Init is harmless to them.
            if (static_cast<int>(m_CanvasRows.size()) == rows)
                return;
            // A different count replaces the whole set, which also takes away the objects below
            // the old rows. Handles that are already empty are skipped.
            for (auto& row : m_CanvasRows)
                if (row)
                    Engine::Destroy(row.Get());
            m_CanvasRows.clear();
        }
        for (int r = 0; r < rows; ++r)
        {
            // Names count from 1 while indexes count from 0, so "Row 1" is m_CanvasRows[0].
            auto* row = Engine::SceneObject::Create("Row " + std::to_string(r + 1));
            if (CanvasParent)
                row->GetTransform()->SetParent(CanvasParent.Get(), true);
            // Set after the parenting, because both values are relative to the parent and put the
            // row exactly on its origin.
            row->GetTransform()->SetLocalScale(Engine::Vector3::One());
            row->GetTransform()->SetLocalPosition(Engine::Vector3{});
            m_CanvasRows.emplace_back(row);
        }
    }

    // The pointers do not own the rows, and an entry is null where a row has been destroyed. The
    // index stays the grid row.
    std::vector<Engine::SceneObject*> UnitGeneratorRows::CanvasRows() const
    {
        std::vector<Engine::SceneObject*> rows;
        for (const auto& row : m_CanvasRows)
            rows.push_back(row.Get());
        return rows;
    }

    // Gives null for a missing cell, a destroyed row or an index outside the built rows: with 5
    // rows, a cell in row 5 has none. Callers must handle that.
    Engine::Transform* UnitGeneratorRows::RowOf(const Grid::Cell* cell) const
    {
        if (cell == nullptr)
            return nullptr;
        const int row = cell->Row();
        if (row < 0 || row >= static_cast<int>(m_CanvasRows.size()) || !m_CanvasRows[static_cast<size_t>(row)])
            return nullptr;
        return m_CanvasRows[static_cast<size_t>(row)]->GetTransform();
    }

    std::vector<IUnit*> UnitGeneratorRows::SpawnPlayerUnits(ICellHolder& grid,
                                                            const std::vector<std::shared_ptr<IPlayerSetup>>& setups)
    {
        return SpawnBattleUnits(grid, setups, nullptr);
    }

    std::vector<IUnit*> UnitGeneratorRows::SpawnBattleUnits(ICellHolder& grid,
                                                            const std::vector<std::shared_ptr<IPlayerSetup>>& setups,
                                                            Korvel::Framework::Core::Randomization::IRandom* random)
    {
        if (m_PositionSelector == nullptr)
            Init(grid);
        // Units of an earlier battle go first, inactive ones included. They are found through the
        // rows, so a unit that hangs elsewhere is not reached.
        for (const auto& row : m_CanvasRows)
        {
            if (!row)
                continue;
            for (auto* component : row->GetComponentsInChildren<Engine::Component>(true))
                if (auto* unit = dynamic_cast<IUnit*>(component))
                    DestroyUnit(unit);
        }
        std::vector<IUnit*> result;
        // Sides are placed in the order of setups, so an earlier side claims its cells before a
        // later one looks for free ones.
        for (const auto& setup : setups)
            if (setup != nullptr)
                SpawnUnits(grid, *setup, result, random);
        return result;
    }

    // Takes the unit's rear cell and tests the full footprint from there. A unit of two cells is
    // refused when the cell ahead is off the grid, even if the rear cell is free.
    bool UnitGeneratorRows::CoversFreeCells(ICellHolder& grid, const IUnitTemplate* unit, Grid::Cell* cell,
                                            int orientation) const
    {
        Grid::Cell* front = GetFrontCell(grid.Cells(), unit, cell, orientation);
        if (front == nullptr)
            return false;
        for (Grid::Cell* covered : ::Scripts::Runtime::Units::UnitsHelper::GetOccupiedCells(
                 grid.Cells(), front, unit, static_cast<UnitOrientation>(orientation)))
            if (covered == nullptr || covered->IsTaken)
                return false;
        return true;
    }

    void UnitGeneratorRows::SpawnUnits(ICellHolder& grid, IPlayerSetup& setup, std::vector<IUnit*>& result,
                                       Korvel::Framework::Core::Randomization::IRandom* random)
    {
        const int player = setup.PlayerNumber();
        const Grid::CellRange* range = PlayerRanges != nullptr ? PlayerRanges->GetRange(player) : nullptr;
        if (range == nullptr)
        {
            Log().Error("Side {} has no deployment range; none of its units is placed", player);
            return;
        }
        // Holds the range of the side being placed and is overwritten for the next one. The range
        // is searched again below when a stack needs another cell.
        _cellCashe = range->GetCellsInRange(grid.Cells());

        std::vector<std::shared_ptr<IUnitStack>> stacks;
        // Empty stacks are dropped before cells are chosen, so they neither use up a cell nor
        // count towards the size of a layout.
        for (auto& stack : setup.GetArmy())
            if (stack != nullptr && stack->Count() > 0)
                stacks.push_back(std::move(stack));
        // Selectors answer by index, so this order decides which stack gets which cell. Positions
        // 2, 0, 1 become 0, 1, 2, and stacks with equal positions keep their army order.
        std::stable_sort(stacks.begin(), stacks.end(),
                         [&setup](const auto& a, const auto& b) {
                             return setup.GetUnitPosition(a->UnitTemplate().get()) <
                                    setup.GetUnitPosition(b->UnitTemplate().get());
                         });

        const int orientation = FacingOf(player);
        auto cells = m_PositionSelector->GetUnitCells(_cellCashe, stacks, setup, random);
        // A layout that does not fit the grid gives way to the default placement.
        bool fits = cells.size() == stacks.size();
        // One misfit rejects the whole layout, not just that entry. Only the existence of the
        // cells is tested here; whether they are free is settled for each stack in the loop below.
        for (size_t i = 0; fits && i < stacks.size(); ++i)
            fits = cells[i] != nullptr &&
                   GetFrontCell(grid.Cells(), stacks[i]->UnitTemplate().get(), cells[i], orientation) != nullptr;
        if (!fits)
        {
            Log().Warning("The spawn layout of side {} does not fit the grid; the default placement is used", player);
            cells = UnitSpawnPositionSelector().GetUnitCells(_cellCashe, stacks, setup, random);
        }

        for (size_t i = 0; i < stacks.size(); ++i)
        {
            auto stack = stacks[i];
            const IUnitTemplate* unit = stack->UnitTemplate().get();
            // Can still be null, since the default selector returns null for a stack when no free
            // cell is left.
            Grid::Cell* cell = i < cells.size() ? cells[i] : nullptr;
            // Two stacks never share cells: a stack whose cells are taken moves to the first
            // range cell where all of them are free.
            if (cell == nullptr || !CoversFreeCells(grid, unit, cell, orientation))
            {
                // Searches in range order. Only the rear cell has to lie in the range, because the
                // front cell is looked up in the whole grid.
                const auto free = std::find_if(_cellCashe.begin(), _cellCashe.end(),
                                               [&](Grid::Cell* candidate)
                                               { return CoversFreeCells(grid, unit, candidate, orientation); });
                if (free == _cellCashe.end())
                {
                    Log().Error("No free cells for {} of side {}; it is left out",
                                unit != nullptr ? unit->Name() : std::string("a stack"), player);
                    continue;
                }
                cell = *free;
            }
            // Unless the setup persists losses, the battle works on a copy and the army's own
            // stack is not handed to the unit.
            if (!setup.PersistLoses())
                stack = stack->Clone();
            // A unit that throws costs only itself, and the remaining stacks are still placed. A
            // null result is simply not added.
            try
            {
                if (IUnit* spawned = SpawnUnit(grid, player, stack, cell))
                    result.push_back(spawned);
            }
            catch (const std::exception& error)
            {
                Log().Error("A unit of side {} could not be made and is left out: {}", player, error.what());
            }
        }
    }

    // Returns the cell itself for units of one cell or without a template. For larger ones it is
    // the neighbor in the same row: column 3 with orientation 1 gives column 4, and null if the
    // grid has no such cell.
    Grid::Cell* UnitGeneratorRows::GetFrontCell(const std::vector<Grid::Cell*>& cells, const IUnitTemplate* unit,
                                                Grid::Cell* cell, int orientation)
    {
        if (cell == nullptr || unit == nullptr || unit->UnitSize() < 2)
            return cell;
        for (Grid::Cell* candidate : cells)
            if (candidate->Row() == cell->Row() && candidate->Column() == cell->Column() + orientation)
                return candidate;
        return nullptr;
    }

    // Returns null when the grid offers no place, but throws for a stack of the wrong kind. It
    // does not test IsTaken; SpawnUnits does that before calling.
    IUnit* UnitGeneratorRows::SpawnUnit(ICellHolder& grid, int playerNumber, std::shared_ptr<IUnitStack> stack,
                                        Grid::Cell* cell)
    {
        if (cell == nullptr)
        {
            Log().Error("No cell to spawn a unit of side {} on; nothing spawned", playerNumber);
            return nullptr;
        }
        if (stack == nullptr || !AcceptsStack(*stack))
            throw std::invalid_argument("The unit generator spawns from " + StackTypeName() + " stacks only");
        // The rows exist before anything hangs under them.
        if (m_PositionSelector == nullptr)
            Init(grid);
        const int orientation = FacingOf(playerNumber);
        // Looked up before the unit is made, so a unit without room is never created. It also has
        // to precede MakeUnit because the stack is moved away there.
        Grid::Cell* front = GetFrontCell(grid.Cells(), stack->UnitTemplate().get(), cell, orientation);
        if (front == nullptr)
        {
            Log().Error("No cell ahead of {} for a unit of two cells of side {}; nothing spawned", cell->ToString(),
                        playerNumber);
            return nullptr;
        }
        Engine::Transform* parent = RowOf(cell);
        IUnit* unit = MakeUnit(parent, playerNumber, std::move(stack));
        if (unit == nullptr)
            return nullptr;
        unit->SetUnitOrientation(static_cast<UnitOrientation>(orientation));
        unit->SetFrontCell(grid.Cells(), front);
        // Read after orientation and front cell are set. Marking the cells is what makes
        // CoversFreeCells refuse them for the next stack.
        for (Grid::Cell* covered : unit->OccupiedCells())
            if (covered != nullptr)
                covered->IsTaken = true;
        if (Engine::Transform* placed = TransformOf(unit->MonoObject()))
        {
            placed->SetLocalScale(Engine::Vector3::One());
            placed->SetLocalPosition(PlaceUnder(placed->Parent(), front));
        }
        // DestroyUnit removes this same handler, so the two must stay in step.
        unit->UnitMoved() += {this, &UnitGeneratorRows::UnitMoved};
        return unit;
    }

    // Only ends the subscription; what becomes of the unit's object is left to the overriding
    // class.
    void UnitGeneratorRows::DestroyUnit(IUnit* unit)
    {
        if (unit != nullptr)
            unit->UnitMoved() -= {this, &UnitGeneratorRows::UnitMoved};
    }

    // An obstacle or owner already waiting for destruction is left alone, so repeated calls do no
    // harm.
    void UnitGeneratorRows::Destroy(Grid::ObstaclePrefab* obstacle)
    {
        if (obstacle != nullptr && !obstacle->IsDestroyPending() && obstacle->Owner() != nullptr &&
            !obstacle->Owner()->IsDestroyPending())
            Engine::Destroy(obstacle->Owner());
    }

    // Moves the unit's object under the destination row, behind the siblings already there.
    // Without a row or a scene object the unit stays where it hangs.
    void UnitGeneratorRows::UnitMoved(IUnit* sender, const MovementEventArgs& args)
    {
        if (sender == nullptr)
            return;
        Engine::Transform* row = RowOf(args.DestinationCell);
        Engine::Transform* unit = TransformOf(sender->MonoObject());
        if (row == nullptr || unit == nullptr)
            return;
        unit->SetParent(row, true);
        unit->SetAsLastSibling();
    }

    std::vector<Grid::Cell*> UnitGeneratorRows::GetPlayerSpawnCells(ICellHolder& grid, int playerNumber)
    {
        std::vector<Grid::Cell*> free;
        const Grid::CellRange* range = PlayerRanges != nullptr ? PlayerRanges->GetRange(playerNumber) : nullptr;
        if (range == nullptr)
            return free;
        const auto cells = range->GetCellsInRange(grid.Cells());
        for (Grid::Cell* cell : cells)
            if (!cell->IsTaken)
                free.push_back(cell);
        if (!free.empty())
            return free;
        // Reached only when the whole range is taken; the cells one step ahead are then offered.
        // With columns 0 and 1 full, side 0 looks at columns 1 and 2 and finds free cells only in
        // 2.
        const int step = playerNumber == 0 ? 1 : -1;
        for (Grid::Cell* cell : cells)
            if (Grid::Cell* ahead = grid.GetByOffset(cell->Column() + step, cell->Row()); ahead && !ahead->IsTaken)
                free.push_back(ahead);
        return free;
    }

    std::vector<Grid::ObstaclePrefab*> UnitGeneratorRows::SpawnObstacles(
        ICellHolder& grid, const Grid::ObstaclesSetup& arena, Korvel::Framework::Core::Randomization::IRandom* random)
    {
        if (m_PositionSelector == nullptr)
            Init(grid);
        for (const auto& row : m_CanvasRows)
            if (row)
                for (auto* obstacle : row->GetComponentsInChildren<Grid::ObstaclePrefab>(true))
                    Destroy(obstacle);

        std::vector<Grid::ObstaclePrefab*> placed;
        // The budget counts cells, not obstacles: from 5, placing an obstacle of 3 cells leaves 2,
        // and larger ones no longer qualify.
        int budget = arena.NumberOfObstacles;
        std::vector<const Grid::ObstacleWithGraphic*> choices;
        for (const auto& obstacle : arena.Obstacles)
            choices.push_back(&obstacle);
        for (int attempts = 0; attempts < 20 && budget > 0;)
        {
            std::vector<const Grid::ObstacleWithGraphic*> candidates;
            for (const auto* choice : choices)
                if (choice->Obstacle != nullptr && choice->Obstacle->CellSize() <= budget)
                    candidates.push_back(choice);
            const Grid::ObstacleWithGraphic* pick = ListExtensions::SelectRandom(candidates, random);
            // Taken out as soon as it is drawn, so a unique obstacle that then finds no place is
            // not tried again.
            if (arena.UniqueObstacles && pick != nullptr)
                choices.erase(std::find(choices.begin(), choices.end(), pick));
            // Counted before the checks, so failed tries also use up the 20 attempts and the loop
            // ends on a crowded grid.
            ++attempts;
            if (pick == nullptr)
                continue;
            const auto origins = pick->Obstacle->GenerationRange.GetCellsInRange(grid.Cells());
            // A range without grid cells is a failed attempt.
            Grid::Cell* origin = ListExtensions::SelectRandom(origins, random);
            if (origin == nullptr)
                continue;
            const auto covered = pick->Obstacle->GetOccupiedCells(grid.Cells(), origin);
            if (std::any_of(covered.begin(), covered.end(), [](const Grid::Cell* cell) { return cell->IsTaken; }))
                continue;
            // A non-blocking obstacle leaves its cells open to units and later obstacles, yet
            // still pays its cells from the budget.
            if (!pick->NonBlocking)
                for (Grid::Cell* cell : covered)
                    cell->IsTaken = true;
            budget -= pick->Obstacle->CellSize();

            Engine::Transform* row = RowOf(origin);
            Grid::ObstaclePrefab* obstacle = nullptr;
            // Without a prefab a bare object carries the component, so the obstacle still exists
            // and is returned.
            if (pick->Obstacle->Prefab)
                obstacle = Engine::Instantiate(pick->Obstacle->Prefab.Get(), row != nullptr ? row->Owner() : nullptr);
            else
            {
                auto* made = Engine::SceneObject::Create("Obstacle");
                if (row != nullptr)
                    made->GetTransform()->SetParent(row, false);
                obstacle = made->AddComponent<Grid::ObstaclePrefab>();
            }
            if (auto* image = dynamic_cast<Engine::UI::Image*>(obstacle->Image.Get()))
                image->SetSprite(pick->Graphic);
            Engine::Transform* at = obstacle->Owner()->GetTransform();
            // With no row this is the local origin, as PlaceUnder has no node to measure from.
            at->SetLocalPosition(PlaceUnder(row, origin));
            at->SetLocalScale(Engine::Vector3::One());
            placed.push_back(obstacle);
        }
        return placed;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
