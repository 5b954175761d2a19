/*
 * Checks what the preferences-backed services, and the managers above them, leave in the
 * preferences store and read back from it. Stored texts are mostly compared directly through
 * Prefs, so an error made the same way in writing and reading would still show. Asynchronous calls
 * are completed by awaiting them on the fixture's runtime. The tests move from plain texts and
 * JSON records through write order and mapping to whole managers, encrypted records and migration.
 */
#include "PersistenceFixtures.h"

#include "engine/async/WhenAll.h"
#include "engine/reflect/FormatError.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Persistence/DataStorage/MigrationDataStorage.h"
#include "framework/Persistence/PersistenceService.h"
#include "framework/Persistence/PersistentPrefs.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    using Engine::Storage::Prefs;
    using ArmyState = std::shared_ptr<ArmyRecord>;

    // GoogleTest builds a new fixture for each test. Members are constructed in the order written
    // and destroyed in reverse, so the service goes first and the scoped preferences, which the
    // others are used with, go last.
    class PlayerPrefsBackendTest : public ::testing::Test
    {
    protected:
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Log::ScopedCapture m_Capture;
        PlayerPrefsPersistenceService m_Service;
    };

    TEST_F(PlayerPrefsBackendTest, TextsGoStraightToThePreferencesStore)
    {
        // A key never saved reads as an empty text, so HasKey is what tells it from a stored empty
        // one.
        EXPECT_EQ(m_Service.GetData("never"), "");
        EXPECT_FALSE(m_Service.HasKey("never"));

        // The spaces at both ends would reveal any trimming on the way in or out.
        m_Service.SaveData("Rate_Us_Data", " text as it is ");
        EXPECT_EQ(Prefs::GetString("Rate_Us_Data"), " text as it is ");
        EXPECT_EQ(m_Service.GetData("Rate_Us_Data"), " text as it is ");
        m_Service.Delete("Rate_Us_Data");
        EXPECT_FALSE(m_Service.HasKey("Rate_Us_Data"));

        m_Service.SaveData("Tutorials", "x");
        // Awaited before looking at Prefs directly, since the deletion may still be pending when
        // the call returns.
        m_Runtime.Await(m_Service.DeleteAsync("Tutorials"));
        EXPECT_FALSE(Prefs::HasKey("Tutorials"));
        m_Service.SaveData("Tutorials", "y");
        EXPECT_EQ(m_Runtime.Await(m_Service.GetDataAsync("Tutorials")), "y");
    }

    TEST_F(PlayerPrefsBackendTest, RecordsAreFieldJsonBothWays)
    {
        m_Service.SaveData<ArmyState>("Player_Army", std::make_shared<ArmyRecord>(SampleArmy()));
        EXPECT_EQ(Prefs::GetString("Player_Army"), Engine::Reflect::FieldJson::ToJson(SampleArmy()));
        ArmyState read = m_Service.GetData<ArmyState>("Player_Army");
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, SampleArmy());

        // A missing record gives a null pointer, while a text that is not valid JSON throws, so a
        // caller can tell the two apart.
        EXPECT_EQ(m_Service.GetData<ArmyState>("missing"), nullptr);
        Prefs::SetString("broken", "U2FsdGVk+encrypted==");
        EXPECT_THROW(m_Service.GetData<ArmyState>("broken"), Engine::Reflect::FormatError);

        m_Runtime.Await(m_Service.SaveDataAsync<ArmyState>("Async_Army", std::make_shared<ArmyRecord>(SampleArmy(3))));
        read = m_Runtime.Await(m_Service.GetDataAsync<ArmyState>("Async_Army"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, SampleArmy(3));
        // The asynchronous form reports the same error, but through the task: it surfaces when the
        // task is awaited.
        EXPECT_THROW(m_Runtime.Await(m_Service.GetDataAsync<ArmyState>("broken")), Engine::Reflect::FormatError);
    }

    TEST_F(PlayerPrefsBackendTest, AsynchronousWritesLandInCallOrderWithTheStateAtTheCall)
    {
        auto army = std::make_shared<ArmyRecord>(SampleArmy(1));
        // The tasks are collected rather than awaited one by one, so up to 23 writes can be
        // outstanding together: twenty numbers, the army, a deletion and the final text.
        std::vector<Engine::Task<void>> writes;
        for (int i = 0; i < 20; ++i)
            writes.push_back(m_Service.SaveDataAsync("Counter", std::to_string(i)));
        // The state has to be captured during this call. Gems is 1 now and becomes 2 on the next
        // line through the same shared object, yet 1 must be stored.
        writes.push_back(m_Service.SaveDataAsync<ArmyState>("Player_Army", army));
        army->Gems = 2; // after the call: not what is saved
        // Placed between "19" and "last" so that a change of order shows: a late deletion would
        // remove the key, and a late number would replace the final text.
        writes.push_back(m_Service.DeleteAsync("Counter"));
        writes.push_back(m_Service.SaveDataAsync("Counter", "last"));

        // A direct call sees every write asked for before it.
        EXPECT_EQ(m_Service.GetData("Counter"), "last");
        m_Runtime.Await(Engine::WhenAll(std::move(writes)));
        EXPECT_EQ(Prefs::GetString("Counter"), "last");
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ArmyRecord>(Prefs::GetString("Player_Army")).Gems, 1);
    }

    // Carries over units and the number only. Name and LastBattle are lost, so a record survives
    // the trip unchanged only if those two hold their defaults, as in the test below.
    struct ArmyToOld final : IPersistenceMapper<ArmyRecord, OldArmyRecord>
    {
        // Aggregate initialisation follows the declaration order of OldArmyRecord: UnitIds first,
        // then Coins.
        OldArmyRecord Map(const ArmyRecord& from) override { return {from.Units, from.Gems}; }
        ArmyRecord Map(const OldArmyRecord& to) override
        {
            ArmyRecord army;
            army.Units = to.UnitIds;
            army.Gems = to.Coins;
            return army;
        }
    };

    TEST_F(PlayerPrefsBackendTest, AMappedRecordReadsBackThroughTheSameMapper)
    {
        PlayerPrefsPersistentServiceWithMapping service;
        ArmyToOld mapper;
        ArmyRecord army;
        army.Units = {4, 2};
        army.Gems = 8;
        service.SaveDataWithMapper<ArmyRecord, OldArmyRecord>("Mapped", army, mapper);
        EXPECT_EQ(Prefs::GetString("Mapped"), R"({"UnitIds":[4,2],"Coins":8})");
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((service.GetWithMapper<ArmyRecord, OldArmyRecord>("Mapped", mapper)), army);
    }

    TEST_F(PlayerPrefsBackendTest, SavedObjectsSurviveARestart)
    {
        Recorder<int32_t> gold("Gold");
        Recorder<bool> avatar("Avatar_Unlocked_3");
        Recorder<float> volume("Music_Volume");
        Recorder<Rarity> rarity("Best_Rarity");
        Recorder<ArmyState> army("Player_Army");
        {
            // The inner block ends this manager's life before the store is reopened, so the second
            // load cannot draw on anything it held.
            PersistenceManager manager(m_Service);
            // The recorders have different value types, so they are walked through their common
            // base. The list holds pointers; the recorders stay owned by the test.
            for (IPersistentObject* object :
                 std::initializer_list<IPersistentObject*>{&gold, &avatar, &volume, &rarity, &army})
                object->RegisterToManager(manager);
            gold.State = 42;
            avatar.State = true;
            volume.State = 1.5f;
            rarity.State = Rarity::Epic;
            army.State = std::make_shared<ArmyRecord>(SampleArmy());
            m_Runtime.Await(manager.SaveAllAsync());
        }
        // Comes before Reopen, so that the values have been saved when the store is opened again.
        EXPECT_TRUE(Prefs::Save());
        m_Prefs.Reopen();
        // These texts are the stored format, and changing one would make existing saves unreadable
        // or different: a bool is "True" with a capital, and an enum is its described name rather
        // than its number, here "Epic" and not 2.
        EXPECT_EQ(Prefs::GetString("Gold"), "42");
        EXPECT_EQ(Prefs::GetString("Avatar_Unlocked_3"), "True");
        EXPECT_EQ(Prefs::GetString("Music_Volume"), "1.5");
        EXPECT_EQ(Prefs::GetString("Best_Rarity"), "Epic");

        // New recorders under the same keys start from default state, so whatever they hold after
        // LoadAll came from the store.
        Recorder<int32_t> gold2("Gold");
        Recorder<bool> avatar2("Avatar_Unlocked_3");
        Recorder<float> volume2("Music_Volume");
        Recorder<Rarity> rarity2("Best_Rarity");
        Recorder<ArmyState> army2("Player_Army");
        PersistenceManager manager(m_Service);
        for (IPersistentObject* object :
             std::initializer_list<IPersistentObject*>{&gold2, &avatar2, &volume2, &rarity2, &army2})
            object->RegisterToManager(manager);
        manager.LoadAll();
        EXPECT_EQ(gold2.Loaded, std::optional<int32_t>(42));
        EXPECT_EQ(avatar2.Loaded, std::optional<bool>(true));
        EXPECT_EQ(volume2.Loaded, std::optional<float>(1.5f));
        EXPECT_EQ(rarity2.Loaded, std::optional<Rarity>(Rarity::Epic));
        // Both levels are checked, the optional and then the pointer inside it, because the next
        // line dereferences both.
        ASSERT_TRUE(army2.Loaded && *army2.Loaded);
        EXPECT_EQ(**army2.Loaded, SampleArmy());

        // Cleared so that the asynchronous load has to fill it again; otherwise the result of
        // LoadAll would satisfy the checks below.
        army2.Loaded.reset();
        m_Runtime.Await(manager.LoadAllAsync());
        ASSERT_TRUE(army2.Loaded && *army2.Loaded);
        EXPECT_EQ(**army2.Loaded, SampleArmy());
        EXPECT_TRUE(ErrorLines(m_Capture).empty());
    }

    TEST_F(PlayerPrefsBackendTest, PersistentPrefsLoadsWhatItSaved)
    {
        using Korvel::Framework::Persistence::PersistentPrefs;
        int calls = 0;
        std::function<void(ArmyRecord)> onLoaded = [&](ArmyRecord army)
        {
            ++calls;
            EXPECT_EQ(army, SampleArmy());
        };
        // With nothing stored, the load returns false, does not run the callback and logs nothing:
        // a first start is not an error.
        EXPECT_FALSE(PersistentPrefs::Load<ArmyRecord>("Player_Army_Data", onLoaded, true));
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(m_Capture.Lines().empty());

        EXPECT_TRUE(PersistentPrefs::Save("Player_Army_Data", SampleArmy(), true));
        const std::string stored = Prefs::GetString("Player_Army_Data");
        // Saving with true as the last argument encrypts the JSON, and the name it is stored under
        // serves as the password.
        EXPECT_EQ(Korvel::Framework::Core::Encryption::Crypto::Decrypt(stored, "Player_Army_Data"),
                  Engine::Reflect::FieldJson::ToJson(SampleArmy()));
        EXPECT_TRUE(PersistentPrefs::Load<ArmyRecord>("Player_Army_Data", onLoaded, true));
        EXPECT_EQ(calls, 1);

        // Reading the encrypted text as plain JSON fails. The load returns false, the callback
        // count stays at 1, and the text is kept under the name with "_corrupt" added.
        EXPECT_FALSE(PersistentPrefs::Load<ArmyRecord>("Player_Army_Data", onLoaded, false));
        EXPECT_EQ(calls, 1);
        const auto lines = ErrorLines(m_Capture);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(StartsWith(lines[0], "error: Cannot parse from Player_Army_Data Stack : ")) << lines[0];
        for (const auto& line : lines)
            EXPECT_EQ(line.find(stored), std::string::npos) << "the stored text reached the log";
        EXPECT_EQ(Prefs::GetString("Player_Army_Data_corrupt"), stored);

        EXPECT_TRUE(PersistentPrefs::Save("Plain_Army", SampleArmy(), false));
        EXPECT_EQ(Prefs::GetString("Plain_Army"), Engine::Reflect::FieldJson::ToJson(SampleArmy()));
        EXPECT_EQ(Korvel::Framework::Persistence::PersistenceService::GetString("Plain_Army"),
                  Prefs::GetString("Plain_Army"));
    }

    // The asynchronous loads suspend for real here: the backend's work runs on a worker
    // and the loads resume on the main thread at a later frame.
    TEST_F(PlayerPrefsBackendTest, AsynchronousLoadsResumeOnTheMainThreadWithTheSameOutcomes)
    {
        // The factory is declared before the manager that uses it, so it is destroyed after it.
        Migration::MigrationObjectDefinitionFactory factory(m_Service);
        Migration::PersitenceManagerWithMigration manager(factory);
        // The first key is the current one and the second the old one. The function turns the old
        // record into the new type, carrying over only the units.
        DataStorage::MigrationDataStorage<ArmyState, OldArmyRecord> chests("Chest_Slots_System", "Chest_Slots",
                                                                           [](OldArmyRecord old)
                                                                           {
                                                                               auto army =
                                                                                   std::make_shared<ArmyRecord>();
                                                                               army->Units = old.UnitIds;
                                                                               return army;
                                                                           });
        Recorder<ArmyState> corrupt("Player_Army");
        Recorder<int32_t> gold("Gold");
        chests.RegisterToManager(manager);
        corrupt.RegisterToManager(manager);
        gold.RegisterToManager(manager);
        // Coins is left out on purpose of the text: a field missing from the JSON does not make
        // the record unreadable.
        Prefs::SetString("Chest_Slots", R"({"UnitIds":[2,9]})");
        Prefs::SetString("Player_Army", "{broken");
        Prefs::SetString("Gold", "31");

        Engine::Task<void> all = manager.LoadAllAsync();
        // Shows that the loads really are pending; were they finished already, the resumption
        // would go untested.
        EXPECT_FALSE(all.IsCompleted());
        m_Runtime.Await(all);

        EXPECT_EQ(gold.Events, std::vector<std::string>{"OnLoadSuccessful 31"});
        // The damaged record takes the fallback hook alone, while the loads of the other two
        // objects still succeed.
        EXPECT_EQ(corrupt.Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        EXPECT_EQ(Prefs::GetString("Player_Army_corrupt"), "{broken");
        // After migration the old key is gone, and the converted record is stored under the new
        // key, as the last check confirms.
        EXPECT_FALSE(Prefs::HasKey("Chest_Slots"));
        auto [loaded, held] = m_Runtime.Await(chests.TryLoadDataAsync());
        EXPECT_TRUE(loaded);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Units, (std::vector<int32_t>{2, 9}));
        EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ArmyRecord>(Prefs::GetString("Chest_Slots_System")).Units,
                  (std::vector<int32_t>{2, 9}));
    }
} // namespace PersistenceTests
