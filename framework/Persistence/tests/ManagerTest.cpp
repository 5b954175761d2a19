/*
 * Checks how a manager keeps its definitions: one for each key, found by that key alone and walked
 * in the order of registration. Recorders register themselves, and a load or save then goes
 * through the definition for the key to a backend in memory that logs its calls. Duplicate and
 * unregistered keys are recognised by the exact text of an argument error. The remaining tests
 * cover a bulk load that meets an unreadable record, and a migration manager built directly over a
 * service.
 */
#include "PersistenceFixtures.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    using Migration::MigrationObjectDefinitionFactory;
    using Migration::PersitenceManagerWithMigration;

    class ManagerTest : public ::testing::Test
    {
    protected:
        Engine::Log::ScopedCapture m_Capture;
        MemoryService m_Service;
        PersistenceManager m_Manager{m_Service};
    };

    // Catches argument errors only, so an exception of another type leaves the helper and fails
    // the test. When nothing is thrown, the text returned matches none of the expected messages.
    template <typename F> std::string MessageOf(F&& call)
    {
        try
        {
            call();
        }
        catch (const std::invalid_argument& error)
        {
            return error.what();
        }
        return "no error";
    }

    TEST_F(ManagerTest, AKeyRegistersOnceAndTheFirstRegistrationStays)
    {
        Recorder<int32_t> first("Player_Army");
        Recorder<std::string> second("Player_Army");
        first.RegisterToManager(m_Manager);
        // The message names the object that was refused, not the one that holds the key. The
        // number after the backtick is the count of template arguments: one for Recorder, two for
        // MigratingRecorder below.
        EXPECT_EQ(MessageOf([&] { second.RegisterToManager(m_Manager); }),
                  "Player_Army is alreadyRegistered for object Recorder`1");

        // The same holds for the migration manager, whichever way the second one registers.
        MigrationObjectDefinitionFactory factory(m_Service);
        PersitenceManagerWithMigration migrating(factory);
        MigratingRecorder<int32_t, OldArmyRecord> third("Player_Army", "Old");
        first.RegisterToManager(migrating);
        EXPECT_EQ(MessageOf([&] { third.RegisterToManager(migrating); }),
                  "Player_Army is alreadyRegistered for object MigratingRecorder`2");

        first.State = 5;
        // The first object is now registered with two managers. Both write to the same service, so
        // the text ends up in the same store whichever of them carries out the save.
        first.Save();
        EXPECT_EQ(m_Service.Store["Player_Army"], "5");
        // The refused registration must not leave a second entry behind.
        EXPECT_EQ(m_Manager.ManagedObjects().size(), 1u);
    }

    TEST_F(ManagerTest, UnregisteredObjectsAreArgumentErrors)
    {
        Recorder<int32_t> stranger("Gold");
        // Even the query throws for an unregistered object instead of answering false, and it uses
        // the same wording as a load.
        EXPECT_EQ(MessageOf([&] { m_Manager.IsLoaded<int32_t>(stranger); }),
                  "Gold trying to load not correctly registered object Recorder`1");
        EXPECT_EQ(MessageOf([&] { m_Manager.Load<int32_t>(stranger); }),
                  "Gold trying to load not correctly registered object Recorder`1");
        EXPECT_EQ(MessageOf([&] { m_Manager.Save<int32_t>(stranger); }),
                  "Gold trying to save not correctly registered object Recorder`1");

        // The asynchronous forms raise nothing at the call; their task carries the error.
        Engine::Task<void> load = m_Manager.LoadAsync<int32_t>(stranger);
        Engine::Task<void> save = m_Manager.SaveAsync<int32_t>(stranger);
        EXPECT_EQ(MessageOf([&] { load.Result(); }), "Gold trying to load not correctly registered object Recorder`1");
        EXPECT_EQ(MessageOf([&] { save.Result(); }), "Gold trying to save not correctly registered object Recorder`1");
        // The error comes before any hook, so the object is not even told that its load failed.
        EXPECT_TRUE(stranger.Events.empty());
    }

    TEST_F(ManagerTest, DefinitionsAreFoundByKeyAlone)
    {
        Recorder<int32_t> registered("Gold");
        registered.RegisterToManager(m_Manager);
        registered.State = 77;
        // Another object with the same key but another state type reaches the definition
        // made at registration, which saves the registered object.
        Recorder<std::string> sameKey("Gold");
        // This object was never registered, yet the call does not throw because its key is known.
        // The state type asked for plays no part in the lookup.
        m_Manager.Save<std::string>(sameKey);
        EXPECT_EQ(m_Service.Store["Gold"], "77");
        EXPECT_TRUE(sameKey.Events.empty());
    }

    TEST_F(ManagerTest, SaveAllAndLoadAllWalkInRegistrationOrder)
    {
        // The keys are registered as C, A, B, so a walk in sorted order would give A, B, C and
        // fail.
        Recorder<int32_t> c("C"), a("A"), b("B");
        for (auto* object : {&c, &a, &b})
        {
            object->RegisterToManager(m_Manager);
            object->State = 1;
        }
        m_Manager.SaveAll();
        EXPECT_EQ(m_Service.Calls, (std::vector<std::string>{"save C", "save A", "save B"}));

        m_Service.Calls.clear();
        m_Manager.LoadAll();
        EXPECT_EQ(m_Service.Calls, (std::vector<std::string>{"read C", "read A", "read B"}));

        m_Service.Calls.clear();
        EXPECT_TRUE(m_Manager.SaveAllAsync().IsCompletedSuccessfully());
        EXPECT_TRUE(m_Manager.LoadAllAsync().IsCompletedSuccessfully());
        // The log is not cleared between the two bulk calls, so one list shows the three saves
        // followed by the three reads.
        EXPECT_EQ(m_Service.Calls,
                  (std::vector<std::string>{"save C", "save A", "save B", "read C", "read A", "read B"}));
    }

    TEST_F(ManagerTest, LoadAllGoesOnPastAnUnreadableRecordAndKeepsItsText)
    {
        // The JSON is well formed, but Gems holds a string where a number belongs, so the record
        // fails at that field.
        const std::string corrupt = R"({"Gems":"secret-value"})";
        m_Service.Store["First"] = "1";
        m_Service.Store["Player_Army"] = corrupt;
        m_Service.Store["Last"] = "3";
        Recorder<int32_t> first("First"), last("Last");
        Recorder<std::shared_ptr<ArmyRecord>> army("Player_Army");
        first.RegisterToManager(m_Manager);
        army.RegisterToManager(m_Manager);
        last.RegisterToManager(m_Manager);

        // Loading this record alone would throw to the caller. LoadAll instead gives the object
        // its fallback and goes on, so Last is still read.
        m_Manager.LoadAll();

        EXPECT_EQ(first.Events, std::vector<std::string>{"OnLoadSuccessful 1"});
        EXPECT_EQ(army.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        EXPECT_EQ(last.Events, std::vector<std::string>{"OnLoadSuccessful 3"});
        EXPECT_EQ(m_Service.Store["Player_Army_corrupt"], corrupt);
        // The lines name the key and the field but not the value found there; comparing them whole
        // also rules out that value.
        EXPECT_EQ(ErrorLines(m_Capture),
                  (std::vector<std::string>{
                      "error: The stored text of Player_Army could not be read; it is kept under Player_Army_corrupt",
                      "error: The stored record Player_Army could not be read at Gems; it starts from its initial "
                      "state"}));

        // Saving the fresh state afterwards replaces the key, never the kept copy.
        army.State = std::make_shared<ArmyRecord>();
        army.Save();
        EXPECT_EQ(m_Service.Store["Player_Army_corrupt"], corrupt);
        EXPECT_NE(m_Service.Store["Player_Army"], corrupt);
    }

    TEST_F(ManagerTest, RegisteringWithMigrationNeedsAMigrationFactory)
    {
        // The manager is built directly on the service, with no migration factory in between. The
        // constructor accepts this, and the difference shows only when an object with an old key
        // registers.
        PersitenceManagerWithMigration overService(m_Service);
        MigratingRecorder<int32_t, OldArmyRecord> object("Gold", "Old_Gold");
        EXPECT_THROW(object.RegisterToManager(overService), InvalidCastError);
        // The failed registration has left no entry, which is also why the key Gold is still free
        // for the plain object below.
        EXPECT_EQ(MessageOf([&] { overService.IsLoaded<int32_t>(object); }),
                  "Gold trying to load not correctly registered object MigratingRecorder`2");

        // A plain registration still works there.
        Recorder<int32_t> plain("Gold");
        plain.RegisterToManager(overService);
        // A registered object that has not been loaded gives false, where an unregistered one
        // would throw.
        EXPECT_FALSE(overService.IsLoaded<int32_t>(plain));
    }
} // namespace PersistenceTests
