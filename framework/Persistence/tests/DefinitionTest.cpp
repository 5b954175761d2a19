/*
 * Pins down how a definition carries a state between a managed object and the backend: the text it
 * stores, the hook it calls after a load, and which failures are logged, turned into the fallback
 * or passed to the caller. Registering a Recorder with a manager puts a definition under its key.
 * The tests then act through the object or through that definition, and compare the recorded
 * events, the log and the store. Many run the synchronous and asynchronous loads side by side,
 * because the two differ on some errors: an unreadable record is thrown by Load but ends in the
 * fallback hook under LoadAsync.
 */
#include "PersistenceFixtures.h"

#include "engine/reflect/FormatError.h"
#include "framework/Persistence/PersistentObjectDefinition.h"

#include <gtest/gtest.h>

namespace PersistenceTests
{
    class DefinitionTest : public ::testing::Test
    {
    protected:
        // The lookup goes by key and the cast then checks the state type. Asking for the wrong T
        // gives a null pointer, which is raised as an error naming the key instead of being
        // dereferenced.
        template <typename T> PersistentObjectDefinition<T>& DefinitionOf(const std::string& key)
        {
            auto* definition = dynamic_cast<PersistentObjectDefinition<T>*>(m_Manager.ManagedObjects().Find(key));
            if (definition == nullptr)
                throw std::logic_error("no definition for " + key);
            return *definition;
        }

        // The object is held by pointer so that its address stays the same after registration,
        // since the definition calls back into it on each load and save.
        template <typename T> std::unique_ptr<Recorder<T>> Registered(const std::string& key)
        {
            auto object = std::make_unique<Recorder<T>>(key);
            // Lets the recorder note how many lines were logged when a hook ran, which is how
            // LinesAtEvent can show the order of hook and log line.
            object->Capture = &m_Capture;
            object->RegisterToManager(m_Manager);
            return object;
        }

        // Saves the value through one object and loads it through another.
        template <typename T> void ExpectStoredAs(const T& value, const std::string& text)
        {
            // Each call takes a fresh key (key0, key1 and so on), because a manager refuses a key
            // it already has.
            const std::string key = "key" + std::to_string(m_Keys++);
            auto saver = Registered<T>(key);
            saver->State = value;
            saver->Save();
            EXPECT_EQ(m_Service.Store[key], text);

            // The load runs on a second service and manager seeded with the expected text. It
            // therefore does not depend on what the save wrote, and the same key can be registered
            // again.
            MemoryService other;
            other.Store[key] = text;
            PersistenceManager manager(other);
            Recorder<T> loader(key);
            loader.RegisterToManager(manager);
            loader.Load();
            EXPECT_EQ(loader.Events, std::vector<std::string>{"OnLoadSuccessful " + text});
            EXPECT_EQ(loader.Loaded, std::optional<T>(value)) << text;
            auto* definition = dynamic_cast<PersistentObjectDefinition<T>*>(manager.ManagedObjects().Find(key));
            ASSERT_NE(definition, nullptr);
            // The two flags can differ: text that was found but could not be used leaves IsLoaded
            // true and IsSuccessfullyLoaded false.
            EXPECT_TRUE(definition->IsLoaded());
            EXPECT_TRUE(definition->IsSuccessfullyLoaded());
        }

        Engine::Log::ScopedCapture m_Capture;
        MemoryService m_Service;
        PersistenceManager m_Manager{m_Service};
        int m_Keys = 0;
    };

    TEST_F(DefinitionTest, SimpleValuesAreStoredAsTheirPlainTextAndReadBack)
    {
        ExpectStoredAs<int32_t>(42, "42");
        ExpectStoredAs<int32_t>(-150, "-150");
        ExpectStoredAs<bool>(true, "True");
        ExpectStoredAs<bool>(false, "False");
        ExpectStoredAs<float>(1.5f, "1.5");
        // The nearest float to 0.1 is slightly larger, and widening it to double before printing
        // would show the extra digits. The text must be the short form that reads back as the same
        // float.
        ExpectStoredAs<float>(0.1f, "0.1");
        // The sum is not the double nearest to 0.3, so all 17 digits are needed to read the same
        // value back.
        ExpectStoredAs<double>(0.1 + 0.2, "0.30000000000000004");
        // This is 2^53 + 1, which a double cannot hold; a path through double would give
        // 9007199254740992.
        ExpectStoredAs<int64_t>(9007199254740993LL, "9007199254740993");
        // An 8-bit value must be written as a number and not as the character with that code.
        ExpectStoredAs<uint8_t>(255, "255");
        ExpectStoredAs<Rarity>(Rarity::Rare, "Rare");
        // A string is stored as it is, with no surrounding quotes and no escapes, so its own
        // quotes and braces must survive unchanged.
        ExpectStoredAs<std::string>("a {plain} \"text\"", "a {plain} \"text\"");
        ExpectStoredAs<std::optional<int32_t>>(7, "7");
        EXPECT_TRUE(ErrorLines(m_Capture).empty());
    }

    TEST_F(DefinitionTest, RecordsAreStoredAsCompactFieldJson)
    {
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");
        army->State = std::make_shared<ArmyRecord>(SampleArmy());
        army->Save();
        EXPECT_EQ(m_Service.Store["Player_Army"],
                  R"({"Gems":150,"Units":[3,1,4],"Name":"Vanguard","LastBattle":{"_ticks":638000000000000000}})");
        // No destination reaches the backend for an army, while the same kind of save for a
        // DeviceRecord below arrives with Local. The destination thus depends on the record type.
        EXPECT_EQ(m_Service.LastDestination, std::nullopt);

        // State still points at the saved record after the load, so this address shows whether the
        // load built a new record or handed the old one back.
        const ArmyRecord* saved = army->State.get();
        army->Load();
        // Both the optional and the pointer inside it must be set before the double dereference
        // below.
        ASSERT_TRUE(army->Loaded && *army->Loaded);
        EXPECT_EQ(**army->Loaded, SampleArmy());
        EXPECT_NE(army->Loaded->get(), saved);

        auto device = Registered<std::shared_ptr<DeviceRecord>>("PlayerSettings");
        device->State = std::make_shared<DeviceRecord>();
        device->Save();
        EXPECT_EQ(m_Service.LastDestination, std::optional(PersistentDataDestination::Local));
    }

    TEST_F(DefinitionTest, AKeyNeverSavedIsTheFirstRunAndNotAnError)
    {
        auto gold = Registered<int32_t>("Gold");
        gold->Load();
        gold->Load();
        // Two loads through the object and this one through the definition account for the three
        // equal events below.
        Engine::Task<void> task = DefinitionOf<int32_t>("Gold").LoadAsync();
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(gold->Events,
                  (std::vector<std::string>{"OnLoadUnSuccessful", "OnLoadUnSuccessful", "OnLoadUnSuccessful"}));
        // An absent key leaves IsLoaded false, unlike a key whose text was found but could not be
        // read.
        EXPECT_FALSE(DefinitionOf<int32_t>("Gold").IsLoaded());
        // Lines covers the whole capture and not just errors, so a first run must be completely
        // silent.
        EXPECT_TRUE(m_Capture.Lines().empty());
    }

    TEST_F(DefinitionTest, TextThatIsNotTheSimpleTypeFallsBackAndIsKeptAside)
    {
        for (bool async : {false, true})
        {
            // A capture for each round keeps the first round's lines out of the second round's
            // count.
            Engine::Log::ScopedCapture capture;
            const std::string key = async ? "GoldAsync" : "Gold";
            // The text begins with a valid number on purpose: a parser that stops at the first bad
            // character would accept it as 12.
            m_Service.Store[key] = "12a";
            auto gold = Registered<int32_t>(key);
            if (async)
                EXPECT_TRUE(DefinitionOf<int32_t>(key).LoadAsync().IsCompletedSuccessfully());
            else
                gold->Load();

            EXPECT_EQ(gold->Events, std::vector<std::string>{"OnLoadUnSuccessful"});
            EXPECT_TRUE(DefinitionOf<int32_t>(key).IsLoaded());
            EXPECT_FALSE(DefinitionOf<int32_t>(key).IsSuccessfullyLoaded());
            const auto lines = ErrorLines(capture);
            ASSERT_EQ(lines.size(), 2u) << async;
            EXPECT_EQ(lines[0],
                      "error: The stored text of " + key + " could not be read; it is kept under " + key + "_corrupt");
            // Only the start of the line is compared, as the text after "Stack : " comes from the
            // exception.
            EXPECT_TRUE(
                StartsWith(lines[1], "error: Cannot fill data from " + key +
                                         " int OnLoaded(data) method at PersistenceTests.Recorder<int> Stack : "))
                << lines[1];
            // The text is copied and not moved, so it now stands under both keys. A later save can
            // then replace the original while the copy remains.
            EXPECT_EQ(m_Service.Store[key + "_corrupt"], "12a");
            EXPECT_EQ(m_Service.Store[key], "12a");
        }
    }

    TEST_F(DefinitionTest, AHookThatFailsHalfwayIsFollowedByTheFallback)
    {
        m_Service.Store["Gold"] = "5";
        m_Service.Store["Player_Army"] = Engine::Reflect::FieldJson::ToJson(SampleArmy());
        auto gold = Registered<int32_t>("Gold");
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");
        // With this flag the recorder notes the success event and then throws, so an object may
        // see OnLoadSuccessful and OnLoadUnSuccessful in the same load.
        gold->FailInLoaded = true;
        army->FailInLoaded = true;

        gold->Load();
        army->Load();
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").LoadAsync().IsCompletedSuccessfully());

        EXPECT_EQ(gold->Events, (std::vector<std::string>{"OnLoadSuccessful 5", "OnLoadUnSuccessful"}));
        // The army is loaded twice, once each way, and each load gives a success event followed by
        // the fallback. That puts the fallbacks at positions 1 and 3.
        ASSERT_EQ(army->Events.size(), 4u);
        EXPECT_EQ(army->Events[1], "OnLoadUnSuccessful");
        EXPECT_EQ(army->Events[3], "OnLoadUnSuccessful");
        const auto lines = ErrorLines(m_Capture);
        ASSERT_EQ(lines.size(), 3u);
        for (const auto& line : lines)
            EXPECT_TRUE(StartsWith(line, "error: Cannot fill data from ")) << line;
        EXPECT_NE(lines[0].find("Stack : std.runtime_error: the hook failed halfway"), std::string::npos) << lines[0];
        EXPECT_FALSE(DefinitionOf<int32_t>("Gold").IsSuccessfullyLoaded());
        // The text itself could be read and only the hook failed, so no copy is set aside.
        EXPECT_EQ(m_Service.Store.count("Gold_corrupt"), 0u);
    }

    TEST_F(DefinitionTest, ASaveOfNothingWritesNothing)
    {
        m_Service.Store["Player_Army"] = "previous";
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");
        army->Save();
        // The task completes successfully although nothing was written, so a caller learns of a
        // null state only from the log.
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").SaveAsync().IsCompletedSuccessfully());
        EXPECT_EQ(m_Service.Store["Player_Army"], "previous");
        EXPECT_EQ(ErrorLines(m_Capture),
                  (std::vector<std::string>{"error: Trying to save data from Player_Army but got null",
                                            "error: Trying to save data from Player_Army but got null"}));
    }

    TEST_F(DefinitionTest, AFailingStateOrConversionIsLoggedAndNothingIsWritten)
    {
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");
        army->FailInSave = true;
        army->Save();
        EXPECT_EQ(ErrorLines(m_Capture),
                  std::vector<std::string>{"error: Cannot parse to Player_Army Stack : std.runtime_error: the state "
                                           "could not be taken"});

        // A new capture, so that the two lines expected below do not include the one from the
        // army's save.
        Engine::Log::ScopedCapture capture;
        auto choice = Registered<Unnamed>("Choice");
        choice->Save();
        const auto lines = ErrorLines(capture);
        // A failed conversion is logged first by the conversion and then by the save around it,
        // whereas a state that cannot be taken gives a single line, as above.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(StartsWith(lines[0], "error: Cannot parse from Choice for {Unnamed} Stack: ")) << lines[0];
        EXPECT_TRUE(StartsWith(lines[1], "error: Cannot parse to Choice Stack : ")) << lines[1];
        EXPECT_TRUE(m_Service.Store.empty());
    }

    TEST_F(DefinitionTest, AnUnsupportedConversionIsLoggedTwiceOnLoadAndOnceBeforeTheFillDataLineAsync)
    {
        m_Service.Store["Choice"] = "First";
        auto choice = Registered<Unnamed>("Choice");
        choice->Load();
        auto lines = ErrorLines(m_Capture);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(StartsWith(lines[0], "error: Cannot parse from Choice for {Unnamed} Stack: "));
        // The synchronous load logs the same conversion failure twice, yet the object is told only
        // once, as the next check shows.
        EXPECT_EQ(lines[1], lines[0]);
        EXPECT_EQ(choice->Events, std::vector<std::string>{"OnLoadUnSuccessful"});

        Engine::Log::ScopedCapture capture;
        EXPECT_TRUE(DefinitionOf<Unnamed>("Choice").LoadAsync().IsCompletedSuccessfully());
        lines = ErrorLines(capture);
        // Just the first and last lines are fixed here; the number of lines between them is left
        // open.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(StartsWith(lines[0], "error: Cannot parse from Choice for {Unnamed} Stack: "));
        EXPECT_TRUE(StartsWith(lines.back(), "error: Cannot fill data from Choice int OnLoaded(data) method at "));
    }

    TEST_F(DefinitionTest, AnEmptyRecordTextFromABackendThatCallsItAbsent)
    {
        m_Service.AbsentForEmptyText = true;
        // The key is in the store with an empty text, which this backend reports as absent because
        // of the flag above.
        m_Service.Store["Player_Army"] = "";
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");

        army->Load();
        EXPECT_EQ(army->Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        // The line comes after the hook.
        EXPECT_EQ(army->LinesAtEvent, std::vector<size_t>{0});
        EXPECT_EQ(ErrorLines(m_Capture),
                  std::vector<std::string>{"error: Trying to load data for Player_Army but got null"});

        Engine::Log::ScopedCapture capture;
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").LoadAsync().IsCompletedSuccessfully());
        EXPECT_EQ(army->Events, (std::vector<std::string>{"OnLoadUnSuccessful", "OnLoadUnSuccessful"}));
        // The asynchronous load of the same empty text gives the same hook but logs no error.
        EXPECT_TRUE(ErrorLines(capture).empty());
        // Unlike a key that was never saved, this one counts as loaded.
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").IsLoaded());
    }

    TEST_F(DefinitionTest, ACorruptRecordReachesTheCallerOfLoadButNotOfLoadAsync)
    {
        // The text is wrong in two ways: Gems is a string where a number belongs, and the array
        // and object are never closed.
        const std::string corrupt = R"({"Gems":"lots","Units":[1,2)";
        m_Service.Store["Player_Army"] = corrupt;
        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");

        // The exception leaves Load before any hook has run, so the object gets neither its data
        // nor the fallback and the caller has to deal with it.
        EXPECT_THROW(army->Load(), Engine::Reflect::FormatError);
        EXPECT_TRUE(army->Events.empty());
        // The flag is set even though Load threw, so IsLoaded alone does not mean the object
        // received a state.
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").IsLoaded());
        EXPECT_EQ(m_Service.Store["Player_Army_corrupt"], corrupt);

        Engine::Log::ScopedCapture capture;
        EXPECT_TRUE(DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").LoadAsync().IsCompletedSuccessfully());
        EXPECT_EQ(army->Events, std::vector<std::string>{"OnLoadUnSuccessful"});
        const auto lines = ErrorLines(capture);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(StartsWith(lines.back(), "error: Cannot fill data from Player_Army int OnLoaded(data) method at "));
        // The word searched for is the unreadable value from the text above, so a line that quotes
        // the stored text would be caught.
        for (const auto& line : lines)
            EXPECT_EQ(line.find("lots"), std::string::npos) << "a stored value reached the log: " << line;
    }

    TEST_F(DefinitionTest, AFailingFallbackReachesTheCaller)
    {
        auto gold = Registered<int32_t>("Gold");
        gold->FailInUnSuccessful = true;
        // When the fallback itself throws there is nothing further to fall back on, so the error
        // goes to the caller.
        EXPECT_THROW(gold->Load(), std::runtime_error);
        Engine::Task<void> task = DefinitionOf<int32_t>("Gold").LoadAsync();
        // LoadAsync does not throw at the call; the task holds the exception and Result raises it.
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_THROW(task.Result(), std::runtime_error);
    }

    TEST_F(DefinitionTest, OverrideStateHandsTheObjectAStateWithoutStorage)
    {
        auto gold = Registered<int32_t>("Gold");
        gold->State = 9;
        auto& definition = DefinitionOf<int32_t>("Gold");
        // GetState takes the 9 through the object's OnSave, and OverrideState passes it back
        // through OnLoadSuccessful, so a state can go round without becoming text.
        definition.OverrideState(definition.GetState());
        EXPECT_EQ(gold->Events, (std::vector<std::string>{"OnSave", "OnLoadSuccessful 9"}));
        EXPECT_FALSE(definition.IsLoaded());
        EXPECT_TRUE(m_Service.Calls.empty());

        // The held type must match exactly: the string "9" is not converted to the number 9.
        EXPECT_THROW(definition.OverrideState(std::any(std::string("9"))), InvalidCastError);
        EXPECT_THROW(definition.OverrideState(std::any()), NullReferenceError);

        auto army = Registered<std::shared_ptr<ArmyRecord>>("Player_Army");
        // For a pointer state an empty value is a valid null and is handed to the object, whereas
        // for an int it is an error.
        DefinitionOf<std::shared_ptr<ArmyRecord>>("Player_Army").OverrideState(std::any());
        EXPECT_EQ(army->Events, std::vector<std::string>{"OnLoadSuccessful null"});
    }
} // namespace PersistenceTests
