/*
 * Checks how targets for a computer-controlled unit are gathered and chosen. Most tests set up a
 * small battle with the playing unit on side 0 and enemies on side 1, ask a selector for its
 * candidates with GetTargets, and hand candidates to SelectTarget, which returns one of them or
 * null. The damage tests also script the attack preview and the worth of a creature, so that
 * scores can be worked out by hand. The fixture seeds the global random generator before each
 * test, which keeps random picks repeatable.
 */
#include "AiFakes.h"

#include "engine/core/Random.h"
#include "game/AI/Brains/MostDamagedPowerUnitSelector.h"
#include "game/AI/Brains/TargetUnitSelectors.h"
#include "game/AI/Brains/UnitAttackEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace AiTests
{
    namespace
    {
        using namespace Scripts::AI::Brains;

        // Fills both ends of the preview, because the scoring averages minimum and maximum. Each
        // call allocates new results, so two previews never share one.
        Core::AttackPreview PreviewOf(int deadMin, int deadMax, float damageMin, float damageMax)
        {
            Core::AttackPreview preview;
            preview.Minimum = std::make_shared<Core::AttackResult>();
            preview.Minimum->StackDead = deadMin;
            preview.Minimum->Damage = damageMin;
            preview.Maximum = std::make_shared<Core::AttackResult>();
            preview.Maximum->StackDead = deadMax;
            preview.Maximum->Damage = damageMax;
            return preview;
        }
    } // namespace

    class TargetSelectorTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The generator is global, so without a fixed start the counted picks would depend on
            // what was drawn before this test.
            Engine::Random::InitState(11);
            Fight.Play(Me);
        }

        // An enemy worth `power` per creature whose attack preview a test sets.
        FakeUnit& Enemy(const std::string& name, int column, int row, float power = 1.0f)
        {
            FakeUnit& unit = Fight.Add(name, 1, column, row);
            // Power is looked up by template pointer, so each enemy gets a template of its own; a
            // shared one would give its units a single common power. The unit keeps the template
            // alive, which keeps the raw key valid.
            unit.StackState.Template = std::make_shared<Units::UnitTemplate>(name);
            Power.PerCreature[unit.StackState.Template.get()] = power;
            return unit;
        }

        // Must stay above Me: members are initialized in the order of their declaration, and Me is
        // created by a call on Fight.
        Battle Fight;
        FakeUnit& Me = Fight.Add("me", 0, 3, 0);
        FakePowerService Power;
        FakeAttack MyAttack;
    };

    TEST_F(TargetSelectorTest, ClosestPicksAmongTheNearestEquallyOften)
    {
        // Me stands in column 3, so left (1) and right (5) are both two columns away and far (6)
        // is three.
        FakeUnit& left = Enemy("left", 1, 0);
        FakeUnit& right = Enemy("right", 5, 0);
        FakeUnit& far = Enemy("far", 6, 0);
        ClosestEnemyTargetSelector selector;
        const UnitList targets = selector.GetTargets(Fight.Context);
        // The far unit is still a candidate here; narrowing down to the nearest is the work of
        // SelectTarget.
        ASSERT_EQ(targets.size(), 3u);
        std::map<IUnit*, int> picks;
        for (int i = 0; i < 1000; ++i)
            ++picks[selector.SelectTarget(targets, Fight.Context)];
        // Reading a missing key adds it with 0, so this also works when far was never picked.
        EXPECT_EQ(picks[&far], 0);
        // For 1000 even picks the standard deviation is about 16, so a tolerance of 80 is about
        // five of them.
        EXPECT_NEAR(picks[&left], 500, 80);
        EXPECT_NEAR(picks[&right], 500, 80);
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(TargetSelectorTest, RandomChoiceReplaysFromTheGlobalSeed)
    {
        for (int i = 0; i < 6; ++i)
            Enemy("enemy " + std::to_string(i), i, 2);
        RandomEnemyTargetUnitSelector selector;
        const UnitList targets = selector.GetTargets(Fight.Context);
        const auto draw = [&]
        {
            Engine::Random::InitState(99);
            std::vector<IUnit*> picks;
            for (int i = 0; i < 20; ++i)
                picks.push_back(selector.SelectTarget(targets, Fight.Context));
            return picks;
        };
        // Each call reseeds before it draws, so it does not matter which argument is evaluated
        // first.
        EXPECT_EQ(draw(), draw());
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(TargetSelectorTest, TheBaseSelectorIsOnlyABase)
    {
        // The base can be constructed, but both steps throw, so a derived selector that leaves one
        // out fails loudly instead of finding no target.
        TargetUnitSelectorBase base;
        EXPECT_THROW(base.GetTargets(Fight.Context), std::logic_error);
        EXPECT_THROW(base.SelectTarget({}, Fight.Context), std::logic_error);
    }

    TEST_F(TargetSelectorTest, TargetsByRangeAndByType)
    {
        // Units hold only a raw pointer to their kind, so these locals have to outlive the
        // selector calls below.
        auto archers = KindOf("archers", true);
        auto knights = KindOf("knights", false);
        FakeUnit& archer = Enemy("archer", 0, 2);
        archer.Kind = archers.get();
        FakeUnit& knight = Enemy("knight", 1, 2);
        knight.Kind = knights.get();
        // Keeps the kind it was created with; it is expected among the non-ranged units.
        FakeUnit& plain = Enemy("plain", 2, 2);
        FakeUnit& dead = Enemy("dead", 3, 2);
        dead.Kind = archers.get();
        // Has the archers' kind but no creatures left, so its absence from the ranged list shows
        // that empty stacks are dropped.
        dead.StackState.Creatures = 0;

        EXPECT_EQ(RandomRangedEnemyTargetSelector().GetTargets(Fight.Context), (UnitList{&archer}));
        EXPECT_EQ(MostDamagedPowerNonRangedTargetSelector().GetTargets(Fight.Context), (UnitList{&knight, &plain}));

        TargetEnemyUnitTypeSelector byType;
        // With no types listed the result is empty, not every enemy.
        EXPECT_TRUE(byType.GetTargets(Fight.Context).empty());
        // A separate object that shares only the id with the knight's kind: types are matched by
        // id, not by address.
        auto sameId = std::make_shared<Units::UnitType>();
        sameId->m_ID = "knights";
        byType.Types = {sameId};
        EXPECT_EQ(byType.GetTargets(Fight.Context), (UnitList{&knight}));
        EXPECT_EQ(byType.SelectTarget({&knight}, Fight.Context), &knight);
        EXPECT_EQ(byType.SelectTarget({}, Fight.Context), nullptr);
    }

    TEST_F(TargetSelectorTest, MostDamagedPicksTheBestScoreAndTheFirstOfEquals)
    {
        Me.AttackPart = &MyAttack;
        FakeUnit& small = Enemy("small", 0, 2, 10.0f);
        FakeUnit& firstBig = Enemy("first big", 1, 2, 10.0f);
        FakeUnit& secondBig = Enemy("second big", 2, 2, 10.0f);
        // The averages decide: first big has (1 + 3) / 2 = 2 kills and 5 damage, second big also 2
        // and 5, small 0 kills and 1 damage. The two big ones therefore tie.
        std::map<IUnit*, Core::AttackPreview> previews{
            {&small, PreviewOf(0, 0, 1, 1)}, {&firstBig, PreviewOf(1, 3, 5, 5)}, {&secondBig, PreviewOf(2, 2, 5, 5)}};
        MyAttack.Preview = [&](IUnit* target) { return previews.at(target); };

        MostDamagedPowerUnitSelector selector(&Power, 1);
        const UnitList targets = selector.GetTargets(Fight.Context);
        // Repeated because a random choice between the tied units would hardly give the first one
        // twenty times.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(selector.SelectTarget(targets, Fight.Context), &firstBig);
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);

        // Two of the best: either big one, never the small one.
        MostDamagedPowerUnitSelector two(&Power, 2);
        for (int i = 0; i < 20; ++i)
            EXPECT_NE(two.SelectTarget(targets, Fight.Context), &small);
        // A count of zero leaves nothing to choose from, so the result is null although there are
        // candidates.
        MostDamagedPowerUnitSelector none(&Power, 0);
        EXPECT_EQ(none.SelectTarget(targets, Fight.Context), nullptr);
    }

    TEST_F(TargetSelectorTest, EvaluatorCountsHalfTheKillsAndSurvivesAHealthlessTarget)
    {
        Me.AttackPart = &MyAttack;
        FakeUnit& target = Enemy("target", 0, 2, 8.0f);
        UnitAttackEvaluator evaluator(&Power);

        // Kills average to (0 + 1) / 2, which is 0 in whole numbers, and damage to (2 + 4) / 2 =
        // 3.
        MyAttack.Preview = [](IUnit*) { return PreviewOf(0, 1, 2, 4); };
        const auto scored = evaluator.Evaluate(Fight.Context, &target);
        EXPECT_EQ(scored.first, &target);
        ASSERT_FALSE(Power.AskedStackCounts.empty());
        // The power service is asked about the halved, rounded-down kills, hence 0 and not 1.
        EXPECT_EQ(Power.AskedStackCounts.back(), 0);
        // No power for whole kills, plus 8 power per creature times 3 damage out of 10 health:
        // 2.4.
        EXPECT_FLOAT_EQ(scored.second, 0.0f + 8.0f * (3.0f / 10.0f));

        // Zero health would be the divisor of the damage share; the score has to be 0 then, not
        // infinite or NaN.
        target.FullHealth = 0;
        const float healthless = evaluator.Evaluate(Fight.Context, &target).second;
        EXPECT_TRUE(std::isfinite(healthless));
        EXPECT_EQ(healthless, 0.0f);
    }

    TEST_F(TargetSelectorTest, MostDamagedNeedsItsCalculatorUntilInitialized)
    {
        Me.AttackPart = &MyAttack;
        MyAttack.Preview = [](IUnit*) { return PreviewOf(0, 0, 1, 1); };
        FakeUnit& target = Enemy("target", 0, 2);
        // Built without a calculator, so scoring throws until Initialize has taken the power
        // service from the context's dependencies.
        MostDamagedPowerUnitSelector selector;
        EXPECT_THROW(selector.SelectTarget({&target}, Fight.Context), std::logic_error);
        FakeGameContext context;
        context.DependencyManager().Register(&Power);
        selector.Initialize(context);
        EXPECT_EQ(selector.SelectTarget({&target}, Fight.Context), &target);
    }

    TEST_F(TargetSelectorTest, BlockersOfOurArchersThatWeCanReach)
    {
        auto archers = KindOf("archers", true);
        // Will be next to the archer that is added later at column 6 of the same row; the other
        // enemy stays far from it.
        FakeUnit& blocker = Enemy("blocker", 5, 3);
        FakeUnit& free = Enemy("free", 0, 5);
        // Reach is asked of the playing unit, so only blocking decides until this answer is
        // replaced at the end.
        Me.ReachableForAttack = [](IUnit*, const CellList&) { return true; };
        BlockingMyRangedUnitSelector selector;
        // No ranged unit of ours: nobody blocks.
        EXPECT_TRUE(selector.GetTargets(Fight.Context).empty());
        EXPECT_EQ(selector.SelectTarget({}, Fight.Context), nullptr);

        FakeUnit& archer = Fight.Add("archer", 0, 6, 3);
        archer.Kind = archers.get();
        EXPECT_EQ(selector.GetTargets(Fight.Context), (UnitList{&blocker}));
        // The static check looks at adjacency alone, without reach; an empty list of archers gives
        // false.
        EXPECT_TRUE(BlockingMyRangedUnitSelector::IsBlockingMyRanged(&blocker, {&archer}));
        EXPECT_FALSE(BlockingMyRangedUnitSelector::IsBlockingMyRanged(&free, {&archer}));
        EXPECT_FALSE(BlockingMyRangedUnitSelector::IsBlockingMyRanged(&blocker, {}));

        // Out of reach, a blocker is no target.
        Me.ReachableForAttack = [&](IUnit* target, const CellList&) { return target != &blocker; };
        EXPECT_TRUE(selector.GetTargets(Fight.Context).empty());
    }

    TEST_F(TargetSelectorTest, ALargeUnitBlocksThroughAnyOfItsCells)
    {
        auto archers = KindOf("archers", true);
        FakeUnit& archer = Fight.Add("archer", 0, 7, 1);
        archer.Kind = archers.get();
        FakeUnit& large = Enemy("large", 4, 1);
        // Only the cell in column 6 touches the archer in column 7, so a check of the first cell
        // alone would miss the block.
        large.StandOn({Fight.At(4, 1), Fight.At(5, 1), Fight.At(6, 1)});
        EXPECT_TRUE(BlockingMyRangedUnitSelector::IsBlockingMyRanged(&large, {&archer}));
        // Without that cell the nearest one is column 5, two away from the archer, and the block
        // ends.
        large.StandOn({Fight.At(4, 1), Fight.At(5, 1)});
        EXPECT_FALSE(BlockingMyRangedUnitSelector::IsBlockingMyRanged(&large, {&archer}));
    }
} // namespace AiTests
