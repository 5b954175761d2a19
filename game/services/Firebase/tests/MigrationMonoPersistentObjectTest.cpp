/*
 * Checks how a persistent scene component loads when its data exists only under an older key. Each
 * case registers a migrating manager, a plain manager or none in a fake game context, then
 * initialises the holder with that context and loads. The holder notes which callback it received,
 * which shows whether the older key was read. A save follows, to see whether the record reaches
 * the backend under the current key.
 */
#include "game/Firebase/MigrationMonoPersistentObject.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "game/FoundationTesting/FakeGameContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

struct MigratingStash
{
    int32_t Coins = 0;
};

// The field name here is the key in the stored JSON, so {"Coins":7} fills Coins with 7.
template <> constexpr auto Engine::Reflect::Describe<MigratingStash>()
{
    return Record<MigratingStash>("MigratingStash").Field("Coins", &MigratingStash::Coins);
}

namespace
{
    // Says which of the manager's answers it heard.
    class StashHolder final
        : public Engine::Behaviour<StashHolder,
                                   Scripts::Runtime::Firebase::MigrationMonoPersistentObject<MigratingStash>>
    {
    public:
        // A list rather than a single value, so a load that answered twice would show up as well.
        std::vector<std::string> Heard;
        int32_t Coins = 0;

        void OnLoadSuccessful(Record data) override
        {
            Heard.push_back("current");
            // -1 marks a callback that came without a record, which stays distinct from the
            // untouched 0.
            Coins = data != nullptr ? data->Coins : -1;
        }
        void OnLoadUnSuccessful() override { Heard.push_back("none"); }
        void OnMigratedLoaded(Record data) override
        {
            Heard.push_back("older");
            Coins = data != nullptr ? data->Coins : -1;
        }
        // Builds a new record on each save, so later changes to the holder do not reach one
        // already handed over.
        Record OnSave() override { return std::make_shared<MigratingStash>(MigratingStash{Coins}); }
    };

    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
} // namespace

TEST(MigrationMonoPersistentObjectTest, TheContextsManagerDecidesWhetherTheOlderKeyIsRead)
{
    struct Case
    {
        const char* Name;
        const char* Manager;
        std::vector<std::string> Heard;
        int32_t Coins;
    };
    // Only the migrating manager finds the 7 coins. The other two cases end in the unsuccessful
    // callback and leave Coins at 0.
    for (const Case& test : {
             Case{"a migrating manager reads the older key", "migrating", {"older"}, 7},
             Case{"a plain manager does not", "plain", {"none"}, 0},
             Case{"no manager: unregistered", "", {"none"}, 0},
         })
    {
        SCOPED_TRACE(test.Name);
        // Runtime, preferences and backend are new for each case, so the "Stash" saved at the end
        // of one cannot be found by the next.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Storage::Testing::ScopedPrefs prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService backend;
        // Only the older key is filled, so a look under the current key finds nothing in all three
        // cases.
        backend.SaveData("Stash_Old", R"({"Coins":7})");
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory(backend);
        // Works through the factory, which works through the backend; this order of declaration
        // destroys the manager before what it uses.
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration migrating(factory);
        Korvel::Framework::Persistence::PersistenceManager plain(backend);
        Scripts::Testing::FakeGameContext context;
        // An empty name matches neither branch, so nothing is registered and the context has no
        // manager to offer.
        if (std::string(test.Manager) == "migrating")
            context.DependencyManager().Register(Descriptor(&migrating));
        else if (std::string(test.Manager) == "plain")
            context.DependencyManager().Register(Descriptor(&plain));

        auto* holder = Engine::SceneObject::Create("Stash")->AddComponent<StashHolder>();
        // Both keys are set before Initialize and Load, since Load depends on them.
        holder->PersistentKey = "Stash";
        holder->MigrationPersistentKey = "Stash_Old";
        holder->Initialize(static_cast<Korvel::Framework::Core::IGameContext&>(context));
        holder->Load();
        EXPECT_EQ(holder->Heard, test.Heard);
        EXPECT_EQ(holder->Coins, test.Coins);

        holder->Save();
        // Both managers save under "Stash", whichever key was read before. Without a manager the
        // save writes nothing.
        EXPECT_EQ(backend.HasKey("Stash"), std::string(test.Manager) != "") << "saved under the current key";
    }
}
