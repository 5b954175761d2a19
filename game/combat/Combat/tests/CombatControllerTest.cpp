/*
 * Drives a CombatStateMachine through whole battles with fake units, players, grid and generator,
 * and checks its phases, events, log lines and clean-up. A test adds units, gives both sides
 * scripted brains, prepares and starts the battle, then ticks frames until a named phase is
 * current. Task completion sources on the fakes keep a phase waiting until the test releases them.
 * Fake units and players write their calls into one shared log, in which the tests count entries.
 * Units and sides must exist before the battle is prepared, because preparation reads both.
 */
#include "game/CombatTesting/CombatFakes.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Messages.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/IModifyBattleAction.h"
#include "game/Combat/UnitPlayCombatStates.h"
#include "game/Events/ChannelId.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <typeinfo>
#include <vector>

namespace CombatTests
{
    using Korvel::Framework::Core::Messages;
    using CombatChannel = ::Scripts::Runtime::Events::ChannelId::Combat;

    namespace
    {
        // Brain steps. Each is a plain coroutine over its arguments (no captures to outlive).
        Engine::Task<void> WaitForCancel(Engine::CancellationToken token)
        {
            // The condition is never true, so the token alone can end this wait. The token is a
            // by-value parameter and therefore lives in the coroutine's frame, even after the step
            // that started it has returned.
            co_await Engine::WaitUntil([] { return false; }, token);
        }

        // Gives a step whose task is already complete, so the play has nothing to wait for and the
        // machine can leave it as finished.
        ScriptedBrain::Step Finish()
        {
            return [](BattleContext&, Engine::CancellationToken) { return Engine::Task<void>{}; };
        }

        // Takes that many creatures off the first enemy and ends the play.
        ScriptedBrain::Step Strike(int creatures)
        {
            // The number is captured by value because the step runs long after Strike has
            // returned. The enemies are looked up anew in each play, so once C is dead the next
            // strike lands on D.
            return [creatures](BattleContext& context, Engine::CancellationToken)
            {
                const auto enemies = context.Enemies().ToList();
                // With no enemy left the step hits nobody and still ends the play.
                if (!enemies.empty())
                    static_cast<FakeUnit*>(enemies.front())->TakeLosses(creatures, context.CurrentPlayingUnit);
                return Engine::Task<void>{};
            };
        }

        // Sets the requests and keeps playing until stopped.
        ScriptedBrain::Step Request(bool pass, bool skip, bool move = false)
        {
            return [pass, skip, move](BattleContext& context, Engine::CancellationToken token)
            {
                // The flags are or-ed in, so a request that is already set survives a step called
                // with false.
                context.Action->Pass = context.Action->Pass || pass;
                context.Action->Skip = context.Action->Skip || skip;
                // A unit that has moved may not pass. Setting this is how a test makes the battle
                // refuse the pass and look at the exits behind it.
                if (move)
                    static_cast<FakeUnit*>(context.CurrentPlayingUnit)->Moved = true;
                // The task stays open on purpose: the machine has to leave through the requested
                // exit, since a finished play would be an exit of its own.
                return WaitForCancel(token);
            };
        }

        // Holds the play phase open without asking for anything, so a test can act on the battle
        // while a unit is playing.
        ScriptedBrain::Step KeepPlaying()
        {
            return [](BattleContext&, Engine::CancellationToken token) { return WaitForCancel(token); };
        }

        // Hands back a task that has already failed instead of throwing from the step, so the
        // machine meets the error when it looks at the task. The message is copied into the step
        // and later shows up in the logged line.
        ScriptedBrain::Step Fail(std::string message)
        {
            return [message](BattleContext&, Engine::CancellationToken)
            { return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(message))); };
        }

        // Compares whole lines including the level in front, such as "error: StartTurnCombatState
        // failed: hook broke". A matching part of a line is not enough.
        bool HasLine(const Engine::Log::ScopedCapture& capture, const std::string& line)
        {
            const auto lines = capture.Lines();
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        }

        // Counts its runs in an integer owned by the test, so the number can still be read after
        // the battle has dropped the action. The integer has to outlive any run of the action.
        class CountingAction final : public IModifyBattleAction
        {
        public:
            explicit CountingAction(int* runs) : m_Runs(runs) {}
            Engine::Task<void> ExecuteAsync(BattleContext&, Engine::CancellationToken) override
            {
                ++*m_Runs;
                return {};
            }

        private:
            int* m_Runs;
        };

        // Its run lasts until the test completes the shared source. The source is shared so that
        // the test can complete it even after the action itself is gone.
        class HeldAction final : public IModifyBattleAction
        {
        public:
            explicit HeldAction(std::shared_ptr<Engine::TaskCompletionSource<void>> hold) : m_Hold(std::move(hold)) {}
            Engine::Task<void> ExecuteAsync(BattleContext&, Engine::CancellationToken) override
            {
                return m_Hold->GetTask();
            }

        private:
            std::shared_ptr<Engine::TaskCompletionSource<void>> m_Hold;
        };
    } // namespace

    // Owns everything a battle needs and offers the steps for running one. The usual order is
    // AddUnit, Sides, any holds on the new players, Begin, then TickUntil. The machine gets raw
    // pointers to the grid and the generator, so the fixture must keep both alive for as long as a
    // controller exists.
    class CombatControllerTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The message bus is static and shared between tests, so it is emptied before and
            // after each one; a leftover handler would otherwise run on a fixture that is gone.
            Messages::Reset();
            // A fixed seed makes the global random draws repeat from run to run.
            Engine::Random::InitState(7);
            m_GridRoot = Engine::SceneObject::Create("grid");
            m_Grid = std::make_unique<FakeGrid>(m_GridRoot);
            // One fake generator fills both generator parameters, so its Prepared and Destroyed
            // lists cover the whole battle. With six zero delays a phase waits for its work and
            // not for the clock.
            m_Controller = std::make_unique<CombatStateMachine>(m_Grid.get(), &m_Generator, &m_Generator,
                                                                CombatTimingSettings{0, 0, 0, 0, 0, 0});
            m_Controller->Initialize(m_GameContext);
            Messages::Subscribe(CombatChannel::BATTLE_STARTED, [this](BattleContext*) { ++m_Started; });
            Messages::Subscribe(CombatChannel::BATTLE_FINISHED,
                                [this](CombatEndedArgs args) { m_Finished.push_back(args.PlayerWin); });
        }

        void TearDown() override
        {
            // Hooks still held would keep their battle's work (and the battle) waiting forever.
            for (const auto& side : {m_Side0, m_Side1})
                if (side != nullptr)
                    for (auto* hold : {&side->HoldStartCombat, &side->HoldTurnStart, &side->HoldTurnEnd,
                                       &side->HoldBeforePlay, &side->HoldAfterPlay})
                        if (*hold != nullptr)
                            (*hold)->TrySetResult();
            // The controller is null after a test that destroyed it itself. Otherwise the three
            // ticks let the work released above run out while the controller still exists, and it
            // is shut down after that.
            if (m_Controller != nullptr)
            {
                Tick(3);
                m_Controller->DeInitialize();
            }
            Messages::Reset();
        }

        // A fresh controller for the next battle, with these phase delays.
        void NewController(const CombatTimingSettings& timing)
        {
            // The old controller is shut down before it is replaced, so two of them do not listen
            // to the combat messages at once. It is null when a test has already reset it.
            if (m_Controller != nullptr)
                m_Controller->DeInitialize();
            m_Controller = std::make_unique<CombatStateMachine>(m_Grid.get(), &m_Generator, &m_Generator, timing);
            m_Controller->Initialize(m_GameContext);
        }

        // Units are held by unique_ptr so that the returned pointer, and the one given to the
        // generator, stay valid when the vector grows. A test that clears m_Units must clear
        // Prepared as well, or the generator keeps pointers to destroyed units.
        FakeUnit* AddUnit(std::string name, int side, float initiative, int count)
        {
            m_Units.push_back(std::make_unique<FakeUnit>(std::move(name), side, initiative, count, &m_Log));
            m_Generator.Prepared.push_back(m_Units.back().get());
            return m_Units.back().get();
        }

        // Makes new brains and new players, so holds, failures and callbacks set on the earlier
        // players are lost. Set them after this call and before the phase that reads them.
        void Sides(std::vector<ScriptedBrain::Step> script0, std::vector<ScriptedBrain::Step> script1)
        {
            m_Brain0 = std::make_shared<ScriptedBrain>("brain 0", std::move(script0));
            m_Brain1 = std::make_shared<ScriptedBrain>("brain 1", std::move(script1));
            m_Side0 = std::make_shared<FakePlayer>(0, m_Brain0, &m_Log);
            m_Side1 = std::make_shared<FakePlayer>(1, m_Brain1, &m_Log);
        }

        // Builds the set-up with side 0 first and side 1 second, the order in which the tests
        // index Players and Result. A null environment means a battle without an arena spell.
        void Prepare(std::shared_ptr<BattleEnvironmentSetup> environment = nullptr)
        {
            auto setup = std::make_shared<CombatSetup>();
            setup->EnvironmentSetup = std::move(environment);
            for (const auto& side : {m_Side0, m_Side1})
            {
                auto entry = std::make_shared<FakeSetup>();
                entry->SetPlayer(side);
                setup->PlayersSetup.push_back(entry);
            }
            m_Controller->PrepareCombat(setup);
        }

        // The short way for tests that have nothing to check between preparation and start. No
        // frame passes here, so the set-up phase is still current on return.
        void Begin()
        {
            Prepare();
            m_Controller->StartCombat();
        }

        // The dereferenced state gives typeid the real class and not the interface. Without a
        // current state the result is an empty string, which simply matches no phase name.
        std::string Phase() const
        {
            IState* state = m_Controller->CurrentState();
            return state != nullptr ? ShortTypeName(typeid(*state)) : "";
        }

        // One frame of the game: the controller's per-frame tick, then the frame loop.
        void Tick(int frames = 1)
        {
            // Needs a living controller. A test that has destroyed its controller must run the
            // frames on m_Runtime directly.
            for (int i = 0; i < frames; ++i)
            {
                m_Controller->OnUpdate();
                m_Runtime.RunFrames(1);
            }
        }

        // Ticks until the phase is current (at most a few hundred frames).
        bool TickUntil(const std::string& phase)
        {
            // The phase is tested before the tick, so a call made while it is already current
            // returns true with no frame passing. To reach a second visit of the same phase, first
            // tick until some other phase.
            for (int i = 0; i < 400; ++i)
            {
                if (Phase() == phase)
                    return true;
                Tick();
            }
            return Phase() == phase;
        }

        // The phases the machine went through, each visit once, until the clean-up.
        std::vector<std::string> RunToCleanup()
        {
            // The starting phase is recorded before the first tick. After that one sample is taken
            // per tick and stored when the name changes, so a phase that lasts several frames
            // appears once. The limit of 2000 ticks ends the loop if the clean-up does not come.
            std::vector<std::string> phases{Phase()};
            for (int i = 0; i < 2000 && Phase() != "CleanupCombatState"; ++i)
            {
                Tick();
                if (Phase() != phases.back())
                    phases.push_back(Phase());
            }
            return phases;
        }

        // Needs a prepared battle, since the pointer is dereferenced unchecked. The context can
        // still be read after the clean-up, which several tests rely on.
        BattleContext& Battle() { return *m_Controller->BattleContext(); }

        // Counts entries equal to the whole text, such as "side 0: OnUnitDied C", so a call on
        // another side or for another unit is not included.
        int Count(const std::string& entry) const
        {
            return static_cast<int>(std::count(m_Log.begin(), m_Log.end(), entry));
        }

        // Members are destroyed in reverse order, so the controller declared further down goes
        // before the players, units, generator, grid and log it works with, and the runtime goes
        // last.
        Engine::Testing::HeadlessRuntime m_Runtime;
        CallLog m_Log;
        Engine::SceneObject* m_GridRoot = nullptr;
        std::unique_ptr<FakeGrid> m_Grid;
        FakeUnitGenerator m_Generator;
        FakeGameContext m_GameContext;
        // The fixture owns the units. The generator's Destroyed list is a record of units handed
        // back, so a test may still use a dead unit until it clears this vector.
        std::vector<std::unique_ptr<FakeUnit>> m_Units;
        std::shared_ptr<ScriptedBrain> m_Brain0;
        std::shared_ptr<ScriptedBrain> m_Brain1;
        std::shared_ptr<FakePlayer> m_Side0;
        std::shared_ptr<FakePlayer> m_Side1;
        std::unique_ptr<CombatStateMachine> m_Controller;
        int m_Started = 0;
        // One entry per finished battle, true when the player won. Comparing the whole vector
        // therefore also proves that the message was sent exactly once.
        std::vector<bool> m_Finished;
    };

    // A full battle with known numbers. By initiative A (3 creatures) plays first and takes 2 from
    // C, which dies before its play. B takes 2 of D's 4, and D takes 2 of A's 3. In turn 2 A takes
    // D's last 2 and side 1 is empty.
    TEST_F(CombatControllerTest, TwoScriptedBrainsFightABattleFromPreparationToCleanup)
    {
        FakeUnit* a = AddUnit("A", 0, 6, 3);
        FakeUnit* b = AddUnit("B", 0, 4, 2);
        FakeUnit* c = AddUnit("C", 1, 5, 2);
        FakeUnit* d = AddUnit("D", 1, 3, 4);
        // Side 0 plays three times (A, B, A) with a single step in its script, so that one step
        // has to serve them all.
        Sides({Strike(2)}, {Strike(2)});

        Prepare();
        // The set-up completes inside the prepare call: the screen reads the sides at once.
        ASSERT_EQ(Battle().Players.size(), 2u);
        EXPECT_EQ(Battle().Units->Count(), 4);
        // Side 1 gets one loss record for each of its two units, and the records exist before the
        // first blow.
        EXPECT_EQ(Battle().Result.Result[1]->UnitState.size(), 2u);
        EXPECT_TRUE(m_GridRoot->ActiveSelf());
        m_Controller->StartCombat();

        // The phases of one ordinary unit play. The action phase is passed through even when no
        // battle action is queued.
        const std::vector<std::string> turn = {"SelectPlayingUnitCombatState", "UnitStartingTurnCombatState",
                                               "PlayingUnitPlayCombatState",   "PlayingUnitFinishedCombatState",
                                               "ExecuteModifyBattleActions",   "UnitFinishedDecisionCombatState"};
        std::vector<std::string> expected = {"SetupCombatState", "StartCombatState", "StartTurnCombatState",
                                             "EnvironmentCombatState"};
        // Turn 1: A kills C, B and D strike; turn 2: A kills D.
        for (int play = 0; play < 3; ++play)
            expected.insert(expected.end(), turn.begin(), turn.end());
        // D's play empties the queue, so the turn ends and a new one passes through the
        // environment phase again before A plays.
        expected.insert(expected.end(), {"EndTurnCombatState", "StartTurnCombatState", "EnvironmentCombatState"});
        expected.insert(expected.end(), turn.begin(), turn.end());
        expected.insert(expected.end(), {"GameOverCombatState", "CleanupCombatState"});

        // The list has 33 phases: 4 up to the first environment, 3 plays of 6, 3 for the change of
        // turn, 1 play of 6 and 2 at the end. An extra or missing visit anywhere fails the
        // comparison.
        EXPECT_EQ(RunToCleanup(), expected);
        EXPECT_EQ(m_Started, 1);
        EXPECT_EQ(m_Finished, std::vector<bool>{true});
        EXPECT_FALSE(m_Controller->CombatRunning());

        EXPECT_EQ(Battle().Turn->Number, 2);
        EXPECT_TRUE(Battle().Result.Result[0]->Win);
        EXPECT_FALSE(Battle().Result.Result[1]->Win);
        EXPECT_EQ(Battle().Result.Result[1]->GetUnitsKilled(), 2);
        EXPECT_EQ(Battle().Result.Result[0]->UnitState[0]->Count(), 2); // A lost two of three
        EXPECT_EQ(a->BattleFinishedCalls, 1);
        EXPECT_EQ(b->BattleStartedCalls, 1);
        // A death is told to the opposing side: side 0 hears of C and side 1, checked next, of D.
        EXPECT_EQ(Count("side 0: OnUnitDied C"), 1);
        EXPECT_EQ(Count("side 1: OnUnitDied D"), 1);

        // Clean-up: the dead went back to the generator as they died, the survivors at the end.
        EXPECT_EQ(m_Generator.Destroyed, (std::vector<IUnit*>{c, d, a, b}));
        // The unit list is dropped by the clean-up, while the results and the turn number read
        // above remain.
        EXPECT_EQ(Battle().Units, nullptr);
        EXPECT_TRUE(Battle().GameFinished());
        EXPECT_FALSE(m_GridRoot->ActiveSelf());
        EXPECT_EQ(m_Brain0->Context, nullptr);
    }

    // A cancel given before the start must not be stored, or the battle would end as soon as it
    // began. The set-up phase lasts until StartCombat, however many frames pass.
    TEST_F(CombatControllerTest, TheSetUpPhaseWaitsForTheStartAndAnEarlyCancelIsForgotten)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({Finish()}, {Finish()});
        Prepare();
        m_Controller->CancelCombat();
        Tick(5);
        EXPECT_EQ(Phase(), "SetupCombatState");
        EXPECT_FALSE(m_Controller->CombatRunning());
        m_Controller->StartCombat();
        // The battle counts as running as soon as StartCombat returns, although the phase changes
        // only with the next tick.
        EXPECT_TRUE(m_Controller->CombatRunning());
        Tick();
        EXPECT_EQ(Phase(), "StartCombatState");
        // These brains hurt nobody, so within these frames a game over could only come from the
        // cancel given during the set-up.
        Tick(20);
        EXPECT_NE(Phase(), "GameOverCombatState");
    }

    // Stops a battle in six different phases, with the phase still waiting for work that has not
    // ended. The cancel must win over that work and lead through the game over to the clean-up.
    TEST_F(CombatControllerTest, CancellationLeavesAnyPhaseForTheGameOver)
    {
        using Slot = std::shared_ptr<Engine::TaskCompletionSource<void>> FakePlayer::*;
        struct Case
        {
            const char* Phase;
            Slot Hold;
        };
        // Each row names a phase and the player hook that keeps it open. The play phase has no
        // hook here; a brain that keeps playing holds it instead.
        const Case cases[] = {
            {"StartCombatState", &FakePlayer::HoldStartCombat},
            {"StartTurnCombatState", &FakePlayer::HoldTurnStart},
            {"UnitStartingTurnCombatState", &FakePlayer::HoldBeforePlay},
            {"PlayingUnitPlayCombatState", nullptr},
            {"PlayingUnitFinishedCombatState", &FakePlayer::HoldAfterPlay},
            {"EndTurnCombatState", &FakePlayer::HoldTurnEnd},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Phase);
            // One controller and one generator serve all the battles of this loop, so the results
            // and units of the battle before are removed first.
            m_Finished.clear();
            m_Units.clear();
            m_Generator.Prepared.clear();
            AddUnit("A", 0, 6, 1);
            AddUnit("C", 1, 5, 1);
            const bool keepPlaying = std::string(c.Phase) == "PlayingUnitPlayCombatState";
            Sides({keepPlaying ? KeepPlaying() : Finish()}, {Finish()});
            if (c.Hold != nullptr)
                (*m_Side0).*c.Hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            Begin();
            ASSERT_TRUE(TickUntil(c.Phase));
            // Three more frames prove that the phase is really held and was not just passing by
            // when TickUntil saw it.
            Tick(3);
            ASSERT_EQ(Phase(), c.Phase);

            m_Controller->CancelCombat();
            // One tick is enough for the change, although the held work is still open.
            Tick();
            EXPECT_EQ(Phase(), "GameOverCombatState");
            EXPECT_TRUE(TickUntil("CleanupCombatState"));
            // Both sides still stand: nobody wins.
            EXPECT_EQ(m_Finished, std::vector<bool>{false});
            if (c.Hold != nullptr)
                ((*m_Side0).*c.Hold)->SetResult();
            // The work of the cancelled phase finishes only now. It belongs to a phase left long
            // ago, so it must not move the machine out of the clean-up or change the result.
            Tick(3);
            EXPECT_EQ(Phase(), "CleanupCombatState");
            ASSERT_EQ(Battle().Result.Result.size(), 2u);
            EXPECT_FALSE(Battle().Result.Result[0]->Win);
            EXPECT_FALSE(Battle().Result.Result[1]->Win);
        }
    }

    // The turn start is held open, so the machine does not come to the play phase where a pass is
    // tested. The request has to survive these frames untouched.
    TEST_F(CombatControllerTest, APassRequestIsOnlyClearedWhenItsTransitionIsTested)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({Finish()}, {Finish()});
        m_Side0->HoldTurnStart = std::make_shared<Engine::TaskCompletionSource<void>>();
        Begin();
        ASSERT_TRUE(TickUntil("StartTurnCombatState"));
        Battle().Action->Pass = true;
        Tick(5);
        EXPECT_TRUE(Battle().Action->Pass);
    }

    // Several exits of the play phase can be open in the same frame, and the order of testing
    // decides. For example, with pass and skip both set the unit passes; if it has also moved, the
    // pass is refused and it skips.
    TEST_F(CombatControllerTest, PlayExitsAreTestedInTableOrder)
    {
        struct Case
        {
            const char* Name;
            ScriptedBrain::Step Step;
            std::string Next;
        };
        // A finished play beats a pass; a pass the unit may not make stays set and the skip
        // behind it is tested; an allowed pass beats a skip.
        const Case cases[] = {
            {"finish beats pass",
             [](BattleContext& context, Engine::CancellationToken)
             {
                 // The request and the end of the play arrive together, so both exits are open
                 // when the machine next tests them.
                 context.Action->Pass = true;
                 return Engine::Task<void>{};
             },
             "PlayingUnitFinishedCombatState"},
            {"refused pass lets skip through", Request(true, true, true), "SkipUnitCombatState"},
            {"pass beats skip", Request(true, true), "PassUnitCombatState"},
            {"refused pass alone keeps playing", Request(true, false, true), "PlayingUnitPlayCombatState"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.Name);
            m_Units.clear();
            m_Generator.Prepared.clear();
            AddUnit("A", 0, 6, 1);
            AddUnit("B", 0, 2, 1); // someone behind A who has not waited, so A may wait
            AddUnit("C", 1, 5, 1);
            Sides({c.Step, Finish()}, {Finish()});
            Begin();
            ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
            // The brain has made its requests, so a single tick has to settle which exit is taken.
            Tick();
            EXPECT_EQ(Phase(), c.Next);
            if (c.Next == "PlayingUnitPlayCombatState")
            {
                // A refused pass is not used up: the unit keeps playing with the request still
                // set. It is cleared by the time the battle has been cleaned up, as checked below
                // for the four cases.
                EXPECT_TRUE(Battle().Action->Pass);
            }
            m_Controller->CancelCombat();
            TickUntil("CleanupCombatState");
            EXPECT_FALSE(Battle().Action->Pass);
        }
    }

    // The playing unit is out of the queue. X plays with A and B left, waits, and is appended: A,
    // B, X. A then plays with B and X left, waits, and goes in before X: B, A, X.
    TEST_F(CombatControllerTest, AWaitingUnitGoesBehindTheUnitsThatHaveNotWaited)
    {
        FakeUnit* x = AddUnit("X", 0, 9, 1);
        FakeUnit* a = AddUnit("A", 1, 8, 1);
        FakeUnit* b = AddUnit("B", 0, 7, 1);
        // X waits, then A waits; B may not wait (A, first in the queue, has waited) and skips.
        Sides({Request(true, false), Request(true, true)}, {Request(true, false), Finish()});
        std::vector<UnitPassedParams> passes;
        m_Controller->UnitPassed() += [&passes](const UnitPassedParams& args) { passes.push_back(args); };
        Begin();
        ASSERT_TRUE(TickUntil("PassUnitCombatState"));
        EXPECT_EQ(Battle().Turn->TurnQueue, (std::vector<IUnit*>{a, b, x}));
        // Moves on from the first wait. The phase would otherwise still be PassUnitCombatState,
        // and the next TickUntil would return at once with the old queue.
        ASSERT_TRUE(TickUntil("UnitFinishedDecisionCombatState"));
        ASSERT_TRUE(TickUntil("PassUnitCombatState"));
        EXPECT_EQ(Battle().Turn->TurnQueue, (std::vector<IUnit*>{b, a, x}));
        ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
        EXPECT_EQ(Battle().CurrentPlayingUnit, b);
        // B has left the queue to play, which leaves A and X. Both have waited, so nobody is left
        // for B to wait behind, and its request falls through to the skip.
        EXPECT_FALSE(Battle().Turn->CanPass());
        Tick();
        EXPECT_EQ(Phase(), "SkipUnitCombatState");

        ASSERT_EQ(passes.size(), 2u);
        EXPECT_EQ(passes[0].Unit, x);
        EXPECT_EQ(passes[0].Index, 3); // appended: the queue's length afterwards
        EXPECT_EQ(passes[1].Unit, a);
        EXPECT_EQ(passes[1].Index, 1); // inserted before X
        EXPECT_EQ(Count("X: OnUnitPassed"), 1);
        EXPECT_EQ(Count("X: OnUnitDeselected"), 1);
        // Waited units then play in reverse order of waiting.
        ASSERT_TRUE(TickUntil("UnitStartingTurnCombatState"));
        EXPECT_EQ(Battle().CurrentPlayingUnit, a);
    }

    // A brain for the side that is not playing is swapped in during the message itself. For the
    // playing side the new brain is kept back until the current one may be stopped.
    TEST_F(CombatControllerTest, BrainSwapsForThePlayingSideWaitForTheirMoment)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({KeepPlaying()}, {Finish()});
        m_Brain0->Stoppable = false;
        Begin();
        ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
        // This frame gets the play under way, so the swap below meets a brain that is in the
        // middle of its work.
        Tick();

        auto automatic = std::make_shared<ScriptedBrain>("automatic", std::vector<ScriptedBrain::Step>{Finish()});
        auto other = std::make_shared<ScriptedBrain>("other");
        Messages::Publish(CombatChannel::SWAP_BRAIN, std::shared_ptr<IPlayerBrain>(other), 1);
        EXPECT_EQ(m_Side1->SwappedIn, (std::vector<std::shared_ptr<IPlayerBrain>>{other}));

        Messages::Publish(CombatChannel::SWAP_BRAIN, std::shared_ptr<IPlayerBrain>(automatic), 0);
        EXPECT_TRUE(m_Side0->SwappedIn.empty());
        // Frames alone do not force the swap: as long as the brain is not stoppable, the new one
        // stays out and the phase does not change.
        Tick(3);
        EXPECT_TRUE(m_Side0->SwappedIn.empty());
        EXPECT_EQ(Phase(), "PlayingUnitPlayCombatState");

        // Once the brain may be stopped, its play is cancelled and the new brain plays the unit.
        m_Brain0->Stoppable = true;
        Tick();
        EXPECT_EQ(m_Side0->SwappedIn, (std::vector<std::shared_ptr<IPlayerBrain>>{automatic}));
        ASSERT_TRUE(TickUntil("PlayingUnitFinishedCombatState"));
        EXPECT_EQ(automatic->Plays, 1);
        // The playing side's brain was given every frame while its unit played.
        EXPECT_GT(m_Brain0->Updates, 3);

        // A side the battle does not have is an error.
        EXPECT_THROW(Messages::Publish(CombatChannel::SWAP_BRAIN, std::shared_ptr<IPlayerBrain>(other), 5),
                     std::logic_error);
    }

    // A second controller subscribes to the same messages and is destroyed without being shut
    // down. Its destructor has to remove its own handlers, or the next message would call into a
    // freed object.
    TEST_F(CombatControllerTest, AControllerGoneWithoutDeInitializeHearsNoMoreMessages)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({KeepPlaying()}, {Finish()});
        Begin();
        ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));

        auto gone = std::make_unique<CombatStateMachine>(m_Grid.get(), &m_Generator, &m_Generator,
                                                         CombatTimingSettings{0, 0, 0, 0, 0, 0});
        gone->Initialize(m_GameContext);
        gone.reset();

        auto other = std::make_shared<ScriptedBrain>("other");
        Messages::Publish(CombatChannel::SWAP_BRAIN, std::shared_ptr<IPlayerBrain>(other), 1);
        // Exactly one swap also shows that the first controller kept its handlers when the second
        // one went.
        EXPECT_EQ(m_Side1->SwappedIn, (std::vector<std::shared_ptr<IPlayerBrain>>{other}));
    }

    // Changes the unit list in the middle of a play and follows the queue, the played count, the
    // loss records and the events. No frame passes after the play phase is reached, so the changes
    // checked are made inside the calls themselves.
    TEST_F(CombatControllerTest, UnitsJoiningAndDyingKeepTheTurnBookkeeping)
    {
        FakeUnit* a = AddUnit("A", 0, 6, 3);
        FakeUnit* b = AddUnit("B", 0, 4, 1);
        FakeUnit* c = AddUnit("C", 1, 5, 2);
        AddUnit("D", 1, 3, 1);
        Sides({KeepPlaying()}, {Finish()});
        std::vector<std::pair<IUnit*, bool>> summoned;
        std::vector<IUnit*> died;
        m_Controller->UnitSummoned() += [&summoned](IUnit* unit, bool plays) { summoned.emplace_back(unit, plays); };
        m_Controller->UnitDied() += [&died](IUnit* unit) { died.push_back(unit); };
        Begin();
        // The handlers are attached before the preparation, so the four units of the set-up are
        // reported too, with false for playing in the current turn.
        EXPECT_EQ(summoned.size(), 4u);
        EXPECT_FALSE(summoned.front().second);
        ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
        // A plays; C, B and D wait in the queue.
        TurnContext& turn = *Battle().Turn;
        ASSERT_EQ(turn.TurnQueue.size(), 3u);
        // An invented number. It only has to be large enough that a drop by one shows clearly.
        turn.UnitsAlreadyPlayed = 5;

        FakeUnit joining("J", 1, 1, 1, &m_Log);
        FakeUnit later("L", 1, 1, 1, &m_Log);
        // The second argument decides whether the unit still plays in this turn. With true J goes
        // to the end of the queue and gets its turn start; with false L is reported but does
        // neither.
        Battle().Units->Add(&joining, true);
        Battle().Units->Add(&later, false);
        EXPECT_EQ(turn.TurnQueue.back(), &joining);
        EXPECT_EQ(Count("J: OnTurnStart"), 1);
        EXPECT_EQ(Count("L: OnTurnStart"), 0);
        EXPECT_EQ(summoned.back(), std::make_pair(static_cast<IUnit*>(&later), false));

        // A queued unit leaves the queue; the playing one lowers the played count.
        c->TakeLosses(1);
        // Losses are recorded blow by blow: C has lost 1 of 2 and still stands. The next blow
        // kills it.
        EXPECT_EQ(Battle().Result.Result[1]->UnitState[0]->Count(), 1);
        c->TakeLosses(1);
        EXPECT_EQ(std::count(turn.TurnQueue.begin(), turn.TurnQueue.end(), c), 0);
        // C was still waiting for its play, so its death leaves the count at 5. A, which is
        // playing, lowers it to 4.
        EXPECT_EQ(turn.UnitsAlreadyPlayed, 5);
        a->TakeLosses(3);
        EXPECT_EQ(turn.UnitsAlreadyPlayed, 4);
        EXPECT_EQ(died, (std::vector<IUnit*>{c, a}));
        EXPECT_FALSE(Battle().Units->Contains(c));
        EXPECT_EQ(m_Generator.Destroyed, (std::vector<IUnit*>{c, a}));
        EXPECT_EQ(Count("side 0: OnUnitDied C"), 1);
        EXPECT_EQ(Count("side 1: OnUnitDied A"), 1);

        // Its events are no longer relayed.
        std::vector<const AttackEventArgs*> relayed;
        m_Controller->UnitAttacked() += [&relayed](const AttackEventArgs& args) { relayed.push_back(&args); };
        // Losing zero creatures raises the attack event without changing a stack, so it serves as
        // a plain trigger. C has left the battle and stays silent; B is the one event relayed.
        c->TakeLosses(0);
        b->TakeLosses(0);
        EXPECT_EQ(relayed.size(), 1u);
        // Both units are locals of this test, while the battle lives on into TearDown and is
        // ticked there. They have to leave the battle before they are destroyed.
        Battle().Units->Remove(&joining);
        Battle().Units->Remove(&later);
    }

    // Before the first turn there is no turn context, so the removal cannot touch a queue or a
    // played count. The unit must still leave the list, be reported to the other side and go back
    // to the generator.
    TEST_F(CombatControllerTest, AUnitThatDiesBeforeTheFirstTurnStillLeavesTheBattle)
    {
        FakeUnit* a = AddUnit("A", 0, 6, 1);
        AddUnit("B", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({Finish()}, {Finish()});
        Prepare();
        ASSERT_EQ(Battle().Turn, nullptr);
        a->TakeLosses(1);
        EXPECT_FALSE(Battle().Units->Contains(a));
        EXPECT_EQ(Count("side 1: OnUnitDied A"), 1);
        EXPECT_EQ(m_Generator.Destroyed, (std::vector<IUnit*>{a}));
    }

    // An action queued by a turn-end hook has to run before turn 2 begins, and the detour through
    // the action phase must not repeat the turn end for the players, the units or the event.
    TEST_F(CombatControllerTest, BattleActionsQueuedAtTurnEndRunBeforeTheNextTurnAndTheTurnEndRunsOnce)
    {
        AddUnit("A", 0, 6, 3);
        AddUnit("C", 1, 5, 3);
        Sides({Finish()}, {Finish()});
        int runs = 0;
        int turnEnds = 0;
        m_Controller->TurnEnded() += [&turnEnds] { ++turnEnds; };
        std::vector<std::string> phases;
        m_Side0->AtTurnEnd = [&runs](BattleContext& context)
        {
            // The action is queued in the first turn only, so one run is the exact number to
            // expect.
            if (context.Turn->Number == 1)
                context.Action->ModifyBattleActions.push_back(std::make_shared<CountingAction>(&runs));
        };
        Begin();
        ASSERT_TRUE(TickUntil("EndTurnCombatState"));
        // Stops as soon as turn 2 begins. The unit plays of that turn pass through
        // UnitFinishedDecisionCombatState in the ordinary way and would spoil the last check.
        for (int i = 0; i < 40 && Battle().Turn->Number < 2; ++i)
        {
            Tick();
            if (phases.empty() || phases.back() != Phase())
                phases.push_back(Phase());
        }
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(turnEnds, 1);
        EXPECT_EQ(Count("side 0: OnTurnEnd"), 1);
        EXPECT_EQ(Count("A: OnTurnEnd"), 1);
        EXPECT_EQ(phases.front(), "ExecuteModifyBattleActions");
        // After a unit's play the action phase leads to this phase. After a turn end it must take
        // the other way, as no unit has made a decision.
        EXPECT_EQ(std::count(phases.begin(), phases.end(), "UnitFinishedDecisionCombatState"), 0);
    }

    // Two battles on the same controller stop in the same phase on different sources. Completing
    // the first source must not pass for the work of the second visit, even though the phase has
    // the same name.
    TEST_F(CombatControllerTest, WorkLeftFromAnEarlierVisitDoesNotFinishALaterOne)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({Finish()}, {Finish()});
        auto first = std::make_shared<Engine::TaskCompletionSource<void>>();
        m_Side0->HoldTurnStart = first;
        Begin();
        ASSERT_TRUE(TickUntil("StartTurnCombatState"));
        m_Controller->CancelCombat();
        ASSERT_TRUE(TickUntil("CleanupCombatState"));

        // The next battle waits in its turn start; the first battle's turn start ends meanwhile.
        m_Units.clear();
        m_Generator.Prepared.clear();
        AddUnit("A2", 0, 6, 1);
        AddUnit("C2", 1, 5, 1);
        auto second = std::make_shared<Engine::TaskCompletionSource<void>>();
        // The same player serves both battles and now waits on a new source; the local variable
        // keeps the first one within reach.
        m_Side0->HoldTurnStart = second;
        Begin();
        ASSERT_TRUE(TickUntil("StartTurnCombatState"));
        first->SetResult();
        Tick(5);
        EXPECT_EQ(Phase(), "StartTurnCombatState");
        second->SetResult();
        EXPECT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
    }

    // A phase whose work throws counts as over: the error is logged with the phase name and the
    // machine goes on. One failure comes from a player hook at the turn start and the other from
    // the brain during its play.
    TEST_F(CombatControllerTest, AFailingPhaseIsLoggedAndTheBattleGoesOn)
    {
        AddUnit("A", 0, 6, 1);
        AddUnit("C", 1, 5, 1);
        Sides({Fail("brain broke")}, {Finish()});
        m_Side1->FailTurnStart = "hook broke";
        Engine::Log::ScopedCapture capture;
        Begin();
        ASSERT_TRUE(TickUntil("EnvironmentCombatState"));
        EXPECT_TRUE(HasLine(capture, "error: StartTurnCombatState failed: hook broke"));
        // A brain that fails ends its unit's play rather than the battle.
        ASSERT_TRUE(TickUntil("PlayingUnitFinishedCombatState"));
        EXPECT_TRUE(HasLine(capture, "error: PlayingUnitPlayCombatState failed: brain broke"));
    }

    // Covers two ways out of the machine. Clicks on units and cells go out as messages on the
    // combat channel, while unit changes and combat effects are events of the controller.
    TEST_F(CombatControllerTest, TransitionsAreLoggedAndEventsRelayed)
    {
        FakeUnit* a = AddUnit("A", 0, 6, 2);
        AddUnit("C", 1, 5, 2);
        Sides({KeepPlaying()}, {Finish()});
        Engine::Log::ScopedCapture capture;
        std::vector<IUnit*> clicked;
        Messages::Subscribe(CombatChannel::CLICK_UNIT, [&clicked](IUnit* unit) { clicked.push_back(unit); });
        std::vector<Grid::Cell*> cells;
        Messages::Subscribe(CombatChannel::CLICK_CELL, [&cells](Grid::Cell* cell) { cells.push_back(cell); });
        std::vector<std::string> captions;
        m_Controller->UnitBuffed() +=
            [&captions](const UnitCombatEffectEventArgs& args) { captions.push_back(args.Caption); };
        std::vector<IUnit*> changed;
        m_Controller->UnitChanged() += [&changed](IUnit* unit) { changed.push_back(unit); };

        Begin();
        ASSERT_TRUE(TickUntil("PlayingUnitPlayCombatState"));
        // A line names the source of the transition, its trigger and both phases. The start comes
        // from the machine itself; the next one comes from the state that finished.
        EXPECT_TRUE(HasLine(capture, "info: State transition CombatStateMachine - CombatStarted from "
                                     "SetupCombatState to StartCombatState"));
        EXPECT_TRUE(HasLine(capture, "info: State transition StartCombatState - Finished from StartCombatState to "
                                     "StartTurnCombatState"));
        // The handler was attached before the battle began, so a single entry means the change is
        // reported when a unit becomes the playing one, not for each unit in the set-up.
        EXPECT_EQ(changed, std::vector<IUnit*>{a});

        a->UnitClicked().Invoke(a);
        m_Grid->Cells()[2]->ForceClick();
        a->OnUnitCombatEffect("+5", Engine::Color::Green());
        EXPECT_EQ(clicked, std::vector<IUnit*>{a});
        EXPECT_EQ(cells, std::vector<Grid::Cell*>{m_Grid->Cells()[2]});
        EXPECT_EQ(captions, std::vector<std::string>{"+5"});
    }

    // A unit whose initialisation fails goes back to the generator and gets no loss record, while
    // the units after it and both sides are still set up.
    TEST_F(CombatControllerTest, AUnitThatCannotBeSetUpIsLeftOutAndTheRestOfTheSetUpIsMade)
    {
        AddUnit("A", 0, 6, 2);
        FakeUnit* broken = AddUnit("B", 0, 5, 2);
        broken->FailInitialize = true;
        AddUnit("C", 1, 4, 2);
        Sides({Finish()}, {Finish()});
        // The capture has to be open before Prepare, because the set-up does its work inside that
        // call.
        Engine::Log::ScopedCapture capture;
        Prepare();
        EXPECT_EQ(Battle().Units->Count(), 2);
        EXPECT_FALSE(Battle().Units->Contains(broken));
        EXPECT_EQ(m_Generator.Destroyed, std::vector<IUnit*>{broken});
        ASSERT_EQ(Battle().Players.size(), 2u);
        ASSERT_EQ(Battle().Result.Result.size(), 2u);
        EXPECT_EQ(Battle().Result.Result[0]->UnitState.size(), 1u);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains("Unit not set"));
    }

    namespace
    {
        // Counts casts at the call, not at the end, so a cast that is still held is already
        // included.
        class CountingSpell final : public ::Scripts::Runtime::Spells::HeroSpell
        {
        public:
            int Casts = 0;
            int32_t Id() const override { return 1; }
            std::string CardName() const override { return "Storm"; }
            ::Scripts::Runtime::Spells::SpellType SpellType() const override
            {
                return ::Scripts::Runtime::Spells::SpellType::Attack;
            }
            Engine::Task<void> CastAsync(const ::Scripts::Runtime::Spells::SpellContext&, Engine::CancellationToken,
                                         bool) override
            {
                ++Casts;
                // Without a hold the cast is over at once.
                return Hold != nullptr ? Hold->GetTask() : Engine::Task<void>{};
            }
            // The cast goes on until this completes.
            std::shared_ptr<Engine::TaskCompletionSource<void>> Hold;
        };
    } // namespace

    // Runs the environment phase twice where no cast is possible, once for want of a spell and
    // once for want of a target. Both must lead on to the choice of a unit without an error in the
    // log.
    TEST_F(CombatControllerTest, TheArenaCastsNothingWithoutASpellOrALivingTargetAndGoesOnQuietly)
    {
        struct Case
        {
            const char* Name;
            bool WithSpell;
            // The arena aims at side 0, whose only unit there has no creature left.
            bool TargetDead;
        };
        for (const Case c : {Case{"no spell", false, false}, Case{"no living target", true, true}})
        {
            m_Units.clear();
            m_Generator.Prepared.clear();
            // In the second case A has zero creatures and B is moved over to side 1, so the side
            // aimed at holds nothing but the empty stack A.
            AddUnit("A", 0, 6, c.TargetDead ? 0 : 2);
            AddUnit("B", 0, 5, 2)->SetPlayerNumber(c.TargetDead ? 1 : 0);
            AddUnit("C", 1, 4, 2);
            Sides({Finish()}, {Finish()});
            auto spell = std::make_shared<CountingSpell>();
            auto environment = std::make_shared<BattleEnvironmentSetup>();
            environment->EnvironmentSpellSetup = std::make_shared<BattleEnvironmentSpellSetup>();
            environment->EnvironmentSpellSetup->Spell = c.WithSpell ? spell : nullptr;
            // Both chances are certain, so the absence of a cast cannot be put down to a lucky
            // draw.
            environment->EnvironmentSpellSetup->CastChance = 1.0f;
            environment->EnvironmentSpellSetup->HitPlayerChance = 1.0f;
            Engine::Log::ScopedCapture capture;
            Prepare(environment);
            m_Controller->StartCombat();
            EXPECT_TRUE(TickUntil("SelectPlayingUnitCombatState")) << c.Name;
            EXPECT_EQ(spell->Casts, 0) << c.Name;
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u) << c.Name;
            m_Controller->CancelCombat();
            ASSERT_TRUE(TickUntil("CleanupCombatState"));
        }
    }

    namespace
    {
        // Writes down whom each cast aims at, and how hard.
        class RecordingSpell final : public ::Scripts::Runtime::Spells::HeroSpell
        {
        public:
            // One entry per cast: the target's name, a space and the spell's value. Two runs
            // compare equal only if target and strength agree in the same order.
            std::vector<std::string> Casts;
            int32_t Id() const override { return 2; }
            std::string CardName() const override { return "Storm"; }
            ::Scripts::Runtime::Spells::SpellType SpellType() const override
            {
                return ::Scripts::Runtime::Spells::SpellType::Attack;
            }
            Engine::Task<void> CastAsync(const ::Scripts::Runtime::Spells::SpellContext& context,
                                         Engine::CancellationToken, bool) override
            {
                // A context without a single target is not a TargetedSpellContext; the cast gives
                // null here and is written down as "none".
                const auto* targeted = dynamic_cast<const ::Scripts::Runtime::Spells::TargetedSpellContext*>(&context);
                const IUnit* target = targeted != nullptr ? targeted->Target.Target : nullptr;
                Casts.push_back((target != nullptr ? target->Name() : std::string("none")) + " " +
                                std::to_string(context.SpellStats.Value));
                return Engine::Task<void>{};
            }
        };
    } // namespace

    // The arena's draws come from the battle's own stream: other draws taken every frame (as the
    // idle animations take theirs) leave the battle's casts as they were, and the same global seed
    // gives the same battle seed.
    TEST_F(CombatControllerTest, TheArenasDrawsComeFromTheBattlesOwnStreamWhateverIsDrawnPerFrame)
    {
        // Plays one battle up to turn 12 and returns its casts. The argument sets how many global
        // draws are taken before each tick, which is the one thing that differs between the two
        // runs.
        const auto play = [this](int drawsPerFrame, int32_t& seed)
        {
            m_Units.clear();
            m_Generator.Prepared.clear();
            AddUnit("A", 0, 6, 3);
            AddUnit("B", 0, 5, 4);
            AddUnit("C", 1, 4, 5);
            AddUnit("D", 1, 3, 6);
            Sides({Finish()}, {Finish()});
            auto spell = std::make_shared<RecordingSpell>();
            auto environment = std::make_shared<BattleEnvironmentSetup>();
            environment->EnvironmentSpellSetup = std::make_shared<BattleEnvironmentSpellSetup>();
            environment->EnvironmentSpellSetup->Spell = spell;
            // The chances lie between 0 and 1 and the damage has a range, so whether a cast comes,
            // whom it hits and how hard are all left to the draws.
            environment->EnvironmentSpellSetup->CastChance = 0.6f;
            environment->EnvironmentSpellSetup->HitPlayerChance = 0.5f;
            environment->EnvironmentSpellSetup->StackDamagePercentage = Engine::Vector2(0.1f, 0.9f);
            // Has to come right before the preparation. The first run uses up global draws, so
            // without this the second battle would start from another state and get another seed.
            Engine::Random::InitState(7);
            Prepare(environment);
            seed = Battle().Seed;
            m_Controller->StartCombat();
            // The turn is null until the first turn starts, so that is tested first. The spell
            // only records and the brains do nothing, so nobody dies and the battle lasts as long
            // as the loop needs.
            for (int i = 0; i < 4000 && (Battle().Turn == nullptr || Battle().Turn->Number < 12); ++i)
            {
                for (int draw = 0; draw < drawsPerFrame; ++draw)
                    Engine::Random::Value();
                Tick();
            }
            EXPECT_GE(Battle().Turn != nullptr ? Battle().Turn->Number : 0, 12);
            m_Controller->CancelCombat();
            EXPECT_TRUE(TickUntil("CleanupCombatState"));
            return spell->Casts;
        };
        int32_t quietSeed = 0;
        int32_t busySeed = 0;
        // The quiet run takes no extra draws; the busy one takes three per frame from the global
        // stream.
        const std::vector<std::string> quiet = play(0, quietSeed);
        const std::vector<std::string> busy = play(3, busySeed);
        EXPECT_EQ(busySeed, quietSeed);
        // Enough casts, on more than one target, that a shifted stream would show.
        ASSERT_GE(quiet.size(), 4u);
        // If every entry equalled the first, a shifted stream could give the same list and the
        // comparison below would prove little.
        EXPECT_NE(std::count(quiet.begin(), quiet.end(), quiet.front()), static_cast<std::ptrdiff_t>(quiet.size()));
        EXPECT_EQ(busy, quiet);
    }

    // A battle left while a phase waits (on a hook, a unit, the arena's spell or its own
    // delay): the phase, the controller and the units go, the wait then ends and the frames
    // go on; nothing may wake on what is gone (the sanitizers see it if it does).
    TEST_F(CombatControllerTest, APhaseWaitingWhenItsBattleIsTornDownTouchesNothingOfIt)
    {
        using Slot = std::shared_ptr<Engine::TaskCompletionSource<void>> FakePlayer::*;
        // The kinds of work a phase can be left waiting on. The value decides where the hold is
        // placed; a delay needs none, as the timing settings do the waiting.
        enum class Wait
        {
            PlayerHook,
            UnitSetUp,
            ArenaSpell,
            BattleAction,
            Delay,
        };
        struct Case
        {
            const char* Phase;
            Wait On;
            Slot Hook = nullptr;
            // A row that leaves this out gets six zeros. A row that writes empty braces gets the
            // defaults of CombatTimingSettings itself instead.
            CombatTimingSettings Timing{0, 0, 0, 0, 0, 0};
            // Cancelled at once, so the game over comes next.
            bool Cancel = false;
            // A phase passed through first (the same phase may be visited before without waiting).
            const char* After = nullptr;
        };
        const Case cases[] = {
            {"SetupCombatState", Wait::UnitSetUp},
            {"StartCombatState", Wait::PlayerHook, &FakePlayer::HoldStartCombat},
            {"StartCombatState", Wait::Delay, nullptr, {0.3f, 0, 0, 0, 0, 0}},
            {"StartTurnCombatState", Wait::PlayerHook, &FakePlayer::HoldTurnStart},
            {"StartTurnCombatState", Wait::Delay, nullptr, {0, 0.3f, 0, 0, 0, 0}},
            {"EnvironmentCombatState", Wait::ArenaSpell},
            {"UnitStartingTurnCombatState", Wait::PlayerHook, &FakePlayer::HoldBeforePlay},
            {"EndTurnCombatState", Wait::PlayerHook, &FakePlayer::HoldTurnEnd},
            {"EndTurnCombatState", Wait::Delay, nullptr, {0, 0, 0, 0, 0.3f, 0}},
            {"ExecuteModifyBattleActions", Wait::BattleAction, nullptr, {}, false, "EndTurnCombatState"},
            {"GameOverCombatState", Wait::PlayerHook, &FakePlayer::HoldEndCombat, {}, true},
            {"GameOverCombatState", Wait::Delay, nullptr, {0, 0, 0, 0, 0, 0.3f}, true},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(c.Phase) + (c.On == Wait::Delay ? " (delay)" : ""));
            // The delays are fixed when a controller is made, so each case needs its own. This
            // also replaces the one destroyed at the end of the case before.
            NewController(c.Timing);
            m_Units.clear();
            m_Generator.Prepared.clear();
            AddUnit("A", 0, 6, 2);
            AddUnit("C", 1, 5, 2);
            Sides({Finish()}, {Finish()});
            // Held by the test as well, so it can still be completed after the battle and its
            // units have been destroyed.
            auto hold = std::make_shared<Engine::TaskCompletionSource<void>>();
            std::shared_ptr<BattleEnvironmentSetup> environment;
            auto spell = std::make_shared<CountingSpell>();
            switch (c.On)
            {
            case Wait::PlayerHook:
                (*m_Side0).*c.Hook = hold;
                break;
            case Wait::UnitSetUp:
                // The first unit's initialisation stays open, which leaves the preparation
                // unfinished. This case is not started, so the machine remains in the set-up
                // phase.
                m_Units.front()->HoldInitialize = hold;
                break;
            case Wait::ArenaSpell:
                spell->Hold = hold;
                environment = std::make_shared<BattleEnvironmentSetup>();
                environment->EnvironmentSpellSetup = std::make_shared<BattleEnvironmentSpellSetup>();
                environment->EnvironmentSpellSetup->Spell = spell;
                environment->EnvironmentSpellSetup->CastChance = 1.0f;
                environment->EnvironmentSpellSetup->HitPlayerChance = 1.0f;
                break;
            case Wait::BattleAction:
                // Both the hook and the action share the hold by value, so neither depends on this
                // scope.
                m_Side0->AtTurnEnd = [hold](BattleContext& context)
                { context.Action->ModifyBattleActions.push_back(std::make_shared<HeldAction>(hold)); };
                break;
            case Wait::Delay:
                break;
            }
            Prepare(environment);
            // The set-up is left as soon as the battle starts.
            if (c.On != Wait::UnitSetUp)
                m_Controller->StartCombat();
            if (c.Cancel)
                m_Controller->CancelCombat();
            // The action phase also comes after each unit's play, with nothing to wait for. Going
            // to the turn end first makes the next visit the one with the held action.
            if (c.After != nullptr)
            {
                ASSERT_TRUE(TickUntil(c.After));
            }
            ASSERT_TRUE(TickUntil(c.Phase));
            // A phase that is not really waiting would be gone after three frames, and the
            // teardown below would test nothing.
            Tick(3);
            ASSERT_EQ(Phase(), c.Phase);

            // The order is the point of the test: the controller and the units go first, and the
            // hold is completed afterwards, so that a waiter wakes up when its battle no longer
            // exists.
            m_Controller->DeInitialize();
            m_Controller.reset();
            m_Units.clear();
            m_Generator.Prepared.clear();
            hold->TrySetResult();
            // Past the delays, which count game time or real time.
            const auto start = std::chrono::steady_clock::now();
            // The delays are 0.3 seconds, so 400 milliseconds of real time outlast them. The other
            // cases have no clock to wait for and run just the 60 frames.
            const auto wait = c.On == Wait::Delay ? std::chrono::milliseconds(400) : std::chrono::milliseconds(0);
            for (int frame = 0; frame < 60 || std::chrono::steady_clock::now() - start < wait; ++frame)
                m_Runtime.RunFrames(1);
        }
        // The players are let go here, so TearDown finds no sides to release and, with the
        // controller already null, skips its ticks.
        m_Side0 = nullptr;
        m_Side1 = nullptr;
    }
} // namespace CombatTests
