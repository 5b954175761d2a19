/*
 * Tests condition sets from JSON to answer: a stored text is read into a collection, instantiated,
 * given its services and asked, and then written back. Reading depends on the type registry, which
 * the fixture fills before each test and resets afterwards. Malformed texts are checked too, some
 * refused on reading and some only on instantiation.
 */
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Testing/ManualClock.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Conditions/CompositeConditionDefinition.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Conditions/ConditionTypes.h"
#include "game/Conditions/IsInArenaRange.h"
#include "game/Conditions/WeekOfYearModuloConditionDefinition.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Conditions;
using Engine::Reflect::FieldJson;
using Scripts::Runtime::Rewards::ConditionType;

namespace
{
    struct StoredSetFixture : ::testing::Test
    {
        StoredSetFixture()
        {
            // Has to come before any FromJson call, which finds the classes named in "$type"
            // through the registry.
            RegisterConditionTypes();
            locator.Register(&progress);
            locator.Register(&clock);
        }
        // The registry is reached through static calls and outlives the fixture, so without the
        // reset its entries would carry over into the next test.
        ~StoredSetFixture() override { Engine::Reflect::TypeRegistry::Reset(); }

        bool IsTrueAtArena(const ConditionCollection& collection, int32_t arena)
        {
            // A new set for each call, so nothing is carried from one arena to the next.
            ConditionInstances set = collection.Instantiate();
            set.SetContexts(locator);
            // Setting the arena after the contexts is early enough, because the condition reads it
            // when asked.
            progress.State.ArenaProgres.MaxArenaReached = arena;
            return set.IsTrue();
        }

        Scripts::Testing::InMemoryBattleProgress progress;
        Korvel::Framework::Testing::ManualClock clock;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    };
} // namespace

TEST_F(StoredSetFixture, AStoredSetLoadsItsDefinitionsByTheirClassNames)
{
    // Or: arena 3 to 5, or a nested And that wants arena 1 and not arena 1 to 1 (never).
    const auto collection = FieldJson::FromJson<ConditionCollection>(R"({
        "m_ConditionType": 1,
        "m_Conditions": [
            {"Condition": {"$type": "IsInArenaRange", "ArenaRange": {"x": 3, "y": 5}}},
            {"Condition": {"$type": "CompositeConditionDefinition", "Conditions": {"m_Conditions": [
                {"Condition": {"$type": "IsInArenaRange", "ArenaRange": {"x": 1, "y": 1}}, "ShouldBe": true},
                {"Condition": {"$type": "WeekOfYearModuloConditionDefinition", "Modulo": 1, "Divider": 2},
                 "ShouldBe": false}]}},
             "ShouldBe": false}]})");

    EXPECT_EQ(collection.ConditionType(), ConditionType::Or);
    ASSERT_EQ(collection.Entries().size(), 2u);
    // The cast gives null for any other class, so the check below proves that "$type" chose the
    // class.
    const auto* range = dynamic_cast<const IsInArenaRange*>(collection.Entries()[0].Condition.get());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->ArenaRange.x, 3);
    EXPECT_EQ(range->ArenaRange.y, 5);
    EXPECT_TRUE(collection.Entries()[0].ShouldBe) << "ShouldBe left out is true";
    EXPECT_FALSE(collection.Entries()[1].ShouldBe);
    const auto* composite = dynamic_cast<const CompositeConditionDefinition*>(collection.Entries()[1].Condition.get());
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->Conditions.ConditionType(), ConditionType::And) << "a type left out is And";
    // Guards the access to entry 1 below.
    ASSERT_EQ(composite->Conditions.Entries().size(), 2u);
    const auto* week =
        dynamic_cast<const WeekOfYearModuloConditionDefinition*>(composite->Conditions.Entries()[1].Condition.get());
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->Modulo, 1);
    EXPECT_EQ(week->Divider, 2);

    // Arena 4 lies within 3 to 5, so the first entry settles the Or and the clock is not read.
    EXPECT_TRUE(IsTrueAtArena(collection, 4));
    // Arena 2: outside 3 to 5, and the nested And fails at its first entry, which is what the
    // second entry wants.
    EXPECT_TRUE(IsTrueAtArena(collection, 2));

    const std::string written = FieldJson::ToJson(collection);
    // The match is exact: "$type" comes first and there are no spaces, unlike in the text that was
    // read.
    EXPECT_NE(written.find(R"({"$type":"IsInArenaRange","ArenaRange":{"x":3,"y":5}})"), std::string::npos) << written;
    const auto again = FieldJson::FromJson<ConditionCollection>(written);
    // Comparing two written texts covers the nested set as well, without walking through its
    // objects.
    EXPECT_EQ(FieldJson::ToJson(again), written) << "written back, it reads the same";
}

TEST_F(StoredSetFixture, ASetWithoutEntriesIsTrueAndABadDefinitionIsAClearError)
{
    // An empty object, a set without a list and a list that is null all load as no entries, and
    // the second shows that this holds for Or as well.
    for (const char* text : {"{}", R"({"m_ConditionType": 1})", R"({"m_ConditionType": 0, "m_Conditions": null})"})
    {
        const auto collection = FieldJson::FromJson<ConditionCollection>(text);
        EXPECT_TRUE(collection.Entries().empty()) << text;
        EXPECT_TRUE(IsTrueAtArena(collection, 0)) << text;
    }

    // The first entry is valid even without its ArenaRange, so the error has to point past it, to
    // index 1.
    try
    {
        (void)FieldJson::FromJson<ConditionCollection>(
            R"({"m_Conditions": [{"Condition": {"$type": "IsInArenaRange"}}, {"Condition": {"$type": "NoSuchThing"}}]})");
        ADD_FAILURE() << "an unknown class is refused";
    }
    catch (const Engine::Reflect::FormatError& error)
    {
        // The path leads to the faulty entry and the reason names the class, so a designer can
        // find the mistake in a long file.
        EXPECT_EQ(error.Path(), "m_Conditions[1].Condition");
        EXPECT_NE(error.Reason().find("NoSuchThing"), std::string::npos) << error.Reason();
    }

    const auto untyped = FieldJson::FromJson<ConditionCollection>(R"({"m_Conditions": [{"ShouldBe": false}]})");
    // Reading accepts an entry without a condition; it is refused only when the set is made.
    EXPECT_THROW((void)untyped.Instantiate(), std::invalid_argument) << "an entry names no definition";
}
