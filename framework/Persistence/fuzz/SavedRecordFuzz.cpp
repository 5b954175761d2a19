// A saved record, loaded as the game loads one at start: through the migrating persistence
// manager over the preferences store. The first byte picks where the input is stored:
//  0: the record's key, as its text;
//  1: the old key, encrypted under its name, as older builds wrote the current shape;
//  2: the old key, in the old shape, to be migrated (converted, saved under the new key and
//     deleted from the old one).
// A text that cannot be read is kept aside and reported as a FormatError, after which the
// object starts from its initial state, as the game's saved objects do; nothing else may be
// thrown. The loaded state is then saved again.
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Encryption/Crypto.h"
#include "framework/Persistence/IPersistentObject.h"
#include "framework/Persistence/Migration/IMigrationPersistentDataObject.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Persistence/SavedRange.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/FormatError.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Fuzz.h"
#include "engine/testing/TestPrefs.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
    struct Army
    {
        int32_t Gems = 0;
        std::vector<int32_t> Units;
        std::string Name;
        std::map<std::string, int32_t> Levels;
        std::optional<float> Bonus;
        Korvel::Framework::Core::Serialization::SerializableDateTime LastBattle;
        // A field with a declared range: out of range, the record is unreadable.
        Korvel::Framework::Persistence::SavedRange<int32_t, 0, 1000000> Count = 0;
    };

    struct OldArmy
    {
        std::vector<int32_t> UnitIds;
        int32_t Coins = 0;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Army>()
{
    return Record<Army>("Army")
        .Field("Gems", &Army::Gems)
        .Field("Units", &Army::Units)
        .Field("Name", &Army::Name)
        .Field("Levels", &Army::Levels)
        .Field("Bonus", &Army::Bonus)
        .Field("LastBattle", &Army::LastBattle)
        .Field("Count", &Army::Count);
}

template <> constexpr auto Engine::Reflect::Describe<OldArmy>()
{
    return Record<OldArmy>("OldArmy").Field("UnitIds", &OldArmy::UnitIds).Field("Coins", &OldArmy::Coins);
}

namespace
{
    namespace Persistence = Korvel::Framework::Persistence;
    using State = std::shared_ptr<Army>;

    constexpr const char* Key = "Player_Army_DetailsV2";
    constexpr const char* OldKey = "Player_Army_Data";

    class SavedArmy final : public Persistence::Migration::IMigrationPersistentDataObject<State, OldArmy>
    {
    public:
        std::string Key() const override { return ::Key; }
        std::string MigrationKey() const override { return OldKey; }
        void RegisterToManager(Persistence::IPersistenceManager& manager) override
        {
            m_Manager = &manager;
            dynamic_cast<Persistence::Migration::IPersitenceManagerWithMigration&>(manager).Register<State, OldArmy>(
                *this);
        }
        void Save() override { m_Manager->Save<State>(*this); }
        void Load() override { m_Manager->Load<State>(*this); }
        void OnLoadSuccessful(State data) override { m_State = data ? data : std::make_shared<Army>(); }
        void OnLoadUnSuccessful() override { m_State = std::make_shared<Army>(); }
        void OnMigratedLoaded(OldArmy old) override
        {
            m_State = std::make_shared<Army>();
            m_State->Units = old.UnitIds;
            m_State->Gems = old.Coins;
        }
        State OnSave() override { return m_State; }

    private:
        Persistence::IPersistenceManager* m_Manager = nullptr;
        State m_State = std::make_shared<Army>();
    };
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    static Engine::Storage::Testing::ScopedPrefs prefs;
    static Persistence::PlayerPrefsPersistenceService backend;
    Engine::Storage::Prefs::DeleteAll();

    const size_t mode = Engine::Testing::Fuzz::TakeMode(data, size, 3);
    const std::string text(Engine::Testing::Fuzz::Text(data, size));
    if (mode == 0)
        backend.SaveData(Key, text);
    else if (mode == 1)
        backend.SaveData(OldKey, Korvel::Framework::Core::Encryption::Crypto::Encrypt(text, OldKey));
    else
        backend.SaveData(OldKey, text);

    Persistence::Migration::MigrationObjectDefinitionFactory factory(backend);
    Persistence::Migration::PersitenceManagerWithMigration manager(factory);
    SavedArmy army;
    army.RegisterToManager(manager);
    try
    {
        army.Load();
    }
    catch (const Engine::Reflect::FormatError&)
    {
        army.OnLoadUnSuccessful();
    }
    army.Save();
    return 0;
}
