/*
 * Checks two persistence services that wrap a backend and answer reads from somewhere else while
 * writes pass through to it. The overriding one answers from a fixed list. The snapshot one
 * captures the objects registered with its context's manager, keeps them as text in the
 * preferences, and serves them while snapshots are enabled. Capturing needs Initialize with a
 * context that holds a manager, but serving does not, as the restart in the second test shows.
 */
#include "game/Firebase/OverridablePersistenceService.h"
#include "game/Firebase/SnapshotsPersistenceService.h"

#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "game/Firebase/PersistentObjectBase.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>

using Engine::Storage::Prefs;
using Scripts::Runtime::Firebase::OverridablePersistenceService;
using Scripts::Runtime::Firebase::PersistentDataOverride;
using Scripts::Runtime::Firebase::SnapshotsPersistenceService;

// Named at global scope so that the Describe specialisation below and both tests can refer to it.
struct WrapperSettings
{
    int32_t Volume = 0;
};
using Settings = WrapperSettings;

template <> constexpr auto Engine::Reflect::Describe<WrapperSettings>()
{
    return Record<WrapperSettings>("WrapperSettings").Field("Volume", &WrapperSettings::Volume);
}

namespace
{
    // One saved object: the gold record.
    class GoldRecord final : public Scripts::Runtime::Firebase::PersistentObjectBase<Settings>
    {
    public:
        Settings Value;
        std::string Key() const override { return "Gold"; }
        void OnLoadSuccessful(Settings data) override { Value = data; }
        void OnLoadUnSuccessful() override {}
        // Hands over the present Value, so a snapshot holds what the object has at that moment
        // rather than what was last stored.
        Settings OnSave() override { return Value; }
    };
} // namespace

TEST(OverridablePersistenceServiceTest, AnOverrideAnswersReadsWhileWritesReachTheBackend)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Storage::Testing::ScopedPrefs prefs;
    Korvel::Framework::Persistence::PlayerPrefsPersistenceService backend;
    // The first key is listed twice on purpose: reads must give 7, from the earlier entry, and
    // never 9. "OnlyHere" has no counterpart in the backend.
    const std::vector<PersistentDataOverride> overrides{
        {"PlayerSettings", R"({"Volume":7})"}, {"PlayerSettings", R"({"Volume":9})"}, {"OnlyHere", "x"}};
    OverridablePersistenceService service(backend, overrides);

    service.SaveData("PlayerSettings", R"({"Volume":1})");
    // The backend holds 1 while the service goes on answering 7, so a write never changes an
    // overridden read.
    EXPECT_EQ(backend.GetData("PlayerSettings"), R"({"Volume":1})") << "the write reached the backend";
    EXPECT_EQ(service.GetData("PlayerSettings"), R"({"Volume":7})") << "the first entry answers";
    // The typed and the asynchronous reads must consult the overrides too, not only the plain text
    // read.
    EXPECT_EQ(service.GetData<Settings>("PlayerSettings").Volume, 7);
    EXPECT_EQ(runtime.Await(service.GetDataAsync("PlayerSettings")), R"({"Volume":7})");
    EXPECT_EQ(runtime.Await(service.GetDataAsync<Settings>("PlayerSettings")).Volume, 7);
    service.Delete("PlayerSettings");
    EXPECT_EQ(service.GetData("PlayerSettings"), R"({"Volume":7})") << "a deleted key keeps answering";

    // HasKey counts override entries as present, even when the backend lacks the key.
    EXPECT_TRUE(service.HasKey("OnlyHere"));
    EXPECT_FALSE(backend.HasKey("OnlyHere"));
    service.SaveData("Other", "o");
    EXPECT_EQ(service.GetData("Other"), "o");
    EXPECT_FALSE(service.HasKey("Missing"));
}

TEST(SnapshotsPersistenceServiceTest, ASnapshotIsCapturedKeptAndServedAfterARestart)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Storage::Testing::ScopedPrefs prefs;
    Korvel::Framework::Persistence::PlayerPrefsPersistenceService backend;
    {
        // Initialize is not called here, so there is no manager to ask for objects. Creating a
        // snapshot writes nothing, and loading from no text gives an empty snapshot instead of an
        // error.
        SnapshotsPersistenceService empty(backend);
        empty.CreateSnapshot();
        EXPECT_EQ(Prefs::GetString(SnapshotsPersistenceService::SnapshotsPrefName), "") << "no manager, nothing saved";
        empty.LoadSnapshot();
        EXPECT_TRUE(empty.Snapshot().empty());
    }
    {
        SnapshotsPersistenceService service(backend);
        EXPECT_EQ(SnapshotsPersistenceService::Instance(), &service);
        // The factory sits on the wrapping service rather than on the backend, so the manager's
        // reads and writes go through the snapshot layer.
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory(service);
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration manager(factory);
        Scripts::Testing::FakeGameContext context;
        context.DependencyManager().Register(
            Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&manager));
        service.Initialize(static_cast<Korvel::Framework::Core::IGameContext&>(context));
        GoldRecord gold;
        gold.RegisterToManager(manager);
        // Set after the registration, which works because the value is asked for only when the
        // snapshot is made.
        gold.Value.Volume = 5;
        // No registered object stands behind this key, so it is stored but missing from the
        // snapshot text.
        service.SaveData("Before", "not captured");
        service.CreateSnapshot();
        // One JSON object on a line, ended by a line break. Data is itself a string of JSON, which
        // is why its quotes are escaped a second time.
        EXPECT_EQ(Prefs::GetString(SnapshotsPersistenceService::SnapshotsPrefName),
                  "{\"PersistenceKey\":\"Gold\",\"Data\":\"{\\\"Volume\\\":5}\"}\n");
        // A static call whose effect must outlast this service: the one built after the reopen
        // serves the snapshot without being told to.
        SnapshotsPersistenceService::EnableSnapshot();
    }
    prefs.Reopen();
    // Goes straight to the backend, past the snapshot layer, to give it a newer value that the
    // snapshot must hide.
    backend.SaveData("Gold", R"({"Volume":99})");
    SnapshotsPersistenceService restarted(backend);
    EXPECT_EQ(restarted.GetData<Settings>("Gold").Volume, 5) << "the snapshot wins over the newer backend value";
    // The write reaches the backend although reads still give 5, so the 100 shows as soon as
    // snapshots are turned off.
    restarted.SaveData("Gold", R"({"Volume":100})");
    EXPECT_EQ(backend.GetData("Gold"), R"({"Volume":100})");
    EXPECT_EQ(restarted.GetData<Settings>("Gold").Volume, 5);
    // Takes effect on the service that is already running; no new start is needed.
    SnapshotsPersistenceService::DisableSnapshot();
    EXPECT_EQ(restarted.GetData<Settings>("Gold").Volume, 100);
    EXPECT_FALSE(Prefs::GetString(SnapshotsPersistenceService::SnapshotsPrefName).empty()) << "the text stays";

    // Text that cannot be parsed makes LoadSnapshot throw, unlike missing text, which counts as an
    // empty snapshot.
    Prefs::SetString(SnapshotsPersistenceService::SnapshotsPrefName, "not json\n");
    EXPECT_THROW(restarted.LoadSnapshot(), std::exception);
}
