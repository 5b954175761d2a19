/*
 * Checks the rules by which a unit's buff collection merges, stacks, counts down, tints, delays
 * and ticks its buffs. The fixture puts one unit with attack 10 and movement 3 into a battle and
 * works on that unit's own collection, so a buff's effect is read back from the unit's stats as
 * well as from the collection. Most buffs come from named templates through CreateBuff, whose
 * first two arguments are the duration and the amount. Time moves only when a test calls
 * UnitStartedPlay or UnitTurnEnded, so the order of those calls is part of what is tested.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace UnitsTests
{
    namespace
    {
        // A buff whose start-of-turn effect the test controls.
        class ScriptedBuff final : public BuffBase
        {
        public:
            // The null template matters: several buffs without a template stay side by side in the
            // collection instead of refreshing each other, so one test can add three of these.
            ScriptedBuff(int duration, std::function<Engine::Task<void>()> onTurnStart)
                : BuffBase(duration, 0, nullptr), m_OnTurnStart(std::move(onTurnStart))
            {
            }
            bool IsPositive() const override { return true; }
            void Apply(IUnit*) override {}
            void Undo(IUnit*) override {}
            Engine::Task<void> OnUnitTurnStart(IUnit*) override
            {
                // Counted before the script runs, so a turn start whose script fails still shows
                // up in Ticks.
                ++Ticks;
                // A buff made with nullptr holds an empty std::function, and calling that would
                // throw, so it answers with a completed task instead.
                return m_OnTurnStart ? m_OnTurnStart() : Engine::Task<void>::CompletedTask();
            }
            int Ticks = 0;

        private:
            std::function<Engine::Task<void>()> m_OnTurnStart;
        };

        class UnitBuffsCollectionTest : public ::testing::Test
        {
        protected:
            // The initialisers run in the order the members are declared. AddUnit needs a finished
            // battle and buffs is a reference into the unit that made points to, so battle has to
            // stay declared before made, and made before buffs.
            UnitBuffsCollectionTest()
                : made(battle.AddUnit("Hero", MakeStats(10, 3, 10, 10), 3, nullptr)),
                  buffs(*made.Self->BuffsCollection()), might(MakeTemplate("Might", "AttackBuff"))
            {
            }

            float AttackStat() { return made.Self->UnitStats().Attack; }

            Battle battle;
            Battle::Made made;
            UnitBuffsCollection& buffs;
            std::shared_ptr<UnitBuffTemplate> might;
        };

        TEST_F(UnitBuffsCollectionTest, AWeakerOrEqualBuffOfTheSameKindOnlyRefreshes)
        {
            // Amount 4 against 4 is a tie and -2 is weaker by size, so both later buffs are turned
            // away and only pass on their duration. The refresh overwrites and does not keep the
            // longer time: 3 drops to 1, then rises to 5. Attack stays 10 + 4 = 14.
            auto first = might->CreateBuff(3, 4, -1);
            ASSERT_TRUE(buffs.AddBuff(first));
            EXPECT_FALSE(buffs.AddBuff(might->CreateBuff(1, 4, -1)));
            EXPECT_EQ(first->Duration(), 1);
            EXPECT_FALSE(buffs.AddBuff(might->CreateBuff(5, -2, -1)));
            EXPECT_EQ(first->Duration(), 5);
            EXPECT_EQ(buffs.Count(), 1u);
            EXPECT_FLOAT_EQ(AttackStat(), 14);
        }

        TEST_F(UnitBuffsCollectionTest, AStrongerBuffReplacesByMagnitude)
        {
            ASSERT_TRUE(buffs.AddBuff(might->CreateBuff(3, 2, -1)));
            // Strength is the amount without its sign, so -3 beats 2. The old buff is undone
            // before the new one counts: 10 + 2 = 12 goes back to 10, then 10 - 3 = 7.
            auto curse = might->CreateBuff(3, -3, -1);
            EXPECT_TRUE(buffs.AddBuff(curse));
            EXPECT_FLOAT_EQ(AttackStat(), 7);
            // 3 only ties with -3, so the curse stays in place and takes over the duration 2, even
            // though the newcomer has the opposite sign.
            EXPECT_FALSE(buffs.AddBuff(might->CreateBuff(2, 3, -1)));
            EXPECT_EQ(buffs.Count(), 1u);
            EXPECT_EQ(buffs[0], curse);
            EXPECT_EQ(curse->Duration(), 2);
            EXPECT_FLOAT_EQ(AttackStat(), 7);
        }

        TEST_F(UnitBuffsCollectionTest, PermanentAndTemplatelessBuffsStack)
        {
            // A negative duration marks a permanent buff, and two from one template both count.
            // Together with the two that have no template, attack is 10 + 2 + 2 + 1 + 1 = 16.
            buffs.AddBuff(might->CreateBuff(-1, 2, -1));
            buffs.AddBuff(might->CreateBuff(-1, 2, -1));
            buffs.AddBuff(std::make_shared<AttackBuff>(-1, 1, -1.0f, nullptr));
            buffs.AddBuff(std::make_shared<AttackBuff>(-1, 1, -1.0f, nullptr));
            EXPECT_EQ(buffs.Count(), 4u);
            EXPECT_FLOAT_EQ(AttackStat(), 16);
            EXPECT_FALSE(buffs.HasActiveBuff());
            // With true the query passes over permanent buffs, with false it finds them too.
            // HasActiveBuff likewise ignores permanent ones.
            EXPECT_FALSE(buffs.ContainsBuff(might.get(), true));
            EXPECT_TRUE(buffs.ContainsBuff(might.get(), false));
        }

        TEST_F(UnitBuffsCollectionTest, CountdownEndsTimedBuffsAtExactlyZero)
        {
            // The three durations sit around the boundary. One turn takes 1 to 0, which removes
            // the buff, 0 to -1 and -1 to -2, which both stay. A test for zero or less in the
            // countdown would wrongly end the last two.
            auto oneTurn = might->CreateBuff(1, 2, -1);
            auto zero = MakeTemplate("Odd", "DefenseBuff")->CreateBuff(0, 3, -1);
            auto permanent = MakeTemplate("Iron", "DefenseBuff")->CreateBuff(-1, 1, -1);
            buffs.AddBuff(oneTurn);
            buffs.AddBuff(zero);
            buffs.AddBuff(permanent);
            buffs.UnitTurnEnded();
            EXPECT_FALSE(buffs.Contains(oneTurn.get()));
            EXPECT_FLOAT_EQ(AttackStat(), 10);
            EXPECT_TRUE(buffs.Contains(zero.get()));
            EXPECT_EQ(zero->Duration(), -1);
            EXPECT_EQ(permanent->Duration(), -2);
            // Further turns push the durations further below zero, and neither remaining buff is
            // ever removed by that.
            for (int turn = 0; turn < 5; ++turn)
                buffs.UnitTurnEnded();
            EXPECT_EQ(buffs.Count(), 2u);
        }

        TEST_F(UnitBuffsCollectionTest, TimedColouredBuffsTintAndUntint)
        {
            auto timed = might->CreateBuff(2, 1, -1);
            auto permanent = MakeTemplate("Iron", "DefenseBuff")->CreateBuff(-1, 1, -1);
            auto invisible = MakeTemplate("Clear", "EmptyBuff", {0, 0, 0, 0})->CreateBuff(2, 1, -1);
            buffs.AddBuff(timed);
            buffs.AddBuff(permanent);
            buffs.AddBuff(invisible);
            // One tint for three additions: the permanent buff and the one with the all-zero
            // colour do not tint. On removal the permanent buff leaves the untint count at 0,
            // while the transparent timed one raises it to 1.
            EXPECT_EQ(made.Effects->Colorized, 1);
            buffs.RemoveBuff(permanent.get());
            EXPECT_EQ(made.Effects->UnColorized, 0);
            buffs.RemoveBuff(invisible.get());
            EXPECT_EQ(made.Effects->UnColorized, 1);
        }

        TEST_F(UnitBuffsCollectionTest, ClassQueriesMatchDerivedClasses)
        {
            EXPECT_EQ(buffs.GetBuff<StunDebuff>(), nullptr);
            // Each added buff is of a class derived from the one asked for below, so the queries
            // must match by inheritance and not by exact class. Asking for the interface IUnitBuff
            // therefore returns all three.
            buffs.AddBuff(MakeTemplate("Blind", "BlindDebuff")->CreateBuff(2, 1, -1));
            buffs.AddBuff(MakeTemplate("Shield", "ChanceDamageReductionBuff")->CreateBuff(2, 1, 0.5f));
            buffs.AddBuff(MakeTemplate("Ghost", "ChanceUntouchableBuff")->CreateBuff(2, 1, -1));
            EXPECT_TRUE(buffs.ContainsBuff<StunDebuff>());
            EXPECT_TRUE(buffs.ContainsBuff<DamageReductionBuff>());
            EXPECT_TRUE(buffs.ContainsBuff<UntouchableBuff>());
            EXPECT_FALSE(buffs.ContainsBuff<IceCageDebuff>());
            EXPECT_EQ(buffs.GetBuffs<IUnitBuff>().size(), 3u);
        }

        TEST_F(UnitBuffsCollectionTest, WithoutConflictRulesNothingIsHeldBack)
        {
            // The fixture's collection was given no conflict conditions, so the movement buff
            // applies at once beside the roots: 3 + 2 = 5.
            buffs.AddBuff(MakeTemplate("Roots", "EntanglementDebuff")->CreateBuff(2, 1, -1));
            EXPECT_TRUE(buffs.AddBuff(MakeTemplate("Haste", "MovementBuff")->CreateBuff(2, 2, -1)));
            EXPECT_TRUE(buffs.DelayedBuffs().empty());
            EXPECT_EQ(made.Self->UnitStats().Movement, 5);
        }

        TEST_F(UnitBuffsCollectionTest, TheMovementRuleHoldsMovementBuffsWhileTheUnitIsHeld)
        {
            // A second collection on the same unit, so the conflict rule stays out of the
            // fixture's own one while stat changes still land on made.Self.
            UnitBuffsCollection held(made.Self, made.Effects);
            held.WithConflictingConditions({std::make_shared<MovementBuffConflictCondition>()});
            auto roots = MakeTemplate("Roots", "EntanglementDebuff")->CreateBuff(1, 1, -1);
            auto haste = MakeTemplate("Haste", "MovementBuff")->CreateBuff(3, 2, -1);
            auto sprint = MakeTemplate("Sprint", "MovementBuff")->CreateBuff(3, 1, -1);
            auto brief = MakeTemplate("Brief", "MovementBuff")->CreateBuff(1, 4, -1);
            held.AddBuff(roots);
            // A delayed buff also returns true from AddBuff, so the result does not tell whether
            // the stats have changed; movement is still 3 below.
            EXPECT_TRUE(held.AddBuff(haste));
            EXPECT_TRUE(held.AddBuff(sprint));
            EXPECT_TRUE(held.AddBuff(brief));
            EXPECT_EQ(held.DelayedBuffs().size(), 3u);
            EXPECT_EQ(made.Self->UnitStats().Movement, 3);

            // Still held at this start of play.
            battle.Runtime.Await(held.UnitStartedPlay(false));
            EXPECT_EQ(held.DelayedBuffs().size(), 3u);

            held.UnitTurnEnded(); // the roots expire; the brief buff runs out while held
            // Delayed buffs age like applied ones: haste goes from 3 to 2 without having had an
            // effect.
            EXPECT_EQ(haste->Duration(), 2);
            EXPECT_EQ(held.DelayedBuffs().size(), 2u);

            // The end of the roots alone releases nothing; the waiting buffs are applied at the
            // next start of play. Haste and sprint come from different templates and add up: 3 + 2
            // + 1 = 6.
            battle.Runtime.Await(held.UnitStartedPlay(false));
            EXPECT_TRUE(held.DelayedBuffs().empty());
            EXPECT_TRUE(held.Contains(haste.get()));
            EXPECT_TRUE(held.Contains(sprint.get()));
            EXPECT_FALSE(held.Contains(brief.get()));
            EXPECT_EQ(made.Self->UnitStats().Movement, 6);
        }

        TEST_F(UnitBuffsCollectionTest, StartOfTurnEffectsRunOncePerTurnAndAllFinish)
        {
            auto tick = std::make_shared<ScriptedBuff>(3, nullptr);
            auto failing = std::make_shared<ScriptedBuff>(
                3,
                [] { return Engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("boom"))); });
            // Added after the failing buff on purpose: its tick proves that the failure does not
            // cut the remaining effects short.
            auto later = std::make_shared<ScriptedBuff>(3, nullptr);
            buffs.AddBuff(tick);
            buffs.AddBuff(failing);
            buffs.AddBuff(later);

            auto task = buffs.UnitStartedPlay(false);
            // Only runs the loop until the task has ended, so the fault can be examined on the
            // task before Result() rethrows it.
            battle.Runtime.RunUntil([&] { return task.IsCompleted(); });
            EXPECT_TRUE(task.IsFaulted());
            EXPECT_EQ(later->Ticks, 1) << "every effect runs although one failed";
            EXPECT_THROW(task.Result(), std::runtime_error);

            // A second play in the same turn takes no second tick.
            battle.Runtime.Await(buffs.UnitStartedPlay(true));
            EXPECT_EQ(tick->Ticks, 1);
        }
    } // namespace
} // namespace UnitsTests
