/*
 * Checks two challenge conditions against stubs: one holds when the configured dungeons of the
 * chosen classes are finished, the other when the average progress over a list of maps reaches a
 * threshold. In both tests a definition creates the condition, SetContexts gives it the locator
 * with the registered stub, and only then is IsTrue asked. The loaded settings say which dungeons
 * exist, while the stub holds the state of each.
 */
#include "game/Challenges/Conditions/ProgressConditions.h"

#include "framework/Core/DependencyLocator.h"
#include "game/Map/Data/MapData.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/WorldmapTesting/DungeonServiceStub.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Challenges::DungeonsFinishedConditionDefinition;
using Scripts::Runtime::Challenges::MapsProgressSummaryConditionDefinition;
using Scripts::Runtime::Map::DungeonClass;
using Json = Engine::Reflect::Json::Any;

namespace
{
    Json Dungeon(int32_t id, DungeonClass dungeonClass)
    {
        return Json{{"$type", "DungeonSettings"},
                    {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                    {"Id", id},
                    {"DungeonClass", static_cast<int32_t>(dungeonClass)}};
    }

    Json Dungeons()
    {
        Json collection{{"$type", "DungeonSettingsCollection"},
                        {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()}};
        // Gold has two dungeons, ids 1 and 3, so finishing one is not enough. Silver has one, and
        // Avalon has none.
        collection["$children"] = {{"GoldA", Dungeon(1, DungeonClass::Gold)},
                                   {"Silver", Dungeon(2, DungeonClass::Silver)},
                                   {"GoldB", Dungeon(3, DungeonClass::Gold)}};
        return collection;
    }

    void Finish(Scripts::Testing::DungeonServiceStub& service, int32_t id)
    {
        service.Records[id].State = Scripts::Runtime::Map::DungeonState::Finished;
    }
} // namespace

TEST(ProgressConditionsTest, DungeonsFinishedHoldsOnceEveryDungeonOfTheClassesIsFinished)
{
    Scripts::Testing::SettingsRegistryLoad settings("Dungeons", Dungeons());
    Scripts::Testing::DungeonServiceStub dungeons;
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    locator.Register(&dungeons);

    DungeonsFinishedConditionDefinition gold;
    gold.Classes = {DungeonClass::Gold};
    auto condition = gold.GetCondition();
    condition->SetContexts(locator);
    // The silver dungeon is finished too, to show that a class outside the list does not help.
    Finish(dungeons, 2);
    Finish(dungeons, 1);
    EXPECT_FALSE(condition->IsTrue()) << "the second gold dungeon is not finished";
    // The same condition object is asked again and now holds, so the state is read at each call
    // and not kept from the first.
    Finish(dungeons, 3);
    EXPECT_TRUE(condition->IsTrue());

    DungeonsFinishedConditionDefinition unconfigured;
    unconfigured.Classes = {DungeonClass::Avalon};
    auto none = unconfigured.GetCondition();
    none->SetContexts(locator);
    EXPECT_TRUE(none->IsTrue()) << "classes without dungeons hold at once";
}

TEST(ProgressConditionsTest, MapsProgressAveragesSavedProgressCountingUnvisitedMapsAsNothing)
{
    Scripts::Testing::FakeMapDataManager maps;
    auto half = std::make_shared<Scripts::Runtime::Map::Data::MapData>();
    half->MapId = 1;
    // Two active interactables out of four put map 1 at a progress of 0.5. Map 2 gets no record at
    // all.
    half->ProgresInteractablesCount = 4;
    half->ActiveInteractables = {10, 11};
    maps.Records.push_back(half);
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{false};
    locator.Register(&maps);

    struct Case
    {
        std::vector<int32_t> Maps;
        float Progress;
        bool Holds;
    };
    // Maps 1 and 2 average (0.5 + 0) / 2 = 0.25, which meets a threshold of 0.25 but not 0.3, so
    // equality counts. An unvisited map alone meets 0, while an empty list does not hold even
    // there.
    for (const Case& c : {Case{{1}, 0.5f, true}, Case{{1, 2}, 0.25f, true}, Case{{1, 2}, 0.3f, false},
                          Case{{2}, 0.0f, true}, Case{{}, 0.0f, false}})
    {
        MapsProgressSummaryConditionDefinition definition;
        definition.Maps = c.Maps;
        definition.Progress = c.Progress;
        auto condition = definition.GetCondition();
        condition->SetContexts(locator);
        EXPECT_EQ(condition->IsTrue(), c.Holds) << c.Maps.size() << " maps, threshold " << c.Progress;
    }
}
