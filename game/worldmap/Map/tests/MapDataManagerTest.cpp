/*
 * Tests the saved map progress: the ratio and stars worked out from one record, the JSON field
 * names, and how the manager loads, repairs, migrates and writes its collection. The load and save
 * tests share one pattern: a TestPersistenceContext holds the stored data, Store may put a
 * collection into it, and each Started builds a new manager over it. Building a second Started on
 * the same context therefore acts as a restart of the game and shows what really reached the
 * store.
 */
#include "game/Map/Data/MapDataManager.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map::Data;
using Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;

namespace
{
    // The active ids run from 100 upwards, so active = 2 gives [100, 101]. Progress depends on how
    // many there are, not on their values.
    MapData Record(int32_t mapId, int32_t counted, int32_t ignored, int32_t active)
    {
        MapData data;
        data.MapId = mapId;
        data.ProgresInteractablesCount = counted;
        data.ProgressIgnore = ignored;
        for (int32_t id = 0; id < active; ++id)
            data.ActiveInteractables.push_back(100 + id);
        return data;
    }

    // A manager started over the context's store, as after a start of the game.
    struct Started
    {
        // The handler is added before Initialize and OnStart, so a load event raised during either
        // one is counted. It holds a pointer to this object, so a Started must stay where it was
        // built.
        explicit Started(TestPersistenceContext& context) : Persistence(context.Factory)
        {
            Manager.OnLoaded().Add(Engine::Event<>::Handler(this, &Started::Loaded));
            Manager.Initialize(Persistence);
            Manager.OnStart();
        }
        // Declared before Manager, so the persistence layer is destroyed after the manager that
        // was initialized with it.
        PersitenceManagerWithMigration Persistence;
        MapDataManager Manager{nullptr};
        int LoadedCount = 0;
        void Loaded() { ++LoadedCount; }
    };

    // Writes a collection under a key as an older build would have.
    void Store(TestPersistenceContext& context, const char* key, const MapDataCollection& collection)
    {
        // A minimal data object that can only write: saving asks OnSave for the data and Key for
        // the place, and the load callbacks do nothing. Its key is a field, so the same type can
        // write under the current key or the migration key.
        struct Writer final : Korvel::Framework::Persistence::IPersistentDataObject<std::shared_ptr<MapDataCollection>>
        {
            std::string Key() const override { return TheKey; }
            void RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager) override
            {
                manager.Register<std::shared_ptr<MapDataCollection>>(*this);
            }
            void Save() override {}
            void Load() override {}
            void OnLoadSuccessful(std::shared_ptr<MapDataCollection>) override {}
            void OnLoadUnSuccessful() override {}
            std::shared_ptr<MapDataCollection> OnSave() override { return Data; }
            std::string TheKey;
            std::shared_ptr<MapDataCollection> Data;
        } writer;
        writer.TheKey = key;
        writer.Data = std::make_shared<MapDataCollection>(collection);
        // The plain persistence manager is used here instead of the migrating one, so the
        // collection is stored under exactly the key given. The writer is declared earlier and so
        // outlives the manager it registers with.
        Korvel::Framework::Persistence::PersistenceManager manager(context.Factory);
        writer.RegisterToManager(manager);
        manager.Save<std::shared_ptr<MapDataCollection>>(writer);
    }
} // namespace

TEST(MapDataProgress, RatioOfActiveCountedObjectsGivesProgressAndStars)
{
    struct Case
    {
        int32_t Counted, Ignored, Active;
        float Progress;
        int32_t Stars;
    };
    // The ratio is (counted + ignored - active) / counted, held between 0 and 1. For 10, 3 and 8
    // that is 5 / 10 = 0.5; for 10, 3 and 13 it is 0; for 10, 3 and 2 it would be 1.1 and is cut
    // to 1.
    const std::vector<Case> cases = {
        {10, 3, 8, 0.5f, 1},
        {10, 3, 13, 0.0f, 0},
        {10, 3, 2, 1.0f, 3},
        // Nothing counted and as many active ids as ignored ones: no progress, not NaN.
        {0, 2, 2, 0.0f, 0},
        {0, 0, 0, 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        const MapData data = Record(1, c.Counted, c.Ignored, c.Active);
        EXPECT_FLOAT_EQ(data.Progress(), c.Progress) << c.Counted << "/" << c.Ignored << "/" << c.Active;
        EXPECT_EQ(data.ProgressStars(), c.Stars) << c.Counted << "/" << c.Ignored << "/" << c.Active;
    }
}

TEST(MapDataProgress, StarThresholdsAreInclusive)
{
    // 100 counted objects: progress is 1 - active / 100.
    struct Case
    {
        int32_t Active;
        int32_t Stars;
    };
    // Progress 0.60 earns two stars, 0.98 three and 0.30 one, while 0.29 earns none.
    for (const Case c : {Case{40, 2}, Case{2, 3}, Case{71, 0}, Case{70, 1}})
        EXPECT_EQ(Record(1, 100, 0, c.Active).ProgressStars(), c.Stars) << c.Active;
    // A finer count gets just under the first threshold: 1 - 7001 / 10000 = 0.2999. Rounding it to
    // 0.30 before comparing would wrongly give a star.
    MapData almost = Record(1, 10000, 0, 7001); // 0.2999
    EXPECT_EQ(almost.ProgressStars(), 0);
}

TEST(MapDataJson, KeysAreTheStoredNames)
{
    MapDataCollection collection;
    collection.CurrentMapId = 4;
    collection.ZoomAmount = 6.5f;
    MapData data = Record(4, 12, 1, 2);
    data.LastPlayerPosition = {1.5f, -2, 0};
    data.ProgressRewardsClaimed = {1, 0};
    data.IsNew = true;
    collection.Maps.push_back(data);

    const std::string json = Engine::Reflect::FieldJson::ToJson(collection);
    // These names are the saved format, spelling included: renaming a field would stop existing
    // saves from filling it. Each piece is searched for on its own, so the order of fields is left
    // open. IsPlayerInWater and IsValid are not set above, which shows that fields at their
    // defaults are written too.
    for (const char* key :
         {"\"CurrentMapId\":4", "\"ZoomAmount\":6.5", "\"MapId\":4", "\"ProgresInteractablesCount\":12",
          "\"ProgressIgnore\":1", "\"LastPlayerPosition\":{\"x\":1.5,\"y\":-2", "\"z\":0",
          "\"ActiveInteractables\":[100,101]", "\"ProgressRewardsClaimed\":[1,0]", "\"IsPlayerInWater\":false",
          "\"IsNew\":true", "\"IsValid\":true"})
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;

    // Reading the text back checks the other direction, so that the names written are also the
    // names read.
    const MapDataCollection back = Engine::Reflect::FieldJson::FromJson<MapDataCollection>(json);
    ASSERT_EQ(back.Maps.size(), 1u);
    EXPECT_EQ(back.Maps[0].ProgressRewardsClaimed, (std::vector<int32_t>{1, 0}));
    EXPECT_FLOAT_EQ(back.Maps[0].LastPlayerPosition.x, 1.5f);
    EXPECT_TRUE(back.Maps[0].IsNew);
    EXPECT_FLOAT_EQ(back.ZoomAmount, 6.5f);
}

TEST(MapDataManagerLoad, AFreshInstallStartsOnMapOneWithoutRecords)
{
    TestPersistenceContext context;
    Started started(context);
    EXPECT_EQ(started.Manager.PlayingMap(), 1);
    EXPECT_FLOAT_EQ(started.Manager.ZoomAmount(), 0.0f);
    EXPECT_TRUE(started.Manager.GetLoadedMaps().empty());
    // The load event is raised once even when the store is empty, so listeners can rely on it on a
    // first start.
    EXPECT_EQ(started.LoadedCount, 1);
    // Map 1 is the one being played but has no record until one is saved, so callers of LoadMap
    // must handle null.
    EXPECT_EQ(started.Manager.LoadMap(1), nullptr);
}

TEST(MapDataManagerLoad, StoredCurrentMapZeroReadsAsOne)
{
    // Zero stands for no chosen map and falls back to 1; another id such as 5 passes through. The
    // zoom is kept in both cases.
    for (const auto& [stored, playing] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {5, 5}})
    {
        TestPersistenceContext context;
        MapDataCollection collection;
        collection.CurrentMapId = stored;
        collection.ZoomAmount = 3;
        Store(context, MapDataManager::KEY, collection);
        Started started(context);
        EXPECT_EQ(started.Manager.PlayingMap(), playing);
        EXPECT_FLOAT_EQ(started.Manager.ZoomAmount(), 3.0f);
    }
}

TEST(MapDataManagerLoad, TheOldKeyCarriesOnlyTheCurrentMapAndIsReplaced)
{
    // Under the old key a stored map 1 comes out as map 2, while 7 stays 7.
    for (const auto& [stored, playing] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {7, 7}})
    {
        TestPersistenceContext context;
        MapDataCollection old;
        old.CurrentMapId = stored;
        old.ZoomAmount = 8;
        // The zoom above and this record are there to be dropped: after the migration the zoom is
        // 0 and no map is loaded.
        old.Maps.push_back(Record(stored, 5, 0, 5));
        Store(context, MapDataManager::MIGRATION_KEY, old);
        {
            Started started(context);
            EXPECT_EQ(started.Manager.PlayingMap(), playing);
            EXPECT_FLOAT_EQ(started.Manager.ZoomAmount(), 0.0f);
            EXPECT_TRUE(started.Manager.GetLoadedMaps().empty());
        }
        EXPECT_FALSE(context.Backend.HasKey(MapDataManager::MIGRATION_KEY));
        EXPECT_TRUE(context.Backend.HasKey(MapDataManager::KEY));
        // This start reads the new key. Its answer must match the first one, so the step from 1 to
        // 2 is not applied a second time.
        Started again(context);
        EXPECT_EQ(again.Manager.PlayingMap(), playing);
    }
}

TEST(MapDataManagerLoad, TwoRecordsOfOneMapKeepTheLaterAndTheRest)
{
    TestPersistenceContext context;
    MapDataCollection collection;
    collection.CurrentMapId = 2;
    // The merged record for map 2 takes the place of the first one and the content of the last:
    // position 0, with 5 active ids instead of 10.
    collection.Maps = {Record(2, 10, 0, 10), Record(3, 4, 0, 1), Record(2, 10, 0, 5)};
    Store(context, MapDataManager::KEY, collection);

    // The capture opens before the manager starts, because the warning is logged while loading.
    Engine::Log::ScopedCapture log;
    Started started(context);
    const std::vector<MapData> maps = started.Manager.GetLoadedMaps();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].MapId, 2);
    EXPECT_EQ(maps[0].ActiveInteractables.size(), 5u);
    EXPECT_EQ(maps[1].MapId, 3);
    EXPECT_TRUE(log.Contains("holds map 2 twice"));
}

TEST(MapDataManagerLoad, AnUnreadableRecordIsKeptAsideAndTheGameStartsWithFreshProgress)
{
    // The first text is not JSON at all. The second parses as JSON but holds a string where a
    // number belongs, so both syntax and type errors must take the same path.
    for (const char* stored : {"{ not json", R"({"CurrentMapId":"three","Maps":[]})"})
    {
        SCOPED_TRACE(stored);
        TestPersistenceContext context;
        context.Backend.SaveData(MapDataManager::KEY, stored);

        Engine::Log::ScopedCapture log;
        // The optional lets the manager be built inside the no-throw check and still live on for
        // the checks after it. emplace builds it in place, which keeps the handler's pointer
        // valid.
        std::optional<Started> started;
        ASSERT_NO_THROW(started.emplace(context));
        EXPECT_EQ(started->Manager.PlayingMap(), 1);
        EXPECT_TRUE(started->Manager.GetLoadedMaps().empty());
        EXPECT_EQ(started->LoadedCount, 1);
        // The unreadable text is kept unchanged under the key with "_corrupt" added, so it can
        // still be recovered.
        EXPECT_EQ(context.Backend.GetData(std::string(MapDataManager::KEY) + "_corrupt"), stored);
        std::vector<std::string> naming;
        for (const std::string& line : log.Lines())
            if (line.find(MapDataManager::KEY) != std::string::npos)
                naming.push_back(line);
        // Exactly one log line may name the key, so one failure is not reported several times. The
        // check also guards the access to naming[0] below.
        ASSERT_EQ(naming.size(), 1u) << ::testing::PrintToString(log.Lines());
        EXPECT_TRUE(naming[0].starts_with("error: ") || naming[0].starts_with("warning: ")) << naming[0];

        // The next save writes fresh progress; the kept text stays where it is.
        started->Manager.SaveData(Record(1, 2, 0, 1));
        // The first manager is still alive and Save was not called, so the record read here must
        // have been written by SaveData itself.
        Started again(context);
        ASSERT_EQ(again.Manager.GetLoadedMaps().size(), 1u);
        EXPECT_EQ(context.Backend.GetData(std::string(MapDataManager::KEY) + "_corrupt"), stored);
    }
}

TEST(MapDataManagerSave, NewMapsAppendAndKeepTheirPlaceAcrossRestarts)
{
    TestPersistenceContext context;
    {
        Started started(context);
        started.Manager.SaveData(Record(4, 3, 0, 3));
        started.Manager.SaveData(Record(9, 2, 0, 2));
        // Saving map 4 again replaces its record where it stands, so it stays ahead of map 9 and
        // now has one active id.
        started.Manager.SaveData(Record(4, 3, 0, 1));
        started.Manager.SetCurrentMap(9);
        started.Manager.SetMapZoom(5.5f);
        // Deleting an id without a record changes nothing and must not fail.
        started.Manager.DeleteData(77);
        // The table hands out its own record.
        started.Manager.LoadMap(9)->IsPlayerInWater = true;
        // The flag was set through the pointer from LoadMap, past the manager's own methods, so an
        // explicit Save is what writes it out.
        started.Manager.Save();
    }
    Started started(context);
    const std::vector<MapData> maps = started.Manager.GetLoadedMaps();
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].MapId, 4);
    EXPECT_EQ(maps[0].ActiveInteractables.size(), 1u);
    EXPECT_EQ(maps[1].MapId, 9);
    EXPECT_TRUE(maps[1].IsPlayerInWater);
    EXPECT_EQ(started.Manager.PlayingMap(), 9);
    EXPECT_FLOAT_EQ(started.Manager.ZoomAmount(), 5.5f);

    // No Save follows, so the next start also checks that DeleteData writes the removal itself.
    started.Manager.DeleteData(4);
    Started after(context);
    ASSERT_EQ(after.Manager.GetLoadedMaps().size(), 1u);
    EXPECT_EQ(after.Manager.GetLoadedMaps()[0].MapId, 9);
}
