/*
 * Supplies the records, the in-memory backend and the recording saved objects that the persistence
 * tests are built from. A test seeds the backend's map or a recorder's state and registers the
 * recorder with a manager. The manager then drives saves and loads, and the recorder's hooks note
 * what reached them. Backend calls and hook events are kept in lists in the order they happened,
 * so tests can check the sequence as well as the result. The reflection descriptions between the
 * two namespace blocks give the records their JSON form. A recorder must be registered before its
 * own Save or Load is used, because both go through the manager pointer kept at registration.
 */
#pragma once

#include "engine/log/Log.h"
#include "engine/reflect/Enum.h"
#include "engine/reflect/FieldJson.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"
#include "framework/Persistence/IPersistentService.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/SimpleValue.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace PersistenceTests
{
    enum class Rarity
    {
        Common,
        Rare,
        Epic,
    };

    // No member names: its values have no text form.
    enum class Unnamed
    {
        First,
        Second,
    };

    struct ArmyRecord
    {
        int32_t Gems = 0;
        std::vector<int32_t> Units;
        std::string Name;
        Korvel::Framework::Core::Serialization::SerializableDateTime LastBattle;

        // Covers all four fields. A field added to the record has to be added here and in its
        // description too, or a round trip could lose it without a test noticing.
        bool operator==(const ArmyRecord& other) const
        {
            return Gems == other.Gems && Units == other.Units && Name == other.Name &&
                   LastBattle.Equals(other.LastBattle);
        }
    };

    // Carries the units and the number of ArmyRecord under other names, UnitIds and Coins, so that
    // mapping and migration have a differing source type. It has no comparison of its own; tests
    // compare its fields or convert it first.
    struct OldArmyRecord
    {
        std::vector<int32_t> UnitIds;
        int32_t Coins = 0;
    };

    struct DeviceRecord : Korvel::Framework::Persistence::IPersistentData
    {
        int32_t Quality = 0;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };

    // Equal arguments give equal records, because the date is a fixed tick count rather than the
    // current time. Tests can therefore build the expected value anew. The units are not in sorted
    // order, so a round trip that sorted them would fail the comparison.
    inline ArmyRecord SampleArmy(int32_t gems = 150)
    {
        ArmyRecord army;
        army.Gems = gems;
        army.Units = {3, 1, 4};
        army.Name = "Vanguard";
        army.LastBattle = Engine::DateTime(638000000000000000LL);
        return army;
    }
} // namespace PersistenceTests

// The specialisations must be declared before anything instantiates the primary template for these
// types, which is why the test namespace is closed here and reopened afterwards. The texts are the
// stored form: Rarity::Epic is saved as "Epic".
template <> constexpr auto Engine::Reflect::DescribeEnum<PersistenceTests::Rarity>()
{
    using PersistenceTests::Rarity;
    return Enum<Rarity>("Rarity")
        .Value("Common", Rarity::Common)
        .Value("Rare", Rarity::Rare)
        .Value("Epic", Rarity::Epic);
}

template <> constexpr auto Engine::Reflect::Describe<PersistenceTests::ArmyRecord>()
{
    using PersistenceTests::ArmyRecord;
    return Record<ArmyRecord>("ArmyRecord")
        .Field("Gems", &ArmyRecord::Gems)
        .Field("Units", &ArmyRecord::Units)
        .Field("Name", &ArmyRecord::Name)
        .Field("LastBattle", &ArmyRecord::LastBattle);
}

// Names and order of the Field calls both show in the stored text: units {4, 2} with 8 coins
// become {"UnitIds":[4,2],"Coins":8}.
template <> constexpr auto Engine::Reflect::Describe<PersistenceTests::OldArmyRecord>()
{
    using PersistenceTests::OldArmyRecord;
    return Record<OldArmyRecord>("OldArmyRecord")
        .Field("UnitIds", &OldArmyRecord::UnitIds)
        .Field("Coins", &OldArmyRecord::Coins);
}

template <> constexpr auto Engine::Reflect::Describe<PersistenceTests::DeviceRecord>()
{
    using PersistenceTests::DeviceRecord;
    return Record<DeviceRecord>("DeviceRecord").Field("Quality", &DeviceRecord::Quality);
}

namespace PersistenceTests
{
    using namespace Korvel::Framework::Persistence;

    // A backend in memory that completes its asynchronous forms at once and records the
    // writes made on it.
    class MemoryService final : public IPersistentService
    {
    public:
        // Open to tests, which can seed or inspect it directly without adding an entry to Calls.
        std::map<std::string, std::string> Store;
        // "save <key>", "delete <key>", "read <key>" in call order.
        std::vector<std::string> Calls;
        // As the cloud-backed backend: an empty stored text is no record.
        bool AbsentForEmptyText = false;
        // Set by WriteRecord before the save is tried, so it also shows the destination of a write
        // that was refused. Plain text saves leave it unchanged.
        std::optional<PersistentDataDestination> LastDestination;
        // Calls, in the form of Calls, that throw instead of reaching the store.
        std::set<std::string> Failing;

        void Initialize(Korvel::Framework::Core::IGameContext&) override {}
        void DeInitialize() override {}

        using IPersistentService::GetData;
        using IPersistentService::GetDataAsync;
        using IPersistentService::SaveData;
        using IPersistentService::SaveDataAsync;

        std::string GetData(const std::string& key) override
        {
            Call("read " + key);
            // A lookup with find, since operator[] would create an empty entry and make HasKey
            // true after a mere read.
            auto found = Store.find(key);
            return found == Store.end() ? std::string() : found->second;
        }
        // The call is checked before the store changes, so a refused save leaves the previous
        // value in place.
        void SaveData(const std::string& key, const std::string& value) override
        {
            Call("save " + key);
            Store[key] = value;
        }
        void Delete(const std::string& key) override
        {
            Call("delete " + key);
            Store.erase(key);
        }
        // Does not pass through Call: it is neither recorded nor can it be made to fail.
        bool HasKey(const std::string& key) override { return Store.count(key) != 0; }

        // Capturing by reference works because AsTask runs the lambda before this method returns.
        // Deferred work would need its own copy of the key.
        Engine::Task<std::string> GetDataAsync(const std::string& key) override
        {
            return AsTask([&] { return GetData(key); });
        }
        Engine::Task<void> SaveDataAsync(const std::string& key, const std::string& value) override
        {
            return AsTask([&] { SaveData(key, value); });
        }
        Engine::Task<void> DeleteAsync(const std::string& key) override
        {
            return AsTask([&] { Delete(key); });
        }

        // With the flag off, a missing key gives an optional holding an empty text, not nullopt.
        // With it on, a missing key and a stored empty text both give nullopt. The read is
        // recorded as "read <key>" through GetData.
        std::optional<std::string> ReadRecordText(const std::string& key) override
        {
            std::string text = GetData(key);
            if (AbsentForEmptyText && text.empty())
                return std::nullopt;
            return text;
        }
        void WriteRecord(const std::string& key, const SerializedRecord& record) override
        {
            LastDestination = record.PreferredDestination;
            SaveData(key, record.Json);
        }
        Engine::Task<std::optional<std::string>> ReadRecordTextAsync(const std::string& key) override
        {
            return AsTask([&] { return ReadRecordText(key); });
        }
        Engine::Task<void> WriteRecordAsync(const std::string& key, const SerializedRecord& record) override
        {
            return AsTask([&] { WriteRecord(key, record); });
        }

    private:
        // Records first and throws second, so refused calls appear in Calls too. With "save Gold"
        // in Failing, saving Gold adds "save Gold" and throws, while reading Gold still works. The
        // entry is not used up: repeats fail until the test removes it.
        void Call(std::string call)
        {
            Calls.push_back(call);
            if (Failing.count(call) != 0)
                throw std::runtime_error("the backend refused " + call);
        }

        // A finished task of the call: a refused call faults the task, as a real backend does.
        template <typename Operation> static auto AsTask(Operation call) -> Engine::Task<decltype(call())>
        {
            using Result = decltype(call());
            try
            {
                // A void call has no value to pass to FromResult, so it needs a branch of its own.
                if constexpr (std::is_void_v<Result>)
                {
                    call();
                    return Engine::Task<void>::CompletedTask();
                }
                else
                    return Engine::Task<Result>::FromResult(call());
            }
            catch (...)
            {
                return Engine::Task<Result>::FromException(std::current_exception());
            }
        }
    };

    // Gives the text that follows the event name in a recorder's Events: an int32_t of 31 yields
    // "31", and so "OnLoadSuccessful 31". Empty optionals and absent records become "null"; other
    // records become their field JSON.
    template <typename T> std::string ValueText(const T& value)
    {
        if constexpr (IsSimple<T>)
        {
            // Checked at compile time, so simple types without has_value, such as int32_t, skip
            // the test for emptiness.
            if constexpr (requires { value.has_value(); })
                if (!value.has_value())
                    return "null";
            return FormatSimpleValue(value);
        }
        else
        {
            if (detail::IsAbsent(value))
                return "null";
            return Engine::Reflect::FieldJson::ToJson(value);
        }
    }

    // A saved object that records its hooks ("OnSave", "OnLoadSuccessful 42",
    // "OnLoadUnSuccessful") and can be told to fail in any of them.
    template <typename T> class Recorder : public virtual IPersistentDataObject<T>
    {
    public:
        explicit Recorder(std::string key) : m_Key(std::move(key)) {}

        std::string Key() const override { return m_Key; }
        // Keeps the address without owning the manager, which must therefore outlive later calls
        // of Save and Load.
        void RegisterToManager(IPersistenceManager& manager) override
        {
            m_Manager = &manager;
            manager.Register<T>(*this);
        }
        void Save() override { m_Manager->Save<T>(*this); }
        void Load() override { m_Manager->Load<T>(*this); }

        // The event is noted before the failure check, so a hook told to fail is still visible in
        // Events while State and Loaded keep their earlier values.
        void OnLoadSuccessful(T data) override
        {
            Note("OnLoadSuccessful " + ValueText(data));
            if (FailInLoaded)
                throw std::runtime_error("the hook failed halfway");
            // Copied before the move on the next line empties data. When T is a shared_ptr, State
            // and Loaded then point at the same record.
            State = data;
            Loaded = std::move(data);
        }
        void OnLoadUnSuccessful() override
        {
            Note("OnLoadUnSuccessful");
            if (FailInUnSuccessful)
                throw std::runtime_error("the fallback failed");
        }
        T OnSave() override
        {
            Note("OnSave");
            if (FailInSave)
                throw std::runtime_error("the state could not be taken");
            return State;
        }

        T State{};
        // Empty until a load succeeds. For a pointer type it can also hold a null pointer, so
        // tests check the optional and the pointer separately.
        std::optional<T> Loaded;
        bool FailInLoaded = false;
        bool FailInUnSuccessful = false;
        bool FailInSave = false;
        std::vector<std::string> Events;
        // How many log lines had been written when each event happened.
        std::vector<size_t> LinesAtEvent;
        // Not owned and optional; without it, LinesAtEvent receives 0 for each event.
        const Engine::Log::ScopedCapture* Capture = nullptr;

    protected:
        // Appends to both lists, so equal indexes belong together. A count of 2 means that two log
        // lines had been written before that event.
        void Note(std::string event)
        {
            Events.push_back(std::move(event));
            LinesAtEvent.push_back(Capture != nullptr ? Capture->Lines().size() : 0);
        }

        std::string m_Key;
        IPersistenceManager* m_Manager = nullptr;
    };

    // Adds the migration side to Recorder: data of type M arrives in OnMigratedLoaded, is kept in
    // Migrated and becomes State through Convert. Loaded is not touched on that path.
    template <typename T, typename M>
    class MigratingRecorder : public Recorder<T>, public virtual Migration::IMigrationPersistentDataObject<T, M>
    {
    public:
        MigratingRecorder(std::string key, std::string oldKey)
            : Recorder<T>(std::move(key)), m_OldKey(std::move(oldKey))
        {
        }

        void RegisterToManager(IPersistenceManager& manager) override
        {
            this->m_Manager = &manager;
            // Casting to a reference throws std::bad_cast if the manager has no migration support,
            // so this type needs a manager such as PersitenceManagerWithMigration.
            dynamic_cast<Migration::IPersitenceManagerWithMigration&>(manager).template Register<T, M>(*this);
        }

        std::string MigrationKey() const override { return m_OldKey; }
        void OnMigratedLoaded(M data) override
        {
            this->Note("OnMigratedLoaded " + ValueText(data));
            if (FailInMigrated)
                throw std::runtime_error("the conversion failed");
            Migrated = std::move(data);
            this->State = Convert(*Migrated);
        }

        std::optional<M> Migrated;
        bool FailInMigrated = false;
        // The default ignores its input and returns an empty T; a test that looks at State after a
        // migration must set its own conversion.
        std::function<T(const M&)> Convert = [](const M&) { return T{}; };

    private:
        std::string m_OldKey;
    };

    // Keeps info lines as well as error lines, in log order. An empty result therefore means that
    // neither kind was written.
    inline std::vector<std::string> ErrorLines(const Engine::Log::ScopedCapture& capture)
    {
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines())
            if (line.rfind("error: ", 0) == 0 || line.rfind("info: ", 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // True when the line starts with the text.
    inline bool StartsWith(const std::string& line, const std::string& text)
    {
        // Searching backwards from position 0 can match only at the very start, so the rest of the
        // line is not scanned.
        return line.rfind(text, 0) == 0;
    }
} // namespace PersistenceTests
