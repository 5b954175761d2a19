/*
 * Checks the arithmetic behind damage and healing of a stack against tables of inputs and expected
 * results. One function turns attack and defence into a multiplier, one splits damage into dead
 * creatures and a wound on the next, and one splits healing into a top-up and returned creatures.
 * The table rows do not depend on one another, and a failed row prints its name or its stats.
 */
#include "StackArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Scripts::Runtime::Units
{
    namespace
    {
        using StackArithmetic::DamageCoefficient;
        using StackArithmetic::KillStack;
        using StackArithmetic::SplitHeal;
        using StackArithmetic::StackState;

        struct CoefficientCase
        {
            float Attack;
            float Defense;
            float Expected;
        };

        TEST(DamageCoefficientTest, FollowsTheAttackDefenseGapWithinItsBounds)
        {
            // The gap times its rate is added to 1. For 610 against 10 that is 600 * 0.005 = 3,
            // which gives the cap of 4; for 10 against 290 it is 280 * 0.0025 = 0.7 taken off,
            // which gives the floor of 0.3.
            const CoefficientCase cases[] = {
                {10, 10, 1.0f},   // equal stats
                {20, 10, 1.05f},  // 0.5 % per point above
                {610, 10, 4.0f},  // cap reached at 600
                {1010, 10, 4.0f}, // and kept beyond
                {10, 20, 0.975f}, // 0.25 % per point below
                {10, 290, 0.3f},  // floor reached at 280
                {10, 510, 0.3f},  // and kept beyond
            };
            for (const auto& c : cases)
                EXPECT_FLOAT_EQ(DamageCoefficient(c.Attack, c.Defense), c.Expected) << c.Attack << " vs " << c.Defense;
        }

        TEST(DamageCoefficientTest, NotANumberTakesTheLowerBranch)
        {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            // Not a number equals nothing, itself included, so an equality check could not pass.
            // The value has to come through and not be clamped to a bound.
            EXPECT_TRUE(std::isnan(DamageCoefficient(nan, 10)));
        }

        struct KillCase
        {
            const char* Name;
            StackState Stack;
            float Damage;
            // Creatures that must survive; nullopt sets no such limit.
            std::optional<int32_t> Untouchable;
            float ExpectedDamage;
            int32_t ExpectedDead;
            // Damage that counts after the limits: 0.3 is raised to 1, 60 is cut to 50, and a
            // fully protected stack takes 0.
            float ExpectedFullDamage;
        };

        TEST(KillStackTest, SplitsDamageIntoKillsAndTheNewTopCreature)
        {
            // Creature health 10, five creatures, the top one at 10: 50 health in all. Damage 25
            // kills two and leaves a wound of 5 on the third. If the whole stack dies, the wound
            // is reported as 10, unlike the 0 of an exact multiple with survivors. With 2
            // untouchable, 45 is cut to the 3 * 10 of the others.
            const StackState five{10.0f, 5, 10};
            const KillCase cases[] = {
                {"two die, top keeps 5", five, 25, std::nullopt, 5, 2, 25},
                {"exact multiple leaves the top whole", five, 20, std::nullopt, 0, 2, 20},
                {"nobody dies", five, 3, std::nullopt, 3, 0, 3},
                {"whole stack", five, 60, std::nullopt, 10, 5, 50},
                {"at least one damage", five, 0.3f, std::nullopt, 1, 0, 1},
                {"not a number counts as one", five, std::numeric_limits<float>::quiet_NaN(), std::nullopt, 1, 0, 1},
                {"wounded top dies first", {10.0f, 5, 5}, 5, std::nullopt, 0, 1, 5},
                {"untouchable equal to the count", five, 45, 5, 0, 0, 0},
                {"untouchable keeps k creatures", five, 45, 2, 0, 3, 30},
                // More protected creatures than the stack has: the stack keeps its health.
                {"untouchable above the count", {10.0f, 1, 5}, 7, 3, 0, 0, 0},
                {"zero creature health kills the stack", {0.0f, 4, 5}, 1, std::nullopt, 5, 4, 5},
            };
            for (const auto& c : cases)
            {
                const auto result = KillStack(c.Stack, c.Damage, c.Untouchable);
                EXPECT_FLOAT_EQ(result->Damage, c.ExpectedDamage) << c.Name;
                EXPECT_EQ(result->StackDead, c.ExpectedDead) << c.Name;
                EXPECT_FLOAT_EQ(result->FullDamage, c.ExpectedFullDamage) << c.Name;
            }
        }

        struct HealCase
        {
            const char* Name;
            int32_t MaxHealth;
            int32_t CurrentHealth;
            int32_t Heal;
            bool CanResurrect;
            // The most creatures that can return. Both nullopt and 0 bring nobody back.
            std::optional<int32_t> Lost;
            int32_t ExpectedResurrected;
            // With nobody brought back this is the health added to the top creature; otherwise it
            // is the health of the new top creature.
            int32_t ExpectedHeal;
        };

        TEST(SplitHealTest, TopsUpAndBringsCreaturesBack)
        {
            // Healing 30 with the top at 4 of 10 spends 6 on the top-up; the remaining 24 brings
            // back two whole creatures and a third at 4. Healing 100 with one lost brings back
            // that one at 10 and drops the rest.
            const HealCase cases[] = {
                {"top-up only", 10, 4, 30, false, 5, 0, 6},
                {"negative heal without resurrection", 10, 4, -3, false, std::nullopt, 0, 0},
                {"three back, new top at 4", 10, 4, 30, true, 5, 3, 4},
                {"one lost, heal 100", 10, 4, 100, true, 1, 1, 10},
                {"no record", 10, 4, 30, true, std::nullopt, 0, 6},
                {"nothing lost", 10, 4, 30, true, 0, 0, 6},
                {"nothing left after the top-up", 10, 4, 6, true, 5, 0, 6},
                // An exact multiple brings back that many creatures, the last one whole.
                {"remainder of one creature", 10, 4, 16, true, 5, 1, 10},
                {"remainder of two creatures", 10, 4, 26, true, 5, 2, 10},
                {"remainder of more than was lost", 10, 4, 56, true, 3, 3, 10},
                {"zero creature health", 0, 0, 5, true, 2, 1, 5},
            };
            for (const auto& c : cases)
            {
                const auto split = SplitHeal(c.MaxHealth, c.CurrentHealth, c.Heal, c.CanResurrect, c.Lost);
                EXPECT_EQ(split.Resurrected, c.ExpectedResurrected) << c.Name;
                EXPECT_EQ(split.Heal, c.ExpectedHeal) << c.Name;
            }
        }
    } // namespace
} // namespace Scripts::Runtime::Units
