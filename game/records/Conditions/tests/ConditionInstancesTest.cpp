/*
 * Tests how a set of conditions is made, prepared, asked and refused, with fakes that note each
 * call in the fixture's journal. Make turns short lines into entries and instantiates them, which
 * already writes "make" notes; tests that check later calls clear the journal first. The last test
 * also uses the real arena condition, because the fakes need no service.
 */
#include "ConditionFakes.h"

#include "framework/Core/DependencyLocator.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/IsInArenaRange.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace ConditionTesting;
using Scripts::Runtime::Conditions::ConditionCollection;
using Scripts::Runtime::Conditions::ConditionEntry;
using Scripts::Runtime::Conditions::ConditionInstances;
using Scripts::Runtime::Rewards::ConditionType;

namespace
{
    // One entry in short: the fake's name, the answer it gives and the answer the set expects of
    // it.
    struct Line
    {
        const char* Name;
        bool Value;
        bool ShouldBe;
    };

    struct SetFixture : ::testing::Test
    {
        // Goes through ConditionCollection, so the tests cover the same path from entries to
        // instances as stored sets. On return the journal holds the "make" notes.
        ConditionInstances Make(ConditionType type, std::vector<Line> lines)
        {
            std::vector<ConditionEntry> entries;
            for (const Line& line : lines)
                entries.push_back({std::make_shared<FakeDefinition>(line.Name, line.Value, &journal), line.ShouldBe});
            return ConditionCollection(type, std::move(entries)).Instantiate();
        }

        Journal Asked(ConditionInstances& set)
        {
            // Drops the notes from making the set, so that only the asks remain.
            journal.clear();
            (void)set.IsTrue();
            // Returned as a copy, so a later call that clears the journal leaves this result
            // alone.
            return journal;
        }

        // A fixture member, so it outlives the sets the tests hold as locals, whose fakes write to
        // its address.
        Journal journal;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(SetFixture, CombinesItsEntriesAtTheirExpectedValues)
{
    struct Case
    {
        const char* Name;
        ConditionType Type;
        std::vector<Line> Lines;
        bool Expected;
    };
    // In the Or over A and B, A answers false where true is expected and misses, while B answers
    // false where false is expected and is met, so the set is true. The unknown type 7 passes only
    // because its set is empty.
    const Case cases[] = {
        {"an empty And", ConditionType::And, {}, true},
        {"an empty Or", ConditionType::Or, {}, true},
        {"an empty set of an unknown type", static_cast<ConditionType>(7), {}, true},
        {"Or over a false condition that should be false", ConditionType::Or, {{"A", false, false}}, true},
        {"Or over [false, false that should be false]",
         ConditionType::Or,
         {{"A", false, true}, {"B", false, false}},
         true},
        {"Or with none met", ConditionType::Or, {{"A", false, true}, {"B", true, false}}, false},
        {"And with all met", ConditionType::And, {{"A", true, true}, {"B", false, false}}, true},
        {"And with the second not met", ConditionType::And, {{"A", true, true}, {"B", true, false}}, false},
    };
    for (const Case& c : cases)
    {
        ConditionInstances set = Make(c.Type, c.Lines);
        EXPECT_EQ(set.IsTrue(), c.Expected) << c.Name;
    }
}

TEST_F(SetFixture, StopsAtTheDecidingEntry)
{
    ConditionInstances andSet = Make(ConditionType::And, {{"A", false, true}, {"B", true, true}});
    EXPECT_EQ(Asked(andSet), (Journal{"ask A"})) << "a failing first And entry never asks the second";

    ConditionInstances orSet = Make(ConditionType::Or, {{"A", true, true}, {"B", true, true}});
    EXPECT_EQ(Asked(orSet), (Journal{"ask A"})) << "a met first Or entry never asks the second";

    // The contrast to the two sets above: when no entry decides early, all three are asked, in
    // order.
    ConditionInstances all = Make(ConditionType::And, {{"A", true, true}, {"B", true, true}, {"C", true, true}});
    EXPECT_EQ(Asked(all), (Journal{"ask A", "ask B", "ask C"}));
}

TEST_F(SetFixture, MakesAndHandsContextsLastToFirstAndPreparesFirstToLast)
{
    ConditionInstances set = Make(ConditionType::And, {{"A", true, true}, {"B", true, true}, {"C", true, true}});
    // Make has already instantiated the set, so these notes come from the constructor alone.
    EXPECT_EQ(journal, (Journal{"make C", "make B", "make A"}));

    journal.clear();
    set.SetContexts(locator);
    EXPECT_EQ(journal, (Journal{"context C", "context B", "context A"}));

    journal.clear();
    set.Prepare();
    EXPECT_EQ(journal, (Journal{"prepare A", "prepare B", "prepare C"}));

    const auto conditions = set.Conditions();
    // Stops the test here if the size is wrong, before the indexes below are used.
    ASSERT_EQ(conditions.size(), 3u);
    // The cast holds because Make builds its entries from FakeDefinition only, which makes nothing
    // but FakeCondition.
    EXPECT_EQ(static_cast<FakeCondition&>(*conditions[0].Condition).Name, "A") << "kept in the entries' order";
    EXPECT_EQ(static_cast<FakeCondition&>(*conditions[2].Condition).Name, "C");
}

TEST_F(SetFixture, EachInstantiationMakesItsOwnConditions)
{
    const ConditionCollection collection(ConditionType::And,
                                         {{std::make_shared<FakeDefinition>("A", true, &journal), true}});
    ConditionInstances first = collection.Instantiate();
    ConditionInstances second = collection.Instantiate();
    // Compares the pointers, since two fakes from one definition have the same name and value.
    EXPECT_NE(first.Conditions()[0].Condition, second.Conditions()[0].Condition);
    EXPECT_EQ(journal, (Journal{"make A", "make A"}));
}

TEST_F(SetFixture, AnEntryWithoutADefinitionAndAnUnknownTypeAreErrors)
{
    // The empty entry sits at index 1 and is met first on the way from last to first, so the error
    // names entry 1 and A is never made.
    const ConditionCollection holed(ConditionType::And,
                                    {{std::make_shared<FakeDefinition>("A", true, &journal), true}, {nullptr, true}});
    try
    {
        (void)holed.Instantiate();
        ADD_FAILURE() << "an entry without a definition cannot be made";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("entry 1"), std::string::npos) << error.what();
    }

    // The type is not checked when the set is made, only when it is asked. One entry is needed, as
    // an empty set would answer true before looking at the type.
    ConditionInstances odd = Make(static_cast<ConditionType>(5), {{"A", true, true}});
    try
    {
        (void)odd.IsTrue();
        ADD_FAILURE() << "a type other than And and Or is refused";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find('5'), std::string::npos) << error.what();
    }
}

TEST_F(SetFixture, WithoutALocatorTheConditionsGetAnEmptyOneAndSayWhatTheyMiss)
{
    ConditionInstances fakes = Make(ConditionType::And, {{"A", true, true}});
    journal.clear();
    // The cast picks the pointer overload, the one that accepts a missing locator.
    fakes.SetContexts(static_cast<const Korvel::Framework::Commands::CommandLocator*>(nullptr));
    EXPECT_EQ(journal, (Journal{"context A"}));

    // The range is left unset because it plays no part: the error comes from SetContexts, before
    // the range is compared.
    auto range = std::make_shared<Scripts::Runtime::Conditions::IsInArenaRange>();
    ConditionInstances needy = ConditionCollection(ConditionType::And, {{range, true}}).Instantiate();
    EXPECT_THROW(needy.SetContexts(static_cast<const Korvel::Framework::Commands::CommandLocator*>(nullptr)),
                 std::logic_error);
}
