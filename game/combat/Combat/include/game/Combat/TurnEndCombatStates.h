#pragma once

#include "game/Combat/CombatStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IObstacleGenerator;
    class IUnitGenerator;

    // Runs the queued battle actions, oldest first, also those queued meanwhile.
    class ExecuteModifyBattleActions final : public WorkingCombatState
    {
    public:
        ExecuteModifyBattleActions(ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                                   IObstacleGenerator* obstacleGenerator, IUnitGenerator* unitGenerator);

        bool HasActionsInQueue() const;

        // Entered from the turn end: when done it leads to the next turn rather than back
        // through the decision phase, so the turn-end work runs once.
        bool EnteredFromTurnEnd() const { return m_EnteredFromTurnEnd; }
        void SetEnteredFromTurnEnd(bool fromTurnEnd) { m_EnteredFromTurnEnd = fromTurnEnd; }

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;

    private:
        bool m_EnteredFromTurnEnd = false;
    };

    // Closes a turn once every unit of it has played.
    class EndTurnCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

        void OnStateEnter() override;
        void OnStateExit() override;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };

    // Ends the battle: decides the winner, lets the sides finish and announces the result.
    class GameOverCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

        void OnStateEnter() override;
        void OnStateExit() override;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
