#pragma once

#include "game/Combat/CombatStateBase.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;

    // Numbers the new turn, orders its units, and lets units and sides react to it.
    class StartTurnCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

        // The side with priority in that turn: (turn + 1) modulo the number of sides.
        static int GetFirstPlayer(const BattleContext& context, int turnNumber);
        // Faster units first; among equally fast ones the sides alternate, one unit each,
        // starting with the priority side, and the alternation carries over between speeds.
        static std::vector<IUnit*> GetTurnOrder(const BattleContext& context, int priorityPlayer);

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };

    // May cast the arena's spell on a random unit at the start of a turn.
    class EnvironmentCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };

    // Takes the next living unit out of the turn queue and makes it and its side current.
    class SelectPlayingUnitCombatState final : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        void OnStateEnter() override;
        void OnStateExit() override {}

        static IUnit* GetNextPlaying(BattleContext& context);
    };

    // Runs the start-of-play effects of the selected unit and its side.
    class UnitStartingTurnCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

        void OnStateEnter() override;
        void OnStateExit() override;

        // The unit still lives: on to its play.
        bool TransitionToPlay() const;
        // It died during its start: straight to its finish.
        bool TransitionToEnd() const;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;

    private:
        Engine::Task<void> PlayCurrent(std::shared_ptr<BattleContext> context, Engine::CancellationToken token);
    };
} // namespace External_Assets::HexCombat::Scripts::Core
