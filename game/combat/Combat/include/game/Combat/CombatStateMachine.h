/*
 * Drives battles by ticking a phase machine whose transition table asks this object's condition
 * methods, while the phases hold a pointer back to it and call its public methods. What happens to
 * units, cells and players comes in through the private handlers and goes out through the
 * ICombatEvents events, so a listener subscribes here once instead of to each unit. Initialize has
 * to come first, since it builds the phases and the table; then a battle is prepared, started and
 * advanced by OnUpdate. The phases, the conditions and outside callers share one battle context
 * and the two flags for started and cancelled.
 */
#pragma once

#include "engine/log/Logger.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/CombatTimingSettings.h"
#include "game/Combat/ICombatController.h"
#include "game/Combat/StateMachine.h"
#include "game/Combat/UnitEventArgs.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    // The phases are only declared here, which is enough for the unique_ptr members below. Code
    // that creates or destroys one needs its full definition.
    class CleanupCombatState;
    class EndTurnCombatState;
    class EnvironmentCombatState;
    class ExecuteModifyBattleActions;
    class GameOverCombatState;
    class ICellHolder;
    class IObstacleGenerator;
    class IPlayerBrain;
    class IUnitGenerator;
    class PassUnitCombatState;
    class PlayingUnitFinishedCombatState;
    class PlayingUnitPlayCombatState;
    class SelectPlayingUnitCombatState;
    class SetupCombatState;
    class SkipUnitCombatState;
    class StartCombatState;
    class StartTurnCombatState;
    class UnitFinishedDecisionCombatState;
    class UnitStartingTurnCombatState;

    namespace Grid
    {
        class Cell;
    }

    // The combat controller: owns the phase machine and the live battle, relays the
    // units' events, keeps the units' bookkeeping when they join or die, and carries out
    // brain swaps asked for on the combat channel. One long-lived service; the phase
    // objects, the per-battle registry and the subscriptions made in Initialize serve
    // every battle.
    class CombatStateMachine final : public Korvel::Framework::Core::IUpdateable,
                                     public ICombatEvents,
                                     public ICombatController
    {
    public:
        ENGINE_DECLARE_BASES(CombatStateMachine, Korvel::Framework::Core::IUpdateable, ICombatEvents,
                             ICombatController);

        using GameContext = ::Scripts::Runtime::Boothstrap::IZelvanGameContext;

        // The cell holder and both generators are borrowed and must outlive this object. The
        // timing settings are taken by value, so a later change to the caller's copy does not
        // reach the phases.
        CombatStateMachine(ICellHolder* cellGrid, IUnitGenerator* unitGenerator, IObstacleGenerator* obstacleGenerator,
                           CombatTimingSettings combatTimingSettings);
        // Defined out of line because destroying the unique_ptr members needs the complete phase
        // types, which this header does not have. Defaulting it here would break any file that
        // includes only this header.
        ~CombatStateMachine() override;

        // Subscribes the brain swaps, builds the phases and the transition table, fills the
        // per-battle registry.
        void Initialize(GameContext& context);
        void DeInitialize();

        // ICombatController
        bool CombatRunning() const override { return m_CombatStarted; }
        // Null while no battle is held. Inside this class the method's name hides the type of the
        // same name, hence the Core:: in front of the type.
        Core::BattleContext* BattleContext() const override { return m_BattleContext.get(); }
        // Creates what a listener such as BattleRecorder needs: it takes the battle context by
        // reference, so it can be made only after this call.
        void PrepareCombat(std::shared_ptr<CombatSetup> setup) override;
        void StartCombat() override;
        // The transition table learns of a cancel through CombatCancelled, which also requires a
        // started battle.
        void CancelCombat() override;

        // IUpdateable: one tick of the phase machine.
        void OnUpdate() override;

        // ICombatEvents
        Engine::Event<>& TurnEnded() override { return m_TurnEnded; }
        Engine::Event<>& TurnStarted() override { return m_TurnStarted; }
        Engine::Event<IUnit*>& UnitChanged() override { return m_UnitChanged; }
        Engine::Event<IUnit*>& UnitDied() override { return m_UnitDied; }
        // The flag tells whether the newcomer still plays in the turn that is running.
        Engine::Event<IUnit*, bool>& UnitSummoned() override { return m_UnitSummoned; }
        Engine::Event<const AttackEventArgs&>& UnitAttacked() override { return m_UnitAttacked; }
        Engine::Event<const UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_UnitBuffed; }
        // The payload carries the unit that waited and its new place in the turn order.
        Engine::Event<const UnitPassedParams&>& UnitPassed() override { return m_UnitPassed; }
        Engine::Event<const HeroSpellCastArgs&>& SpellCast() override { return m_SpellCast; }
        Engine::Event<IUnit*>& UnitSkipped() override { return m_UnitSkipped; }

        // What the phases call.
        void OnNewTurn();
        void OnTurnEnd();
        void OnUnitChanged(IUnit* unit);
        // The index is the place in the turn order that UnitPassedParams reports to listeners.
        void OnUnitPass(IUnit* passing, int index);
        void OnUnitSkip(IUnit* unit);
        void OnCombatFinished();
        // Pairs with UnRegisterCell; a cell registered here has to be given back there before it
        // goes away.
        void RegisterCell(Grid::Cell* cell);
        void UnRegisterCell(Grid::Cell* cell);
        // Stops relaying the unit's events.
        void RemoveUnit(IUnit* unit);

        IState* CurrentState() const;
        // Returns the controller's own copy; the Core:: is needed because this method hides the
        // type's name.
        const Core::CombatTimingSettings& CombatTimingSettings() const { return m_CombatTimingSettings; }
        // The current battle, shared with the work that runs for it.
        const std::shared_ptr<Core::BattleContext>& BattleContextPtr() const { return m_BattleContext; }
        IUnitGenerator* UnitGenerator() const { return m_UnitGenerator; }
        IObstacleGenerator* ObstacleGenerator() const { return m_ObstacleGenerator; }
        // Null until Initialize has supplied the game context.
        GameContext* Context() const { return m_GameContext; }

        // The conditions of the transition table.
        bool CombatCancelled() const { return m_CombatStarted && m_CombatCancel; }
        bool GameFinished() const;
        bool TurnFinished() const;

        // The phases, for tests and for the input side that needs to reach them.
        PlayingUnitPlayCombatState* PlayPhase() const { return m_PlayingUnitPlayCombatState.get(); }

    private:
        // The second argument has the same meaning as the flag of UnitSummoned.
        void AddUnit(IUnit* unit, bool playsThisTurn);
        void OnRemovedFromBattle(IUnit* unit);
        void OnUnitDied(IUnit* unit);
        void OnPlayerControllerSwap(std::shared_ptr<IPlayerBrain> newBrain, int playerNumber);
        void HandleStateTransition(IState* from, IState* to, const StateTransition& transition);
        void TrackPhaseEntry(IState* from, IState* to, const StateTransition& transition);
        void AddTransitions();

        // Unit and cell event relays.
        void OnUnitClicked(IUnit* unit);
        void OnUnitHit(IUnit* unit, const AttackEventArgs& args);
        void OnUnitDestroyed(IUnit* unit, const UnitDiedEventArgs& args);
        void OnUnitCombatEffect(IUnit* unit, const UnitCombatEffectEventArgs& args);
        void OnCellClicked(Grid::Cell* cell);
        // The two arguments are the fields of HeroSpellCastArgs, which has no target. A recorder
        // therefore has to be told the aim through TellCastAim before this report arrives.
        void OnPlayerSpellCast(IZelvanPlayer* player, const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell);

        Engine::Logger Log;

        Engine::Event<> m_TurnEnded;
        Engine::Event<> m_TurnStarted;
        Engine::Event<IUnit*> m_UnitChanged;
        Engine::Event<IUnit*> m_UnitDied;
        Engine::Event<IUnit*, bool> m_UnitSummoned;
        Engine::Event<const AttackEventArgs&> m_UnitAttacked;
        Engine::Event<const UnitCombatEffectEventArgs&> m_UnitBuffed;
        Engine::Event<const UnitPassedParams&> m_UnitPassed;
        Engine::Event<const HeroSpellCastArgs&> m_SpellCast;
        Engine::Event<IUnit*> m_UnitSkipped;

        ICellHolder* m_CellGrid;
        // Members are destroyed in reverse order of declaration, so the phases below go before
        // this machine, and the machine must not use them while it is being destroyed.
        std::unique_ptr<StateMachine> m_StateMachine;
        // Borrowed, never deleted through this pointer; the SetupCombatState object itself is
        // owned by m_SetupCombat.
        IState* m_SetupCombatState = nullptr;
        // Shared because a phase's asynchronous work receives its own shared_ptr: a routine still
        // waiting keeps its battle alive after this member is reset or replaced.
        std::shared_ptr<Core::BattleContext> m_BattleContext;
        std::shared_ptr<ActionContext> m_ActionContext;
        bool m_CombatStarted = false;
        // Counts only together with m_CombatStarted: with started false and cancel true,
        // CombatCancelled is still false, so a leftover cancel cannot end a battle that is not
        // running.
        bool m_CombatCancel = false;
        IUnitGenerator* m_UnitGenerator;
        IObstacleGenerator* m_ObstacleGenerator;
        Core::CombatTimingSettings m_CombatTimingSettings;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_CombatLocator;
        GameContext* m_GameContext = nullptr;
        // The players whose spell casts are relayed in the running battle.
        std::vector<std::shared_ptr<IZelvanPlayer>> m_SpellCastSources;

        // One object for each phase, reused from battle to battle, so a phase must reset its
        // per-visit state on entry. Destroying a phase cancels its lifetime token, which tells
        // work still waiting not to touch the phase again.
        std::unique_ptr<SetupCombatState> m_SetupCombat;
        std::unique_ptr<CleanupCombatState> m_CleanupCombatState;
        std::unique_ptr<EndTurnCombatState> m_EndTurnCombatState;
        std::unique_ptr<GameOverCombatState> m_GameOverCombatState;
        std::unique_ptr<PassUnitCombatState> m_PassUnitCombatState;
        std::unique_ptr<SkipUnitCombatState> m_SkipUnitCombatState;
        std::unique_ptr<UnitStartingTurnCombatState> m_UnitStartingTurnCombatState;
        std::unique_ptr<PlayingUnitPlayCombatState> m_PlayingUnitPlayCombatState;
        std::unique_ptr<PlayingUnitFinishedCombatState> m_PlayingUnitFinishedCombatState;
        std::unique_ptr<SelectPlayingUnitCombatState> m_SelectPlayingUnitCombatState;
        std::unique_ptr<UnitFinishedDecisionCombatState> m_UnitFinishedDecisionCombatState;
        std::unique_ptr<StartCombatState> m_StartCombatState;
        std::unique_ptr<StartTurnCombatState> m_StartTurnCombatState;
        std::unique_ptr<ExecuteModifyBattleActions> m_ExecuteModifyBattleActions;
        std::unique_ptr<EnvironmentCombatState> m_EnvironmentCombatState;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
