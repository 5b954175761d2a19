/*
 * Checks the text, lock state and equality of ability rows, using one poison ability with
 * different numbers.
 */
#include "game/UnitCards/UnitAbility.h"

#include "engine/testing/HeadlessRuntime.h"
#include "framework/Localization/TextReference.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Scripts::Runtime::Cards::Units;
using Korvel::Framework::Core::Localization::TextReference;

namespace
{
    TEST(UnitAbilityTest, RowsFormatTheirNumbersAndLockUntilTheirLevel)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto poison = std::make_shared<Scripts::Runtime::Units::UnitCardAbility>();
        poison->Name = TextReference::Create("Poison {0}%");
        poison->Description = TextReference::Create("{0}% chance to take {1}% of health");
        // Holds a bare pointer to the ability, so poison has to outlive the stats.
        const Scripts::Runtime::Units::UnitAbilityStats stats{poison.get(), 30, 0.25f, 0};
        EXPECT_EQ(AbilityName(stats), "Poison 30%");
        EXPECT_EQ(AbilityDescription(stats), "30% chance to take 25% of health") << "a value below 1 is a share";
        const Scripts::Runtime::Units::UnitAbilityStats strong{poison.get(), 30, 4, 0};
        EXPECT_EQ(AbilityDescription(strong), "30% chance to take 4% of health");

        struct Case
        {
            int32_t EntityLevel;
            bool Locked;
        };
        // The ability needs level 5: level 4 is locked and level 5 is open. An entity level of -1
        // leaves the row unlocked.
        for (const Case c : {Case{-1, false}, Case{4, true}, Case{5, false}})
            EXPECT_EQ(CreateUnitAbilityDescriptor(stats, 5, c.EntityLevel).Locked, c.Locked) << c.EntityLevel;
        // The rows differ in value and required level, yet both are named Poison 30%, and the name
        // decides equality.
        EXPECT_TRUE(CreateUnitAbilityDescriptor(stats, 5, 1) == CreateUnitAbilityDescriptor(strong, 2, 1))
            << "rows with one name are equal";
    }
} // namespace
