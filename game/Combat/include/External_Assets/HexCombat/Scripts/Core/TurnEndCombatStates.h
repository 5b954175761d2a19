#pragma once

#include "External_Assets/HexCombat/Scripts/Core/CombatStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    class IObstacleGenerator;
    class IUnitGenerator;

    // Runs the queued battle actions, oldest first, also those queued meanwhile.
    class ExecuteModifyBattleActions final : public CombatStateBase
    {
    public:
        ExecuteModifyBattleActions(ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                                   IObstacleGenerator* obstacleGenerator, IUnitGenerator* unitGenerator);

        bool Finished() const override { return m_Finished; }
        void OnStateEnter() override;
        void OnStateExit() override {}

        bool HasActionsInQueue() const;

        // Entered from the turn end: when done it leads to the next turn rather than back
        // through the decision phase, so the turn-end work runs once.
        bool EnteredFromTurnEnd() const { return m_EnteredFromTurnEnd; }
        void SetEnteredFromTurnEnd(bool fromTurnEnd) { m_EnteredFromTurnEnd = fromTurnEnd; }

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
        void VisitFinished() override { m_Finished = true; }

    private:
        bool m_Finished = false;
        bool m_EnteredFromTurnEnd = false;
    };

    // Closes a turn once every unit of it has played.
    class EndTurnCombatState final : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        bool Finished() const override { return m_Finished; }
        void OnStateEnter() override;
        void OnStateExit() override;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
        void VisitFinished() override { m_Finished = true; }

    private:
        bool m_Finished = false;
    };

    // Ends the battle: decides the winner, lets the sides finish and announces the result.
    class GameOverCombatState final : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        bool Finished() const override { return m_Finished; }
        void OnStateEnter() override;
        void OnStateExit() override;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
        void VisitFinished() override { m_Finished = true; }

    private:
        bool m_Finished = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
