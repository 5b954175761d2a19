/*
 * Tests the designer's map definitions, the state and instance objects built on them, and the
 * asynchronous loading of a map's battle environment. Identity and default values are checked
 * directly on plain objects. The loading tests use a fixture that puts an asset into the engine's
 * catalog, call GetBattleEnvironmentAsync, and then run frames so that the load can end. Between
 * them they cover sharing one load, having no reference, failure and cancellation, with the
 * loading flag expected to be clear once every call has ended.
 */
#include "game/Settings/MapDefinition.h"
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
    // A different scene name must not matter: only the id takes part in equality and in the hash,
    // which keeps equal definitions in the same bucket of an unordered container.
    copy.SceneName = "Other";
    MapDefinition cave;
    cave.Id = 8;
    EXPECT_TRUE(forest == copy);
    EXPECT_FALSE(forest != copy);
    EXPECT_TRUE(forest != cave);
    EXPECT_EQ(std::hash<MapDefinition>{}(forest), std::hash<MapDefinition>{}(copy));
    // The static form accepts null on either side: two nulls are equal, and null against a
    // definition is not.
    EXPECT_TRUE(MapDefinition::Equals(&forest, &copy));
    EXPECT_FALSE(MapDefinition::Equals(&forest, nullptr));
    EXPECT_FALSE(MapDefinition::Equals(nullptr, &forest));
    EXPECT_TRUE(MapDefinition::Equals(nullptr, nullptr));
}

TEST(MapDefinitionTest, NewRecordsHaveTheirAuthoringDefaults)
{
    EXPECT_EQ(MapDefinition().SceneName, "Map_{0}");
    EXPECT_EQ(MapsSettings().SceneNameFormat, "Map_{0}");
    EXPECT_EQ(MapSettings().FogOfWarRevealRadius, 9);
    // The numbers behind the enums are pinned because records can hold them as plain integers, as
    // the MapType of 2 in the designer record test does. Reordering the enumerators would change
    // what such records mean.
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
    // While a definition is set, its id wins over the one given to SetId.
    state.SetId(10);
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
    // With 100 counted objects, 2 active ones give 0.98, which is raised to 1, while 3 give 0.97,
    // which stays as it is.
    for (const Case c : {Case{2, 1.0f}, Case{1, 1.0f}, Case{3, 0.97f}, Case{50, 0.5f}})
    {
        // The same id is repeated, because the calculation goes by the number of entries.
        data.ActiveInteractables.assign(static_cast<size_t>(c.Active), 1);
        EXPECT_FLOAT_EQ(MapState::CalculateProgress(data), c.Progress) << c.Active;
    }
    // The state points at the record without copying it. The last case left 50 active entries,
    // hence the 0.5 below.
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

#include "engine/assets/Catalog.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"

namespace
{
    // The obstacle count gives the asset some content, so a test can tell that a copy carries the
    // same values as the original.
    class Arena final : public Engine::DataAssetOf<Arena>
    {
    public:
        int32_t Obstacles = 0;
    };

    constexpr const char* ArenaAddress = "maps/test/ForestArena";
} // namespace

class MapBattleEnvironmentTest : public testing::Test
{
protected:
    MapBattleEnvironmentTest()
    {
        auto arena = Engine::DataAsset::Create<Arena>();
        arena->Obstacles = 5;
        Asset = arena;
        m_Catalog.Add(ArenaAddress, arena);
        Map = Engine::DataAsset::Create<MapDefinition>();
        Map->Id = 2;
        Map->m_BattleEnvironmentReference = Engine::AssetRef(ArenaAddress);
    }

    Engine::Testing::HeadlessRuntime m_Runtime;
    Engine::Catalog& m_Catalog = Engine::Catalog::Current();
    Engine::CancellationTokenSource m_Token;
    // The catalog's own asset is kept so that tests can check that callers receive a copy and not
    // this object.
    std::shared_ptr<Arena> Asset;
    std::shared_ptr<MapDefinition> Map;
};

TEST_F(MapBattleEnvironmentTest, TwoCallsInOneFrameLoadOnceAndShareTheCopy)
{
    // The delay keeps the first load running while the second call arrives, which is the case
    // under test.
    m_Catalog.SetSimulatedLatencyFrames(2);
    auto first = Map->GetBattleEnvironmentAsync(m_Token.Token());
    auto second = Map->GetBattleEnvironmentAsync(m_Token.Token());
    // The flag is already up when the call returns, before any frame has run.
    EXPECT_TRUE(Map->LoadingBattleEnvironment());
    m_Runtime.RunFrames(5);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_NE(first.Result(), std::static_pointer_cast<Engine::DataAsset>(Asset));
    EXPECT_EQ(std::dynamic_pointer_cast<Arena>(first.Result())->Obstacles, 5);
    EXPECT_FALSE(Map->LoadingBattleEnvironment());

    // Disabling the definition drops the copy; the next call makes a new one.
    const std::shared_ptr<Engine::DataAsset> old = first.Result();
    Map->Disable();
    Map->Enable();
    auto third = Map->GetBattleEnvironmentAsync(m_Token.Token());
    m_Runtime.RunFrames(5);
    ASSERT_TRUE(third.IsCompletedSuccessfully());
    ASSERT_NE(third.Result(), nullptr);
    // The variable old still holds the earlier copy, so its memory cannot be reused and different
    // pointers really mean different objects.
    EXPECT_NE(third.Result(), old);
}

TEST_F(MapBattleEnvironmentTest, NoReferenceGivesNothingWithoutRaisingTheLoadingFlag)
{
    // A key of blanks only counts as no reference. The lookup completes with null in the call
    // itself, since no frame is run before the checks.
    Map->m_BattleEnvironmentReference = Engine::AssetRef("  ");
    auto lookup = Map->GetBattleEnvironmentAsync(m_Token.Token());
    EXPECT_FALSE(Map->LoadingBattleEnvironment());
    ASSERT_TRUE(lookup.IsCompletedSuccessfully());
    EXPECT_EQ(lookup.Result(), nullptr);
}

TEST_F(MapBattleEnvironmentTest, AMissingAssetOrACancelledWaitFailsAndClearsTheFlag)
{
    // Nothing is registered at this address, so the task must end as faulted and the flag must
    // come down, or later calls would wait for a load that has already ended.
    Map->m_BattleEnvironmentReference = Engine::AssetRef("maps/test/Nowhere");
    auto missing = Map->GetBattleEnvironmentAsync(m_Token.Token());
    m_Runtime.RunFrames(3);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_FALSE(Map->LoadingBattleEnvironment());

    Map->m_BattleEnvironmentReference = Engine::AssetRef(ArenaAddress);
    m_Catalog.SetSimulatedLatencyFrames(3);
    auto first = Map->GetBattleEnvironmentAsync(m_Token.Token());
    auto waiting = Map->GetBattleEnvironmentAsync(m_Token.Token());
    // Both calls share this token and no frame has run yet, so the cancellation reaches the load
    // and the wait while both are pending.
    m_Token.Cancel();
    m_Runtime.RunFrames(5);
    EXPECT_FALSE(waiting.IsCompletedSuccessfully());
    EXPECT_FALSE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(Map->LoadingBattleEnvironment());
}

// A call that waits for another's load looks again when that load ends, however it ends: the
// other call's cancellation is not its own.
TEST_F(MapBattleEnvironmentTest, AWaitingCallLoadsItselfWhenTheLoadItWaitedForIsCancelled)
{
    m_Catalog.SetSimulatedLatencyFrames(2);
    Engine::CancellationTokenSource other;
    auto first = Map->GetBattleEnvironmentAsync(other.Token());
    auto waiting = Map->GetBattleEnvironmentAsync(m_Token.Token());
    other.Cancel();
    // Eight frames leave room for the cancelled load to end and for the waiting call to run its
    // own load of two frames.
    m_Runtime.RunFrames(8);
    EXPECT_FALSE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(waiting.IsCompletedSuccessfully());
    ASSERT_NE(waiting.Result(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Arena>(waiting.Result())->Obstacles, 5);
    EXPECT_FALSE(Map->LoadingBattleEnvironment());
}

#include "engine/reflect/FieldJson.h"

TEST(MapDefinitionTest, ADesignerRecordReadsItsReferencesAndKeepsDefaultsLeftOut)
{
    MapDefinition map;
    // Populate writes into an existing object, so a field missing from the text, here SceneName,
    // keeps the value it was constructed with. The references are written as plain strings and
    // become asset keys.
    Engine::Reflect::FieldJson::Populate(
        R"({"Id": 12, "MapRank": 3, "MapType": 2, "Hidden": true, "SettingsReference": "maps/Cave/Settings",
            "m_BattleEnvironmentReference": "arenas/Cave", "SceneAddressableReference": "scenes/Map_12"})",
        map);
    EXPECT_EQ(map.Id, 12);
    EXPECT_EQ(map.MapRank, 3);
    EXPECT_EQ(map.MapType, MapType::Dungeon);
    EXPECT_TRUE(map.Hidden);
    EXPECT_EQ(map.SceneName, "Map_{0}");
    EXPECT_EQ(map.SettingsReference.Key(), "maps/Cave/Settings");
    EXPECT_EQ(map.m_BattleEnvironmentReference.Key(), "arenas/Cave");
    EXPECT_EQ(map.SceneAddressableReference.Key(), "scenes/Map_12");
}
