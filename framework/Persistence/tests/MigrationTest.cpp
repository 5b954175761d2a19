#include "PersistenceFixtures.h"

#include "framework/Encryption/Crypto.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    using Korvel::Framework::Core::Encryption::Crypto;
    using Migration::MigrationObjectDefinitionFactory;
    using Migration::PersitenceManagerWithMigration;

    using ArmyState = std::shared_ptr<ArmyRecord>;

    class MigrationTest : public ::testing::TestWithParam<bool>
    {
    protected:
        void SetUp() override
        {
            m_Object.Capture = &m_Capture;
            m_Object.Convert = [](const OldArmyRecord& old)
            {
                auto army = std::make_shared<ArmyRecord>();
                army->Units = old.UnitIds;
                army->Gems = old.Coins;
                return army;
            };
            m_Object.RegisterToManager(m_Manager);
        }

        bool Async() const { return GetParam(); }

        void Load()
        {
            if (!Async())
            {
                m_Object.Load();
                return;
            }
            Engine::Task<void> task = m_Manager.LoadAsync<ArmyState>(m_Object);
            ASSERT_TRUE(task.IsCompletedSuccessfully());
        }

        // The order of the backend's writes and deletes.
        std::vector<std::string> Writes() const
        {
            std::vector<std::string> writes;
            for (const auto& call : m_Service.Calls)
                if (!StartsWith(call, "read "))
                    writes.push_back(call);
            return writes;
        }

        Engine::Log::ScopedCapture m_Capture;
        MemoryService m_Service;
        MigrationObjectDefinitionFactory m_Factory{m_Service};
        PersitenceManagerWithMigration m_Manager{m_Factory};
        MigratingRecorder<ArmyState, OldArmyRecord> m_Object{"Player_Army_DetailsV2", "Player_Army_Data"};
    };

    TEST_P(MigrationTest, TheCurrentKeyWinsAndTheOldOneIsLeftAlone)
    {
        m_Service.Store["Player_Army_DetailsV2"] = Engine::Reflect::FieldJson::ToJson(SampleArmy(7));
        m_Service.Store["Player_Army_Data"] = R"({"UnitIds":[9],"Coins":1})";
        Load();
        ASSERT_EQ(m_Object.Events.size(), 1u);
        EXPECT_TRUE(StartsWith(m_Object.Events[0], R"(OnLoadSuccessful {"Gems":7)"));
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 1u);
        EXPECT_TRUE(Writes().empty());
    }

    TEST_P(MigrationTest, WithNeitherKeyTheObjectIsToldOnce)
    {
        Load();
        EXPECT_EQ(m_Object.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        EXPECT_TRUE(m_Capture.Lines().empty());
    }

    TEST_P(MigrationTest, AnOldRecordIsConvertedSavedUnderTheNewKeyAndOnlyThenDeleted)
    {
        m_Service.Store["Player_Army_Data"] = R"({"UnitIds":[5,6],"Coins":40})";
        Load();

        EXPECT_EQ(m_Object.Events,
                  (std::vector<std::string>{R"(OnMigratedLoaded {"UnitIds":[5,6],"Coins":40})", "OnSave"}));
        EXPECT_EQ(Writes(), (std::vector<std::string>{"save Player_Army_DetailsV2", "delete Player_Army_Data"}));
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 0u);
        const auto saved = Engine::Reflect::FieldJson::FromJson<ArmyRecord>(m_Service.Store["Player_Army_DetailsV2"]);
        EXPECT_EQ(saved.Units, (std::vector<int32_t>{5, 6}));
        EXPECT_EQ(saved.Gems, 40);
        // A migration does not mark the object as loaded; the next load reads the new key.
        EXPECT_FALSE(m_Manager.IsLoaded<ArmyState>(m_Object));
        m_Object.Events.clear();
        Load();
        ASSERT_EQ(m_Object.Events.size(), 1u);
        EXPECT_TRUE(StartsWith(m_Object.Events[0], R"(OnLoadSuccessful {"Gems":40,"Units":[5,6])"));
        EXPECT_TRUE(m_Manager.IsLoaded<ArmyState>(m_Object));
    }

    TEST_P(MigrationTest, AnEncryptedRecordOfTheCurrentTypeIsReadWithTheOldKeysName)
    {
        const std::string json = Engine::Reflect::FieldJson::ToJson(SampleArmy(12));
        m_Service.Store["Player_Army_Data"] = Crypto::Encrypt(json, "Player_Army_Data");
        Load();

        EXPECT_EQ(m_Object.Events, (std::vector<std::string>{"OnLoadSuccessful " + json, "OnSave"}));
        ASSERT_TRUE(m_Object.Loaded && *m_Object.Loaded);
        EXPECT_EQ(**m_Object.Loaded, SampleArmy(12));
        EXPECT_FALSE(m_Object.Migrated.has_value());
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 0u);
        EXPECT_EQ(Writes().back(), "delete Player_Army_Data");
        EXPECT_TRUE(ErrorLines(m_Capture).empty());
    }

    TEST_P(MigrationTest, AFailedConversionFallsBackToTheEncryptedAttempt)
    {
        // JSON that reads as the old type, yet whose conversion fails, cannot be decrypted
        // either: the old key stays.
        m_Service.Store["Player_Army_Data"] = R"({"UnitIds":[1]})";
        m_Object.FailInMigrated = true;
        Load();
        EXPECT_EQ(m_Object.Events,
                  (std::vector<std::string>{R"(OnMigratedLoaded {"UnitIds":[1],"Coins":0})", "OnLoadUnSuccessful"}));
        EXPECT_EQ(m_Service.Store.count("Player_Army_Data"), 1u);
    }

    TEST_P(MigrationTest, TextThatIsNeitherIsLoggedOnceAndTheOldKeyStaysForTheNextTry)
    {
        m_Service.Store["Player_Army_Data"] = "neither json nor cipher";
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            Engine::Log::ScopedCapture capture;
            m_Object.Events.clear();
            Load();
            EXPECT_EQ(m_Object.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
            EXPECT_EQ(capture.Lines(),
                      std::vector<std::string>{"info: Not able to load data for migration of MigratingRecorder`2 "
                                               "Player_Army_Data"});
            // The line is written before the object is told.
            EXPECT_EQ(m_Object.LinesAtEvent.back(), m_Capture.Lines().size());
            EXPECT_EQ(m_Service.Store["Player_Army_Data"], "neither json nor cipher");
            EXPECT_EQ(m_Service.Store.count("Player_Army_DetailsV2"), 0u);
        }
    }

    TEST_P(MigrationTest, ObjectsWithoutAnOldKeyGetPlainDefinitions)
    {
        Recorder<int32_t> gold("Gold");
        gold.RegisterToManager(m_Manager);
        m_Service.Store["Gold"] = "8";
        if (Async())
            ASSERT_TRUE(m_Manager.LoadAsync<int32_t>(gold).IsCompletedSuccessfully());
        else
            gold.Load();
        EXPECT_EQ(gold.Events, std::vector<std::string>{"OnLoadSuccessful 8"});
    }

    INSTANTIATE_TEST_SUITE_P(SyncAndAsync, MigrationTest, ::testing::Bool(),
                             [](const auto& info) { return info.param ? "Async" : "Sync"; });

    TEST(MigrationKeyTextTest, ABuildMayChooseAnotherKeyTextForEncryptedRecords)
    {
        Crypto::SetKeyTextSource([](const std::string& key) { return "k:" + key + "_______"; });
        MemoryService service;
        MigrationObjectDefinitionFactory factory(service);
        PersitenceManagerWithMigration manager(factory);
        MigratingRecorder<ArmyState, OldArmyRecord> object("New", "Old_Key");
        object.RegisterToManager(manager);
        service.Store["Old_Key"] =
            Crypto::Encrypt(Engine::Reflect::FieldJson::ToJson(SampleArmy()), "k:Old_Key_______");
        object.Load();
        Crypto::ResetKeyTextSource();
        ASSERT_TRUE(object.Loaded && *object.Loaded);
        EXPECT_EQ(**object.Loaded, SampleArmy());
    }
} // namespace PersistenceTests
