/*
 * Checks how a record moves from an old key to a new one during a load. The new key is tried
 * first; failing that, the old text is taken either as JSON of the old type or as an encrypted
 * record of the current type. The object receives the result, its state is saved under the new
 * key, and only then is the old key deleted, so a failure on the way leaves the old text for
 * another attempt. Text of neither form is moved to a side key. ArmyMigration holds everything one
 * such run needs, and the parameterised tests go through it once synchronously and once
 * asynchronously.
 */
#include "PersistenceFixtures.h"

#include "framework/Encryption/Crypto.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace PersistenceTests
{
    using Korvel::Framework::Core::Encryption::Crypto;
    using Migration::MigrationObjectDefinitionFactory;
    using Migration::PersitenceManagerWithMigration;

    using ArmyState = std::shared_ptr<ArmyRecord>;

    // An army that moved from Player_Army_Data (an OldArmyRecord) to Player_Army_DetailsV2,
    // over a backend in memory.
    struct ArmyMigration
    {
        // The members declared at the end of the struct are all built before this body runs, so
        // the object can already register with the manager here.
        ArmyMigration()
        {
            m_Object.Capture = &m_Capture;
            // Just the units and the gems come from the old record; the other fields of the army
            // keep their defaults.
            m_Object.Convert = [](const OldArmyRecord& old)
            {
                auto army = std::make_shared<ArmyRecord>();
                army->Units = old.UnitIds;
                army->Gems = old.Coins;
                return army;
            };
            m_Object.RegisterToManager(m_Manager);
        }

        void Load(bool async)
        {
            if (!async)
            {
                m_Object.Load();
                return;
            }
            Engine::Task<void> task = m_Manager.LoadAsync<ArmyState>(m_Object);
            // A failed ASSERT returns from this helper only, so the test that called it carries on
            // with its own checks.
            ASSERT_TRUE(task.IsCompletedSuccessfully());
        }

        // The order of the backend's writes and deletes.
        std::vector<std::string> Writes() const
        {
            // Everything in the log that is not a read is kept, in its original order: a read, a
            // save and a delete leave the save and the delete.
            std::vector<std::string> writes;
            for (const auto& call : m_Service.Calls)
                if (!StartsWith(call, "read "))
                    writes.push_back(call);
            return writes;
        }

        Engine::Log::ScopedCapture m_Capture;
        // The order of the members matters from here on: the factory is built from the service and
        // the manager from the factory. The object comes last and is therefore destroyed first.
        MemoryService m_Service;
        MigrationObjectDefinitionFactory m_Factory{m_Service};
        PersitenceManagerWithMigration m_Manager{m_Factory};
        // The first name is the current key, the second the old one.
        MigratingRecorder<ArmyState, OldArmyRecord> m_Object{"Player_Army_DetailsV2", "Player_Army_Data"};
    };

    // The parameter chooses the asynchronous load when true. ArmyMigration is a plain struct
    // beside the gtest base, so a test can also build further ones of its own, as the test of
    // failed steps does.
    class MigrationTest : public ::testing::TestWithParam<bool>, protected ArmyMigration
    {
    protected:
        bool Async() const { return GetParam(); }
        // Hides the base's Load(bool), so a test calls Load() and gets the mode of its parameter.
        void Load() { ArmyMigration::Load(Async()); }
    };

    TEST_P(MigrationTest, TheCurrentKeyWinsAndTheOldOneIsLeftAlone)
    {
        // The two records differ in their gems, 7 here and 1 under the old key, so the event shows
        // which of them was used.
        m_Service.Store["Player_Army_DetailsV2"] = Engine::Reflect::FieldJson::ToJson(SampleArmy(7));
        m_Service.Store["Player_Army_Data"] = R"({"UnitIds":[9],"Coins":1})";
        Load();
        ASSERT_EQ(m_Object.Events.size(), 1u);
        EXPECT_TRUE(StartsWith(m_Object.Events[0], R"(OnLoadSuccessful {"Gems":7)"));
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 1u);
        // When the current key is found, the load writes nothing and does not clear away the old
        // key either.
        EXPECT_TRUE(Writes().empty());
    }

    TEST_P(MigrationTest, WithNeitherKeyTheObjectIsToldOnce)
    {
        Load();
        // Two keys are missing, but the object must hear of it once and not once per key.
        EXPECT_EQ(m_Object.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        EXPECT_TRUE(m_Capture.Lines().empty());
    }

    TEST_P(MigrationTest, AnOldRecordIsConvertedSavedUnderTheNewKeyAndOnlyThenDeleted)
    {
        m_Service.Store["Player_Army_Data"] = R"({"UnitIds":[5,6],"Coins":40})";
        Load();

        // The converted record goes to the object first, and OnSave then asks for its state. What
        // is stored under the new key is therefore the object's own state, so the object must have
        // taken the record over by then.
        EXPECT_EQ(m_Object.Events,
                  (std::vector<std::string>{R"(OnMigratedLoaded {"UnitIds":[5,6],"Coins":40})", "OnSave"}));
        // With the order reversed, a failure between the two calls would lose the record
        // altogether.
        EXPECT_EQ(Writes(), (std::vector<std::string>{"save Player_Army_DetailsV2", "delete Player_Army_Data"}));
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 0u);
        const auto saved = Engine::Reflect::FieldJson::FromJson<ArmyRecord>(m_Service.Store["Player_Army_DetailsV2"]);
        EXPECT_EQ(saved.Units, (std::vector<int32_t>{5, 6}));
        EXPECT_EQ(saved.Gems, 40);
        // A migration does not mark the object as loaded; the next load reads the new key.
        EXPECT_FALSE(m_Manager.IsLoaded<ArmyState>(m_Object));
        // The recorder keeps collecting, so the migration's events are dropped before the second
        // load.
        m_Object.Events.clear();
        Load();
        ASSERT_EQ(m_Object.Events.size(), 1u);
        EXPECT_TRUE(StartsWith(m_Object.Events[0], R"(OnLoadSuccessful {"Gems":40,"Units":[5,6])"));
        EXPECT_TRUE(m_Manager.IsLoaded<ArmyState>(m_Object));
    }

    TEST_P(MigrationTest, AnEncryptedRecordOfTheCurrentTypeIsReadWithTheOldKeysName)
    {
        const std::string json = Engine::Reflect::FieldJson::ToJson(SampleArmy(12));
        // The name of the old key serves as the key text here, so the record can be read only with
        // that name and not with the new one.
        m_Service.Store["Player_Army_Data"] = Crypto::Encrypt(json, "Player_Army_Data");
        Load();

        // The decrypted record already has the current type, so it arrives through the ordinary
        // success hook and no conversion runs. It is still saved and its old key deleted, as in
        // any migration.
        EXPECT_EQ(m_Object.Events, (std::vector<std::string>{"OnLoadSuccessful " + json, "OnSave"}));
        ASSERT_TRUE(m_Object.Loaded && *m_Object.Loaded);
        EXPECT_EQ(**m_Object.Loaded, SampleArmy(12));
        EXPECT_FALSE(m_Object.Migrated.has_value());
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 0u);
        EXPECT_EQ(Writes().back(), "delete Player_Army_Data");
        // Text that is not JSON of the old type is no error in itself; one is logged only if
        // decryption does not help either.
        EXPECT_TRUE(ErrorLines(m_Capture).empty());
    }

    TEST_P(MigrationTest, TextThatIsNeitherIsMovedAsideOnceWithOneErrorAndTheObjectStartsFromItsDefaults)
    {
        m_Service.Store["Player_Army_Data"] = "neither json nor cipher";
        // The word is "moved" here: the old key is emptied, unlike an unreadable record under a
        // plain key, which stays in place beside its copy.
        const std::vector<std::string> moved{"error: The stored text of Player_Army_Data could not be read; it is "
                                             "moved to Player_Army_Data_corrupt"};
        // The second start finds no old record: nothing is set aside or said again.
        const std::vector<std::string> lines[] = {moved, {}};
        // Two loads follow each other on the same store. The first expects one error and the
        // second none, while the object is told to start from its defaults both times.
        for (const std::vector<std::string>& expected : lines)
        {
            Engine::Log::ScopedCapture capture;
            m_Object.Events.clear();
            Load();
            EXPECT_EQ(m_Object.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
            EXPECT_EQ(capture.Lines(), expected);
            // The line is written before the object is told.
            EXPECT_EQ(m_Object.LinesAtEvent.back(), m_Capture.Lines().size());
            // Nothing is lost: the text lives under the side key only.
            EXPECT_EQ(m_Service.Store, (std::map<std::string, std::string>{
                                           {"Player_Army_Data_corrupt", "neither json nor cipher"},
                                       }));
        }
    }

    // One step of a migration that fails, and what the object and the log see of it.
    struct FailedStep
    {
        // Shown by SCOPED_TRACE next to a failed check, to tell which step it belongs to.
        const char* Name;
        // The old record's stored text; the encrypted form of SampleArmy(12) when empty.
        std::string OldText;
        // Written the way the service logs its calls, such as "read Player_Army_Data"; a call
        // listed here throws instead of being carried out.
        std::set<std::string> RefusedCalls;
        bool FailInMigrated = false;
        bool FailInLoaded = false;
        bool FailInSave = false;
        // The hooks and error lines expected from the first load, in order; the retry afterwards
        // is checked by the store alone.
        std::vector<std::string> Events;
        std::vector<std::string> Errors;
        // A refused delete comes after the new record is stored; every other failure
        // leaves the old record as the only one.
        bool NewRecordStored = false;
    };

    TEST_P(MigrationTest, AFailedStepKeepsTheOldRecordForTheNextLoad)
    {
        // Coins is left out and reads as 0, which is why the converted event below shows
        // "Coins":0.
        const std::string oldJson = R"({"UnitIds":[1]})";
        const std::string currentJson = Engine::Reflect::FieldJson::ToJson(SampleArmy(12));
        const std::string converted = R"(OnMigratedLoaded {"UnitIds":[1],"Coins":0})";
        // The words in brackets say in which form the old record was taken. A refused read, where
        // no text was seen, is reported with the old type's name.
        const std::string fromOld = "error: Migration of Player_Army_Data (OldArmyRecord) to Player_Army_DetailsV2 "
                                    "(ArmyRecord) failed ";
        const std::string fromEncrypted = "error: Migration of Player_Army_Data (encrypted ArmyRecord) to "
                                          "Player_Army_DetailsV2 (ArmyRecord) failed ";
        const std::string notSaved = "saving it: nothing was stored under Player_Army_DetailsV2; Player_Army_Data "
                                     "is kept as it was";
        // A failed save gives two lines: this one from the ordinary save, then the migration's own
        // line saying that the old record is kept.
        const std::string refusedSave = "error: Cannot parse to Player_Army_DetailsV2 Stack : std.runtime_error: the "
                                        "backend refused save Player_Army_DetailsV2";
        // The values follow the order of the members: name, old text, refused calls, then the
        // flags for the conversion, the load hook and the save, then events and errors.
        // NewRecordStored is given just for the refused delete. A failure before the object has
        // its data ends in OnLoadUnSuccessful; one during the save or the delete does not, because
        // the object already holds a good state.
        const FailedStep steps[] = {
            {"the conversion throws",
             oldJson,
             {},
             true,
             false,
             false,
             {converted, "OnLoadUnSuccessful"},
             {fromOld + "converting it: std.runtime_error: the conversion failed; Player_Army_Data is kept as it was"}},
            {"the encrypted record's hook throws",
             "",
             {},
             false,
             true,
             false,
             {"OnLoadSuccessful " + currentJson, "OnLoadUnSuccessful"},
             {fromEncrypted + "loading it: std.runtime_error: the hook failed halfway; Player_Army_Data is kept as "
                              "it was"}},
            {"the read is refused",
             oldJson,
             {"read Player_Army_Data"},
             false,
             false,
             false,
             {"OnLoadUnSuccessful"},
             {fromOld + "reading it: std.runtime_error: the backend refused read Player_Army_Data; Player_Army_Data "
                        "is kept as it was"}},
            {"the save is refused",
             oldJson,
             {"save Player_Army_DetailsV2"},
             false,
             false,
             false,
             {converted, "OnSave"},
             {refusedSave, fromOld + notSaved}},
            {"the encrypted record's save is refused",
             "",
             {"save Player_Army_DetailsV2"},
             false,
             false,
             false,
             {"OnLoadSuccessful " + currentJson, "OnSave"},
             {refusedSave, fromEncrypted + notSaved}},
            {"the object's state cannot be taken",
             oldJson,
             {},
             false,
             false,
             true,
             {converted, "OnSave"},
             {"error: Cannot parse to Player_Army_DetailsV2 Stack : std.runtime_error: the state could not be taken",
              fromOld + notSaved}},
            {"the delete is refused",
             oldJson,
             {"delete Player_Army_Data"},
             false,
             false,
             false,
             {converted, "OnSave"},
             {fromOld + "deleting Player_Army_Data: std.runtime_error: the backend refused delete Player_Army_Data; "
                        "the migrated record is stored"},
             true},
        };
        for (const FailedStep& step : steps)
        {
            SCOPED_TRACE(step.Name);
            // Each step gets its own store, log and object, so nothing carries over from the one
            // before.
            ArmyMigration world;
            const std::string oldText =
                step.OldText.empty() ? Crypto::Encrypt(currentJson, "Player_Army_Data") : step.OldText;
            // The exact text is kept for the comparison after the load, which must find it
            // unchanged.
            world.m_Service.Store["Player_Army_Data"] = oldText;
            world.m_Service.Failing = step.RefusedCalls;
            world.m_Object.FailInMigrated = step.FailInMigrated;
            world.m_Object.FailInLoaded = step.FailInLoaded;
            world.m_Object.FailInSave = step.FailInSave;
            world.Load(Async());

            EXPECT_EQ(world.m_Object.Events, step.Events);
            EXPECT_EQ(ErrorLines(world.m_Capture), step.Errors);
            // This holds for the refused delete as well: both keys are then filled.
            EXPECT_EQ(world.m_Service.Store["Player_Army_Data"], oldText);
            // A failed step does not mean unreadable text, so nothing may be set aside.
            EXPECT_EQ(world.m_Service.Store.count("Player_Army_Data_corrupt"), 0u);
            EXPECT_EQ(world.m_Service.Store.count("Player_Army_DetailsV2"), step.NewRecordStored ? 1u : 0u);
            // After a refused delete the new key is filled, so another load would use it and leave
            // the old key alone. The retry below would not apply.
            if (step.NewRecordStored)
                continue;

            // The old record is still readable: once nothing fails, it migrates.
            world.m_Service.Failing.clear();
            // The backend and the object both have to stop failing, as a step may have used
            // either.
            world.m_Object.FailInMigrated = world.m_Object.FailInLoaded = world.m_Object.FailInSave = false;
            world.Load(Async());
            // The retry must complete the move: old key gone, new key filled.
            EXPECT_EQ(world.m_Service.Store.count("Player_Army_Data"), 0u);
            EXPECT_EQ(world.m_Service.Store.count("Player_Army_DetailsV2"), 1u);
        }
    }

    TEST_P(MigrationTest, ObjectsWithoutAnOldKeyGetPlainDefinitions)
    {
        // A Recorder names no old key, so the migrating manager treats it like a plain one.
        Recorder<int32_t> gold("Gold");
        gold.RegisterToManager(m_Manager);
        // The text is put in place after registration, which works because it is read at load
        // time.
        m_Service.Store["Gold"] = "8";
        if (Async())
            ASSERT_TRUE(m_Manager.LoadAsync<int32_t>(gold).IsCompletedSuccessfully());
        else
            gold.Load();
        EXPECT_EQ(gold.Events, std::vector<std::string>{"OnLoadSuccessful 8"});
    }

    // Bool supplies false and then true, and the function turns these into the suffixes Sync and
    // Async so that a failing run shows its mode.
    INSTANTIATE_TEST_SUITE_P(SyncAndAsync, MigrationTest, ::testing::Bool(),
                             [](const auto& info) { return info.param ? "Async" : "Sync"; });

    TEST(MigrationKeyTextTest, ABuildMayChooseAnotherKeyTextForEncryptedRecords)
    {
        // The source is a static setting of Crypto, so it would also apply to other tests in the
        // same process until it is reset.
        Crypto::SetKeyTextSource([](const std::string& key) { return "k:" + key + "_______"; });
        MemoryService service;
        MigrationObjectDefinitionFactory factory(service);
        PersitenceManagerWithMigration manager(factory);
        MigratingRecorder<ArmyState, OldArmyRecord> object("New", "Old_Key");
        object.RegisterToManager(manager);
        // The text is encrypted with exactly what the source above returns for Old_Key, so the
        // load succeeds only if the migration asks that source for its key text instead of using
        // the bare key name.
        service.Store["Old_Key"] =
            Crypto::Encrypt(Engine::Reflect::FieldJson::ToJson(SampleArmy()), "k:Old_Key_______");
        object.Load();
        // Reset before the checks, because a failing ASSERT returns from the test at once and
        // would leave the changed source in place.
        Crypto::ResetKeyTextSource();
        ASSERT_TRUE(object.Loaded && *object.Loaded);
        EXPECT_EQ(**object.Loaded, SampleArmy());
    }
} // namespace PersistenceTests
