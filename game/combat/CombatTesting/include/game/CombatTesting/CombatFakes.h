/*
 * Stands in for the units, brains, sides, grid and generator of a battle so that tests can steer
 * its flow. Units and sides can write their calls to one log owned by the test, which shows the
 * order across them. A side forwards its play to its brain, and the brain runs the next step of a
 * script. Completion sources keep a hook's task open, so a test can stop the flow in a phase, look
 * at the state and let it go on; failure settings make a hook return a failed task instead.
 */
#pragma once

#include "game/CombatTesting/ArmyFakes.h"

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/BasePlayerSetup.h"
#include "game/CombatTesting/BattleSideStub.h"
#include "game/CombatTesting/GridTestSupport.h"
#include "game/CombatTesting/UnitStub.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core;

    // What the fakes were asked to do, in order ("A: OnTurnStart", "side 0: OnTurnEnd").
    using CallLog = std::vector<std::string>;

    // A battle unit reduced to what the combat core relies on: a stack of creatures, the
    // pass rule, hit and death with their events.
    class FakeUnit final : public ::Scripts::Testing::UnitStub
    {
    public:
        // The name is used for both the base and the template, so it is copied and not moved. The
        // template id is 1 for each unit, so the templates of two fake units are equal even when
        // their names differ. The log isn't owned and must outlive the unit; null switches
        // recording off.
        FakeUnit(std::string name, int playerNumber, float initiative, int count, CallLog* log = nullptr)
            : UnitStub(name, playerNumber), m_Initiative(initiative),
              m_Stack(std::make_shared<FakeStack>(std::make_shared<FakeTemplate>(1, name), count)), m_Log(log)
        {
        }

        // Takes creatures off the stack like a hit does, and dies when none is left.
        void TakeLosses(int creatures, IUnit* attacker = nullptr)
        {
            // Hit comes first, lowering the count and raising UnitHit, and Die follows if the unit
            // is no longer alive. With 5 creatures a loss of 7 takes 5, while StackDead in the
            // result stays 7.
            auto result = std::make_shared<AttackResult>();
            result->StackDead = creatures;
            Hit(attacker, result);
            if (!Alive())
                Die(result).Forget();
        }

        // Set by Move and cleared by OnTurnStart; it feeds both CanPass and MovementPoints.
        bool Moved = false;
        // How often the phases told the unit that the battle started or finished.
        int BattleStartedCalls = 0;
        int BattleFinishedCalls = 0;

        // IUnitController
        bool CanPass() const override { return !Moved && !m_Passed; }
        // Ignores the cell and the path: the unit spends its move, but this call doesn't put it
        // anywhere.
        Engine::Task<void> Move(Grid::Cell*, CellList, Engine::CancellationToken) override
        {
            Moved = true;
            return {};
        }

        // IUnitCombat
        Engine::Task<void> Die(AttackResultPtr result) override
        {
            // Set before the event is raised, so subscribers already see the target as killed. Die
            // doesn't touch the stack, so a test that calls it directly leaves the count as it
            // was.
            if (result != nullptr)
                result->TargetKilled = true;
            Record("Die");
            UnitDestroyed().Invoke(this, UnitDiedEventArgs{result});
            return {};
        }
        void Hit(IUnit* attacker, AttackResultPtr result) override
        {
            const int dead = result != nullptr ? result->StackDead : 0;
            const int count = m_Stack->Count();
            // The clamp keeps the count from falling below zero and turns a negative loss into
            // none; std::clamp needs a count of at least 0 for that. The count changes before
            // UnitHit is raised, so subscribers see the stack after the loss. A hit without a
            // result takes no creatures but still raises the event.
            m_Stack->SetCount(count - std::clamp(dead, 0, count));
            UnitHit().Invoke(this, AttackEventArgs{attacker, this, result});
        }

        // IUnitDetails
        int MovementPoints() const override { return Moved ? 0 : 1; }
        bool Passed() const override { return m_Passed; }

        // IUnitActions
        void OnTurnStart(bool extraTurn) override
        {
            // Gives the move back but leaves m_Passed alone, so a new turn by itself doesn't let a
            // passed unit pass again.
            Moved = false;
            Record(extraTurn ? "OnTurnStart(true)" : "OnTurnStart");
        }
        void OnTurnEnd() override { Record("OnTurnEnd"); }
        Engine::Task<void> OnUnitStartedPlay(Engine::CancellationToken) override
        {
            Record("OnUnitStartedPlay");
            // Takes the whole stack through the normal loss path, so the events are raised and
            // "Die" is logged after this hook's own line, before the hook returns.
            if (DieWhenStartingPlay)
                TakeLosses(m_Stack->Count());
            return {};
        }
        void OnUnitDeselected() override { Record("OnUnitDeselected"); }
        Engine::Task<void> OnUnitFinishedPlay(bool turnEnd, Engine::CancellationToken) override
        {
            // Ends a pass: from OnUnitPassed until this line runs, Passed is true and CanPass
            // false.
            m_Passed = false;
            Record(turnEnd ? "OnUnitFinishedPlay(true)" : "OnUnitFinishedPlay");
            return {};
        }
        void OnUnitPassed() override
        {
            m_Passed = true;
            Record("OnUnitPassed");
        }
        void OnUnitFinishAfter() override { Record("OnUnitFinishAfter"); }

        // IUnit
        IUnitStack* Stack() const override { return m_Stack.get(); }
        float Initiative() const override { return m_Initiative; }
        Engine::Task<void> InitializeAsync(BattleContext&, Engine::CancellationToken) override
        {
            Record("InitializeAsync");
            // A failed task and not a throw, so the error travels the way a failing asynchronous
            // call would. It wins over HoldInitialize when both are set, and the call is logged in
            // either case.
            if (FailInitialize)
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("Unit not set")));
            return HoldInitialize != nullptr ? HoldInitialize->GetTask() : Engine::Task<void>{};
        }
        Engine::Task<void> BattleStarted(BattleContext&, Engine::CancellationToken) override
        {
            ++BattleStartedCalls;
            return {};
        }
        void BattleFinished(BattleContext&) override { ++BattleFinishedCalls; }
        bool AddBuff(std::shared_ptr<IUnitBuff> buff, bool silent) override
        {
            Record(silent ? "AddBuff(silent)" : "AddBuff");
            // Takes whatever it is given, duplicates included, and reports success; the silent
            // flag shows up just in the log.
            Buffs.push_back(std::move(buff));
            return true;
        }
        void OnUnitCombatEffect(const std::string& caption, Engine::Color color) override
        {
            CombatEffectTriggered().Invoke(this, UnitCombatEffectEventArgs{this, caption, color});
        }
        float SpellResistance(const ::Scripts::Runtime::Spells::ISpell*) const override { return Alive() ? 0 : 100; }
        // Adds to the present count with no upper limit and raises no event: a stack at 0 holds 3
        // after Resurrect(3).
        void Resurrect(int count) override { m_Stack->SetCount(m_Stack->Count() + count); }

        bool DieWhenStartingPlay = false;
        bool FailInitialize = false;
        // The set-up waits on this unit until the source completes.
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldInitialize;
        // The buffs given to the unit, in order.
        std::vector<std::shared_ptr<IUnitBuff>> Buffs;

    private:
        // Lines read "name: what", and expected logs have to match that form.
        void Record(const std::string& what)
        {
            if (m_Log != nullptr)
                m_Log->push_back(Name() + ": " + what);
        }

        float m_Initiative;
        std::shared_ptr<FakeStack> m_Stack;
        CallLog* m_Log;
        bool m_Passed = false;
    };

    // A brain that plays each unit by running the next step of its script (the last step
    // repeats); a step may wait on the test clock or on a completion source.
    class ScriptedBrain final : public IPlayerBrain
    {
    public:
        using Step = std::function<Engine::Task<void>(BattleContext&, Engine::CancellationToken)>;

        explicit ScriptedBrain(std::string name, std::vector<Step> script = {})
            : Name(std::move(name)), m_Script(std::move(script))
        {
        }

        std::string Name;
        bool Stoppable = true;
        int Plays = 0;
        int Updates = 0;
        // Stays -1 until SetPlayer is called. FakePlayer calls it in SwapBrain, but not for the
        // brain given to its constructor.
        int PlayerNumber = -1;
        // Not owned. It is set by InitializeBattle and cleared by DeInitializeBattle, so a test
        // can tell from it whether the brain is attached to a battle.
        BattleContext* Context = nullptr;

        bool CanBeStopped() const override { return Stoppable; }
        void SetPlayer(int playerNumber) override { PlayerNumber = playerNumber; }
        void InitializeBattle(BattleContext& context) override { Context = &context; }
        Engine::Task<void> PlayAsync(BattleContext& context, Engine::CancellationToken token) override
        {
            // Counted even when the script is empty, so Plays can be larger than the number of
            // steps run.
            ++Plays;
            if (m_Script.empty())
                return {};
            // With two steps, successive plays use indices 0, 1, 1, 1. The empty script must be
            // handled before this, since size() - 1 would wrap around to a huge index.
            const size_t index = std::min(m_Next, m_Script.size() - 1);
            // Moved on before the step runs, so a step that leads to another PlayAsync gets the
            // following step and not itself, unless it is the last.
            ++m_Next;
            return m_Script[index](context, token);
        }
        void DeInitializeBattle(BattleContext&) override { Context = nullptr; }
        void OnUpdate() override { ++Updates; }

    private:
        std::vector<Step> m_Script;
        size_t m_Next = 0;
    };

    // A battle side that forwards its play to its brain and records its hooks. A hook can
    // be held open with a completion source to keep the machine in a phase.
    class FakePlayer final : public ::Scripts::Testing::BattleSideStub
    {
    public:
        // The brain may be null, and the calls that would reach it are then skipped. The log isn't
        // owned and must outlive the side; null switches recording off.
        FakePlayer(int playerNumber, std::shared_ptr<IPlayerBrain> brain, CallLog* log = nullptr)
            : BattleSideStub(playerNumber), m_Brain(std::move(brain)), m_Log(log)
        {
        }

        // Hooks held open until the source completes (or failing with the given message).
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldTurnStart;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldTurnEnd;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldStartCombat;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldBeforePlay;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldAfterPlay;
        std::shared_ptr<Engine::TaskCompletionSource<void>> HoldEndCombat;
        // A non-empty message makes OnTurnStart return a failed task with that text, ahead of
        // HoldTurnStart.
        std::string FailTurnStart;
        // Run at the side's turn-end hook (to queue battle actions, for instance).
        std::function<void(BattleContext&)> AtTurnEnd;
        // Brains passed to SwapBrain in order, null included; the one from the constructor isn't
        // listed. Holding them keeps a brain that was swapped in and later replaced alive, so its
        // counters can still be read.
        std::vector<std::shared_ptr<IPlayerBrain>> SwappedIn;

        void OnUpdate() override
        {
            if (m_Brain != nullptr)
                m_Brain->OnUpdate();
        }

        IPlayerBrain* PlayerBrain() const override { return m_Brain.get(); }

        Engine::Task<void> OnStartCombat(BattleContext& context, Engine::CancellationToken) override
        {
            Record("OnStartCombat");
            // Done before the held task is returned, so the brain already has its battle while the
            // phase is kept waiting.
            if (m_Brain != nullptr)
                m_Brain->InitializeBattle(context);
            return Held(HoldStartCombat);
        }
        Engine::Task<void> OnEndCombat(BattleContext& context, Engine::CancellationToken) override
        {
            Record("OnEndCombat");
            // The brain is detached at the call, even if HoldEndCombat keeps the phase open.
            if (m_Brain != nullptr)
                m_Brain->DeInitializeBattle(context);
            return Held(HoldEndCombat);
        }
        Engine::Task<void> OnTurnStart(BattleContext&, Engine::CancellationToken) override
        {
            Record("OnTurnStart");
            if (!FailTurnStart.empty())
                return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(FailTurnStart)));
            return Held(HoldTurnStart);
        }
        Engine::Task<void> OnTurnEnd(BattleContext& context, Engine::CancellationToken) override
        {
            Record("OnTurnEnd");
            // Runs inside the call, before the task is handed back, so actions queued here exist
            // even while the turn end is held open.
            if (AtTurnEnd)
                AtTurnEnd(context);
            return Held(HoldTurnEnd);
        }
        Engine::Task<void> OnBeforeUnitPlayAsync(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            // Leaves no line in the log, unlike the turn and combat hooks.
            return Held(HoldBeforePlay);
        }
        Engine::Task<void> OnAfterUnitPlayAsync(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            return Held(HoldAfterPlay);
        }
        void OnUnitDied(BattleContext&, IUnit* unit) override { Record("OnUnitDied " + unit->Name()); }
        void SpellCast(const ::Scripts::Runtime::Spells::DynamicHeroSpell* spell) override
        {
            // Raises the event that the stub leaves silent, so listeners learn of the cast.
            OnSpellCast().Invoke(this, spell);
        }
        void SwapBrain(BattleContext& context, std::shared_ptr<IPlayerBrain> brain) override
        {
            Record("SwapBrain");
            // The old brain is detached while the side still owns it; after the assignment it
            // might already be destroyed and could not be told.
            if (m_Brain != nullptr)
                m_Brain->DeInitializeBattle(context);
            m_Brain = brain;
            SwappedIn.push_back(brain);
            if (m_Brain != nullptr)
            {
                // The number comes before the battle, so the new brain knows its side when
                // InitializeBattle runs. A null brain skips both and leaves the side without one.
                m_Brain->SetPlayer(Number);
                m_Brain->InitializeBattle(context);
            }
        }
        Engine::Task<void> Play(BattleContext& context, Engine::CancellationToken token) override
        {
            // Hands back the brain's own task, so the side's play lasts as long as the brain's
            // step. Without a brain the play is over at once.
            return m_Brain != nullptr ? m_Brain->PlayAsync(context, token) : Engine::Task<void>{};
        }

    private:
        static Engine::Task<void> Held(const std::shared_ptr<Engine::TaskCompletionSource<void>>& hold)
        {
            // The source is read when the hook is called, so setting one afterwards has no effect
            // on a task already returned.
            return hold != nullptr ? hold->GetTask() : Engine::Task<void>{};
        }
        void Record(const std::string& what)
        {
            if (m_Log != nullptr)
                m_Log->push_back("side " + std::to_string(Number) + ": " + what);
        }

        std::shared_ptr<IPlayerBrain> m_Brain;
        CallLog* m_Log;
    };

    // The game context the controller and the sides are initialized with: an empty container.
    using FakeGameContext = ::Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    class FakeSetup final : public Players::BasePlayerSetup<FakeStack>
    {
    public:
        void ChangePlayer(std::shared_ptr<IZelvanPlayer> player) override { SetPlayer(std::move(player)); }
    };

    // The battle grid: plain cells under one scene object.
    class FakeGrid final : public ICellHolder
    {
    public:
        // The root is borrowed, so the caller has to keep it alive while the grid is in use.
        explicit FakeGrid(Engine::SceneObject* root) : m_Root(root), m_Grid(4, 3) {}

        const std::vector<Grid::Cell*>& Cells() override { return m_Grid.Cells; }
        Engine::SceneObject* GridRoot() override { return m_Root; }
        Grid::Cell* GetByOffset(int x, int y) override { return m_Grid.At(x, y); }

    private:
        Engine::SceneObject* m_Root;
        HexGrid m_Grid;
    };

    // Hands out the units prepared for each side, in order, and records what it destroyed.
    class FakeUnitGenerator final : public IUnitGenerator, public IObstacleGenerator
    {
    public:
        // Filled by the test before the units are spawned. The generator doesn't own them and
        // creates none itself.
        std::vector<FakeUnit*> Prepared;
        std::vector<IUnit*> Destroyed;

        // Gives the complete grid to whichever side asks, so the spawn areas of two sides overlap.
        std::vector<Grid::Cell*> GetPlayerSpawnCells(ICellHolder& grid, int) override { return grid.Cells(); }
        std::vector<IUnit*> SpawnPlayerUnits(ICellHolder&, const std::vector<std::shared_ptr<IPlayerSetup>>&) override
        {
            // Ignores the set-ups and doesn't use the list up: a second call returns the same
            // units. A new vector is built because one of FakeUnit pointers doesn't convert to one
            // of IUnit pointers.
            return {Prepared.begin(), Prepared.end()};
        }
        IUnit* SpawnUnit(ICellHolder&, int, std::shared_ptr<IUnitStack>, Grid::Cell*) override { return nullptr; }
        // The unit isn't deleted here, so a test can still inspect it afterwards. A unit destroyed
        // twice is listed twice.
        void DestroyUnit(IUnit* unit) override { Destroyed.push_back(unit); }
        std::vector<Grid::ObstaclePrefab*> SpawnObstacles(ICellHolder&, const Grid::ObstaclesSetup&,
                                                          Korvel::Framework::Core::Randomization::IRandom*) override
        {
            return {};
        }
        void Destroy(Grid::ObstaclePrefab*) override {}
    };
} // namespace CombatTests
