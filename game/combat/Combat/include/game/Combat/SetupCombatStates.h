#pragma once

#include "game/Combat/CombatStateBase.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include <exception>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IObstacleGenerator;
    class IUnit;
    class IUnitGenerator;

    // Turns the combat set-up into a battle on the grid: cells, obstacles, units, players,
    // the empty result and the combat modifiers that apply. Its work runs to its end inside
    // PrepareCombat when every unit initializes at once. Left on the battle-started
    // condition, not on its own end.
    class SetupCombatState final : public CombatStateBase
    {
    public:
        SetupCombatState(::Scripts::Runtime::Boothstrap::IZelvanGameContext* gameContext, ICellHolder* cellHolder,
                         CombatStateMachine* stateMachine, IObstacleGenerator* obstacleGenerator,
                         IUnitGenerator* unitGenerator);

        void OnStateEnter() override;
        void OnStateExit() override {}

        Engine::Task<void> SetupCombat(std::shared_ptr<BattleContext> context, Engine::CancellationToken token);

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;

    private:
        void ActivateCells(BattleContext& context);
        void GenerateObstacles(BattleContext& context);
        Engine::Task<void> GenerateUnits(std::shared_ptr<BattleContext> context, Engine::CancellationToken token);
        // Takes a unit whose set-up failed out of the battle and back to its generator.
        void LeaveOut(BattleContext& context, IUnit* unit, std::exception_ptr failure);
        void InitPlayers(BattleContext& context);
        static void CreateResult(BattleContext& context);
        void CreateCombatModificators(BattleContext& context);

        IObstacleGenerator* m_obstacleGenerator;
        IUnitGenerator* m_unitGenerator;
        ::Scripts::Runtime::Boothstrap::IZelvanGameContext* m_GameContext;
    };

    // Lets the sides, the units and the combat modifiers react to the start, waits the
    // start delay and announces the battle.
    class StartCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;

    private:
        Engine::Task<void> ApplyModificators(std::shared_ptr<BattleContext> context, Engine::CancellationToken token);
    };

    // Removes what the battle left on the grid. No way out but the next PrepareCombat.
    class CleanupCombatState final : public CombatStateBase
    {
    public:
        CleanupCombatState(ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                           IObstacleGenerator* obstacleGenerator, IUnitGenerator* unitGenerator);

        void OnStateEnter() override;
        void OnStateExit() override {}

    private:
        void ClearCells();
        void ClearOldObstacles(BattleContext& context);
        void ClearOldUnits(BattleContext& context);
        void DestroyUnit(IUnit* unit);

        IObstacleGenerator* m_obstacleGenerator;
        IUnitGenerator* m_unitGenerator;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
