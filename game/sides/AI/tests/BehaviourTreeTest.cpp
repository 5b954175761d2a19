/*
 * Checks the behaviour tree nodes, and the strategies that build trees from them, on a small
 * battle with one unit on each side. Leaves with preset answers write their names to a shared log,
 * so a test can read which conditions were asked, in what order and how often. Scripted random
 * sources hand out known draws and remember the ranges they were asked for. Actions gather in the
 * tree context until OnNewTurn clears them, so a test calls it before it looks at a fresh result.
 */
#include "AiFakes.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Testing/ScriptedRandom.h"
#include "game/AI/BehaviourTree/Nodes.h"
#include "game/AI/BehaviourTree/Strategies.h"
#include "game/AI/Brains/GameActions.h"
#include "game/AI/Brains/IGridCondition.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::BehaviourTree;
        using Scripts::AI::Brains::IGameAction;
        using Scripts::AI::Brains::IGridCondition;

        // Answers as told and writes its name down when asked.
        class Answer final : public IGridCondition
        {
        public:
            // The log is borrowed: the vector must outlive every tree that holds this condition.
            Answer(std::string name, bool holds, std::vector<std::string>* log)
                : Name(std::move(name)), Holds(holds), m_Log(log)
            {
            }
            // The name is written whatever the answer, so the log counts the times a condition was
            // asked and not the times it held.
            bool Evaluate(BattleContext&) override
            {
                m_Log->push_back(Name);
                return Holds;
            }
            std::string Name;
            // Open to change after the tree is built, which lets one tree be evaluated again under
            // other answers.
            bool Holds;

        private:
            std::vector<std::string>* m_Log;
        };

        // Does nothing when run. Tests tell such actions apart by pointer, to see which of them
        // the context collected.
        class NoAction final : public IGameAction
        {
        public:
            Engine::Task<void> Action(BattleContext&, Engine::CancellationToken) override { return {}; }
        };

        using Korvel::Framework::Testing::ScriptedRandom;

        // A strategy whose tree is one condition node.
        class OneNodeStrategy final : public IBehaviourStrategy
        {
        public:
            OneNodeStrategy(std::shared_ptr<IGridCondition> condition, std::shared_ptr<IGameAction> action)
                : m_Condition(std::move(condition)), m_Action(std::move(action))
            {
            }
            // Each call makes a new node, but around the same condition and action, so a later
            // change to the condition reaches trees already built.
            NodePtr BuildTree() override { return std::make_shared<ConditionActionNode>(m_Condition, m_Action, 1); }

        private:
            std::shared_ptr<IGridCondition> m_Condition;
            std::shared_ptr<IGameAction> m_Action;
        };

        // A context that exists but belongs to no battle, for the case between a null context and
        // a proper one.
        class OtherContext final : public ITreeContext
        {
        };
    } // namespace

    class BehaviourTreeTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            Engine::Random::InitState(4);
            Context.BattleContext = &Fight.Context;
            Fight.Play(Me);
        }
        // Undoes the seeding in SetUp, so that the fixed global stream does not carry over into
        // other tests.
        void TearDown() override { Engine::Random::Reset(); }

        // The condition writes to the fixture's Log. The weight only matters under a weighted
        // selector; elsewhere the default of 1 will do.
        std::shared_ptr<ConditionActionNode> Leaf(const std::string& name, bool holds, int weight = 1)
        {
            return std::make_shared<ConditionActionNode>(std::make_shared<Answer>(name, holds, &Log),
                                                         std::make_shared<NoAction>(), weight);
        }

        std::vector<std::string> Log;
        // Must stay above Me and Foe, which are references to units this battle hands out while
        // the fixture's members are being initialised.
        Battle Fight{8, 6};
        FakeUnit& Me = Fight.Add("me", 0, 1, 1);
        FakeUnit& Foe = Fight.Add("foe", 1, 6, 4);
        BattleTreeContext Context;
    };

    // The weights 6, 2 and 1 add up to 9, and each draw from 0 to 8 is played once. Draws 0 to 5
    // land on "six", 6 and 7 on "two" and 8 on "one", so each node comes first as often as its
    // weight says.
    TEST_F(BehaviourTreeTest, EachWeightedNodeWinsExactlyItsWeightsShareOfFirstPicks)
    {
        auto random = std::make_shared<ScriptedRandom>();
        WeightedSelector selector(random, {Leaf("six", true, 6), Leaf("two", true, 2), Leaf("one", true, 1)});
        std::vector<std::string> firstPicks;
        for (int draw = 0; draw < 9; ++draw)
        {
            Log.clear();
            // One scripted number is enough, because every leaf succeeds and the first pick ends
            // the evaluation.
            random->Ints = {draw};
            EXPECT_EQ(selector.Evaluate(&Context), NodeState::Success);
            firstPicks.push_back(Log.at(0));
        }
        // The upper bound is the sum of the weights and is itself never drawn: 9 is asked for, 8
        // is the highest draw used.
        EXPECT_EQ(random->Asked.front(), (std::pair<int, int>{0, 9}));
        EXPECT_EQ(firstPicks,
                  (std::vector<std::string>{"six", "six", "six", "six", "six", "six", "two", "two", "one"}));
    }

    TEST_F(BehaviourTreeTest, AllFailingWeightedNodesAreEachTriedOnceAndWeightZeroIsLeftOutOfCasting)
    {
        auto random = std::make_shared<ScriptedRandom>();
        // Draw 8 of 9 lands on "one", which fails and drops out, leaving 6 + 2 = 8. Draw 0 then
        // picks "six", leaving 2, and the last 0 picks "two".
        random->Ints = {8, 0, 0};
        WeightedSelector selector(random, {Leaf("six", false, 6), Leaf("two", false, 2), Leaf("one", false, 1)});
        EXPECT_EQ(selector.Evaluate(&Context), NodeState::Fail);
        EXPECT_EQ(Log, (std::vector<std::string>{"one", "six", "two"}));
        EXPECT_EQ(random->Asked, (std::vector<std::pair<int, int>>{{0, 9}, {0, 8}, {0, 2}}))
            << "the total shrinks as nodes drop out";

        // A spell kind of weight 0 or less is not in the casting tree at all.
        auto counting = std::make_shared<ScriptedRandom>();
        WeightedCastingStrategy strategy(nullptr, counting,
                                         {{std::make_shared<Scripts::AI::Brains::SpellSelectorBase>(), 3},
                                          {std::make_shared<Scripts::AI::Brains::SpellSelectorBase>(), 0},
                                          {std::make_shared<Scripts::AI::Brains::SpellSelectorBase>(), -1}});
        // The one remaining node is tried and fails. Had another entry become a node, a second
        // range would show up in Asked.
        EXPECT_EQ(strategy.BuildTree()->Evaluate(&Context), NodeState::Fail);
        EXPECT_EQ(counting->Asked, (std::vector<std::pair<int, int>>{{0, 3}})) << "one node, weight 3";
    }

    // Each selector draws from the battle's own stream, whatever source it was built with and
    // whatever else draws from the global one between its evaluations.
    TEST_F(BehaviourTreeTest, WeightedSelectorsPickInTheBattleStreamsOrderWhateverElseDraws)
    {
        // Runs four rounds and returns the order in which the leaves were asked. The number of
        // foreign draws grows by round: with otherDraws at 3 they are 0, 3, 6 and 9.
        auto picks = [&](int otherDraws)
        {
            // Each call starts a new stream from the same seed; otherwise the second call would go
            // on where the first one stopped and could not be compared with it.
            Fight.Context.Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(9);
            auto own = std::make_shared<ScriptedRandom>();
            // All leaves fail, so every evaluation goes through all three and the log shows the
            // full order of picks. One selector has a source of its own and the other has none.
            WeightedSelector scripted(own, {Leaf("a6", false, 6), Leaf("a2", false, 2), Leaf("a1", false, 1)});
            WeightedSelector plain(nullptr, {Leaf("b6", false, 6), Leaf("b2", false, 2), Leaf("b1", false, 1)});
            Log.clear();
            for (int round = 0; round < 4; ++round)
            {
                for (int draw = 0; draw < otherDraws * round; ++draw)
                    Engine::Random::Value();
                scripted.Evaluate(&Context);
                plain.Evaluate(&Context);
            }
            EXPECT_TRUE(own->Asked.empty()) << "the battle's stream outranks a selector's own source";
            // The lambda returns by value, so the caller keeps a copy that the next Log.clear()
            // does not touch.
            return Log;
        };
        const std::vector<std::string> expected = picks(0);
        // Four rounds of two selectors with three failing leaves each make 24 entries.
        ASSERT_EQ(expected.size(), 24u);
        for (int otherDraws : {1, 3})
            EXPECT_EQ(picks(otherDraws), expected) << otherDraws << " other draws a round";
    }

    TEST_F(BehaviourTreeTest, NoBattleContextCollectsNothingAndAFailingSequenceKeepsItsEarlierAction)
    {
        auto action = std::make_shared<ActionNode>(std::make_shared<NoAction>());
        auto tree = std::make_shared<Selector>(std::vector<NodePtr>{Leaf("holds", true), action});
        OtherContext other;
        EXPECT_EQ(tree->Evaluate(nullptr), NodeState::Fail);
        EXPECT_EQ(tree->Evaluate(&other), NodeState::Fail);
        EXPECT_TRUE(Log.empty()) << "conditions are not asked outside a battle context";

        // The action is collected first, then "fails" ends the sequence, so "never" is not asked.
        // The action already collected is not taken back.
        Sequence sequence({action, Leaf("fails", false), Leaf("never", true)});
        EXPECT_EQ(sequence.Evaluate(&Context), NodeState::Fail);
        EXPECT_EQ(Context.Actions().size(), 1u);
        EXPECT_EQ(Log, std::vector<std::string>{"fails"});
        // Without children a selector has found no success and fails, while a sequence has met no
        // failure and succeeds.
        EXPECT_EQ(Selector({}).Evaluate(&Context), NodeState::Fail);
        EXPECT_EQ(Sequence({}).Evaluate(&Context), NodeState::Success);
        Context.OnNewTurn();
        EXPECT_TRUE(Context.Actions().empty());
    }

    TEST_F(BehaviourTreeTest, TheCompositeTreeEvaluatesItsAttackOnceWithoutACastAndAgainAfterAFailedOne)
    {
        auto castAction = std::make_shared<NoAction>();
        auto attackAction = std::make_shared<NoAction>();
        auto moveAction = std::make_shared<NoAction>();
        auto cast = std::make_shared<Answer>("cast", false, &Log);
        auto attack = std::make_shared<Answer>("attack", true, &Log);
        // The arguments go in as attack, cast, move, although the tree asks the cast first. All
        // three have the same type, so the compiler does not notice a swap.
        CompositeStrategy strategy(
            std::make_shared<OneNodeStrategy>(attack, attackAction),
            std::make_shared<OneNodeStrategy>(cast, castAction),
            std::make_shared<OneNodeStrategy>(std::make_shared<Answer>("move", true, &Log), moveAction));
        NodePtr tree = strategy.BuildTree();

        EXPECT_EQ(tree->Evaluate(&Context), NodeState::Success);
        EXPECT_EQ(Log, (std::vector<std::string>{"cast", "attack"}));
        EXPECT_EQ(Context.Actions(), std::vector<GameActionPtr>{attackAction});

        Log.clear();
        Context.OnNewTurn();
        // The same tree runs again with the answers turned round. The cast holds and its action is
        // collected, the attack after it fails, the attack is tried once more without the cast,
        // and the move finally succeeds. The cast action stays in the list ahead of the move.
        cast->Holds = true;
        attack->Holds = false;
        EXPECT_EQ(tree->Evaluate(&Context), NodeState::Success);
        EXPECT_EQ(Log, (std::vector<std::string>{"cast", "attack", "attack", "move"}));
        EXPECT_EQ(Context.Actions(), (std::vector<GameActionPtr>{castAction, moveAction}));
    }

    TEST_F(BehaviourTreeTest, TheDefaultStrategyCastsThenStrikesWhatIsInReachOrWalksTowardsTheEnemy)
    {
        // The strategy makes its own actions, so there are no pointers to compare. Their dynamic
        // types are compared instead, by names taken from typeid in the same program, since the
        // text of such a name differs between compilers.
        auto kinds = [this]
        {
            std::vector<std::string> names;
            for (const auto& action : Context.Actions())
                names.push_back(typeid(*action).name());
            return names;
        };
        const std::string cast = typeid(Scripts::AI::Brains::SpellCastAction).name();
        const std::string strike = typeid(Scripts::AI::Brains::AttackNearbyTarget).name();
        const std::string walk = typeid(Scripts::AI::Brains::MoveToCellInRange).name();
        FakePowerService power;

        Context.OnNewTurn();
        EXPECT_EQ(DefaultStrategy(&power, 0.0f, 0.0f).BuildTree()->Evaluate(&Context), NodeState::Success);
        EXPECT_EQ(kinds(), std::vector<std::string>{walk}) << "nothing in reach, no cast: walk";

        // Foe is declared to be in reach without moving either unit. Together with the last
        // argument going from 0 to 1, this turns the lone walk into a cast followed by a strike.
        Me.AttackableNow = {&Foe};
        Context.OnNewTurn();
        EXPECT_EQ(DefaultStrategy(&power, 0.0f, 1.0f).BuildTree()->Evaluate(&Context), NodeState::Success);
        EXPECT_EQ(kinds(), (std::vector<std::string>{cast, strike}));
    }
} // namespace AiTests
