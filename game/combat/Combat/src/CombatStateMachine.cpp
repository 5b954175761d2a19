/*
 * Drives a battle through its phases and joins units, cells and players to those who listen.
 * Initialize builds the phases and the transition table, PrepareCombat makes the battle context
 * and enters setup, StartCombat opens the way out of setup, and OnUpdate ticks the machine. The
 * calls are needed in that order. Unit events are hooked when a unit is added to the battle's
 * collection and unhooked when it is removed; what they report goes out as controller events or
 * bus messages, and deaths also change the turn queue and the players.
 */
#include "game/Combat/CombatStateMachine.h"

#include "engine/core/Random.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/BattleServices.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GivenBattleSeed.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/SetupCombatStates.h"
#include "game/Combat/TurnEndCombatStates.h"
#include "game/Combat/TurnStartCombatStates.h"
#include "game/Combat/UnitPlayCombatStates.h"
#include "game/Events/ChannelId.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        std::optional<int32_t>& GivenSeed()
        {
            // Holds one seed at most: giving another before a battle takes it replaces the first.
            static std::optional<int32_t> seed;
            return seed;
        }

        using Korvel::Framework::Core::Messages;
        using CombatChannel = ::Scripts::Runtime::Events::ChannelId::Combat;

        // The owner is captured as a plain pointer and has to live as long as the transition
        // table. Its type name and the method name end up in the log line of the transition.
        template <typename T> TransitionCondition Condition(T* owner, bool (T::*method)() const, std::string methodName)
        {
            return TransitionCondition{[owner, method] { return (owner->*method)(); }, ShortTypeName(typeid(*owner)),
                                       std::move(methodName)};
        }

        // The same for methods that are not const, which the overload above does not accept.
        template <typename T> TransitionCondition Condition(T* owner, bool (T::*method)(), std::string methodName)
        {
            return TransitionCondition{[owner, method] { return (owner->*method)(); }, ShortTypeName(typeid(*owner)),
                                       std::move(methodName)};
        }

        // The From state's own Finished.
        TransitionCondition Finished(CombatStateBase* state)
        {
            return TransitionCondition{[state] { return state->Finished(); }, ShortTypeName(typeid(*state)),
                                       "Finished"};
        }

        std::string StateName(const IState* state)
        {
            // A transition may have no state to come from; the empty name is written as "Empty" in
            // the log.
            return state != nullptr ? ShortTypeName(typeid(*state)) : "";
        }
    } // namespace

    void GiveNextBattleSeed(int32_t seed)
    {
        GivenSeed() = seed;
    }

    std::optional<int32_t> TakeGivenBattleSeed()
    {
        // Read and emptied in one step, so a given seed decides a single battle and the next one
        // draws its own.
        return std::exchange(GivenSeed(), std::nullopt);
    }

    // Stores what it is given and sets up the locator; the machine and its phases come with
    // Initialize, so until then OnUpdate does nothing and PrepareCombat throws.
    CombatStateMachine::CombatStateMachine(ICellHolder* cellGrid, IUnitGenerator* unitGenerator,
                                           IObstacleGenerator* obstacleGenerator,
                                           Core::CombatTimingSettings combatTimingSettings)
        : Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CombatStateMachine>()), m_CellGrid(cellGrid),
          m_UnitGenerator(unitGenerator), m_ObstacleGenerator(obstacleGenerator),
          m_CombatTimingSettings(combatTimingSettings)
          // Each instance is filed under the interface it is handed over as (and that
          // interface's bases), never under a concrete class.
          ,
          m_CombatLocator(true)
    {
    }

    CombatStateMachine::~CombatStateMachine()
    {
        // The bus is static and outlives every controller, DeInitialize or not.
        Messages::Unsubscribe(CombatChannel::SWAP_BRAIN, {this, &CombatStateMachine::OnPlayerControllerSwap});
    }

    void CombatStateMachine::Initialize(GameContext& context)
    {
        // Kept as a pointer and handed to the setup phase too, so the context must stay alive
        // while the controller is in use.
        m_GameContext = &context;
        Messages::Subscribe(CombatChannel::SWAP_BRAIN, {this, &CombatStateMachine::OnPlayerControllerSwap});

        m_StateMachine = std::make_unique<StateMachine>();
        // Hooked before any state is set, so the log and the phase tracking miss no transition.
        m_StateMachine->OnStateTransition += {this, &CombatStateMachine::HandleStateTransition};
        m_StateMachine->OnStateTransition += {this, &CombatStateMachine::TrackPhaseEntry};

        using Initializable =
            Korvel::Framework::Core::IInitializable<::Scripts::Runtime::Boothstrap::IZelvanGameContext>;
        // A generator need not take the game context; the cast finds out, and it gives null for a
        // missing generator as well.
        if (auto* initializable = dynamic_cast<Initializable*>(m_UnitGenerator))
            initializable->Initialize(context);

        if (m_UnitGenerator != nullptr)
            m_CombatLocator.Register(m_UnitGenerator);
        if (m_ObstacleGenerator != nullptr)
            m_CombatLocator.Register(m_ObstacleGenerator);
        // The locator is filled here and not for each battle, so a service filed with
        // BattleServices after this does not reach this controller's battles.
        BattleServices::CopyInto(context.ServiceLocator(), m_CombatLocator);

        // The phases are built before there is a battle. They hold a pointer to this controller
        // and ask it for the context when they need it, so the same instances serve one battle
        // after another.
        m_SetupCombat =
            std::make_unique<SetupCombatState>(&context, m_CellGrid, this, m_ObstacleGenerator, m_UnitGenerator);
        m_SetupCombatState = m_SetupCombat.get();
        m_CleanupCombatState =
            std::make_unique<CleanupCombatState>(m_CellGrid, this, m_ObstacleGenerator, m_UnitGenerator);
        m_EndTurnCombatState = std::make_unique<EndTurnCombatState>(m_CellGrid, this);
        m_GameOverCombatState = std::make_unique<GameOverCombatState>(m_CellGrid, this);
        m_PassUnitCombatState = std::make_unique<PassUnitCombatState>(m_CellGrid, this);
        m_SkipUnitCombatState = std::make_unique<SkipUnitCombatState>(m_CellGrid, this);
        m_UnitStartingTurnCombatState = std::make_unique<UnitStartingTurnCombatState>(m_CellGrid, this);
        m_PlayingUnitPlayCombatState = std::make_unique<PlayingUnitPlayCombatState>(m_CellGrid, this);
        m_PlayingUnitFinishedCombatState = std::make_unique<PlayingUnitFinishedCombatState>(m_CellGrid, this);
        m_SelectPlayingUnitCombatState = std::make_unique<SelectPlayingUnitCombatState>(m_CellGrid, this);
        m_UnitFinishedDecisionCombatState = std::make_unique<UnitFinishedDecisionCombatState>(m_CellGrid, this);
        m_StartCombatState = std::make_unique<StartCombatState>(m_CellGrid, this);
        m_StartTurnCombatState = std::make_unique<StartTurnCombatState>(m_CellGrid, this);
        m_ExecuteModifyBattleActions =
            std::make_unique<ExecuteModifyBattleActions>(m_CellGrid, this, m_ObstacleGenerator, m_UnitGenerator);
        m_EnvironmentCombatState = std::make_unique<EnvironmentCombatState>(m_CellGrid, this);

        // Comes after all the phases are built, since the table and its conditions hold plain
        // pointers to them.
        AddTransitions();
    }

    // A unit's play runs from select through unit start, play, finished and actions to the
    // decision. From there the battle goes back to select for the next unit, on to end turn and
    // the next start turn, or to game over and cleanup.
    void CombatStateMachine::AddTransitions()
    {
        auto& machine = *m_StateMachine;
        auto* setup = m_SetupCombat.get();
        auto* start = m_StartCombatState.get();
        auto* startTurn = m_StartTurnCombatState.get();
        auto* environment = m_EnvironmentCombatState.get();
        auto* select = m_SelectPlayingUnitCombatState.get();
        auto* unitStart = m_UnitStartingTurnCombatState.get();
        auto* play = m_PlayingUnitPlayCombatState.get();
        auto* pass = m_PassUnitCombatState.get();
        auto* skip = m_SkipUnitCombatState.get();
        auto* finished = m_PlayingUnitFinishedCombatState.get();
        auto* actions = m_ExecuteModifyBattleActions.get();
        auto* decision = m_UnitFinishedDecisionCombatState.get();
        auto* endTurn = m_EndTurnCombatState.get();
        auto* gameOver = m_GameOverCombatState.get();
        auto* cleanup = m_CleanupCombatState.get();

        // Setup has no exit by its own Finished: it waits for StartCombat, however many ticks that
        // takes.
        machine.AddTransition(
            setup, start,
            TransitionCondition{[this] { return m_CombatStarted; }, "CombatStateMachine", "CombatStarted"});
        machine.AddTransition(start, startTurn, Finished(start));
        // With fewer than two sides left the battle can end here, before another unit is selected.
        machine.AddTransition(startTurn, gameOver, Condition(this, &CombatStateMachine::GameFinished, "GameFinished"));
        machine.AddTransition(startTurn, environment, Finished(startTurn));
        machine.AddTransition(environment, select, Finished(environment));
        machine.AddTransition(select, unitStart, Finished(select));
        // The turn start has two exits: TransitionToPlay leads to the play, TransitionToEnd goes
        // past it to the finished phase.
        machine.AddTransition(unitStart, play,
                              Condition(unitStart, &UnitStartingTurnCombatState::TransitionToPlay, "TransitionToPlay"));
        machine.AddTransition(unitStart, finished,
                              Condition(unitStart, &UnitStartingTurnCombatState::TransitionToEnd, "TransitionToEnd"));
        machine.AddTransition(play, finished, Finished(play));
        machine.AddTransition(play, pass, Condition(play, &PlayingUnitPlayCombatState::Passing, "Passing"));
        machine.AddTransition(play, skip, Condition(play, &PlayingUnitPlayCombatState::Skipping, "Skipping"));
        // Passing and skipping go straight to the decision, leaving out the finished and actions
        // phases.
        machine.AddTransition(pass, decision, Finished(pass));
        machine.AddTransition(skip, decision, Finished(skip));
        machine.AddTransition(finished, actions, Finished(finished));

        // Actions queued at a turn end lead to the next turn once they and the turn-end
        // work are done, so the turn-end work is not repeated.
        machine.AddTransition(actions, gameOver,
                              TransitionCondition{[this, actions] {
                                                      // TrackPhaseEntry sets the entered-from-turn-end
                                                      // flag on the way in. It keeps the turn-end exits
                                                      // apart from the one after a unit's play; without
                                                      // it, actions run in the middle of a turn could
                                                      // start the next turn while units are still queued.
                                                      return actions->EnteredFromTurnEnd() && actions->Finished() &&
                                                             GameFinished();
                                                  },
                                                  "ExecuteModifyBattleActions", "FinishedAfterTurnEndAndGameFinished"});
        machine.AddTransition(actions, startTurn,
                              TransitionCondition{[actions, endTurn] {
                                                      // End turn can be left for queued actions before its
                                                      // own work is done, so that work is waited for here
                                                      // as well.
                                                      return actions->EnteredFromTurnEnd() && actions->Finished() &&
                                                             endTurn->Finished();
                                                  },
                                                  "ExecuteModifyBattleActions", "FinishedAfterTurnEnd"});
        machine.AddTransition(actions, decision,
                              TransitionCondition{[actions]
                                                  { return !actions->EnteredFromTurnEnd() && actions->Finished(); },
                                                  "ExecuteModifyBattleActions", "Finished"});

        // Several of these exits can hold at once: when the last enemy falls in the last play of a
        // turn, one side is left and the queue is empty, so GameFinished and TurnFinished are both
        // true.
        machine.AddTransition(decision, gameOver, Condition(this, &CombatStateMachine::GameFinished, "GameFinished"));
        machine.AddTransition(decision, endTurn, Condition(this, &CombatStateMachine::TurnFinished, "TurnFinished"));
        machine.AddTransition(decision, select, Finished(decision));
        machine.AddTransition(endTurn, gameOver, Condition(this, &CombatStateMachine::GameFinished, "GameFinished"));
        machine.AddTransition(endTurn, actions,
                              Condition(actions, &ExecuteModifyBattleActions::HasActionsInQueue, "HasActionsInQueue"));
        machine.AddTransition(endTurn, startTurn, Finished(endTurn));
        machine.AddTransition(gameOver, cleanup, Finished(gameOver));

        // Not tied to a phase, so a battle can be cancelled during setup as well as in the middle
        // of a play.
        machine.AddAnyTransition(gameOver, Condition(this, &CombatStateMachine::CombatCancelled, "CombatCancelled"));
    }

    void CombatStateMachine::DeInitialize()
    {
        Messages::Unsubscribe(CombatChannel::SWAP_BRAIN, {this, &CombatStateMachine::OnPlayerControllerSwap});
        if (m_StateMachine != nullptr)
        {
            // Without TrackPhaseEntry the actions phase no longer learns where it was entered
            // from, so Initialize has to run again before another battle.
            m_StateMachine->OnStateTransition -= {this, &CombatStateMachine::HandleStateTransition};
            m_StateMachine->OnStateTransition -= {this, &CombatStateMachine::TrackPhaseEntry};
        }
    }

    void CombatStateMachine::PrepareCombat(std::shared_ptr<CombatSetup> setup)
    {
        if (m_StateMachine == nullptr)
            throw std::logic_error("The combat controller is not initialized");
        // Made anew for each battle and shared with the context, so both refer to the same one.
        m_ActionContext = std::make_shared<ActionContext>();
        auto context = std::make_shared<Core::BattleContext>();
        context->Setup = std::move(setup);
        context->Action = m_ActionContext;
        context->Grid = m_CellGrid;
        context->Units = std::make_unique<BattleUnitsCollection>();
        // Points to a member of this controller, so a context that someone still holds must not be
        // asked for services once the controller is gone.
        context->CombatLocator = &m_CombatLocator;
        // Taken from the global stream so that --seed still decides every battle.
        const std::optional<int32_t> given = TakeGivenBattleSeed();
        // An optional tells "no seed given" from a given seed of 0, which is used like any other.
        // The seed is kept beside the generator made from it, so a recorder can note it and the
        // battle can be fought again with the same draws.
        context->Seed = given.has_value() ? *given : Engine::Random::Range(0, std::numeric_limits<int32_t>::max());
        context->Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(context->Seed);
        m_BattleContext = std::move(context);

        // Hooked before setup is entered, so units added from then on get their handlers through
        // AddUnit.
        m_BattleContext->Units->OnAdded += {this, &CombatStateMachine::AddUnit};
        m_BattleContext->Units->OnRemoved += {this, &CombatStateMachine::OnRemovedFromBattle};

        // Comes last: phases read the battle through this controller, so the context must be in
        // place before the first one is entered.
        m_StateMachine->SetState(m_SetupCombatState);
    }

    void CombatStateMachine::StartCombat()
    {
        // Opens the exit from setup. From now on a unit added with playsThisTurn also joins the
        // queue of the current turn.
        m_CombatStarted = true;
        m_CombatCancel = false;
        m_SpellCastSources.clear();
        if (m_BattleContext == nullptr)
            return;
        for (const auto& player : m_BattleContext->Players)
        {
            if (player == nullptr)
                continue;
            player->OnSpellCast() += {this, &CombatStateMachine::OnPlayerSpellCast};
            // Remembered apart from the battle's player list, so OnCombatFinished unhooks the very
            // players hooked here even if that list has changed.
            m_SpellCastSources.push_back(player);
        }
    }

    void CombatStateMachine::OnCombatFinished()
    {
        m_CombatStarted = false;
        m_CombatCancel = false;
        for (const auto& player : m_SpellCastSources)
            player->OnSpellCast() -= {this, &CombatStateMachine::OnPlayerSpellCast};
        m_SpellCastSources.clear();
        // The context is not dropped here, so its result can still be read. Units added or removed
        // from now on no longer reach the controller.
        if (m_BattleContext != nullptr && m_BattleContext->Units != nullptr)
        {
            m_BattleContext->Units->OnAdded -= {this, &CombatStateMachine::AddUnit};
            m_BattleContext->Units->OnRemoved -= {this, &CombatStateMachine::OnRemovedFromBattle};
        }
    }

    void CombatStateMachine::CancelCombat()
    {
        // Sets a flag and leaves the rest to the machine, which can then move to game over on a
        // tick. StartCombat and OnCombatFinished clear it.
        m_CombatCancel = true;
    }

    void CombatStateMachine::OnUpdate()
    {
        if (m_StateMachine != nullptr)
            m_StateMachine->Tick();
    }

    bool CombatStateMachine::GameFinished() const
    {
        // Without a battle the game counts as finished.
        return m_BattleContext == nullptr || m_BattleContext->GameFinished();
    }

    bool CombatStateMachine::TurnFinished() const
    {
        // The turn is over once its queue is empty. A missing battle or a turn not yet made reads
        // as finished too.
        return m_BattleContext == nullptr || m_BattleContext->Turn == nullptr ||
               m_BattleContext->Turn->TurnQueue.empty();
    }

    IState* CombatStateMachine::CurrentState() const
    {
        return m_StateMachine != nullptr ? m_StateMachine->CurrentState() : nullptr;
    }

    void CombatStateMachine::HandleStateTransition(IState* from, IState* to, const StateTransition& transition)
    {
        // Every state change writes this line: put together by hand, it costs a fraction of
        // what the four-argument format costs.
        if (!Log.ShouldLog(Engine::LogLevel::Info))
            return;
        const std::string fromName = StateName(from);
        const std::string toName = StateName(to);
        const std::string& owner = transition.Condition.OwnerName;
        const std::string& method = transition.Condition.MethodName;
        std::string line;
        // The fixed words take 30 characters and "Empty" 5 more, so 40 beside the names is enough
        // to build the line without growing it.
        line.reserve(40 + owner.size() + method.size() + fromName.size() + toName.size());
        line.append("State transition ").append(owner).append(" - ").append(method).append(" from ");
        line.append(fromName.empty() ? std::string_view("Empty") : std::string_view(fromName));
        line.append(" to ").append(toName);
        Log.Info("{}", line);
    }

    void CombatStateMachine::TrackPhaseEntry(IState* from, IState* to, const StateTransition&)
    {
        // From end turn the flag becomes true, from any other phase false. A transition of the
        // phase to itself leaves it as it was, since that says nothing about where the phase was
        // first entered from.
        if (to == m_ExecuteModifyBattleActions.get() && from != to)
            m_ExecuteModifyBattleActions->SetEnteredFromTurnEnd(from == m_EndTurnCombatState.get());
    }

    void CombatStateMachine::OnNewTurn()
    {
        m_TurnStarted.Invoke();
    }

    void CombatStateMachine::OnTurnEnd()
    {
        m_TurnEnded.Invoke();
    }

    void CombatStateMachine::OnUnitChanged(IUnit* unit)
    {
        m_UnitChanged.Invoke(unit);
    }

    void CombatStateMachine::OnUnitPass(IUnit* passing, int index)
    {
        m_UnitPassed.Invoke(UnitPassedParams{passing, index});
    }

    void CombatStateMachine::OnUnitSkip(IUnit* unit)
    {
        m_UnitSkipped.Invoke(unit);
    }

    void CombatStateMachine::RegisterCell(Grid::Cell* cell)
    {
        // The cell now holds a handler that points to this controller, so it has to go through
        // UnRegisterCell before the controller does.
        if (cell != nullptr)
            cell->CellClicked += {this, &CombatStateMachine::OnCellClicked};
    }

    void CombatStateMachine::UnRegisterCell(Grid::Cell* cell)
    {
        if (cell != nullptr)
            cell->CellClicked -= {this, &CombatStateMachine::OnCellClicked};
    }

    void CombatStateMachine::AddUnit(IUnit* unit, bool playsThisTurn)
    {
        // RemoveUnit mirrors these four: a handler added here has to be taken off there, or a unit
        // that has left the battle would still call in.
        unit->UnitClicked() += {this, &CombatStateMachine::OnUnitClicked};
        unit->UnitDestroyed() += {this, &CombatStateMachine::OnUnitDestroyed};
        unit->UnitHit() += {this, &CombatStateMachine::OnUnitHit};
        unit->CombatEffectTriggered() += {this, &CombatStateMachine::OnUnitCombatEffect};
        // Listeners hear of the unit before it joins the queue and starts its turn, so they know
        // it by the time it can act.
        m_UnitSummoned.Invoke(unit, playsThisTurn);
        // Units added before StartCombat are hooked and announced, no more. One summoned during a
        // turn goes to the end of the queue: with A and B waiting, C plays third. Its turn start
        // is called here, at once.
        if (m_CombatStarted && playsThisTurn && m_BattleContext != nullptr && m_BattleContext->Turn != nullptr)
        {
            m_BattleContext->Turn->TurnQueue.push_back(unit);
            unit->OnTurnStart(false);
        }
    }

    void CombatStateMachine::OnRemovedFromBattle(IUnit* unit)
    {
        RemoveUnit(unit);
    }

    void CombatStateMachine::RemoveUnit(IUnit* unit)
    {
        // Takes off the event handlers alone; the collection and the turn queue are dealt with in
        // OnUnitDied.
        if (unit == nullptr)
            return;
        unit->UnitClicked() -= {this, &CombatStateMachine::OnUnitClicked};
        unit->UnitDestroyed() -= {this, &CombatStateMachine::OnUnitDestroyed};
        unit->UnitHit() -= {this, &CombatStateMachine::OnUnitHit};
        unit->CombatEffectTriggered() -= {this, &CombatStateMachine::OnUnitCombatEffect};
    }

    void CombatStateMachine::OnUnitClicked(IUnit* unit)
    {
        Messages::Publish(CombatChannel::CLICK_UNIT, unit);
    }

    void CombatStateMachine::OnCellClicked(Grid::Cell* cell)
    {
        Messages::Publish(CombatChannel::CLICK_CELL, cell);
    }

    void CombatStateMachine::OnUnitCombatEffect(IUnit*, const UnitCombatEffectEventArgs& args)
    {
        m_UnitBuffed.Invoke(args);
    }

    void CombatStateMachine::OnUnitHit(IUnit* unit, const AttackEventArgs& args)
    {
        m_UnitAttacked.Invoke(args);
        // Every hit has been announced by now; those that killed nobody have nothing to add to the
        // casualties.
        if (args.Damage == nullptr || args.Damage->StackDead <= 0 || m_BattleContext == nullptr)
            return;
        // If the attack names no defender, the unit that raised the event is taken as the one hit.
        IUnit* defender = args.Defender != nullptr ? args.Defender : unit;
        for (const auto& result : m_BattleContext->Result.Result)
        {
            if (result != nullptr && result->Player != nullptr &&
                result->Player->PlayerNumber() == defender->PlayerNumber())
            {
                // The dead are booked to the defender's own side: a hit that kills 3 creatures of
                // player 1 adds 3 to player 1's result. Returning here keeps them from being
                // counted twice.
                result->AddCasualty(defender, args.Damage->StackDead);
                return;
            }
        }
    }

    void CombatStateMachine::OnUnitDestroyed(IUnit* unit, const UnitDiedEventArgs&)
    {
        // The death is dealt with first, because the queue, the players and the listeners still
        // work with the unit; the generator gets it after that.
        OnUnitDied(unit);
        if (m_UnitGenerator != nullptr)
            m_UnitGenerator->DestroyUnit(unit);
    }

    void CombatStateMachine::OnUnitDied(IUnit* unit)
    {
        Log.Debug("{} died and removed from context", Engine::Lazy([unit] { return unit->Identification(); }));
        // A copy of the pointer keeps this battle alive to the end of the method, even if a
        // listener prepares another one.
        auto context = m_BattleContext;
        if (context == nullptr)
            return;
        // Removing the unit from the collection raises OnRemoved, and OnRemovedFromBattle then
        // takes off the handlers. Without a collection nothing would raise it, hence the direct
        // call.
        if (context->Units != nullptr)
            context->Units->Remove(unit);
        else
            RemoveUnit(unit);
        // A unit may die before the first turn has built its queue; there is then nothing
        // to take it out of.
        if (context->Turn != nullptr)
        {
            auto& queue = context->Turn->TurnQueue;
            // A unit missing from the queue counts as one that has played. With 3 played and 2
            // queued, the death of a queued unit leaves 3 and 1, that of a unit no longer queued 2
            // and 2.
            auto queued = std::find(queue.begin(), queue.end(), unit);
            if (queued != queue.end())
                queue.erase(queued);
            else
                context->Turn->UnitsAlreadyPlayed -= 1;
        }
        // Loops over a copy, so a player that changes the list while handling the death does not
        // upset the loop.
        const auto players = context->Players;
        for (const auto& player : players)
            if (player != nullptr)
                player->OnUnitDied(*context, unit);
        // Raised once the unit is out of the collection and the queue, so listeners see the battle
        // without it while the unit itself can still be read.
        m_UnitDied.Invoke(unit);
    }

    void CombatStateMachine::OnPlayerSpellCast(IZelvanPlayer*,
                                               const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell)
    {
        // The event carries the player whose play it is, not the one that raised the cast; without
        // a battle it carries null.
        IZelvanPlayer* hero = m_BattleContext != nullptr ? m_BattleContext->CurrentPlayingPlayer : nullptr;
        m_SpellCast.Invoke(HeroSpellCastArgs{hero, spell});
    }

    void CombatStateMachine::OnPlayerControllerSwap(std::shared_ptr<IPlayerBrain> newBrain, int playerNumber)
    {
        // A swap needs a battle and a player with the given number; if either is missing it throws
        // and no brain is changed.
        if (m_BattleContext == nullptr)
            throw std::logic_error("Sequence contains no matching element");
        IZelvanPlayer* side = nullptr;
        for (const auto& player : m_BattleContext->Players)
            if (player != nullptr && player->PlayerNumber() == playerNumber)
            {
                side = player.get();
                break;
            }
        if (side == nullptr)
            throw std::logic_error("Sequence contains no matching element");

        // If the side is in the middle of its play, the play phase makes the swap; otherwise the
        // side takes the new brain itself. The return matters, since the brain has been moved from
        // and must not be handed over again.
        if (CurrentState() == m_PlayingUnitPlayCombatState.get() && side == m_BattleContext->CurrentPlayingPlayer)
        {
            m_PlayingUnitPlayCombatState->SwapCurrentPlayerBrain(std::move(newBrain));
            return;
        }
        side->SwapBrain(*m_BattleContext, std::move(newBrain));
    }
} // namespace External_Assets::HexCombat::Scripts::Core
