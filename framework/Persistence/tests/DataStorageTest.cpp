/*
 * Checks what a data storage gives its caller once it is registered with a persistence manager.
 * The first load brings in the record, later loads hand out that same instance, and a manager-wide
 * save writes whatever the instance holds by then. The fixture puts a migration factory over a
 * backend in memory and a manager over the factory, so a test can seed the store, act through the
 * storage, and then inspect the stored text and the backend's call log. The final tests put a
 * migration storage first on that manager and then on a plain one.
 */
#include "PersistenceFixtures.h"

#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Persistence/DataStorage/MigrationDataStorage.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    using DataStorage::BasicDataStorage;
    using DataStorage::MigrationDataStorage;
    using Migration::MigrationObjectDefinitionFactory;
    using Migration::PersitenceManagerWithMigration;

    using ArmyState = std::shared_ptr<ArmyRecord>;

    // Matches whole log entries, so a read of Chest_Slots_System is not counted as a read of
    // Chest_Slots.
    size_t Reads(const MemoryService& service, const std::string& key)
    {
        return static_cast<size_t>(std::count(service.Calls.begin(), service.Calls.end(), "read " + key));
    }

    class DataStorageTest : public ::testing::Test
    {
    protected:
        Engine::Log::ScopedCapture m_Capture;
        // The order of these members matters: the factory is built from the service and the
        // manager from the factory.
        MemoryService m_Service;
        MigrationObjectDefinitionFactory m_Factory{m_Service};
        PersitenceManagerWithMigration m_Manager{m_Factory};
    };

    TEST_F(DataStorageTest, NothingStoredHandsOutADefaultRecordAndWritesNothing)
    {
        BasicDataStorage<ArmyState> storage("GameStateData");
        storage.RegisterToManager(m_Manager);
        ArmyState army;
        // True although the store is empty, so the result does not tell a stored record from a
        // default one.
        EXPECT_TRUE(storage.TryLoadData(army));
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(*army, ArmyRecord{});
        EXPECT_TRUE(m_Service.Store.empty());

        // Saving writes the default record, and only then.
        m_Manager.SaveAll();
        // Asked through count, since indexing the map would itself create the key and hide a
        // missing write.
        EXPECT_EQ(m_Service.Store.count("GameStateData"), 1u);
    }

    TEST_F(DataStorageTest, AStoredRecordIsReadOnceAndTheSameInstanceHandedOut)
    {
        m_Service.Store["GameStateData"] = Engine::Reflect::FieldJson::ToJson(SampleArmy());
        BasicDataStorage<ArmyState> storage("GameStateData");
        storage.RegisterToManager(m_Manager);
        ArmyState first, second;
        EXPECT_TRUE(storage.TryLoadData(first));
        EXPECT_TRUE(storage.TryLoadData(second));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*first, SampleArmy());
        // Compared by address, because two separate parses of the same text would also have equal
        // contents.
        EXPECT_EQ(first.get(), second.get());
        EXPECT_EQ(Reads(m_Service, "GameStateData"), 1u);

        // A change to the handed-out record is what the next save writes.
        first->Gems = 999;
        m_Manager.SaveAll();
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ArmyRecord>(m_Service.Store["GameStateData"]).Gems, 999);
    }

    TEST_F(DataStorageTest, SaveDataWritesAtOnceAndTheNextLoadReadsACopy)
    {
        BasicDataStorage<ArmyState> storage("GameStateData");
        storage.RegisterToManager(m_Manager);
        auto saved = std::make_shared<ArmyRecord>(SampleArmy(5));
        storage.SaveData(saved);
        // The text is already in the store here without any SaveAll.
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ArmyRecord>(m_Service.Store["GameStateData"]), SampleArmy(5));

        ArmyState read;
        EXPECT_TRUE(storage.TryLoadData(read));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, *saved);
        // Equal values at different addresses show that the record was parsed back from the stored
        // text, so a later change to saved does not reach read.
        EXPECT_NE(read.get(), saved.get());
        EXPECT_EQ(Reads(m_Service, "GameStateData"), 1u);
    }

    TEST_F(DataStorageTest, TheAsynchronousLoadGivesTheSamePair)
    {
        m_Service.Store["GameStateData"] = Engine::Reflect::FieldJson::ToJson(SampleArmy(2));
        BasicDataStorage<ArmyState> storage("GameStateData");
        storage.RegisterToManager(m_Manager);
        auto task = storage.TryLoadDataAsync();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        // The pair holds the success flag first and the record second.
        auto [loaded, army] = task.Result();
        EXPECT_TRUE(loaded);
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(army->Gems, 2);
        auto again = storage.TryLoadDataAsync().Result();
        EXPECT_EQ(again.second.get(), army.get());
        EXPECT_EQ(Reads(m_Service, "GameStateData"), 1u);
    }

    TEST_F(DataStorageTest, ANeverLoadedRecordStorageSavesNothingOverStoredData)
    {
        // This is no record text, which does not matter because nothing loads it. The storage
        // still has a null state when SaveAll reaches it, and that is logged instead of written.
        m_Service.Store["GameStateData"] = "kept";
        BasicDataStorage<ArmyState> storage("GameStateData");
        storage.RegisterToManager(m_Manager);
        m_Manager.SaveAll();
        EXPECT_EQ(m_Service.Store["GameStateData"], "kept");
        EXPECT_EQ(ErrorLines(m_Capture),
                  std::vector<std::string>{"error: Trying to save data from GameStateData but got null"});
    }

    TEST_F(DataStorageTest, UseBeforeRegistrationIsAnError)
    {
        BasicDataStorage<ArmyState> storage("GameStateData");
        ArmyState army;
        EXPECT_THROW(storage.TryLoadData(army), NullReferenceError);
        EXPECT_THROW(storage.SaveData(army), NullReferenceError);
    }

    TEST_F(DataStorageTest, AMigrationStorageConvertsTheOldRecordOnce)
    {
        m_Service.Store["Chest_Slots"] = R"({"UnitIds":[7],"Coins":30})";
        // The first name is the key the record lives under from now on, the second the old key.
        // The function turns the old record into the new type: here UnitIds [7] becomes Units and
        // Coins 30 becomes Gems.
        MigrationDataStorage<ArmyState, OldArmyRecord> storage("Chest_Slots_System", "Chest_Slots",
                                                               [](OldArmyRecord old)
                                                               {
                                                                   auto army = std::make_shared<ArmyRecord>();
                                                                   army->Units = old.UnitIds;
                                                                   army->Gems = old.Coins;
                                                                   return army;
                                                               });
        storage.RegisterToManager(m_Manager);
        ArmyState army;
        EXPECT_TRUE(storage.TryLoadData(army));
        ASSERT_NE(army, nullptr);
        EXPECT_EQ(army->Units, std::vector<int32_t>{7});
        EXPECT_EQ(army->Gems, 30);
        // The load alone has removed the old key and stored the converted record under the new
        // one; no SaveAll is involved.
        EXPECT_EQ(m_Service.Store.count("Chest_Slots"), 0u);
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ArmyRecord>(m_Service.Store["Chest_Slots_System"]).Gems, 30);

        // The total number of calls is compared, so the second load may not read, save or delete
        // anything.
        const size_t calls = m_Service.Calls.size();
        ArmyState again;
        EXPECT_TRUE(storage.TryLoadData(again));
        EXPECT_EQ(again.get(), army.get());
        EXPECT_EQ(m_Service.Calls.size(), calls);
    }

    TEST_F(DataStorageTest, AMigrationStorageOnAPlainManagerIsABasicOne)
    {
        m_Service.Store["Chest_Slots"] = R"({"UnitIds":[7]})";
        PersistenceManager plain(m_Service);
        MigrationDataStorage<ArmyState, OldArmyRecord> storage(
            "Chest_Slots_System", "Chest_Slots", [](OldArmyRecord) { return std::make_shared<ArmyRecord>(); });
        storage.RegisterToManager(plain);
        ArmyState army;
        EXPECT_TRUE(storage.TryLoadData(army));
        ASSERT_NE(army, nullptr);
        // The conversion would give an empty record too, so it is the untouched old text and the
        // zero reads below that show no migration took place.
        EXPECT_TRUE(army->Units.empty());
        EXPECT_EQ(m_Service.Store["Chest_Slots"], R"({"UnitIds":[7]})");
        EXPECT_EQ(Reads(m_Service, "Chest_Slots"), 0u);
    }
} // namespace PersistenceTests
