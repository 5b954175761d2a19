#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "game/Combat/Grid/CellRange.h"
#include "game/Combat/Grid/Obstacle.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Players/IUnitSpawnPositionSelector.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICellHolder;

    // The part of the generator that does not depend on the stack type: the row nodes that
    // keep the drawing order, obstacle placement, the sides' starting cells and placing a
    // made unit on its cells.
    class UnitGeneratorRows : public Engine::Component, public IUnitGenerator, public IObstacleGenerator
    {
    public:
        UnitGeneratorRows();
        UnitGeneratorRows(const UnitGeneratorRows& other);

        // The battlefield canvas; the row nodes are made under it (designer-set).
        Engine::ObjectRef<Engine::Transform> CanvasParent;
        // Every side's deployment range (designer-set).
        std::shared_ptr<Grid::PlayerRanges> PlayerRanges;

        // The row nodes and the default selector for the grid.
        virtual void Init(ICellHolder& grid);

        std::vector<IUnit*> SpawnPlayerUnits(ICellHolder& grid,
                                             const std::vector<std::shared_ptr<IPlayerSetup>>& setups) override;
        std::vector<IUnit*> SpawnBattleUnits(ICellHolder& grid,
                                             const std::vector<std::shared_ptr<IPlayerSetup>>& setups,
                                             Korvel::Framework::Core::Randomization::IRandom* random) override;
        std::vector<Grid::ObstaclePrefab*> SpawnObstacles(
            ICellHolder& grid, const Grid::ObstaclesSetup& setup,
            Korvel::Framework::Core::Randomization::IRandom* random = nullptr) override;
        std::vector<Grid::Cell*> GetPlayerSpawnCells(ICellHolder& grid, int playerNumber) override;
        IUnit* SpawnUnit(ICellHolder& grid, int playerNumber, std::shared_ptr<IUnitStack> stack,
                         Grid::Cell* cell) override;
        void DestroyUnit(IUnit* unit) override;
        void Destroy(Grid::ObstaclePrefab* obstacle) override;

        // Where a unit placed on the cell has its front: the cell itself for one-cell units,
        // otherwise the cell one column further in its facing, in the same row (none there: none).
        static Grid::Cell* GetFrontCell(const std::vector<Grid::Cell*>& cells, const IUnitTemplate* unit,
                                        Grid::Cell* cell, int orientation);

        // Index r: the node of grid row r ("Row r+1").
        std::vector<Engine::SceneObject*> CanvasRows() const;

    protected:
        // Makes and sets up the unit object for one stack under the row node; the stack is
        // known to be of the generator's type.
        virtual IUnit* MakeUnit(Engine::Transform* parent, int playerNumber, std::shared_ptr<IUnitStack> stack) = 0;
        virtual bool AcceptsStack(const IUnitStack& stack) const = 0;
        virtual std::string StackTypeName() const = 0;

        void GenerateCanvasRows(ICellHolder& grid);

        std::vector<Grid::Cell*> _cellCashe;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_CanvasRows;
        std::shared_ptr<IUnitSpawnPositionSelector> m_PositionSelector;
        // The logger named after the concrete generator.
        const Engine::Logger& Log() const;

    private:
        void SpawnUnits(ICellHolder& grid, IPlayerSetup& setup, std::vector<IUnit*>& result,
                        Korvel::Framework::Core::Randomization::IRandom* random);
        // The unit with its front found from the cell covers only existing free cells.
        bool CoversFreeCells(ICellHolder& grid, const IUnitTemplate* unit, Grid::Cell* cell, int orientation) const;
        Engine::Transform* RowOf(const Grid::Cell* cell) const;
        void UnitMoved(IUnit* sender, const MovementEventArgs& args);

        mutable Engine::Logger m_Log;
    };

    // The generator over stacks of type S.
    template <typename S> class UnitGeneratorBase : public UnitGeneratorRows
    {
    protected:
        virtual IUnit* SpawnUnit(Engine::Transform* parent, int playerNumber, std::shared_ptr<S> stack) = 0;

        IUnit* MakeUnit(Engine::Transform* parent, int playerNumber, std::shared_ptr<IUnitStack> stack) override
        {
            return SpawnUnit(parent, playerNumber, std::dynamic_pointer_cast<S>(std::move(stack)));
        }
        bool AcceptsStack(const IUnitStack& stack) const override { return dynamic_cast<const S*>(&stack) != nullptr; }

    public:
        using UnitGeneratorRows::SpawnUnit;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
