/*
 * Checks the grid conditions one at a time against a small fake battle, in which the unit `Me`
 * stands on side 0 and each test adds whatever enemies or spells it needs. Chance is made
 * repeatable by scripting the random draws before a call. The count of draws left over then shows
 * whether a condition drew at all, and so in which order it ran its checks. Unit abilities are set
 * directly on the fakes, as lists of cells or as lambdas that accept just the expected arguments.
 */
#include "AiFakes.h"

#include "engine/core/Random.h"
#include "game/AI/Brains/GridConditions.h"
#include "game/AI/Brains/SpellSelectors.h"

#include <gtest/gtest.h>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;
        using Scripts::Runtime::Rewards::ConditionType;

        // Condition with a preset answer. `Calls` counts the evaluations, so a test can tell a
        // child that was skipped from one that ran and gave the same result.
        class Fixed final : public IGridCondition
        {
        public:
            explicit Fixed(bool answer) : Answer(answer) {}
            bool Answer;
            int Calls = 0;
            bool Evaluate(BattleContext&) override
            {
                ++Calls;
                return Answer;
            }
        };
    } // namespace

    class GridConditionTest : public ::testing::Test
    {
    protected:
        // Puts `Me` in play and makes it the sole entry in the turn queue, so that conditions
        // asking about the acting unit find it.
        void SetUp() override
        {
            Engine::Random::InitState(5);
            Fight.Play(Me);
            Fight.Context.Turn->TurnQueue = {&Me};
        }

        // The random state is global, so scripted draws a test leaves unused, as the waiting test
        // does, must not reach the next one.
        void TearDown() override { Engine::Random::Reset(); }

        Battle Fight;
        // Must stay below `Fight`: members are initialised in declaration order, and this
        // reference is bound to a unit that `Fight` creates.
        FakeUnit& Me = Fight.Add("me", 0, 2, 2);
    };

    TEST_F(GridConditionTest, WaitingNeedsPassingAllowedThenTheChance)
    {
        ShouldWaitCondition always(1.0f);
        ShouldWaitCondition never(0.0f);
        Engine::Random::ScriptDraws({0.99f});
        EXPECT_TRUE(always.Evaluate(Fight.Context));
        // The comparison includes its limit: with chance 0, a draw of exactly 0 still passes and
        // 0.01 fails.
        Engine::Random::ScriptDraws({0.0f, 0.01f});
        EXPECT_TRUE(never.Evaluate(Fight.Context));
        EXPECT_FALSE(never.Evaluate(Fight.Context));

        // The unit may not pass: no draw at all.
        Me.PassAllowed = false;
        // A draw of 0 would pass any chance, so the false result can come solely from the ban on
        // passing. The draw still being there shows that the ban is checked first.
        Engine::Random::ScriptDraws({0.0f});
        EXPECT_FALSE(always.Evaluate(Fight.Context));
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 1u);
    }

    TEST_F(GridConditionTest, CastingNeedsTheChanceThenTheSide)
    {
        ShouldCastCondition half(0.5f);
        // 0.5 equals the chance and passes, 0.6 fails. The last draw, 0.1, passes the chance, so
        // the false result after it comes from the side. No draw is left, so here the draw is made
        // before the side is asked, the reverse of the waiting condition.
        Engine::Random::ScriptDraws({0.5f, 0.6f, 0.1f});
        EXPECT_TRUE(half.Evaluate(Fight.Context));
        EXPECT_FALSE(half.Evaluate(Fight.Context));
        Fight.Sides[0]->CastAllowed = false;
        EXPECT_FALSE(half.Evaluate(Fight.Context));
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);
    }

    TEST_F(GridConditionTest, MaxTurnHoldsUpToItsTurn)
    {
        // The limit itself still counts: turn 2 holds and turn 3 does not.
        MaxTurnGridCondition condition(2);
        const struct
        {
            int Turn;
            bool Holds;
        } cases[] = {{1, true}, {2, true}, {3, false}, {10, false}};
        for (const auto& c : cases)
        {
            Fight.Context.Turn->Number = c.Turn;
            EXPECT_EQ(condition.Evaluate(Fight.Context), c.Holds) << c.Turn;
        }
    }

    TEST_F(GridConditionTest, CompositeStopsAtTheFirstDecidingCondition)
    {
        // The waiting condition serves as a probe because it uses up a draw when evaluated. On
        // turn 3 the first child already fails the And, so the draw stays. On turn 2 the second
        // child has to run and takes it.
        CompositeGridCondition early(ConditionType::And, {std::make_shared<MaxTurnGridCondition>(2),
                                                          std::make_shared<ShouldWaitCondition>(1.0f)});
        Engine::Random::ScriptDraws({0.5f});
        Fight.Context.Turn->Number = 3;
        EXPECT_FALSE(early.Evaluate(Fight.Context));
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 1u);
        Fight.Context.Turn->Number = 2;
        EXPECT_TRUE(early.Evaluate(Fight.Context));
        EXPECT_EQ(Engine::Random::ScriptedDrawsLeft(), 0u);

        auto yes = std::make_shared<Fixed>(true);
        auto no = std::make_shared<Fixed>(false);
        // With no children, And gives true and Or gives false, the neutral value of each operator.
        EXPECT_TRUE(CompositeGridCondition(ConditionType::And, {}).Evaluate(Fight.Context));
        EXPECT_FALSE(CompositeGridCondition(ConditionType::Or, {}).Evaluate(Fight.Context));
        EXPECT_TRUE(CompositeGridCondition(ConditionType::Or, {yes, no}).Evaluate(Fight.Context));
        // Has to come before the next Or, which evaluates this same shared object and raises its
        // count.
        EXPECT_EQ(no->Calls, 0);
        EXPECT_FALSE(CompositeGridCondition(ConditionType::Or, {no, no}).Evaluate(Fight.Context));
        EXPECT_FALSE(CompositeGridCondition(ConditionType::And, {yes, no}).Evaluate(Fight.Context));
    }

    TEST_F(GridConditionTest, EnemiesNearbyInRangeAndByFilter)
    {
        auto archers = KindOf("archers", true);
        FakeUnit& swordsman = Fight.Add("swordsman", 1, 3, 2);
        FakeUnit& archer = Fight.Add("archer", 1, 7, 2);
        // The unit holds a plain pointer to the kind, so the local `archers` has to stay alive
        // while conditions are evaluated.
        archer.Kind = archers.get();

        // A null filter accepts any enemy. The last of these filters matches `Me` alone and finds
        // nothing, since the acting unit is not among its own enemies.
        EXPECT_TRUE(EnemyExistsGridCondition(nullptr).Evaluate(Fight.Context));
        EXPECT_TRUE(EnemyExistsGridCondition([&](IUnit* u) { return u == &archer; }).Evaluate(Fight.Context));
        EXPECT_FALSE(EnemyExistsGridCondition([&](IUnit* u) { return u == &Me; }).Evaluate(Fight.Context));

        EXPECT_FALSE(UnitHaveNearbyTargets().Evaluate(Fight.Context));
        // The nearby conditions work from the targets attackable now. The swordsman alone
        // satisfies the general one but not the ranged one, which needs the archer as well.
        Me.AttackableNow = {&swordsman};
        EXPECT_TRUE(UnitHaveNearbyTargets().Evaluate(Fight.Context));
        EXPECT_FALSE(UnitHaveRangedTargetNearby().Evaluate(Fight.Context));
        Me.AttackableNow = {&swordsman, &archer};
        EXPECT_TRUE(UnitHaveRangedTargetNearby().Evaluate(Fight.Context));
        EXPECT_FALSE(UnitHaveNearbyTargets().Evaluate(Fight.Context, [](IUnit*) { return false; }));

        Me.Destinations = {Fight.At(5, 2)};
        // Accepts the swordsman alone, and only if the cells passed in are exactly the unit's
        // destinations, without the cell it stands on. The ranged variant therefore fails until
        // the lambda accepts the archer.
        Me.ReachableForAttack = [&](IUnit* target, const CellList& reach)
        { return target == &swordsman && reach == CellList{Fight.At(5, 2)}; };
        EXPECT_TRUE(UnitHaveTargetInRange().Evaluate(Fight.Context));
        EXPECT_FALSE(UnitHaveRangedTargetInRange().Evaluate(Fight.Context));
        Me.ReachableForAttack = [&](IUnit* target, const CellList&) { return target == &archer; };
        EXPECT_TRUE(UnitHaveRangedTargetInRange().Evaluate(Fight.Context));
    }

    TEST_F(GridConditionTest, MovingIntoTheReachOfAMeleeEnemy)
    {
        auto archers = KindOf("archers", true);
        FakeAttack reach;
        FakeUnit& brute = Fight.Add("brute", 1, 7, 2);
        brute.AttackPart = &reach;
        brute.Destinations = {Fight.At(6, 2)};
        FakeAttack longReach;
        // Reaches everything, so the false result at the end shows that the ranged archer is
        // passed over, not merely out of reach.
        longReach.Reach = [](IUnit*, IUnit*, Cell*, Cell*, const CellList&) { return true; };
        FakeUnit& archer = Fight.Add("archer", 1, 7, 4);
        archer.Kind = archers.get();
        archer.AttackPart = &longReach;
        Fight.Add("unarmed", 1, 7, 0);

        Me.Destinations = {Fight.At(3, 2), Fight.At(5, 2)};
        // True for one combination: the brute attacking from its own cell (7,2), with its own
        // destinations as the cells to move over, and `Me` imagined at (5,2). The destination
        // (3,2) fails, so one threatened destination among several is enough.
        reach.Reach = [&](IUnit* attacker, IUnit* target, Cell* from, Cell* at, const CellList& over)
        {
            return attacker == &brute && target == &Me && from == Fight.At(7, 2) && at == Fight.At(5, 2) &&
                   over == CellList{Fight.At(6, 2)};
        };
        WillMovePutMeInRangeCondition condition;
        EXPECT_TRUE(condition.Evaluate(Fight.Context));
        // Only the destinations count, not where the unit stands; ranged enemies never do.
        Me.Destinations = {Fight.At(3, 2)};
        EXPECT_FALSE(condition.Evaluate(Fight.Context));
    }

    TEST_F(GridConditionTest, CastableSpellAsksTheSelector)
    {
        auto selector = std::make_shared<RandomSpellSelector>();
        HaveCastableSpell condition(selector);
        EXPECT_FALSE(condition.Evaluate(Fight.Context));
        // The same condition object changes its answer once side 0's hero owns a spell, so the
        // book is read at each evaluation.
        Fight.Sides[0]->Hero.Book.Add(MakeSpell(1, 0, std::make_shared<PlainSpell>(Spells::SpellType::Attack)));
        EXPECT_TRUE(condition.Evaluate(Fight.Context));
    }
} // namespace AiTests
