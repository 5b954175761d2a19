/*
 * Tests the arena, week and composite definitions through the conditions they make. The fixture
 * owns the progress and the clock and registers both in a locator; a test writes to them, makes a
 * condition through Ready and asks it. The week rule is also tested alone, without services, and
 * the composite is followed through a journal of calls.
 */
#include "ConditionFakes.h"

#include "framework/Core/DependencyLocator.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Conditions/CompositeConditionDefinition.h"
#include "game/Conditions/IsInArenaRange.h"
#include "game/Conditions/WeekOfYearModuloConditionDefinition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace ConditionTesting;
using namespace Scripts::Runtime::Conditions;
using Scripts::Runtime::Rewards::ConditionType;

namespace
{
    struct DefinitionFixture : ::testing::Test
    {
        DefinitionFixture()
        {
            // The locator gets the addresses of the fixture's own members, so writing to progress
            // or clock changes what a condition sees at its next ask.
            locator.Register(&progress);
            locator.Register(&clock);
        }

        // A fresh condition of the definition, with its services.
        std::shared_ptr<Korvel::Framework::Conditions::Condition> Ready(const ConditionDefinition& definition)
        {
            // The context is set before the condition is handed out, because the arena and week
            // conditions read their service in IsTrue without a null check.
            auto condition = definition.GetCondition();
            condition->SetContexts(locator);
            return condition;
        }

        Scripts::Testing::InMemoryBattleProgress progress;
        Korvel::Framework::Testing::ManualClock clock;
        // Declared after the services it points to, so it is destroyed before them.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(DefinitionFixture, TheArenaRangeHoldsBetweenItsEndsBothIncluded)
{
    struct Case
    {
        Engine::Vector2Int Range;
        int32_t MaxArena;
        bool Expected;
    };
    // The range (3, 3) is tried one below, at and one above its only arena; (1, 5) is tried at
    // both ends and just below.
    const Case cases[] = {
        {{3, 3}, 2, false}, {{3, 3}, 3, true}, {{3, 3}, 4, false},
        {{1, 5}, 1, true},  {{1, 5}, 5, true}, {{1, 5}, 0, false},
    };
    // One definition serves all the cases, since each condition made from it takes its own copy of
    // the range.
    IsInArenaRange definition;
    for (const Case& c : cases)
    {
        definition.ArenaRange = c.Range;
        progress.State.ArenaProgres.MaxArenaReached = c.MaxArena;
        EXPECT_EQ(Ready(definition)->IsTrue(), c.Expected)
            << "(" << c.Range.x << ", " << c.Range.y << ") at arena " << c.MaxArena;
    }

    // Here one condition is asked twice while the progress moves from 3 to 4. An arena number
    // cached in SetContexts would fail the second check.
    definition.ArenaRange = {3, 3};
    auto live = Ready(definition);
    progress.State.ArenaProgres.MaxArenaReached = 3;
    EXPECT_TRUE(live->IsTrue());
    progress.State.ArenaProgres.MaxArenaReached = 4;
    EXPECT_FALSE(live->IsTrue()) << "read anew at every ask";
}

TEST_F(DefinitionFixture, TheWeekConditionCountsIsoWeeks)
{
    struct Case
    {
        Engine::DateTime Now;
        int32_t Modulo;
        int32_t Divider;
        bool Expected;
    };
    // Divider 0 compares week 53 with the modulo itself. Dividers 1 and -1 leave 0 for any week,
    // and modulo 2 with divider 2 cannot be met because the remainder is at most 1.
    const Case cases[] = {
        // A Friday in ISO week 53 of 2026: odd, so not an even week.
        {Engine::DateTime(2027, 1, 1), 0, 2, false},
        {Engine::DateTime(2027, 1, 1), 1, 2, true},
        {Engine::DateTime(2027, 1, 1), 53, 0, true},
        // Monday 4 January 2027 starts week 1.
        {Engine::DateTime(2027, 1, 4), 1, 2, true},
        {Engine::DateTime(2027, 1, 4), 0, 1, true},
        {Engine::DateTime(2027, 1, 4), 0, -1, true},
        {Engine::DateTime(2027, 1, 4), 2, 2, false},
    };
    WeekOfYearModuloConditionDefinition definition;
    for (const Case& c : cases)
    {
        // Without an offset, local time and UTC agree, so the midnight dates of the cases cannot
        // slip into the day or week before.
        clock.LocalOffset = {};
        clock.Utc = c.Now;
        definition.Modulo = c.Modulo;
        definition.Divider = c.Divider;
        EXPECT_EQ(Ready(definition)->IsTrue(), c.Expected)
            << c.Now.ToString("yyyy-MM-dd") << " modulo " << c.Modulo << " divider " << c.Divider;
    }
}

TEST(WeekOfYearModuloCondition, MatchesWithATruncatingRemainder)
{
    struct Case
    {
        int32_t Week;
        int32_t Modulo;
        int32_t Divider;
        bool Expected;
    };
    // The remainder takes the sign of the week: -3 % 2 is -1, so modulo 1 misses and modulo -1
    // matches. The sign of the divider does not matter: 7 % -3 is 1.
    const Case cases[] = {
        {10, 0, 2, true}, {11, 1, 2, true}, {12, 0, 3, true},  {-3, 1, 2, false}, {-3, -1, 2, true}, {7, 7, 0, true},
        {7, 0, 0, false}, {7, 0, -1, true}, {7, 1, -1, false}, {4, 2, 2, false},  {6, 0, -3, true},  {7, 1, -3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekOfYearModuloCondition::WeekMatches(c.Week, c.Modulo, c.Divider), c.Expected)
            << c.Week << " mod " << c.Divider << " = " << c.Modulo;
}

TEST_F(DefinitionFixture, AConditionWithoutItsServiceIsRefusedWhenItsContextIsSet)
{
    // Used in place of the fixture's locator, which holds both services.
    const Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
    struct Case
    {
        std::shared_ptr<Korvel::Framework::Conditions::Condition> Condition;
        const char* Needs;
    };
    // The definitions are temporaries; the conditions hold copies of their values and outlive
    // them.
    const Case cases[] = {
        {IsInArenaRange().GetCondition(), "IBattleProgressService"},
        {WeekOfYearModuloConditionDefinition().GetCondition(), "ITimeService"},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.Condition->SetContexts(empty);
            // Reached only when nothing was thrown. It records a failure and the loop goes on to
            // the next case.
            ADD_FAILURE() << c.Condition->TypeName() << " took its context without " << c.Needs;
        }
        catch (const std::logic_error& error)
        {
            // The message has to name both the condition and the service, so that a missing
            // registration can be traced from the text alone.
            const std::string text = error.what();
            EXPECT_NE(text.find(c.Condition->TypeName()), std::string::npos) << text;
            EXPECT_NE(text.find(c.Needs), std::string::npos) << text;
        }
    }
}

TEST_F(DefinitionFixture, ACompositeNestsASetAndPassesItsContextsAndPreparationOn)
{
    // Declared before the definitions, which hold its address.
    Journal journal;
    // A and (B or C), with B false and C true.
    CompositeConditionDefinition inner;
    inner.Conditions =
        ConditionCollection(ConditionType::Or, {{std::make_shared<FakeDefinition>("B", false, &journal), true},
                                                {std::make_shared<FakeDefinition>("C", true, &journal), true}});
    // The outer entry holds a copy of inner, so later changes to inner would not show in the set.
    const ConditionCollection outer(ConditionType::And,
                                    {{std::make_shared<FakeDefinition>("A", true, &journal), true},
                                     {std::make_shared<CompositeConditionDefinition>(inner), true}});
    ConditionInstances set = outer.Instantiate();
    // The composite is entry 1, so its nested set is made first, itself last to first: C, B, then
    // A from entry 0.
    EXPECT_EQ(journal, (Journal{"make C", "make B", "make A"}));

    journal.clear();
    set.SetContexts(locator);
    set.Prepare();
    // Contexts follow the order of making, while preparation goes forward at both levels.
    EXPECT_EQ(journal, (Journal{"context C", "context B", "context A", "prepare A", "prepare B", "prepare C"}));

    journal.clear();
    EXPECT_TRUE(set.IsTrue());
    // A is true and does not settle the And; inside the composite the false B does not settle the
    // Or, so C is asked too.
    EXPECT_EQ(journal, (Journal{"ask A", "ask B", "ask C"}));

    // Index 1 is the composite although it was made first, because instances keep the order of the
    // entries.
    auto composite = std::dynamic_pointer_cast<CompositeCondition>(set.Conditions()[1].Condition);
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->TypeName(), "CompositeCondition");
    EXPECT_EQ(composite->Conditions.Type(), ConditionType::Or);
}
