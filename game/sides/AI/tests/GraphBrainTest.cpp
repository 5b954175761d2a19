/*
 * Drives the graph-running AI brain through initialising, playing turns, cancelling and
 * de-initialising, and checks the turn's task and the side's agent at each stage. Graphs are
 * parsed from JSON built here, using a condition with a fixed answer for graphs that end at once
 * and an action that waits for a blackboard flag for graphs that keep running. The fixture's setup
 * object turns a graph into a brain. PlayAsync does the first tick itself; after that a turn needs
 * the brain's update and a runtime frame, which RunFrames pairs up.
 */
#include "AiFakes.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/bt/Graph.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"
#include "game/AI/NodeTree/TavrelBehaviourBrain.h"
#include "game/AI/NodeTree/TestableBehaviourTreeOwner.h"

#include <gtest/gtest.h>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::NodeTree;
        using Engine::Bt::GraphJson;
        using Engine::Bt::GraphRef;
        using Engine::Bt::Status;

        // Runs until the test sets the blackboard's "release" flag; counts its pauses.
        class Wait final : public Engine::Bt::ActionTask
        {
        public:
            // Static because the graph creates the task through the registered factory and the
            // tests never hold the instance. It therefore carries over between tests, and SetUp
            // resets it.
            static inline int Pauses = 0;
            void OnUpdate() override
            {
                // Find gives a pointer, so a blackboard without the flag is treated like one where
                // it is false: the action goes on running.
                if (const bool* release = GetBlackboard().Find<bool>("release"); release != nullptr && *release)
                    EndAction(true);
            }
            void OnPause() override { ++Pauses; }
        };

        class Answer final : public Engine::Bt::ConditionTask
        {
        public:
            explicit Answer(bool value) : m_Value(value) {}
            bool OnCheck() override { return m_Value; }

        private:
            bool m_Value;
        };

        // Has to run before a graph is parsed, because the JSON names its node kinds and the names
        // must be known by then.
        void RegisterKinds()
        {
            Engine::Bt::RegisterActionTask<Wait>(
                "BrainTestWait", {[](const Engine::Bt::NodeSource&) { return std::make_unique<Wait>(); }});
            Engine::Bt::RegisterConditionTask<Answer>(
                "BrainTestAnswer", {[](const Engine::Bt::NodeSource& source)
                                    { return std::make_unique<Answer>(source.Read<bool>("Value").InlineValue()); }});
        }

        // The inner "value" object gives the parameter inline. The other form, "bind", names a
        // blackboard variable and is used by the broken graph further down.
        GraphJson AnswerNode(bool value)
        {
            return {{"kind", "BrainTestAnswer"}, {"name", "answer"}, {"parameters", {{"Value", {{"value", value}}}}}};
        }

        GraphRef MakeGraph(GraphJson root)
        {
            // The brain fills these variables by name. Of the four sub-trees just waitTree has a
            // value of its own, so a test can tell an override, a graph's own tree and no tree
            // apart.
            GraphJson variables = GraphJson::array({
                {{"name", "release"}, {"type", "bool"}},
                {{"name", "waitChance"}, {"type", "float"}},
                {{"name", "castChance"}, {"type", "float"}},
                {{"name", "waitTree"},
                 {"type", "graph"},
                 {"value", {{"name", "own wait"}, {"root", AnswerNode(true)}}}},
                {{"name", "castingTree"}, {"type", "graph"}},
                {{"name", "attackingTree"}, {"type", "graph"}},
                {{"name", "movingTree"}, {"type", "graph"}},
            });
            return Engine::Bt::Graph::Parse(
                {{"name", "brain test"}, {"variables", variables}, {"root", std::move(root)}}, "brain-test.json");
        }

        class GraphBrainTest : public ::testing::Test
        {
        protected:
            void SetUp() override
            {
                RegisterKinds();
                Wait::Pauses = 0;
                m_Setup = std::make_shared<NodeTreeAiBrainSetup>();
                // The two chances differ, so mixing them up would show. Both are exact in binary,
                // so they can be compared with plain equality.
                m_Setup->WaitChance = 0.25f;
                m_Setup->CastChance = 0.5f;
            }

            std::shared_ptr<TavrelBehaviourBrain> MakeBrain(GraphRef tree, int side = 1)
            {
                // Replaces the tree of the shared setup, so after a second call the setup refers
                // to the newer graph. A test that looks up the instance through the setup's tree
                // must do so before making another brain with a different one.
                m_Setup->Tree = std::move(tree);
                auto brain = std::dynamic_pointer_cast<TavrelBehaviourBrain>(m_Setup->GetAIBrain(m_Context));
                // The side number has to be set before the battle is initialised, since the agent
                // made there is named after it: side 1 gives "AIAgent1".
                brain->SetPlayer(side);
                return brain;
            }

            // Frames with the brain's update before each, as the side's player object runs it.
            void RunFrames(TavrelBehaviourBrain& brain, int count)
            {
                for (int i = 0; i < count; ++i)
                {
                    brain.OnUpdate();
                    m_Runtime.RunFrames(1);
                }
            }

            Engine::Testing::HeadlessRuntime m_Runtime;
            FakeGameContext m_Context;
            Battle m_Battle;
            std::shared_ptr<NodeTreeAiBrainSetup> m_Setup;
        };
    } // namespace

    TEST_F(GraphBrainTest, InitializingMakesTheSidesAgentAndFillsItsBlackboard)
    {
        auto brain = MakeBrain(MakeGraph(AnswerNode(true)));
        const GraphRef attack = MakeGraph(AnswerNode(false));
        // Set after the brain was made and still honoured, because the brain reads the overrides
        // when it initialises a battle and not when it is created.
        m_Setup->AttackStrategyOverride = attack;
        brain->InitializeBattle(m_Battle.Context);

        TestableBehaviourTreeOwner* agent = brain->Agent();
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(agent->Owner()->Name(), "AIAgent1");
        EXPECT_FALSE(agent->Repetition());
        auto* instance = agent->GetGraphInstance(m_Setup->Tree.Get());
        ASSERT_NE(instance, nullptr);
        const auto& blackboard = instance->GetBlackboard();
        EXPECT_EQ(blackboard.GetValue<Core::BattleContext*>("battleContext"), &m_Battle.Context);
        EXPECT_EQ(blackboard.GetValue<Scripts::Runtime::Boothstrap::IZelvanGameContext*>("context"), &m_Context);
        // Until a turn is played the blackboard holds a token that nobody can cancel; PlayAsync
        // later stores the token of the turn.
        EXPECT_FALSE(blackboard.GetValue<Engine::CancellationToken>("ct").CanBeCanceled());
        EXPECT_EQ(blackboard.GetValue<float>("waitChance"), 0.25f);
        EXPECT_EQ(blackboard.GetValue<float>("castChance"), 0.5f);
        EXPECT_EQ(blackboard.GetValue<GraphRef>("attackingTree"), attack);
        // Without overrides the graph's own sub-trees stay.
        const GraphRef ownWait = std::any_cast<GraphRef>(m_Setup->Tree.Get()->FindVariable("waitTree")->Initial);
        ASSERT_NE(ownWait, nullptr);
        EXPECT_EQ(blackboard.GetValue<GraphRef>("waitTree"), ownWait);
        EXPECT_EQ(blackboard.GetValue<GraphRef>("movingTree"), nullptr);

        // Each call makes a new brain.
        EXPECT_NE(m_Setup->GetAIBrain(m_Context), m_Setup->GetAIBrain(m_Context));
    }

    TEST_F(GraphBrainTest, ATurnTicksInPlayAndThenInEveryUpdateUntilTheGraphEnds)
    {
        auto brain = MakeBrain(MakeGraph(AnswerNode(true)));
        EXPECT_TRUE(brain->CanBeStopped());
        brain->InitializeBattle(m_Battle.Context);
        Engine::CancellationTokenSource source;
        auto turn = brain->PlayAsync(m_Battle.Context, source.Token());
        // No frame has run yet, so this one tick must have happened inside PlayAsync.
        EXPECT_EQ(brain->Agent()->Ticks(), 1u);
        RunFrames(*brain, 3);
        EXPECT_TRUE(turn.IsCompletedSuccessfully());
        // A lower bound and not an exact number: what matters is that the updates ticked the graph
        // again after the first tick.
        EXPECT_GE(brain->Agent()->Ticks(), 2u);

        // The next unit starts the graph from its root, with its own token.
        const uint64_t before = brain->Agent()->Ticks();
        Engine::CancellationTokenSource next;
        auto second = brain->PlayAsync(m_Battle.Context, next.Token());
        RunFrames(*brain, 3);
        EXPECT_TRUE(second.IsCompletedSuccessfully());
        EXPECT_GE(brain->Agent()->Ticks(), before + 2);
        EXPECT_EQ(brain->Agent()->GetBlackboard()->GetValue<Engine::CancellationToken>("ct"), next.Token());

        // Taken beforehand because Agent() is null after the de-initialisation. The object can
        // still be asked afterwards, as it is just marked for destruction and no frame has run
        // since.
        Engine::SceneObject* agentObject = brain->Agent()->Owner();
        brain->DeInitializeBattle(m_Battle.Context);
        EXPECT_EQ(brain->Agent(), nullptr);
        EXPECT_TRUE(agentObject->IsDestroyPending());
        EXPECT_TRUE(brain->CanBeStopped());
    }

    TEST_F(GraphBrainTest, ARunningGraphKeepsTheTurnUntilItsActionEnds)
    {
        auto brain = MakeBrain(MakeGraph({{"kind", "BrainTestWait"}, {"name", "wait"}}));
        brain->InitializeBattle(m_Battle.Context);
        auto turn = brain->PlayAsync(m_Battle.Context, {});
        RunFrames(*brain, 5);
        // The waiting action has had its tick in PlayAsync and five updates, so neither the
        // passing of frames nor repeated ticks may end the turn.
        EXPECT_FALSE(turn.IsCompleted());
        EXPECT_FALSE(brain->CanBeStopped());

        // The agent's blackboard is the one the waiting action reads, so setting the flag here is
        // what lets it end on a later tick.
        brain->Agent()->GetBlackboard()->SetValue("release", true);
        RunFrames(*brain, 2);
        EXPECT_TRUE(turn.IsCompletedSuccessfully());
        EXPECT_TRUE(brain->CanBeStopped());
    }

    TEST_F(GraphBrainTest, ATurnStillRunningEndsAtTheNextUpdateWhenItsBattleIsDeInitialised)
    {
        auto brain = MakeBrain(MakeGraph({{"kind", "BrainTestWait"}, {"name", "wait"}}));
        brain->InitializeBattle(m_Battle.Context);
        auto turn = brain->PlayAsync(m_Battle.Context, {});
        RunFrames(*brain, 2);
        ASSERT_FALSE(turn.IsCompleted());
        brain->DeInitializeBattle(m_Battle.Context);
        EXPECT_FALSE(turn.IsCompleted()) << "not inside the de-initialisation";
        // The runtime alone is stepped, without the brain's OnUpdate. After the de-initialisation
        // the pending turn must finish by itself in the next frame.
        m_Runtime.RunFrames(1);
        EXPECT_TRUE(turn.IsCompletedSuccessfully());
    }

    TEST_F(GraphBrainTest, CancellingPausesTheGraphAndEndsTheTurnWithTheCancellation)
    {
        auto brain = MakeBrain(MakeGraph({{"kind", "BrainTestWait"}, {"name", "wait"}}));
        brain->InitializeBattle(m_Battle.Context);
        Engine::CancellationTokenSource source;
        auto turn = brain->PlayAsync(m_Battle.Context, source.Token());
        RunFrames(*brain, 2);
        source.Cancel();
        RunFrames(*brain, 2);
        EXPECT_TRUE(turn.IsCanceled());
        // Two frames ran after the cancellation, yet the pause must be passed on to the running
        // action a single time.
        EXPECT_EQ(Wait::Pauses, 1);

        // With no agent at all the cancellation still ends the turn.
        auto bare = MakeBrain(MakeGraph(AnswerNode(true)));
        Engine::CancellationTokenSource cancelled;
        cancelled.Cancel();
        auto bareTurn = bare->PlayAsync(m_Battle.Context, cancelled.Token());
        RunFrames(*bare, 1);
        EXPECT_TRUE(bareTurn.IsCanceled());
    }

    TEST_F(GraphBrainTest, AFailingOrBrokenGraphLogsItsErrorAndEndsTheTurn)
    {
        const GraphJson failing = AnswerNode(false);
        // A bound parameter whose variable does not exist: the root status is an error.
        const GraphJson broken = {
            {"kind", "SubTree"}, {"name", "broken"}, {"parameters", {{"tree", {{"bind", "nowhere"}}}}}};
        for (const GraphJson& root : {failing, broken})
        {
            // Created anew for each graph, so the error found below belongs to this graph and
            // cannot be left over from the one before.
            Engine::Log::ScopedCapture capture;
            auto brain = MakeBrain(MakeGraph(root));
            brain->InitializeBattle(m_Battle.Context);
            auto turn = brain->PlayAsync(m_Battle.Context, {});
            RunFrames(*brain, 3);
            EXPECT_TRUE(turn.IsCompletedSuccessfully()) << root.dump();
            bool logged = false;
            // The message must start with the agent's name and also contain the graph's name and
            // the name of its root node, for example "brain test, broken". That is what lets a
            // reader of the log find the failing graph.
            for (const auto& line : capture.Entries())
                if (line.Level == Engine::LogLevel::Error && line.Message.find("AIAgent1 has running error") == 0 &&
                    line.Message.find("brain test, " + root["name"].get<std::string>()) != std::string::npos)
                    logged = true;
            EXPECT_TRUE(logged) << root.dump();
            brain->DeInitializeBattle(m_Battle.Context);
        }
    }

    TEST_F(GraphBrainTest, ASetUpWhoseGraphFileCannotBeUsedEndsEveryTurnAndABrokenOverrideLeavesTheGraphsOwn)
    {
        Engine::Log::ScopedCapture capture;
        // A link gives the graph by name, so a name that leads nowhere does not stop the brain
        // from being made. It shows as logged errors, and each turn still ends normally so that
        // the battle can go on.
        m_Setup->Tree = Engine::Bt::GraphLink("ai/NoSuchGraph");
        auto brain = std::dynamic_pointer_cast<TavrelBehaviourBrain>(m_Setup->GetAIBrain(m_Context));
        brain->SetPlayer(1);
        brain->InitializeBattle(m_Battle.Context);
        auto turn = brain->PlayAsync(m_Battle.Context, {});
        RunFrames(*brain, 2);
        EXPECT_TRUE(turn.IsCompletedSuccessfully());
        EXPECT_TRUE(capture.Contains("The graph 'ai/NoSuchGraph' cannot be used"));
        EXPECT_TRUE(capture.Contains("AIAgent1 has no behaviour graph to run"));
        brain->DeInitializeBattle(m_Battle.Context);

        auto playing = MakeBrain(MakeGraph(AnswerNode(true)));
        // The main graph is usable this time and just the override is not. The same capture is
        // still open, so the different graph name is what tells this error from the earlier one.
        m_Setup->MovementStrategyOverride = Engine::Bt::GraphLink("ai/NoSuchMove");
        playing->InitializeBattle(m_Battle.Context);
        const auto& blackboard = playing->Agent()->GetGraphInstance(m_Setup->Tree.Get())->GetBlackboard();
        EXPECT_EQ(blackboard.GetValue<GraphRef>("movingTree"), nullptr);
        EXPECT_TRUE(capture.Contains("The graph 'ai/NoSuchMove' cannot be used"));
        playing->DeInitializeBattle(m_Battle.Context);
    }
} // namespace AiTests
