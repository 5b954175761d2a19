/*
 * Checks the plain map records: how definitions compare and hash, which defaults new records have,
 * and how progress is worked out from the saved data. The last test also wraps a state in a
 * MapInstance and checks that the instance passes on the values of that state.
 */
#include "game/Map/MapDefinition.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapSettings.h"
#include "game/Map/MapState.h"

#include <gtest/gtest.h>

#include <functional>
#include <unordered_set>

using namespace Scripts::Runtime::Map;

TEST(MapDefinitionTest, DefinitionsAreEqualAndHashedByIdAndNeverEqualNone)
{
    MapDefinition forest;
    forest.Id = 7;
    MapDefinition copy;
    copy.Id = 7;
    // A different scene name on the same Id shows that only the Id takes part in equality and in
    // the hash.
    copy.SceneName = "Other";
    MapDefinition cave;
    cave.Id = 8;
    EXPECT_TRUE(forest == copy);
    EXPECT_FALSE(forest != copy);
    EXPECT_TRUE(forest != cave);
    EXPECT_EQ(std::hash<MapDefinition>{}(forest), std::hash<MapDefinition>{}(copy));
    EXPECT_TRUE(MapDefinition::Equals(&forest, &copy));
    EXPECT_FALSE(MapDefinition::Equals(&forest, nullptr));
    EXPECT_FALSE(MapDefinition::Equals(nullptr, &forest));
    EXPECT_TRUE(MapDefinition::Equals(nullptr, nullptr));
}

TEST(MapDefinitionTest, NewRecordsHaveTheirAuthoringDefaults)
{
    // The text is compared as stored, with its {0} placeholder not yet filled in.
    EXPECT_EQ(MapDefinition().SceneName, "Map_{0}");
    EXPECT_EQ(MapsSettings().SceneNameFormat, "Map_{0}");
    EXPECT_EQ(MapSettings().FogOfWarRevealRadius, 9);
    EXPECT_EQ(static_cast<int32_t>(MapDifficulty::Undefined), -1);
    EXPECT_EQ(static_cast<int32_t>(MapDifficulty::Normal), 0);
    EXPECT_EQ(static_cast<int32_t>(MapType::Adventure), 4);
}

TEST(MapStateTest, ProgressSnapsToOneFromNinetyEightPercentAndIsZeroWithoutARecord)
{
    MapDefinition map;
    map.Id = 3;
    map.MapRank = 5;
    MapState state;
    state.Definition = &map;
    EXPECT_EQ(state.Id(), 3);
    state.SetId(10);
    // With a definition set, its Id wins over the 10 just given to SetId.
    EXPECT_EQ(state.Id(), 3);
    EXPECT_FLOAT_EQ(state.Progress(), 0.0f);

    Data::MapData data;
    data.MapId = 3;
    data.ProgresInteractablesCount = 100;
    struct Case
    {
        int32_t Active;
        float Progress;
    };
    // Progress is the share no longer active: 3 of 100 leaves 0.97 as it is, while 2 of 100 leaves
    // 0.98 and counts as 1.
    for (const Case c : {Case{2, 1.0f}, Case{1, 1.0f}, Case{3, 0.97f}, Case{50, 0.5f}})
    {
        data.ActiveInteractables.assign(static_cast<size_t>(c.Active), 1);
        EXPECT_FLOAT_EQ(MapState::CalculateProgress(data), c.Progress) << c.Active;
    }
    // The data still holds the 50 active entries of the last case, hence 0.5 below.
    state.Data = &data;
    EXPECT_FLOAT_EQ(state.Progress(), 0.5f);

    MapInstance instance(state);
    instance.Settings = std::make_shared<MapSettings>();
    EXPECT_EQ(instance.MapId(), 3);
    EXPECT_EQ(instance.Id(), 3);
    EXPECT_EQ(instance.MapRank(), 5);
    EXPECT_EQ(instance.Data(), &data);
    EXPECT_EQ(instance.Definition(), &map);
}
