/*
 * Tests the records and rules around a battle: where it comes from, its context and unit list,
 * casualties, attack texts, turn order and the state machine. A small fixture owns units and puts
 * them into a context, and one-letter unit names let a whole order of units be compared as one
 * string. The state machine test works without units: its states and conditions write into shared
 * logs, and the order of the entries is what is checked.
 */
#include "game/CombatTesting/CombatFakes.h"

#include "engine/log/Log.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/StateMachine.h"
#include "game/Combat/TurnStartCombatStates.h"

#include <gtest/gtest.h>

#include <regex>

namespace CombatTests
{
    namespace
    {
        // The context keeps plain pointers to units that Owned holds. Members are destroyed in
        // reverse order, so the context goes before the units, and the units before the log they
        // were given; keep the members in this order.
        struct UnitsFixture
        {
            CallLog Log;
            std::vector<std::unique_ptr<FakeUnit>> Owned;
            BattleContext Context;

            UnitsFixture() { Context.Units = std::make_unique<BattleUnitsCollection>(); }

            FakeUnit* Add(std::string name, int side, float initiative = 1, int count = 1)
            {
                Owned.push_back(std::make_unique<FakeUnit>(std::move(name), side, initiative, count, &Log));
                Context.Units->Add(Owned.back().get(), false);
                return Owned.back().get();
            }

            std::string Names(const std::vector<IUnit*>& units) const
            {
                std::string names;
                for (IUnit* unit : units)
                    names += unit->Name();
                return names;
            }
        };
    } // namespace

    TEST(BattleSourceDataTest, KindsAndNames)
    {
        struct Case
        {
            std::shared_ptr<BattleSourceData> Source;
            bool Arena, Map, Event, Adventure;
            std::string Name;
        };
        // An adventure is a map as well, so code that has to tell the two apart must ask
        // IsAdventure and not only IsMap. Debug and plain sources belong to no kind and share the
        // text unknown.
        const Case cases[] = {
            {std::make_shared<ArenaSourceData>(3), true, false, false, false, "arena"},
            {std::make_shared<MapSourceData>(4, 2), false, true, false, false, "map"},
            {std::make_shared<AdventureSourceData>(4, 2, true), false, true, false, true, "adventure"},
            {std::make_shared<EventSourceData>(9), false, false, true, false, "event"},
            {std::make_shared<DebugSourceData>(), false, false, false, false, "unknown"},
            {std::make_shared<BattleSourceData>(), false, false, false, false, "unknown"},
        };
        for (const auto& c : cases)
        {
            EXPECT_EQ(c.Source->IsArena(), c.Arena) << c.Name;
            EXPECT_EQ(c.Source->IsMap(), c.Map) << c.Name;
            EXPECT_EQ(c.Source->IsEvent(), c.Event) << c.Name;
            EXPECT_EQ(c.Source->IsAdventure(), c.Adventure) << c.Name;
            EXPECT_EQ(c.Source->ToString(), c.Name);
        }
        EXPECT_EQ(static_cast<ArenaSourceData&>(*cases[0].Source).ArenaRank, 3);
        EXPECT_FALSE(static_cast<MapSourceData&>(*cases[1].Source).IsAmbush);
    }

    TEST(BattleSourceDataTest, EverySourceHasItsOwnIdentifier)
    {
        // Both are built from equal arguments, so the identifiers can differ only if one is made
        // for each object.
        const ArenaSourceData first(1);
        const ArenaSourceData second(1);
        // Lower-case hex in groups of 8, 4, 4, 4 and 12: 32 digits and 4 dashes make the 36
        // characters tested below.
        const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
        EXPECT_TRUE(std::regex_match(first.Uid(), shape)) << first.Uid();
        EXPECT_EQ(first.Uid().size(), 36u);
        EXPECT_NE(first.Uid(), second.Uid());
    }

    TEST(BattleContextTest, GameFinishedWhenAtMostOneSideHasUnits)
    {
        UnitsFixture fixture;
        BattleContext absent;
        EXPECT_TRUE(absent.GameFinished());
        EXPECT_TRUE(fixture.Context.GameFinished());
        fixture.Add("A", 1);
        fixture.Add("B", 1);
        EXPECT_TRUE(fixture.Context.GameFinished());
        // Health plays no part: a unit on the grid counts.
        fixture.Add("C", 0, 1, 0);
        // A unit with a count of 0 still keeps its side in the battle, so a dead unit has to be
        // taken out of the collection before the battle can end.
        EXPECT_FALSE(fixture.Context.GameFinished());
    }

    TEST(BattleContextTest, EnemiesAreWorkedOutEachTimeTheyAreWalked)
    {
        UnitsFixture fixture;
        FakePlayer side0(0, nullptr);
        FakePlayer side1(1, nullptr);
        fixture.Add("A", 0);
        FakeUnit* b = fixture.Add("B", 1);
        fixture.Add("C", 1, 1, 0); // on the grid but without creatures
        fixture.Add("D", 1);
        fixture.Context.CurrentPlayingPlayer = &side0;

        // The result is a view, not a list: it reads the units and the current player again on
        // each walk, so removing B and changing the player both show through this one object. C is
        // left out because its count is 0.
        const auto enemies = fixture.Context.Enemies();
        EXPECT_EQ(fixture.Names(enemies.ToList()), "BD");
        fixture.Context.Units->Remove(b);
        std::string walked;
        for (IUnit* unit : enemies)
            walked += unit->Name();
        EXPECT_EQ(walked, "D");
        fixture.Context.CurrentPlayingPlayer = &side1;
        EXPECT_EQ(fixture.Names(enemies.ToList()), "A");
    }

    TEST(BattleContextTest, SidesAndSpellOriginsAreFoundByPlayerNumber)
    {
        UnitsFixture fixture;
        auto side0 = std::make_shared<FakePlayer>(0, nullptr);
        auto side1 = std::make_shared<FakePlayer>(1, nullptr);
        fixture.Context.Players = {side0, side1};
        FakeUnit* a = fixture.Add("A", 1);
        FakeUnit* b = fixture.Add("B", 4);
        EXPECT_EQ(fixture.Context.UnitPlayer(a), side1.get());
        EXPECT_EQ(fixture.Context.UnitPlayer(b), nullptr);

        fixture.Context.Setup = std::make_shared<CombatSetup>();
        auto setup = std::make_shared<FakeSetup>();
        setup->SetPlayer(side1);
        auto* origin = reinterpret_cast<Engine::Transform*>(&fixture); // any address stands for a scene node
        setup->SetSpellOrigin(origin);
        fixture.Context.Setup->PlayersSetup = {setup};
        fixture.Context.CurrentPlayingPlayer = side1.get();
        EXPECT_EQ(fixture.Context.SpellOrigin(), origin);
        fixture.Context.CurrentPlayingPlayer = side0.get();
        // A player without a set-up throws here, whereas UnitPlayer above answers an unknown side
        // with null.
        EXPECT_THROW(fixture.Context.SpellOrigin(), std::logic_error);
    }

    TEST(BattleContextTest, AUnitMayWaitOnlyBeforeAUnitThatHasNotWaited)
    {
        UnitsFixture fixture;
        FakeUnit* a = fixture.Add("A", 0);
        FakeUnit* b = fixture.Add("B", 1);
        TurnContext turn;
        EXPECT_FALSE(turn.CanPass());
        turn.TurnQueue = {a, b};
        EXPECT_TRUE(turn.CanPass());
        a->OnUnitPassed();
        // The front of the queue decides: B has still not waited, but A in front of it has.
        // PassUnitCombatState::Work puts a waiting unit ahead of those that have waited, so a
        // front unit that has waited means there is nobody left to wait for.
        EXPECT_FALSE(turn.CanPass());
        turn.TurnQueue = {b, a};
        EXPECT_TRUE(turn.CanPass());
    }

    TEST(BattleUnitsCollectionTest, OnlyAddAndRemoveNotify)
    {
        UnitsFixture fixture;
        std::vector<std::string> notes;
        fixture.Context.Units->OnAdded +=
            [&notes](IUnit* unit, bool plays) { notes.push_back("added " + unit->Name() + (plays ? " now" : "")); };
        fixture.Context.Units->OnRemoved += [&notes](IUnit* unit) { notes.push_back("removed " + unit->Name()); };
        FakeUnit* a = fixture.Add("A", 0);
        FakeUnit outsider("X", 1, 1, 1);
        fixture.Context.Units->Add(&outsider, true);
        fixture.Context.Units->Remove(&outsider);
        // The unit is no longer in the collection, yet the removal is announced again, so a
        // listener has to cope with a notice for a unit it has already dropped.
        fixture.Context.Units->Remove(&outsider);
        EXPECT_EQ(fixture.Context.Units->Count(), 1);
        EXPECT_TRUE(fixture.Context.Units->Contains(a));
        // Empties the collection without a notice, which is why the list below has no entry for A
        // leaving.
        fixture.Context.Units->Clear();
        EXPECT_EQ(notes, (std::vector<std::string>{"added A", "added X now", "removed X", "removed X"}));
    }

    TEST(GameResultTest, CasualtiesAddUpAndADeathIsRecordedOnce)
    {
        FakeUnit unit("A", 0, 1, 5);
        HexGrid grid(2, 2);
        unit.SetFrontCell(grid.Cells, grid.At(1, 1));
        PlayerResult result;
        result.UnitState.push_back(UnitCombat::Create(&unit));
        const auto& record = *result.UnitState.front();
        EXPECT_EQ(record.StartingCount(), 5);

        result.AddCasualty(&unit, 2);
        EXPECT_TRUE(record.HasLoos());
        EXPECT_FALSE(record.Dead());
        EXPECT_EQ(result.GetDeathPosition(&record), nullptr);
        // 2 + 3 = 5 reaches the starting count, so the stack is dead and the cell it stands on now
        // is stored as its place of death.
        result.AddCasualty(&unit, 3);
        EXPECT_TRUE(record.Dead());
        EXPECT_EQ(result.GetDeathPosition(&record), grid.At(1, 1));
        // Stacks are counted, not creatures: 5 lost creatures make 1.
        EXPECT_EQ(result.GetUnitsKilled(), 1);

        Engine::Log::ScopedCapture capture;
        // The unit is moved first so that an overwritten place would show. The record stays at [1,
        // 1], and the survivors stay at 0 instead of going to -1.
        unit.SetFrontCell(grid.Cells, grid.At(0, 0));
        result.AddCasualty(&unit, 1);
        EXPECT_TRUE(capture.Contains("Trying to log unit death which is already logged A [0, 0] logged [1, 1]"));
        EXPECT_EQ(result.GetDeathPosition(&record), grid.At(1, 1));
        EXPECT_EQ(record.Survivors(), 0);

        // Units that joined after the set-up have no record.
        FakeUnit late("L", 0, 1, 2);
        result.AddCasualty(&late, 2);
        EXPECT_EQ(result.GetUnitsKilled(), 1);
    }

    TEST(AttackResultTest, TextFormWritesTheDamageAsAFloat)
    {
        struct Case
        {
            float Damage;
            int32_t Dead;
            bool Counter;
            bool Critical;
            const char* Expected;
        };
        // The damage is written without padding or extra digits, so 0.1f reads 0.1 and 12.0f has
        // no decimals. The blank after the counter flag is there even without CRITICAL, so the
        // trailing space is part of the expected text.
        const Case cases[] = {
            {12.0f, 2, false, false, "Damage 12, Dead 2 counter False "},
            {0.1f, 0, true, true, "Damage 0.1, Dead 0 counter True CRITICAL"},
            {2.75f, 1, false, false, "Damage 2.75, Dead 1 counter False "},
        };
        for (const auto& c : cases)
        {
            AttackResult result;
            result.Damage = c.Damage;
            result.StackDead = c.Dead;
            result.IsCounter = c.Counter;
            result.IsCriticalHit = c.Critical;
            EXPECT_EQ(result.ToString(), c.Expected);
        }
    }

    TEST(TurnOrderTest, FasterFirstAndTheSidesAlternateAcrossSpeeds)
    {
        UnitsFixture fixture;
        fixture.Context.Players = {std::make_shared<FakePlayer>(0, nullptr), std::make_shared<FakePlayer>(1, nullptr)};
        fixture.Add("A", 0, 6);
        fixture.Add("B", 0, 6);
        fixture.Add("C", 1, 6);
        fixture.Add("D", 1, 4);
        fixture.Add("E", 0, 4);
        struct Case
        {
            int Turn;
            std::string Order;
        };
        // Turn 1 opens with side 0: A, then C of side 1, then B, as side 1 has no other unit of
        // speed 6. Side 1 is now next in line, so D comes before E although the speed has changed.
        // Turn 2 opens with C, then A and B follow, and D is again ahead of E.
        const Case cases[] = {{1, "ACBDE"}, {2, "CABDE"}, {3, "ACBDE"}};
        for (const auto& c : cases)
        {
            const int first = StartTurnCombatState::GetFirstPlayer(fixture.Context, c.Turn);
            EXPECT_EQ(first, c.Turn % 2 == 1 ? 0 : 1);
            EXPECT_EQ(fixture.Names(StartTurnCombatState::GetTurnOrder(fixture.Context, first)), c.Order)
                << "turn " << c.Turn;
        }
    }

    TEST(TurnOrderTest, AUnitOfNoSideStillGetsItsTurn)
    {
        UnitsFixture fixture;
        fixture.Context.Players = {std::make_shared<FakePlayer>(0, nullptr), std::make_shared<FakePlayer>(1, nullptr)};
        fixture.Add("A", 0, 5);
        // Side 7 matches no player. X is added before B, yet it goes after the units of both sides
        // instead of being lost.
        fixture.Add("X", 7, 5);
        fixture.Add("B", 1, 5);
        EXPECT_EQ(fixture.Names(StartTurnCombatState::GetTurnOrder(fixture.Context, 0)), "ABX");
    }

    namespace
    {
        class RecordingState final : public IState
        {
        public:
            // The log is shared by the states of a test, so it shows the order of calls across
            // them.
            RecordingState(std::string name, std::vector<std::string>* log) : m_Name(std::move(name)), m_Log(log) {}
            void OnStateEnter() override { m_Log->push_back("enter " + m_Name); }
            void OnStateExit() override { m_Log->push_back("exit " + m_Name); }
            void Tick() override { m_Log->push_back("tick " + m_Name); }

        private:
            std::string m_Name;
            std::vector<std::string>* m_Log;
        };

        // The flag is held by pointer, so a test can flip it after the transition is set up; it
        // and the tested list have to outlive the machine's last Tick. The name is copied and
        // comes back as MethodName.
        TransitionCondition When(bool* flag, std::vector<std::string>* tested, std::string name)
        {
            return TransitionCondition{[flag, tested, name]
                                       {
                                           tested->push_back(name);
                                           return *flag;
                                       },
                                       "Test", name};
        }
    } // namespace

    TEST(StateMachineTest, AnyStateTransitionsComeFirstAndOnlyTheCurrentStatesAreTested)
    {
        std::vector<std::string> log;
        std::vector<std::string> tested;
        RecordingState a("a", &log), b("b", &log), c("c", &log);
        bool toB = false, toC = false, fromB = true, any = false;
        StateMachine machine;
        machine.AddTransition(&a, &b, When(&toB, &tested, "a->b"));
        machine.AddTransition(&a, &c, When(&toC, &tested, "a->c"));
        machine.AddTransition(&b, &c, When(&fromB, &tested, "b->c"));
        machine.AddAnyTransition(&a, When(&any, &tested, "any->a"));
        std::vector<std::string> announced;
        machine.OnStateTransition += [&announced](IState*, IState*, const StateTransition& transition)
        { announced.push_back(transition.Condition.MethodName); };

        machine.Tick();
        EXPECT_TRUE(log.empty()); // no state yet
        machine.SetState(&a);
        machine.SetState(&a);
        EXPECT_EQ(log, std::vector<std::string>{"enter a"});

        tested.clear();
        machine.Tick();
        // The b->c condition is true from the start but is not asked, because b is not the current
        // state.
        EXPECT_EQ(tested, (std::vector<std::string>{"any->a", "a->b", "a->c"}));
        toB = toC = true;
        tested.clear();
        log.clear();
        machine.Tick();
        // The first true transition wins; a state just entered is ticked in the same call.
        EXPECT_EQ(tested, (std::vector<std::string>{"any->a", "a->b"}));
        // One Tick makes one change: b->c is true as well, but it is not tried in this call.
        EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b", "tick b"}));

        // An any-state transition into the current state is announced but changes nothing.
        any = true;
        // SetState moves without an announcement, so the list at the end holds only the two
        // transitions made by Tick. The a->b condition is still true here but is not reached, as
        // the any-state transition comes first.
        machine.SetState(&a);
        log.clear();
        machine.Tick();
        EXPECT_EQ(log, std::vector<std::string>{"tick a"});
        EXPECT_EQ(announced, (std::vector<std::string>{"a->b", "any->a"}));
    }
} // namespace CombatTests
