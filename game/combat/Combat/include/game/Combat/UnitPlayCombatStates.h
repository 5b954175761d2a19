#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "game/Combat/CombatStateBase.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerBrain;
    class IZelvanPlayer;

    // Hands the current unit to its side's brain and waits for it to finish, pass or skip.
    // Leaving the phase stops the brain through its token; a brain swap for the playing
    // side waits for a moment the brain can be stopped and then replays the unit.
    class PlayingUnitPlayCombatState final : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        bool Finished() const override { return !m_Playing; }
        void OnStateEnter() override;
        void OnStateExit() override;
        void Tick() override;

        // A wait was asked for and the unit and the turn allow it; clears the request then.
        bool Passing();
        // A skip was asked for; clears the request.
        bool Skipping();
        // Records the brain that is to replace the playing side's brain (a later call wins).
        void SwapCurrentPlayerBrain(std::shared_ptr<IPlayerBrain> newBrain);

        bool HasPendingBrainSwap() const { return m_BrainSwapPending != nullptr; }

    private:
        void Start();
        Engine::Task<void> PlayCurrent(std::shared_ptr<BattleContext> context, Engine::CancellationToken token,
                                       uint64_t visit);
        Engine::Task<void> PlayerPlay(std::shared_ptr<BattleContext> context, Engine::CancellationToken token,
                                      IZelvanPlayer* player, uint64_t visit);
        void HandlePlayCancelled(IZelvanPlayer* player, uint64_t visit);
        void SwapPlayingBrain();
        void DoPendingBrainSwap(bool tryToContinuePlay);
        void Restart();
        void ClearCancelToken();
        void ClearActions();

        bool m_Playing = false;
        bool m_Start = false;
        std::shared_ptr<Engine::CancellationTokenSource> m_cancellactionTokenSource;
        std::shared_ptr<IPlayerBrain> m_BrainSwapPending;
        uint64_t m_CurrentVisit = 0;
    };

    // Puts a waiting unit back into the turn queue, before the units that waited earlier.
    class PassUnitCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };

    // Ends the unit's play without an action.
    class SkipUnitCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;
    };

    // Closes a normally played unit.
    class PlayingUnitFinishedCombatState final : public WorkingCombatState
    {
    public:
        using WorkingCombatState::WorkingCombatState;

        void OnStateEnter() override;
        void OnStateExit() override;

    protected:
        Engine::Task<void> Work(std::shared_ptr<BattleContext> context) override;

    private:
        std::shared_ptr<Engine::CancellationTokenSource> m_CancelToken;
    };

    // The one-frame decision after every unit.
    class UnitFinishedDecisionCombatState final : public CombatStateBase
    {
    public:
        using CombatStateBase::CombatStateBase;

        bool Finished() const override { return m_Finished; }
        void OnStateEnter() override;
        void OnStateExit() override;
        void Tick() override { m_Finished = true; }

    private:
        bool m_Finished = false;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
