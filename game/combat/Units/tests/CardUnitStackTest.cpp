/*
 * Checks how CardUnitStack judges damage from its count and maximum, and that a clone shares the
 * unit template while keeping counts of its own.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/CardUnitStack.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    TEST(CardUnitStackTest, AStackIsDamagedOnlyBelowItsFullStrength)
    {
        CardUnitStack stack;
        stack.SetMaxCount(10);
        struct Case
        {
            int count;
            bool damaged;
        };
        // The 12 lies above the maximum of 10 and is still undamaged, so the rule is "below the
        // maximum", not "different from it".
        for (const Case c : {Case{10, false}, Case{9, true}, Case{12, false}})
        {
            stack.SetCount(c.count);
            EXPECT_EQ(stack.Damaged(), c.damaged) << c.count;
        }
    }

    TEST(CardUnitStackTest, ACloneSharesTheTemplateButNotTheCounts)
    {
        auto knights = std::make_shared<TestTemplate>("Knights", MakeStats(10));
        CardUnitStack stack;
        stack.SetUnitTemplate(knights);
        // The three counts differ so that a clone mixing them up would be noticed.
        stack.SetMaxCount(10);
        stack.SetCount(7);
        stack.SetStartingCount(8);
        auto clone = std::dynamic_pointer_cast<CardUnitStack>(stack.Clone());
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->UnitTemplate(), knights);
        EXPECT_EQ(clone->MaxCount(), 10);
        EXPECT_EQ(clone->Count(), 7);
        EXPECT_EQ(clone->StartingCount(), 8);
        // Changing the clone must leave the source at 7, which shows the count was copied.
        clone->SetCount(2);
        EXPECT_EQ(stack.Count(), 7);
    }
} // namespace UnitsTests
