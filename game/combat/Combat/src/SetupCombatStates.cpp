/*
 * Brings a battle up and takes it down again around a shared BattleContext. The set-up state
 * registers cells, spawns obstacles and units, then derives players, results and modifiers from
 * them, in that order because the later steps read what the earlier ones stored. The start state
 * lets players and units react, applies the collected modifiers and publishes the start message.
 * The clean-up state undoes the spawning and registration. Work that waits checks the state's
 * lifetime token after resuming, before it touches the state or the units again.
 */
#include "game/Combat/SetupCombatStates.h"

#include "CombatDelays.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Events/ChannelId.h"
#include "game/Heroes/Fraction.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // Either generator may be null: without the obstacle generator that step is skipped, without
    // the unit generator an error is logged and the battle gets no units from this state.
    SetupCombatState::SetupCombatState(::Scripts::Runtime::Boothstrap::IZelvanGameContext* gameContext,
                                       ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                                       IObstacleGenerator* obstacleGenerator, IUnitGenerator* unitGenerator)
        : CombatStateBase(cellHolder, stateMachine), m_obstacleGenerator(obstacleGenerator),
          m_unitGenerator(unitGenerator), m_GameContext(gameContext)
    {
    }

    void SetupCombatState::OnStateEnter()
    {
        StartVisitWork();
    }

    Engine::Task<void> SetupCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        return SetupCombat(std::move(context), Engine::CancellationToken::None());
    }

    // The context is taken by value, so the coroutine itself keeps the battle data alive across
    // its waits.
    Engine::Task<void> SetupCombatState::SetupCombat(std::shared_ptr<BattleContext> context,
                                                     Engine::CancellationToken token)
    {
        // Fetched before the first wait and kept in the coroutine, so it can be tested afterwards
        // without touching the state.
        const Engine::CancellationToken gone = Lifetime();
        ActivateCells(*context);
        GenerateObstacles(*context);
        // Has to finish before the steps below, which look through the units for results and
        // modifiers.
        co_await GenerateUnits(context, token);
        // GenerateUnits also returns normally when the battle was torn down, so the check is
        // repeated here.
        if (gone.IsCancellationRequested())
            co_return;
        InitPlayers(*context);
        CreateResult(*context);
        CreateCombatModificators(*context);
    }

    void SetupCombatState::ActivateCells(BattleContext& context)
    {
        if (context.Grid == nullptr)
            return;
        // The grid root is shown here and hidden again by ClearCells during clean-up.
        if (Engine::SceneObject* root = context.Grid->GridRoot())
            root->SetActive(true);
        for (Grid::Cell* cell : context.Grid->Cells())
            m_StateMachine->RegisterCell(cell);
    }

    void SetupCombatState::GenerateObstacles(BattleContext& context)
    {
        if (m_obstacleGenerator == nullptr || context.Grid == nullptr)
            return;
        // Stands in when the battle has no environment, so the generator still runs, with a
        // default set-up. Static, because it is passed on by reference.
        static const Grid::ObstaclesSetup none;
        const auto& environment = context.Setup != nullptr ? context.Setup->EnvironmentSetup : nullptr;
        // The battle's own random source is handed over, as it is for the units.
        context.Obstacles = m_obstacleGenerator->SpawnObstacles(
            *context.Grid, environment != nullptr ? environment->Obstacles : none, context.Random.get());
    }

    Engine::Task<void> SetupCombatState::GenerateUnits(std::shared_ptr<BattleContext> context,
                                                       Engine::CancellationToken token)
    {
        if (m_unitGenerator == nullptr || context->Grid == nullptr)
        {
            Log().Error("No IUnitGenerator script attached to cell grid");
            co_return;
        }
        const Engine::CancellationToken gone = Lifetime();
        static const std::vector<std::shared_ptr<IPlayerSetup>> noSetups;
        const auto& setups = context->Setup != nullptr ? context->Setup->PlayersSetup : noSetups;
        const std::vector<IUnit*> units =
            m_unitGenerator->SpawnBattleUnits(*context->Grid, setups, context->Random.get());
        // Walks the list the generator returned, not context->Units, so LeaveOut can remove a unit
        // from the battle without disturbing the loop.
        for (IUnit* unit : units)
        {
            if (unit == nullptr || context->Units == nullptr)
                continue;
            // Added before initialisation, so the unit is already part of the battle while it sets
            // itself up. LeaveOut has to take it out again on failure.
            context->Units->Add(unit, false);
            // A unit that cannot be set up stays out of the battle; the others still fight.
            std::exception_ptr failure;
            try
            {
                co_await unit->InitializeAsync(*context, token);
            }
            catch (const Engine::OperationCanceled&)
            {
                // Cancellation is no fault of the unit: it ends the whole set-up instead of being
                // recorded as a failure.
                throw;
            }
            catch (...)
            {
                // Only stored here, because the lifetime check has to come before anything that
                // uses the unit or the state machine.
                failure = std::current_exception();
            }
            // The units and the controller go with a battle torn down meanwhile.
            if (gone.IsCancellationRequested())
                co_return;
            if (failure != nullptr)
                LeaveOut(*context, unit, failure);
        }
    }

    // Undoes what joining the battle did. Called only from GenerateUnits after the unit was added,
    // so context.Units and m_unitGenerator are not null here.
    void SetupCombatState::LeaveOut(BattleContext& context, IUnit* unit, std::exception_ptr failure)
    {
        Log().Error("{} could not be set up and is left out of the battle: {}", unit->Identification(),
                    Engine::DescribeException(failure));
        context.Units->Remove(unit);
        m_StateMachine->RemoveUnit(unit);
        // Frees the cells the unit held; otherwise they would stay marked as taken with nobody on
        // them.
        for (Grid::Cell* cell : unit->OccupiedCells())
            if (cell != nullptr)
                cell->IsTaken = false;
        // Comes last, since the steps above still read the unit.
        m_unitGenerator->DestroyUnit(unit);
    }

    // Builds the player list anew from the set-ups, so a second run does not pile up entries.
    void SetupCombatState::InitPlayers(BattleContext& context)
    {
        context.Players.clear();
        if (context.Setup == nullptr)
            return;
        using Initializable =
            Korvel::Framework::Core::IInitializable<::Scripts::Runtime::Boothstrap::IZelvanGameContext>;
        for (const auto& setup : context.Setup->PlayersSetup)
        {
            auto player = setup != nullptr ? setup->Player() : nullptr;
            // A missing player is stored as null on purpose: positions in Players match those in
            // PlayersSetup, and the size of the list is used as the number of sides.
            context.Players.push_back(player);
            // Initialisation is optional: players that do not implement the interface are simply
            // listed, and without a game context nobody is initialised.
            if (auto* initializable = dynamic_cast<Initializable*>(player.get()); initializable && m_GameContext)
                initializable->Initialize(*m_GameContext);
        }
    }

    // Makes one result per player set-up, in the same order, with a record for each unit of that
    // player. Units left out during set-up have already been removed and get no record.
    // GameOverCombatState later sets the win flags on these entries and reads the first one for
    // its message.
    void SetupCombatState::CreateResult(BattleContext& context)
    {
        context.Result = GameResult{};
        if (context.Setup == nullptr)
            return;
        for (const auto& setup : context.Setup->PlayersSetup)
        {
            auto result = std::make_shared<PlayerResult>();
            result->Player = setup != nullptr ? setup->Player() : nullptr;
            result->PlayerArmyScore = setup != nullptr ? setup->PlayerArmyScore() : 0;
            if (result->Player != nullptr && context.Units != nullptr)
                for (IUnit* unit : *context.Units)
                    if (unit->PlayerNumber() == result->Player->PlayerNumber())
                        result->UnitState.push_back(UnitCombat::Create(unit));
            // Added even for an empty set-up, with a null player and a score of 0, so positions
            // stay in step with the set-ups.
            context.Result.Result.push_back(std::move(result));
        }
    }

    // Collects the modifiers that ApplyModificators will run at the start of combat; nothing is
    // applied here. It needs the units and players to be in place.
    void SetupCombatState::CreateCombatModificators(BattleContext& context)
    {
        context.ActiveCombatModificators.clear();
        const auto environment = context.Setup != nullptr ? context.Setup->EnvironmentSetup : nullptr;
        if (environment == nullptr)
            return;

        if (environment->Unitbuffs.has_value() && context.Units != nullptr)
            for (const auto& modifier : *environment->Unitbuffs)
            {
                if (modifier == nullptr)
                    continue;
                // One matching unit is enough to list the modifier. The break keeps it from being
                // listed once per match: with three matching units it still appears once.
                for (IUnit* unit : *context.Units)
                    if (modifier->ShouldApply(context, unit))
                    {
                        context.ActiveCombatModificators.push_back(modifier);
                        break;
                    }
            }

        const auto& factions = environment->HeroFactionModifiers;
        // The faction bonus depends on the first player only; the heroes of other players are not
        // looked at.
        if (factions == nullptr || !factions->BonusFractions.has_value() || context.Players.empty() ||
            context.Players[0] == nullptr)
            return;
        IGamePlayHero* hero = context.Players[0]->PlayerHero();
        const Players::Hero* definition = hero != nullptr ? hero->Hero() : nullptr;
        // Stays null if the player has no hero or the hero no definition.
        const auto* fraction = definition != nullptr ? definition->GetFraction() : nullptr;
        bool bonus = false;
        // A faction an address names none of matches no hero.
        for (const auto& candidate : *factions->BonusFractions)
            bonus = bonus || (candidate && ::Scripts::Runtime::Heroes::SameFraction(candidate.Get(), fraction));
        if (!bonus || !factions->FactionBuffs.has_value())
            return;
        // Unlike the unit buffs, these are listed without asking ShouldApply; that question is put
        // for each unit when they are applied.
        for (const auto& buff : *factions->FactionBuffs)
            if (buff != nullptr)
                context.ActiveCombatModificators.push_back(buff);
    }

    // Runs once the battle is set up: players first, then units, then modifiers, then the delay
    // and the message. Each stage is awaited to its end before the next begins.
    Engine::Task<void> StartCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        if (context->Action != nullptr)
            context->Action->Suppressed = false;
        // A fresh turn record, so numbering and queues of an earlier battle do not carry over.
        context->Turn = std::make_unique<TurnContext>();

        const Engine::CancellationToken gone = Lifetime();
        const auto token = Engine::CancellationToken::None();
        // A copy, so the loop and the waits do not depend on context->Players staying unchanged.
        const auto players = context->Players;
        std::vector<Engine::Task<void>> starting;
        // OnStartCombat is called for every player present before the first task is awaited, so a
        // player is called without waiting for the previous one to finish.
        for (const auto& player : players)
            if (player != nullptr)
                starting.push_back(player->OnStartCombat(*context, token));
        for (auto& task : starting)
            co_await task;
        if (gone.IsCancellationRequested())
            co_return;

        // Taken only after the players are done, so units they added or removed are accounted for.
        const std::vector<IUnit*> units = context->Units != nullptr ? context->Units->Items() : std::vector<IUnit*>{};
        std::vector<Engine::Task<void>> entering;
        for (IUnit* unit : units)
            entering.push_back(unit->BattleStarted(*context, token));
        for (auto& task : entering)
            co_await task;
        if (gone.IsCancellationRequested())
            co_return;

        co_await ApplyModificators(context, token);
        if (gone.IsCancellationRequested())
            co_return;
        co_await detail::DelayScaled(TimingSettings().GameStartDelay);
        if (gone.IsCancellationRequested())
            co_return;
        // Listeners receive a raw pointer to the context, which is kept alive by this coroutine
        // during the call.
        Korvel::Framework::Core::Messages::Publish(::Scripts::Runtime::Events::ChannelId::Combat::BATTLE_STARTED,
                                                   context.get());
    }

    // Applies modifiers strictly one after another, unit by unit, so a later one sees the effect
    // of those before it.
    Engine::Task<void> StartCombatState::ApplyModificators(std::shared_ptr<BattleContext> context,
                                                           Engine::CancellationToken token)
    {
        const Engine::CancellationToken gone = Lifetime();
        const auto modifiers = context->ActiveCombatModificators;
        for (const auto& modifier : modifiers)
        {
            if (modifier == nullptr || context->Units == nullptr)
                continue;
            // Read anew for each modifier: a unit that joined through an earlier modifier is
            // considered for the next one.
            const std::vector<IUnit*> units = context->Units->Items();
            for (IUnit* unit : units)
            {
                // Being listed does not mean a modifier fits every unit, so each unit is tested,
                // and at this moment rather than at set-up.
                if (modifier->ShouldApply(*context, unit))
                    co_await modifier->ApplyAsync(*context, unit, token);
                if (gone.IsCancellationRequested())
                    co_return;
            }
        }
    }

    CleanupCombatState::CleanupCombatState(ICellHolder* cellHolder, CombatStateMachine* stateMachine,
                                           IObstacleGenerator* obstacleGenerator, IUnitGenerator* unitGenerator)
        : CombatStateBase(cellHolder, stateMachine), m_obstacleGenerator(obstacleGenerator),
          m_unitGenerator(unitGenerator)
    {
    }

    // Works without waiting, so the battle is cleared when this call returns. Cells are released
    // first, then obstacles and units are destroyed.
    void CleanupCombatState::OnStateEnter()
    {
        ClearCells();
        BattleContext& context = Context();
        ClearOldObstacles(context);
        ClearOldUnits(context);
    }

    void CleanupCombatState::ClearCells()
    {
        if (m_CellHolder == nullptr)
            return;
        // Takes cells from the cell holder, not from the context's grid, and resets occupation and
        // marking along with the registration, so the next battle starts on a blank grid.
        for (Grid::Cell* cell : m_CellHolder->Cells())
        {
            m_StateMachine->UnRegisterCell(cell);
            cell->IsTaken = false;
            cell->UnMark();
        }
        if (Engine::SceneObject* root = m_CellHolder->GridRoot())
            root->SetActive(false);
    }

    void CleanupCombatState::ClearOldObstacles(BattleContext& context)
    {
        // An empty list is left as it is; the reset below only follows a list that had obstacles.
        if (!context.Obstacles.has_value() || context.Obstacles->empty())
            return;
        if (m_obstacleGenerator != nullptr)
            for (Grid::ObstaclePrefab* obstacle : *context.Obstacles)
                m_obstacleGenerator->Destroy(obstacle);
        context.Obstacles.reset();
    }

    void CleanupCombatState::ClearOldUnits(BattleContext& context)
    {
        if (context.Units == nullptr || context.Units->Count() == 0)
            return;
        // A copy, so the loop does not depend on the battle's own list while units are being
        // removed and destroyed.
        const std::vector<IUnit*> units = context.Units->Items();
        for (IUnit* unit : units)
        {
            // The state machine has to let go of the unit before it is destroyed.
            m_StateMachine->RemoveUnit(unit);
            DestroyUnit(unit);
        }
        // From here on context.Units is null, which is why the other states test it before use.
        context.Units.reset();
    }

    void CleanupCombatState::DestroyUnit(IUnit* unit)
    {
        if (m_unitGenerator != nullptr)
            m_unitGenerator->DestroyUnit(unit);
    }
} // namespace External_Assets::HexCombat::Scripts::Core
