#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Tutorials/Steps/CombatScreen/CombatStepSupport.h"

#include <vector>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    using StepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;

    // Holds the player's taps and frames one cell of the grid; a tap inside frees them and
    // taps the cell for the player, so the battle's own rules move or attack.
    class CellBaseTutorialStep : public CombatStep
    {
    public:
        explicit CellBaseTutorialStep(const StepDefinition* definition) : CombatStep(definition) {}

        // The framed cell; null before the start and once the cell is gone.
        HexCore::Grid::Cell* Target() const { return target.Get(); }

        // std::logic_error when the screen offers no such cell.
        virtual HexCore::Grid::Cell* GetTarget(CombatView& screen) = 0;

        // The cell of the playing unit's row it can reach farthest from its front cell; of
        // equals, the first the unit's reachable cells give. Null when no reachable cell lies in
        // the front cell's row.
        static HexCore::Grid::Cell* FarthestInRow(HexCore::BattleContext& battle);

    protected:
        // std::logic_error without a combat screen or without the cell.
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;

        Engine::ObjectRef<HexCore::Grid::Cell> target;
    };

    // The farthest cell of the playing unit's row: the first tap on it chooses the move.
    class SelectCellStep final : public CellBaseTutorialStep
    {
    public:
        using CellBaseTutorialStep::CellBaseTutorialStep;

        HexCore::Grid::Cell* GetTarget(CombatView& screen) override;
    };

    // The same cell again: the second tap on it confirms the move.
    class ConfirmCellStep final : public CellBaseTutorialStep
    {
    public:
        using CellBaseTutorialStep::CellBaseTutorialStep;

        HexCore::Grid::Cell* GetTarget(CombatView& screen) override;
    };

    // Waits while the player's unit has no place to attack the first living opponent from,
    // then frames the second such place (the only one when there is one); the tap attacks
    // from there.
    class SelectAttackPositionStep final : public CellBaseTutorialStep
    {
    public:
        using CellBaseTutorialStep::CellBaseTutorialStep;

        HexCore::Grid::Cell* GetTarget(CombatView& screen) override;
        bool HasAttackPosition() const;

        // The player's unit plays, stands still and has a place to attack the first living
        // opponent from.
        static bool HasAttackPosition(HexCore::BattleContext& battle);
        // The second such place, the only one when there is one; null when there is none.
        static HexCore::Grid::Cell* ChooseAttackPosition(HexCore::BattleContext& battle);

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;

    private:
        static std::vector<HexCore::Grid::Cell*> AttackPositions(HexCore::BattleContext& battle);
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
