/*
 * Checks how the map extension service creates, runs and ends the extensions of a loaded map, and
 * how its repository keeps their data. Map messages and direct PreBattle and PostBattle calls
 * drive the service, while fake settings and the fake extensions they create write into one
 * journal whose order is then compared. The service has to be started through the persistence
 * context before a map is announced or its repository is used. The data tests read back through a
 * second repository over the same backend, or feed records made by hand straight in.
 */
#include "game/Map/Extensions/MapExtensionsService.h"

#include "framework/Core/Messages.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/Map/MapInstance.h"
#include "game/Settings/MapDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Boothstrap::IZelvanGameContext;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;

namespace
{
    struct Charges
    {
        int32_t CounterCount = 0;
    };
} // namespace

// The specialization stands outside the unnamed namespace because it must be declared in a scope
// that encloses Engine::Reflect, and before the first use that would instantiate it. The field
// name is also the JSON key: the stored records further down spell it "CounterCount".
template <> constexpr auto Engine::Reflect::Describe<Charges>()
{
    return Record<Charges>("Charges").Field("CounterCount", &Charges::CounterCount);
}

namespace
{
    // An extension that writes every call it gets into a shared journal.
    class JournalExtension final : public IMapExtension,
                                   public IPreBattleMapExtension,
                                   public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(JournalExtension, IMapExtension, IPreBattleMapExtension,
                             Scripts::Runtime::Boothstrap::IInitializableContext);

        // The journal is held by reference, so it has to outlive the extension; deinitialize and
        // deactivate still write to it when the map ends.
        JournalExtension(std::string name, std::vector<std::string>& journal)
            : m_Name(std::move(name)), m_Journal(journal)
        {
        }

        void Initialize(IZelvanGameContext&) override { m_Journal.push_back(m_Name + " initialize"); }
        void DeInitialize() override { m_Journal.push_back(m_Name + " deinitialize"); }
        void Activate() override { m_Journal.push_back(m_Name + " activate"); }
        void Deactivate() override { m_Journal.push_back(m_Name + " deactivate"); }
        void PreBattle(const Scripts::Runtime::Interaction::BattleSetup&,
                       const Scripts::Runtime::Interaction::HeroSetup&,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup&) override
        {
            m_Journal.push_back(m_Name + " pre");
        }
        void PostBattle(const Scripts::Runtime::Interaction::BattleSetup&,
                        const Scripts::Runtime::Interaction::HeroSetup&,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup&,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult* result) override
        {
            // A missing result gets its own wording, so the journal proves that the service passes
            // the null on and still calls the extension.
            m_Journal.push_back(m_Name + (result == nullptr ? " post without result" : " post"));
        }

    private:
        std::string m_Name;
        std::vector<std::string>& m_Journal;
    };

    class JournalExtensionSettings final : public MapExtension
    {
    public:
        JournalExtensionSettings(std::string name, std::vector<std::string>& journal)
            : m_Name(std::move(name)), m_Journal(journal)
        {
        }
        // Builds a new extension on each call and notes the map id, so the journal shows both how
        // often the service creates and for which map.
        std::shared_ptr<IMapExtension> Create(MapExtensionsRepository&, MapDefinition& map) override
        {
            m_Journal.push_back(m_Name + " create for map " + std::to_string(map.Id));
            return std::make_shared<JournalExtension>(m_Name, m_Journal);
        }

    private:
        std::string m_Name;
        std::vector<std::string>& m_Journal;
    };

    class MapExtensionsServiceTest : public ::testing::Test
    {
    protected:
        MapExtensionsServiceTest()
        {
            // Map was already built with a pointer to this definition, so the id set here is still
            // seen through it.
            Definition->Id = 7;
            Map.Settings = std::make_shared<MapSettings>();
        }
        ~MapExtensionsServiceTest() override
        {
            // Extensions still active are ended here, while Journal exists. Journal is declared
            // after Service and so is destroyed before it, and entries written from the service's
            // own destruction would go to a dead vector. One test has already called DeInitialize
            // itself, so a second call has to be harmless.
            Service.DeInitialize();
            Messages::Reset();
        }

        static MapState StateOf(MapDefinition* definition)
        {
            MapState state;
            state.Definition = definition;
            return state;
        }

        // Map keeps the raw pointer taken from this, so Definition must stay declared first: it is
        // then built before Map and destroyed after it.
        std::shared_ptr<MapDefinition> Definition = std::make_shared<MapDefinition>();
        MapInstance Map{StateOf(Definition.get())};
        TestPersistenceContext Context;
        MapExtensionsService Service{nullptr};
        std::vector<std::string> Journal;
        Scripts::Runtime::Interaction::BattleSetup Battle;
        Scripts::Runtime::Interaction::HeroSetup Hero;
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup Environment;
    };
} // namespace

TEST_F(MapExtensionsServiceTest, ExtensionsLiveInListOrderFromTheLoadToTheUnloadOfTheirMap)
{
    // The list is filled before the map is announced, since the extensions are created in answer
    // to MAP_LOADED.
    Map.Settings->MapExtensions = {std::make_shared<JournalExtensionSettings>("first", Journal),
                                   std::make_shared<JournalExtensionSettings>("second", Journal)};
    Context.Start({TestPersistenceContext::Descriptor(&Service)});

    Messages::Publish(MapChannel::MAP_LOADED, 7, &Map);
    // The map service announces the loaded map again when a gate leads back into it.
    Messages::Publish(MapChannel::MAP_LOADED, 7, &Map);
    Service.PreBattle(Battle, Hero, Environment);
    Service.PostBattle(Battle, Hero, Environment, nullptr);
    Messages::Publish(MapChannel::MAP_UNLOADED, 7);
    // No extension is active after the unload, so this call must add nothing to the journal.
    Service.PreBattle(Battle, Hero, Environment);

    // Each extension is created, initialized and activated before the next one is created, and the
    // end runs in the same list order, with deinitialize ahead of deactivate. The second
    // MAP_LOADED leaves no entries, because map 7 was still loaded.
    EXPECT_EQ(Journal, (std::vector<std::string>{"first create for map 7", "first initialize", "first activate",
                                                 "second create for map 7", "second initialize", "second activate",
                                                 "first pre", "second pre", "first post without result",
                                                 "second post without result", "first deinitialize", "first deactivate",
                                                 "second deinitialize", "second deactivate"}));
    EXPECT_TRUE(Service.ActiveExtensions().empty());
}

// The game's end leaves no extension of the map still loaded listening: each is deactivated.
TEST_F(MapExtensionsServiceTest, TheGamesEndDeactivatesTheExtensionsOfTheMapStillLoaded)
{
    Map.Settings->MapExtensions = {std::make_shared<JournalExtensionSettings>("only", Journal)};
    Context.Start({TestPersistenceContext::Descriptor(&Service)});
    Messages::Publish(MapChannel::MAP_LOADED, 7, &Map);
    // Drops the entries of the load, so that the comparison below sees only what the end of the
    // game adds.
    Journal.clear();

    // No MAP_UNLOADED was published, so the service has to end the extensions on its own.
    Service.DeInitialize();
    EXPECT_EQ(Journal, (std::vector<std::string>{"only deinitialize", "only deactivate"}));
    EXPECT_TRUE(Service.ActiveExtensions().empty());
}

TEST_F(MapExtensionsServiceTest, TheSameMapLoadedAgainAfterAnUnloadGetsAFreshSet)
{
    Map.Settings->MapExtensions = {std::make_shared<JournalExtensionSettings>("only", Journal)};
    Context.Start({TestPersistenceContext::Descriptor(&Service)});

    Messages::Publish(MapChannel::MAP_LOADED, 7, &Map);
    // This unload is what makes the next message count as a new load; without it the repeated
    // announcement would be ignored.
    Messages::Publish(MapChannel::MAP_UNLOADED, 7);
    Messages::Publish(MapChannel::MAP_LOADED, 7, &Map);

    EXPECT_EQ(Service.ActiveExtensions().size(), 1u);
    // One activation per load gives 2 in the journal, while only the extension of the second load
    // is still active.
    EXPECT_EQ(std::count(Journal.begin(), Journal.end(), "only activate"), 2);
}

TEST_F(MapExtensionsServiceTest, ExtensionDataIsReadBackAfterARestart)
{
    Context.Start({TestPersistenceContext::Descriptor(&Service)});
    Service.Repository()->SaveExtensionData(7, "charges", Charges{2});
    // Saving again under the same map and key replaces the value: 5 is read back, not 2, and map 7
    // keeps a single entry.
    Service.Repository()->SaveExtensionData(7, "charges", Charges{5});
    Service.Repository()->SaveExtensionData(8, "charges", Charges{1});

    // A second game start over the same saved store.
    Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{Context.Backend};
    Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration manager{factory};
    MapExtensionsRepository reloaded{manager};
    reloaded.Load();

    Charges read;
    ASSERT_TRUE(reloaded.TryGetExtensionData(7, "charges", read));
    EXPECT_EQ(read.CounterCount, 5);
    ASSERT_TRUE(reloaded.TryGetExtensionData(8, "charges", read));
    EXPECT_EQ(read.CounterCount, 1);
    EXPECT_FALSE(reloaded.TryGetExtensionData(9, "charges", read));
    EXPECT_FALSE(reloaded.TryGetExtensionData(7, "other", read));
    // Counted after the failed lookups on purpose: asking for map 9 or for the key "other" must
    // not create a record, so maps 7 and 8 remain the only two.
    ASSERT_EQ(reloaded.OnSave()->MapsData.size(), 2u);
    EXPECT_EQ(reloaded.OnSave()->MapsData[0].Extensions.size(), 1u);
}

TEST_F(MapExtensionsServiceTest, StoredRecordsAreFoundByTheLaterEntryAndUnreadableOnesStartAnew)
{
    Context.Start({TestPersistenceContext::Descriptor(&Service)});
    MapExtensionsRepository& repository = *Service.Repository();
    auto stored = std::make_shared<MapExtensionsDataModule>();
    // Two entries share one key, which SaveExtensionData does not produce; the lookup has to take
    // the later one, so 4 wins over 1.
    stored->MapsData.push_back({7, {{"charges", R"({"CounterCount":1})"}, {"charges", R"({"CounterCount":4})"}}, {}});
    stored->MapsData.push_back({8, {{"charges", "not json"}}, {}});
    // Handing the module over directly allows contents that saving through the repository would
    // not give.
    repository.OnLoadSuccessful(stored);

    // The value shows each step: it starts at 9, becomes 4 from the stored record, is reset to 0
    // by the unreadable one and ends at 3 after the new save. A failed parse thus clears the
    // caller's value instead of leaving the old 4.
    Charges read{9};
    ASSERT_TRUE(repository.TryGetExtensionData(7, "charges", read));
    EXPECT_EQ(read.CounterCount, 4);
    EXPECT_FALSE(repository.TryGetExtensionData(8, "charges", read));
    EXPECT_EQ(read.CounterCount, 0);

    repository.SaveExtensionData(8, "charges", Charges{3});
    ASSERT_TRUE(repository.TryGetExtensionData(8, "charges", read));
    EXPECT_EQ(read.CounterCount, 3);
    // The new data took the place of the unreadable entry; appending would have made this 2.
    EXPECT_EQ(repository.OnSave()->MapsData[1].Extensions.size(), 1u);
}
