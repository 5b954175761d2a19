/*
 * Runs the game's feature installers against a context that records what they register, and checks
 * the kind, order and name of the services, then how some of them behave. An installer gets its
 * assets through catalog addresses or directly set fields, and RegisterServices puts services into
 * a real container through a recorder. Tests that need a neighbouring service put it into the
 * container directly, so it stays out of the record. Messages and the shop's purchaser are static
 * and are reset around a test. Missing references and services are checked to stop the
 * registration with an error.
 */
#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Errors.h"
#include "framework/Core/Messages.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "framework/Core/TimeService.h"
#include "framework/GameEvents/EventAggregator.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Boothstrap/AdBridgeInstaller.h"
#include "game/Boothstrap/ChestSlotServiceInstaller.h"
#include "game/Boothstrap/GamePlayInstaller.h"
#include "game/Boothstrap/QuestSystemsInstaller.h"
#include "game/Boothstrap/ShopCardOfferManagerInstaller.h"
#include "game/Boothstrap/ShopInstallers.h"
#include "game/Boothstrap/SpecialOffersInstaller.h"
#include "game/Boothstrap/TimedEventActiveCondition.h"
#include "game/Boothstrap/TimedEventsInstaller.h"
#include "game/BuyActions/ShopBuyActions.h"
#include "game/ChestSlots/ZelvanChestSlotsService.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/Grid/CellGrid.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Players/UnitGenerator.h"
#include "game/Quests/ZelvanQuestSystemService.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/Shop/ShopCardOffersManager.h"
#include "game/Shop/ShopServices.h"
#include "game/Shop/ZelvanShopDataService.h"
#include "game/Shop/ZelvanSpecialOffersAggregator.h"
#include "game/TimedEvents/GameModes/MultipleEventGameMode.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventsSystem.h"
#include "game/Timers/ZelvanTimeComponentsManager.h"
#include "game/UI/BattleGroundService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using namespace Scripts::Runtime;
using namespace Scripts::Runtime::Boothstrap;
using Korvel::Framework::Core::Messages;
using IService = Korvel::Framework::Core::IService;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

namespace
{
    // A game context whose registrations are recorded, in order, on their way into a real
    // container; services put straight into Container count as registered by someone earlier.
    class RecordingContext final : public IZelvanGameContext
    {
    public:
        using ContainerType = Korvel::Framework::Services::PrioritizedDependencyManager<IService, IZelvanGameContext>;

        // Notes a descriptor before passing it on, so the record holds the order in which the
        // installer asked. The start, update and stop calls go straight through to the container.
        class Recorder final : public Korvel::Framework::Services::IDependencyManager<IService>
        {
        public:
            explicit Recorder(ContainerType& container) : m_Container(container) {}
            void Register(Descriptor dependency) override
            {
                Registered.push_back(dependency);
                m_Container.Register(dependency);
            }
            void Register(Descriptor dependency, std::string name) override
            {
                // The name is put into the recorded copy first, because the string itself is moved
                // away to the container two lines below. Tests read it back as
                // Registered()[i].Name.
                dependency.Name = name;
                Registered.push_back(dependency);
                m_Container.Register(dependency, std::move(name));
            }
            void Register(const std::vector<Descriptor>& dependencies) override
            {
                // A batch is recorded entry by entry, so an index into Registered counts services
                // and not Register calls.
                Registered.insert(Registered.end(), dependencies.begin(), dependencies.end());
                m_Container.Register(dependencies);
            }
            void Initialize() override { m_Container.Initialize(); }
            void Start() override { m_Container.Start(); }
            void OnUpdate() override { m_Container.OnUpdate(); }
            void Deinitialize() override { m_Container.Deinitialize(); }

            std::vector<Descriptor> Registered;

        private:
            // Not owned: the container must outlive the recorder, which the order of the context's
            // two members sees to.
            ContainerType& m_Container;
        };

        Korvel::Framework::Core::ILocator<IService>& ServiceLocator() const override { return Container; }
        IZelvanGameState* GameState() const override { return nullptr; }
        Korvel::Framework::Core::ILocator<Engine::RootType>* GeneralLocator() const override { return nullptr; }
        Korvel::Framework::Services::IDependencyManager<IService>& DependencyManager() const override
        {
            return Services;
        }

        const std::vector<Descriptor>& Registered() const { return Services.Registered; }
        // Converts the recorded object to T through the descriptor's own cast. An index past the
        // end throws from at(), so a missing registration ends the test instead of reading past
        // the list.
        template <typename T> T* RegisteredAt(size_t index) const
        {
            const Descriptor& entry = Services.Registered.at(index);
            return static_cast<T*>(entry.CastTo(Engine::TypeInfo::Of<T>()));
        }
        // Compares the registered type exactly, so asking for an interface of the service gives
        // false. An index past the end also gives false.
        template <typename T> bool IsAt(size_t index) const
        {
            return index < Registered().size() && *Registered()[index].Type() == Engine::TypeInfo::Of<T>();
        }

        // Declared before Services, which keeps a reference to it. Both are mutable because the
        // const getters of the context hand out references that can be changed.
        mutable ContainerType Container{*const_cast<RecordingContext*>(this), false, true};
        mutable Recorder Services{Container};
    };

    // Card offers that answer as told and count the tries.
    class CountingOffers final : public Shop::IShopCardOffersService
    {
    public:
        ENGINE_DECLARE_BASES(CountingOffers, Shop::IShopCardOffersService);
        bool TryToInit() override
        {
            ++Tries;
            return Answer;
        }
        int SlotCount() const override { return 0; }
        int UnlockedSlotCount() const override { return 0; }
        std::vector<std::shared_ptr<Shop::ShopCardOffer>> GetOffers() const override { return {}; }
        Timers::ITimer* GetTimer() const override { return nullptr; }
        void OnOfferPurchased(Shop::ShopCardOffer&) override {}
        // The default false stands for offers that cannot start yet; a test sets it to true to let
        // the next try succeed.
        bool Answer = false;
        int Tries = 0;
    };

    // Gives a test a running engine, a recording context and empty static state. The resets are
    // done on both sides, so neither an earlier test nor this one can leave subscribers or a
    // purchaser behind.
    class FeatureInstallersTest : public ::testing::Test
    {
    protected:
        FeatureInstallersTest()
        {
            Messages::Reset();
            ShopInstaller::ResetPurchaser();
        }
        ~FeatureInstallersTest() override
        {
            // The destructor body runs before the members are destroyed, so subscriptions are
            // dropped while the context and the runtime still exist.
            Messages::Reset();
            ShopInstaller::ResetPurchaser();
        }

        // Puts the component on a new scene object of its own. The returned pointer is not owned
        // by the test and must not be deleted.
        template <typename T> T* NewComponent(const char* name = "Installer")
        {
            return Engine::SceneObject::Create(name)->AddComponent<T>();
        }

        // The asset's name is its address. Tests lean on this where a service is filed under the
        // name of its definition, as with "AutumnOffers" and "SpringCards".
        template <typename T> std::shared_ptr<T> AddAsset(const std::string& address)
        {
            auto asset = Engine::DataAsset::Create<T>();
            asset->SetName(address);
            Engine::Catalog::Current().Add(address, asset);
            return asset;
        }

        // The runtime is declared before the context, so it is there first and goes last.
        Engine::Testing::HeadlessRuntime m_Runtime;
        RecordingContext m_Context;
    };

    // Made in memory without a catalog entry, for tests that set the installer's fields directly.
    std::shared_ptr<Settings::ShopCardOffersDefinition> Definition(const std::string& name)
    {
        auto definition = std::make_shared<Settings::ShopCardOffersDefinition>();
        definition->SetName(name);
        return definition;
    }

    // An offer with or without a setting reference, the difference that decides whether the timed
    // events installer adds it to the aggregator. The address is not in the catalog: a set
    // reference is enough for these tests.
    std::shared_ptr<Shop::SpecialOffers::TimedEventSpecialOfferScheduler> EventOffer(bool withSetting)
    {
        auto scheduler = std::make_shared<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>();
        if (withSetting)
            scheduler->m_SettingReference = Engine::AssetRef("offers/EventOffer");
        return scheduler;
    }

    struct RunningEvent final : Scripts::Testing::FakeTimedEvent
    {
        explicit RunningEvent(int32_t id) : FakeTimedEvent(id) {}
    };

} // namespace

// ---- the ad bridge and the event aggregator ----

TEST_F(FeatureInstallersTest, TheAdBridgeWithoutARequestStopsWithTheGuardsErrorNamingItsCallSite)
{
    auto* installer = NewComponent<AdBridgeInstaller>();
    try
    {
        installer->RegisterServices(m_Context);
        FAIL() << "registered without a request";
    }
    catch (const Korvel::Framework::Core::ArgumentNullError& error)
    {
        const std::string text = error.what();
        EXPECT_NE(text.find("RegisterServices service not registered in game context locator!! while calling"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("AdBridgeInstaller.cpp at "), std::string::npos) << text;
    }
    // The guard stops before the first registration, so a failed installer leaves no half-filled
    // container.
    EXPECT_TRUE(m_Context.Registered().empty());
}

TEST_F(FeatureInstallersTest, TheAdBridgeRegistersItsRequestAndTheAggregatorInstallerOneAggregator)
{
    // The asset has to be in the catalog under this address before RegisterServices, since the
    // installer holds just the address.
    auto request = AddAsset<AdEventRequest>("assets/AdEventRequest");
    auto* bridge = NewComponent<AdBridgeInstaller>();
    bridge->Request = Engine::AssetRef("assets/AdEventRequest");
    bridge->RegisterServices(m_Context);
    NewComponent<EventAggregatorInstaller>()->RegisterServices(m_Context);

    ASSERT_EQ(m_Context.Registered().size(), 2u);
    // The container hands out the catalog's own asset under its interface, so a user of the
    // service and a holder of the asset share one object.
    EXPECT_EQ(m_Context.Container.Get<IAdEventRequest>(), request.get());
    EXPECT_TRUE(m_Context.IsAt<Korvel::Framework::GameEvents::EventAggregator::EventAggregator>(1));
    EXPECT_NE(m_Context.Container.Get<Korvel::Framework::GameEvents::EventAggregator::IEventAggregator>(), nullptr);
}

// ---- the chest slots ----

namespace
{
    // Adds the neighbours the chest slot installer looks up: the persistence manager and the
    // timers. They go straight into the container, which keeps the chest slot service at index 0
    // of the record.
    class ChestSlotsTest : public FeatureInstallersTest
    {
    protected:
        ChestSlotsTest()
        {
            m_Context.Container.Register(Descriptor(&m_Manager));
            m_Context.Container.Register(Descriptor(&m_Timers));
        }

        // Installs a service with four slots, reads the saved record through that service's
        // storage and returns the slot states in order. The list keeps the record's own length, so
        // a record of seven slots gives seven states although SlotsSize is 4. If no slots come
        // back, the result is empty.
        std::vector<int32_t> LoadedStates()
        {
            auto* installer = NewComponent<ChestSlotServiceInstaller>();
            installer->SlotsSize = 4;
            installer->RegisterServices(m_Context);
            auto* service = m_Context.RegisteredAt<ChestSlots::ZelvanChestSlotsService>(0);
            EXPECT_EQ(service->SlotsCount(), 4);
            EXPECT_EQ(service->ConcurrentProcessSize(), 1);
            EXPECT_EQ(service->TimersManager(), &m_Timers);
            std::shared_ptr<ChestSlots::ChestSlots> slots;
            service->DataStorage().TryLoadData(slots);
            std::vector<int32_t> states;
            if (slots != nullptr)
                for (const auto& slot : slots->SlotData)
                    states.push_back(slot.State);
            return states;
        }

        // The members stand in the order they need each other: the backend feeds the factory, the
        // factory the manager, and the clock and the manager the timers. Moving one above what it
        // uses would hand out a member that is not yet constructed.
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService m_Backend;
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory m_Factory{m_Backend};
        Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration m_Manager{m_Factory};
        // The time source answers 0 on each call, so real time does not enter into these tests.
        Korvel::Framework::Core::TimeService m_Clock{[] { return 0.0f; }};
        Timers::ZelvanTimeComponentsManager m_Timers{&m_Clock, &m_Manager, "Timers_Test", "Timers_Test_Old"};
    };
} // namespace

TEST_F(ChestSlotsTest, AnOldRecordLoadsInTheSlotSystemsNumberingAndItsKeyIsDeleted)
{
    m_Backend.SaveData(
        "Chest_Slots",
        R"({"SlotData":[{"State":0},{"State":1},{"State":2},{"State":3},{"State":4},{"State":5},{"State":9}]})");
    // Old to new state by state: 0 and 1 become 0, 2 and 3 become 1, 4 becomes 2 and 5 becomes 3.
    // The unknown 9 falls back to 0. Since two old states share one new number, the step cannot be
    // undone from the new record.
    EXPECT_EQ(LoadedStates(), (std::vector<int32_t>{0, 0, 1, 1, 2, 3, 0}));
    // Loading alone moves the record: the new key is written and the old one removed without a
    // call to save.
    EXPECT_FALSE(m_Backend.HasKey("Chest_Slots"));
    EXPECT_TRUE(m_Backend.HasKey("Chest_Slots_System"));
}

TEST_F(ChestSlotsTest, TheServiceReadsItsRecordWhenItStartsSoASaveAllWritesOne)
{
    // Old state 4 is 2 in the new numbering. Starting the service then takes this slot on to 3,
    // the number looked for in the saved text at the end.
    m_Backend.SaveData("Chest_Slots", R"({"SlotData":[{"ChestId":7,"State":4}]})");
    auto* installer = NewComponent<ChestSlotServiceInstaller>();
    installer->SlotsSize = 4;
    installer->RegisterServices(m_Context);
    // The timers start first; the unlocking slot has no saved timer, so it is ready to open.
    m_Timers.Initialize();
    m_Timers.OnStart();
    m_Context.RegisteredAt<ChestSlots::ZelvanChestSlotsService>(0)->OnStart();
    // Nothing here asked the storage for data, so the missing old key shows that OnStart did the
    // loading.
    EXPECT_FALSE(m_Backend.HasKey("Chest_Slots"));

    // Opened just before SaveAll, so the error count covers the saving and not the set-up.
    Engine::Log::ScopedCapture log;
    m_Manager.SaveAll();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
    // Looks for a fragment, since the record may hold more fields: chest 7 has kept its id, and
    // its state has gone from 4 through 2 to 3.
    EXPECT_NE(m_Backend.GetData("Chest_Slots_System").find("\"ChestId\":7,\"State\":3"), std::string::npos)
        << m_Backend.GetData("Chest_Slots_System");
}

TEST_F(ChestSlotsTest, ARecordAlreadyUnderTheNewKeyIsNotConverted)
{
    // With both keys present the new one wins. Its 2 and 3 come back unchanged, where a conversion
    // would have made them 1 and 1, and the old record's 5 does not appear at all.
    m_Backend.SaveData("Chest_Slots_System", R"({"SlotData":[{"State":2},{"State":3}]})");
    m_Backend.SaveData("Chest_Slots", R"({"SlotData":[{"State":5}]})");
    EXPECT_EQ(LoadedStates(), (std::vector<int32_t>{2, 3}));
}

TEST_F(FeatureInstallersTest, TheChestSlotsWithoutTheTimersManagerStopWithTheGuardsError)
{
    // Uses the plain fixture, whose container holds neither the timers nor the persistence
    // manager.
    auto* installer = NewComponent<ChestSlotServiceInstaller>();
    EXPECT_THROW(installer->RegisterServices(m_Context), Korvel::Framework::Core::ArgumentNullError);
    EXPECT_TRUE(m_Context.Registered().empty());
}

// ---- the game play ----

TEST_F(FeatureInstallersTest, TheGamePlayRegistersTheStateMachineTheGridAndTheBattleground)
{
    auto* installer = NewComponent<GamePlayInstaller>();
    auto* grid = NewComponent<External_Assets::HexCombat::Scripts::Core::Grid::CellGrid>("Grid");
    auto* generator = NewComponent<External_Assets::HexCombat::Scripts::Core::UnitGenerator>("Generator");
    auto* ground = NewComponent<Scripts::UI::BattleGroundService>("Ground");
    installer->m_grid = grid;
    installer->m_Generator = generator;
    installer->battleGround = ground;

    installer->RegisterServices(m_Context);
    ASSERT_EQ(m_Context.Registered().size(), 3u);
    // The installer makes the state machine itself and registers that same object first, followed
    // by the grid and the battleground it was given.
    EXPECT_EQ(m_Context.RegisteredAt<External_Assets::HexCombat::Scripts::Core::CombatStateMachine>(0),
              installer->CombatStateMachine());
    EXPECT_EQ(m_Context.Registered()[1].Object(), static_cast<void*>(grid));
    EXPECT_EQ(m_Context.Registered()[2].Object(), static_cast<void*>(ground));
    // One generator component fills two roles in the state machine, placing units and placing
    // obstacles.
    EXPECT_EQ(installer->CombatStateMachine()->UnitGenerator(), generator);
    EXPECT_EQ(installer->CombatStateMachine()->ObstacleGenerator(), generator);

    installer->Initialize(m_Context);
    // The state machine gets its context in Initialize, a separate step after the registration.
    EXPECT_EQ(installer->CombatStateMachine()->Context(), &m_Context);
    installer->DeInitialize();
}

TEST_F(FeatureInstallersTest, TheGamePlayWithoutAGridStopsWithTheGuardsError)
{
    auto* installer = NewComponent<GamePlayInstaller>();
    // The generator and the battleground are set, so the grid is the one reference missing.
    installer->m_Generator = NewComponent<External_Assets::HexCombat::Scripts::Core::UnitGenerator>("Generator");
    installer->battleGround = NewComponent<Scripts::UI::BattleGroundService>("Ground");
    EXPECT_THROW(installer->RegisterServices(m_Context), Korvel::Framework::Core::ArgumentNullError);
    EXPECT_TRUE(m_Context.Registered().empty());
}

// ---- the shop card offers ----

TEST_F(FeatureInstallersTest, TheCardOfferManagerListensUntilAMoveToANewArenaStartsTheOffers)
{
    // The descriptor holds a plain pointer to the offers. The shared pointer here, also captured
    // by the factory, keeps them alive for the whole test.
    auto offers = std::make_shared<CountingOffers>();
    ShopCardOfferManagerInstaller installer([offers] { return Descriptor(offers.get()); });
    installer.RegisterServices(m_Context);
    // The installer registers itself as the second service after the offers; that is how the
    // container comes to initialize it.
    ASSERT_EQ(m_Context.Registered().size(), 2u);
    EXPECT_EQ(m_Context.RegisteredAt<Shop::IShopCardOffersService>(0), offers.get());
    EXPECT_EQ(m_Context.RegisteredAt<ShopCardOfferManagerInstaller>(1), &installer);
    EXPECT_EQ(m_Context.Container.Get<Shop::IShopCardOffersService>(), offers.get());

    // As a registered service it is initialized by the container.
    m_Context.Container.Initialize();
    ASSERT_TRUE(installer.Listening());

    Scripts::Events::PlayerMovedArenaArgs sameArena;
    sameArena.IsNewArena = false;
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &sameArena);
    // Publish calls its subscribers before it returns, so the count can be read on the next line.
    // A move within known arenas does not even try.
    EXPECT_EQ(offers->Tries, 0);
    EXPECT_TRUE(installer.Listening());

    Scripts::Events::PlayerMovedArenaArgs newArena;
    newArena.IsNewArena = true;
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &newArena);
    EXPECT_EQ(offers->Tries, 1);
    // A failed try keeps the subscription, so the next move to a new arena tries again.
    EXPECT_TRUE(installer.Listening());

    offers->Answer = true;
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &newArena);
    EXPECT_EQ(offers->Tries, 2);
    // A successful try ends the subscription, and the further move below leaves the count at 2.
    EXPECT_FALSE(installer.Listening());
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &newArena);
    EXPECT_EQ(offers->Tries, 2);
    // The installer is local while the context belongs to the fixture, so the container is shut
    // down while the installer still exists.
    m_Context.Container.Deinitialize();
}

TEST_F(FeatureInstallersTest, EachCardOffersDefinitionGetsItsOwnServiceUnderItsName)
{
    auto* installer = NewComponent<ShopCardOffersServiceInstaller>();
    auto spring = Definition("SpringOffers");
    auto winter = Definition("WinterOffers");
    installer->m_ShopCardOffersDefinitions = {spring, winter};
    installer->RegisterServices(m_Context);

    ASSERT_EQ(m_Context.Registered().size(), 2u);
    EXPECT_EQ(m_Context.Registered()[0].Name, "SpringOffers");
    EXPECT_EQ(m_Context.Registered()[1].Name, "WinterOffers");
    // Two services share the interface, so the name picks between them. The cast to the concrete
    // manager then shows which definition this one was built from.
    auto* found = dynamic_cast<Shop::ShopCardOffersManager*>(
        m_Context.Container.Get<Shop::IShopCardOffersService>(std::optional<std::string_view>("WinterOffers")));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Definition(), winter.get());
}

// The installer's list in a scene file names the definition assets by address; one that does
// not load stops the registration with its address.
TEST_F(FeatureInstallersTest, TheCardOffersDefinitionsOfASceneFileAreAddressesAndAMissingOneIsNamed)
{
    auto autumn = AddAsset<Settings::ShopCardOffersDefinition>("AutumnOffers");
    auto* installer = NewComponent<ShopCardOffersServiceInstaller>();
    Engine::Reflect::FieldJson::Populate(R"({ "m_ShopCardOffersDefinitions": [ "AutumnOffers" ] })", *installer);
    installer->RegisterServices(m_Context);
    ASSERT_EQ(m_Context.Registered().size(), 1u);
    EXPECT_EQ(m_Context.Registered()[0].Name, "AutumnOffers");

    auto* broken = NewComponent<ShopCardOffersServiceInstaller>();
    // Reading the address does not fail even though no such asset exists. The error comes from
    // RegisterServices, which is why this line stands outside the try block.
    Engine::Reflect::FieldJson::Populate(R"({ "m_ShopCardOffersDefinitions": [ "NoSuchOffers" ] })", *broken);
    try
    {
        broken->RegisterServices(m_Context);
        ADD_FAILURE() << "a definition that does not load is an error";
    }
    catch (const std::invalid_argument& error)
    {
        // The quotes are part of the search, so the message has to show the address itself set off
        // in quotes.
        EXPECT_NE(std::string(error.what()).find("'NoSuchOffers'"), std::string::npos) << error.what();
    }
}

// ---- the shop ----

TEST_F(FeatureInstallersTest, TheShopRegistersThePurchaserAndReusesItAfterARestart)
{
    using Korvel::Framework::Shop::ConsumableShopProduct;
    using Korvel::Framework::Shop::ShopProduct;
    auto products = AddAsset<Korvel::Framework::Shop::PurchaserProducts>("shop/InAppProducts");
    auto small = AddAsset<ConsumableShopProduct>("shop/GemsSmall");
    small->_ProductId = "gems_small";
    small->Price = 1.99;
    auto large = AddAsset<ConsumableShopProduct>("shop/GemsLarge");
    large->_ProductId = "gems_large";
    // Two products, of which the large one is given no price. It keeps the default, which shows as
    // 0 in the exported text further down.
    products->Products = {Engine::AssetLink<ShopProduct>(small), Engine::AssetLink<ShopProduct>(large)};
    AddAsset<Scripts::Shop::BuyActions::ProcessCurrencyBuyAction>("shop/BuyGems");

    // Builds a new installer for the given context, so the same set-up can be run a second time to
    // play a restart.
    auto install = [this](RecordingContext& context)
    {
        auto* installer = NewComponent<ShopInstaller>("Shop");
        installer->m_InAppProducts = Engine::AssetRef("shop/InAppProducts");
        // The second buy action is an empty reference on purpose, to see what becomes of its
        // place.
        installer->m_BuyActions = {Engine::AssetRef("shop/BuyGems"), Engine::AssetRef()};
        installer->RegisterServices(context);
        return installer;
    };
    ShopInstaller* first = install(m_Context);
    Korvel::Framework::Shop::StandardPurchaser* purchaser = ShopInstaller::Purchaser();
    ASSERT_NE(purchaser, nullptr);
    ASSERT_EQ(m_Context.Registered().size(), 3u);
    EXPECT_EQ(m_Context.RegisteredAt<Korvel::Framework::Shop::StandardPurchaser>(0), purchaser);
    auto* data = m_Context.RegisteredAt<Shop::ZelvanShopDataService>(1);
    auto* sold = m_Context.RegisteredAt<Shop::ZelvanShopProductsService>(2);
    // Exact types are checked before either pointer is used below.
    ASSERT_TRUE(m_Context.IsAt<Shop::ZelvanShopDataService>(1) && m_Context.IsAt<Shop::ZelvanShopProductsService>(2));
    EXPECT_FALSE(data->IsPayer());
    ASSERT_EQ(sold->GetProducts().size(), 2u);
    EXPECT_EQ(sold->GetProducts()[0], small);
    EXPECT_EQ(purchaser->Products(), sold->GetProducts()) << "one catalogue, the same product assets";
    ASSERT_EQ(sold->GetBuyActions().size(), 2u);
    EXPECT_NE(sold->GetBuyActions()[0], nullptr);
    // An empty reference stays as null in its place, so later actions keep their index. Code that
    // walks this list has to expect null entries.
    EXPECT_EQ(sold->GetBuyActions()[1], nullptr);

    first->m_Debug = true;
    // The debug flag is copied to the purchaser in OnUpdate; setting the field alone does not
    // reach it.
    first->OnUpdate();
    EXPECT_TRUE(purchaser->DebugMode);

    // A restart makes a new context and new installers; the purchaser stays.
    RecordingContext restarted;
    install(restarted);
    // The purchaser is static and registered again as it is. Building a second one would leave the
    // new context with another object than the one already in use.
    EXPECT_EQ(ShopInstaller::Purchaser(), purchaser);
    EXPECT_EQ(restarted.RegisteredAt<Korvel::Framework::Shop::StandardPurchaser>(0), purchaser);

    Engine::Log::ScopedCapture log;
    first->ExportSetupToConsole();
    // Prices are exported in millionths: 1.99 becomes 1990000, and the product without a price
    // gives 0. The lines follow the order of the product list.
    EXPECT_TRUE(log.Contains("gems_small, published, managed_by_android, false, en_US; ; ,true, 1990000,\n"
                             "gems_large, published, managed_by_android, false, en_US; ; ,true, 0,"))
        << ::testing::PrintToString(log.Messages());
}

// ---- the special offers ----

TEST_F(FeatureInstallersTest, TheSpecialOffersKeepTheFixedFieldOrderWithListsElementByElement)
{
    using Installer = SpecialOffersInstaller;
    // Single and List wrap pointers to the installer's fields, so the order can be written as one
    // table and applied to a real installer with ->*. As separate types they also let the variant
    // tell a single offer from a list.
    struct Single
    {
        Installer::Scheduler Installer::*Field;
    };
    struct List
    {
        Installer::Schedulers Installer::*Field;
    };
    // The aggregator's order; a single offer may be unset and stays in its place.
    using Entry = std::variant<Single, List>;
    const std::vector<Entry> order{
        Single{&Installer::m_ArenaSpecialOffers},
        Single{&Installer::m_MultipleSpecialOffers},
        Single{&Installer::m_PaymentRangeSpecialOffers},
        List{&Installer::m_DungeonSpecialOffers},
        Single{&Installer::m_PromotionGateSpecialOffers},
        List{&Installer::m_DateBasedSpecialOffers},
        List{&Installer::m_SingleSpecialOffers},
        List{&Installer::m_HeroSpecialOffers},
        List{&Installer::m_TripleHeroSpecialOffers},
        List{&Installer::m_DayBasedDungeonKeysSpecialOffers},
        List{&Installer::m_ResourcesCyclicalSpecialOffers},
        List{&Installer::m_WeeklyCyclicalSpecialOffers},
        Single{&Installer::m_MapSingleSpecialOffers},
        Single{&Installer::m_CampaignMapMultiSpecialOffers},
        List{&Installer::m_PremiumZoneVisitedSpecialOffers},
        Single{&Installer::m_DungeonEntryAdventureUnitSpecialOffers},
        Single{&Installer::m_AdventureFirstTimeCompletedSpecialOffers},
        Single{&Installer::m_AdventureFactionRestrictionBasedSpecialOffers},
        List{&Installer::m_AdventureCompletionBasedSpecialOffers},
        List{&Installer::m_CompetitionsWeeklyOffers},
        List{&Installer::m_CompetitionsMonthlyOffers},
        List{&Installer::m_CompetitionsTypeOffers},
    };
    // 9 single fields and 13 lists. A field added to the installer needs its line in this table,
    // at the place where the aggregator should see it.
    ASSERT_EQ(order.size(), 22u);

    auto* installer = NewComponent<Installer>();
    Installer::OfferSettingsList expected;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (const auto* single = std::get_if<Single>(&order[i]))
        {
            // Every third single is left unset.
            auto scheduler =
                i % 3 == 1 ? nullptr : std::make_shared<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>();
            // The choice goes by the place in the table, so entries 1, 4, 13 and 16 get null. The
            // null is expected as well: an unset single offer still takes up an entry, and
            // dropping it would shift the ones behind it.
            installer->*(single->Field) = Installer::Scheduler(scheduler);
            expected.push_back(scheduler);
        }
        else
        {
            auto& list = installer->*(std::get<List>(order[i]).Field);
            // Two elements per list show that a list is laid out in full before the next field
            // begins. With 9 singles and 13 lists the aggregator ends up with 9 + 26 = 35 entries.
            for (int element = 0; element < 2; ++element)
            {
                auto scheduler = std::make_shared<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>();
                list.emplace_back(scheduler);
                expected.push_back(scheduler);
            }
        }
    }

    installer->RegisterServices(m_Context);
    ASSERT_EQ(m_Context.Registered().size(), 1u);
    auto* aggregator = m_Context.RegisteredAt<Shop::ZelvanSpecialOffersAggregator>(0);
    // Asserted, because the loop below indexes the aggregator's list by the expected length.
    ASSERT_EQ(aggregator->OfferSystems().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(aggregator->OfferSystems()[i].Settings, expected[i]) << "offer setting " << i;
    EXPECT_EQ(m_Context.Container.Get<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersAggregator>(), aggregator);
}

// ---- the timed events ----

namespace
{
    // Adds an aggregator, put straight into the container, and an installer pointing at an empty
    // settings collection. A test fills the collection before it calls RegisterServices, which is
    // when the events are read.
    class TimedEventsTest : public FeatureInstallersTest
    {
    protected:
        TimedEventsTest()
        {
            m_Context.Container.Register(Descriptor(&m_Aggregator));
            m_Collection = AddAsset<TimedEvents::DefaultTimedEventsSettingsCollection>("test/TimedEvents");
            m_Installer = NewComponent<TimedEventsInstaller>();
            m_Installer->m_SettingsCollection = Engine::AssetRef("test/TimedEvents");
        }

        // Starts without offers, so what a test finds in it was added by the timed events
        // installer.
        Shop::ZelvanSpecialOffersAggregator m_Aggregator{{}};
        std::shared_ptr<TimedEvents::DefaultTimedEventsSettingsCollection> m_Collection;
        TimedEventsInstaller* m_Installer = nullptr;
    };
} // namespace

TEST_F(TimedEventsTest, TheEventsOffersWithASettingReferenceJoinTheAggregatorAndTheirCardOffersAreRegistered)
{
    auto single = std::make_shared<TimedEvents::SingleTimedEventSetting>();
    single->Id = 7;
    single->SpecialOffer = EventOffer(true);
    // No setting reference, so this offer is neither added to the aggregator nor tied to its
    // event.
    single->AlternateSpecialOffer = EventOffer(false);
    // Three shop settings: a named definition, none at all, and one with an empty name. The one
    // without a definition gets no service, the other two do.
    single->ShopSettings = {{Definition("SpringOffers")}, {}, {Definition("")}};
    auto multiple = std::make_shared<TimedEvents::MultipleTimedEventSetting>();
    multiple->Id = 8;
    // Of the three, just the first can join: the second is an empty link and the third has no
    // setting reference.
    multiple->SpecialOffers = {
        EventOffer(true), Engine::AssetLink<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>(), EventOffer(false)};
    m_Collection->Events = {single, multiple};

    m_Installer->RegisterServices(m_Context);

    // The event system, the visual factory and two card offers services. The first two come ahead
    // of the services, so the card offers start at index 2.
    ASSERT_EQ(m_Context.Registered().size(), 4u);
    EXPECT_EQ(m_Context.RegisteredAt<TimedEvents::TimedEventsSystem>(0), m_Installer->EventSystem());
    EXPECT_NE(m_Context.Container.Get<TimedEvents::GameModes::IMultipleEventVisualFactory>(), nullptr)
        << "the panels of the events made of sub-events";
    EXPECT_EQ(m_Context.Registered()[2].Name, "SpringOffers");
    // An empty definition name is registered as no name, not as an empty one.
    EXPECT_FALSE(m_Context.Registered()[3].Name.has_value());
    EXPECT_EQ(m_Context.Container.GetAll<Shop::IShopCardOffersService>(true)->size(), 2u);

    // The offers stand in the order of the events, the single event's before the multiple event's.
    ASSERT_EQ(m_Aggregator.OfferSystems().size(), 2u);
    EXPECT_EQ(m_Aggregator.OfferSystems()[0].Settings, single->SpecialOffer.Shared());
    EXPECT_EQ(m_Aggregator.OfferSystems()[1].Settings, multiple->SpecialOffers[0].Shared());
    for (const auto& added : m_Aggregator.OfferSystems())
        EXPECT_EQ(added.LastOfferAdded().Ticks(), 0);
    // The installer ties an accepted offer back to the event setting it came from. The pointer is
    // a plain one, so the setting has to live as long as the offer uses it.
    EXPECT_EQ(single->SpecialOffer->m_EventSetting, single.get());
    EXPECT_EQ(multiple->SpecialOffers[0]->m_EventSetting, multiple.get());
    EXPECT_EQ(single->AlternateSpecialOffer->m_EventSetting, nullptr);
}

TEST_F(TimedEventsTest, ADesignerFileNamesTheEventsAndTheirOffersByAddress)
{
    auto offer = AddAsset<Shop::SpecialOffers::TimedEventSpecialOfferScheduler>("test/SpringOffer");
    // Without this reference the offer would be left out of the aggregator.
    offer->m_SettingReference = Engine::AssetRef("offers/Spring");
    auto cards = AddAsset<Settings::ShopCardOffersDefinition>("SpringCards");
    // The null card offer manager stands for a shop setting the designer left empty. It adds no
    // service, so three registrations are expected: the event system, the visual factory and
    // SpringCards.
    Engine::Reflect::FieldJson::Populate(R"({ "Id": 7, "SpecialOffer": "test/SpringOffer",
                                              "ShopSettings": [ { "CardOfferManager": "SpringCards" },
                                                                { "CardOfferManager": null } ] })",
                                         *AddAsset<TimedEvents::SingleTimedEventSetting>("test/Spring"));
    Engine::Reflect::FieldJson::Populate(R"({ "Events": [ "test/Spring" ] })", *m_Collection);

    m_Installer->RegisterServices(m_Context);
    // The event shop's card offers service, under the definition asset's name.
    ASSERT_EQ(m_Context.Registered().size(), 3u);
    EXPECT_EQ(m_Context.Registered()[2].Name, "SpringCards");
    auto* service = dynamic_cast<Shop::ShopCardOffersManager*>(
        m_Context.Container.Get<Shop::IShopCardOffersService>(std::optional<std::string_view>("SpringCards")));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Definition(), cards.get());
    ASSERT_EQ(m_Aggregator.OfferSystems().size(), 1u);
    // The aggregator holds the asset named by the address and not a copy, which is why the event
    // pointer below can be read from the same object.
    EXPECT_EQ(m_Aggregator.OfferSystems()[0].Settings, offer);
    ASSERT_NE(m_Collection->Get(7), nullptr);
    EXPECT_EQ(offer->m_EventSetting, m_Collection->Get(7));
}

TEST_F(TimedEventsTest, ASettingOfAnUnknownKindAbortsTheRegistration)
{
    auto first = std::make_shared<TimedEvents::SingleTimedEventSetting>();
    first->ShopSettings = {{Definition("SpringOffers")}};
    // The plain base kind is neither a single nor a multiple event. It comes second, so the test
    // can see what the first event left behind.
    auto plain = std::make_shared<TimedEvents::TimedEventSetting>();
    plain->ShopSettings = {{Definition("WinterOffers")}};
    m_Collection->Events = {first, plain};

    EXPECT_THROW(m_Installer->RegisterServices(m_Context), std::invalid_argument);
    // Registration works event by event and nothing is taken back on the error: the event system,
    // the visual factory and the first event's SpringOffers remain, while WinterOffers is not
    // reached.
    ASSERT_EQ(m_Context.Registered().size(), 3u);
    EXPECT_EQ(m_Context.Registered()[2].Name, "SpringOffers");
}

TEST_F(FeatureInstallersTest, AnEventOfferWithoutTheAggregatorStopsWithTheGuardsError)
{
    auto collection = AddAsset<TimedEvents::DefaultTimedEventsSettingsCollection>("test/TimedEvents");
    auto single = std::make_shared<TimedEvents::SingleTimedEventSetting>();
    // The setting reference matters here, since an offer with one is what sends the installer to
    // the aggregator. The plain fixture has none registered.
    single->SpecialOffer = EventOffer(true);
    collection->Events = {single};
    auto* installer = NewComponent<TimedEventsInstaller>();
    installer->m_SettingsCollection = Engine::AssetRef("test/TimedEvents");
    EXPECT_THROW(installer->RegisterServices(m_Context), Korvel::Framework::Core::ArgumentNullError);
}

TEST_F(TimedEventsTest, AnEventStartPublishesTheEventThenTriesThatEventsCardOffers)
{
    auto spring = std::make_shared<TimedEvents::SingleTimedEventSetting>();
    spring->Id = 7;
    spring->ShopSettings = {{Definition("SpringOffers")}};
    auto winter = std::make_shared<TimedEvents::MultipleTimedEventSetting>();
    winter->Id = 8;
    winter->ShopSettings = {{Definition("WinterOffers")}};
    m_Collection->Events = {spring, winter};
    // Filed first under the names, so the installer's lookups find these.
    CountingOffers springOffers;
    CountingOffers winterOffers;
    m_Context.Container.Register(Descriptor(&springOffers), "SpringOffers");
    m_Context.Container.Register(Descriptor(&winterOffers), "WinterOffers");

    m_Installer->RegisterServices(m_Context);
    m_Installer->Initialize(m_Context);

    std::vector<std::string> seen;
    // Writes down the messages together with the number of tries made so far. That turns the order
    // of two effects into text that can be compared: "after 0 tries" means the message went out
    // before the card offers were tried.
    struct Listener
    {
        std::vector<std::string>* Seen;
        CountingOffers* Offers;
        void Started(TimedEvents::ITimedEvent* started)
        {
            Seen->push_back("started " + std::to_string(started->Id()) + " after " + std::to_string(Offers->Tries) +
                            " tries");
        }
        void Finished(TimedEvents::ITimedEvent* finished)
        {
            Seen->push_back("finished " + std::to_string(finished->Id()));
        }
    } listener{&seen, &springOffers};
    Messages::Subscribe(Events::ChannelId::TimedEvents::EVENT_STARTED, {&listener, &Listener::Started});
    Messages::Subscribe(Events::ChannelId::TimedEvents::EVENT_FINISHED, {&listener, &Listener::Finished});

    RunningEvent event(7);
    // Raises the system's own start event by hand. The id 7 leads to the spring setting, so its
    // offers are tried once and winter's are left alone.
    m_Installer->EventSystem()->OnEventStart.Invoke(&event);
    EXPECT_EQ(seen, (std::vector<std::string>{"started 7 after 0 tries"}));
    EXPECT_EQ(springOffers.Tries, 1);
    EXPECT_EQ(winterOffers.Tries, 0);

    m_Installer->EventSystem()->OnEventFinished.Invoke(&event);
    EXPECT_EQ(seen.back(), "finished 7");
    // A finished event is published but tries no offers.
    EXPECT_EQ(springOffers.Tries, 1);

    // Every event's offers on a move to a new arena; nothing on another move.
    Scripts::Events::PlayerMovedArenaArgs move;
    // IsNewArena has not been set yet, so this plays an ordinary move and the sum stays at 1.
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &move);
    EXPECT_EQ(springOffers.Tries + winterOffers.Tries, 1);
    move.IsNewArena = true;
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &move);
    // The spring offers go from 1 to 2 tries and the winter ones from 0 to 1, as a new arena
    // concerns both events and not just the one started.
    EXPECT_EQ(springOffers.Tries, 2);
    EXPECT_EQ(winterOffers.Tries, 1);

    m_Installer->DeInitialize();
    // After DeInitialize neither the system's event nor the arena message may reach the installer:
    // the tries stay at 2 and the two messages seen earlier remain the last.
    m_Installer->EventSystem()->OnEventStart.Invoke(&event);
    Messages::Publish(Events::ChannelId::ARENA_MOVED, &move);
    EXPECT_EQ(springOffers.Tries, 2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(TimedEventActiveConditionTest, TrueOnlyWhileAnEventOfItsIdIsActive)
{
    Scripts::Testing::FakeTimedEvents system;
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator(false);
    locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&system));

    TimedEventActiveCondition condition(3);
    // The condition takes the event system from the locator here, so this call has to come before
    // the first IsTrue.
    condition.SetContexts(locator);
    EXPECT_FALSE(condition.IsTrue());
    RunningEvent other(4);
    RunningEvent wanted(3);
    system.Active = {&other};
    EXPECT_FALSE(condition.IsTrue());
    // The wanted event stands second, so the condition has to look past the first active one.
    system.Active = {&other, &wanted};
    EXPECT_TRUE(condition.IsTrue());

    Korvel::Framework::Core::DependencyLocator<Engine::RootType> empty(false);
    TimedEventActiveCondition missing(3);
    // A missing event system is reported when the contexts are set, not later when the condition
    // is asked.
    EXPECT_THROW(missing.SetContexts(empty), Korvel::Framework::Core::ArgumentNullError);
}

// The designers name the event by its setting's id; a setting that is not running is not active.
TEST(TimedEventActiveConditionTest, TheDefinitionAsksForItsEventsId)
{
    Scripts::Testing::FakeTimedEvents system;
    Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator(false);
    locator.Register(Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>(&system));
    TimedEventActiveConditionDefinition definition;
    // The definition holds the event's id and passes it to the condition it creates; the event
    // itself need not exist at that point.
    definition.Event.m_Id = 3;
    const auto condition = definition.GetCondition();
    condition->SetContexts(locator);
    RunningEvent other(4);
    RunningEvent wanted(3);
    system.Active = {&other};
    EXPECT_FALSE(condition->IsTrue());
    system.Active = {&wanted};
    EXPECT_TRUE(condition->IsTrue());
}

// ---- the quests ----

TEST_F(FeatureInstallersTest, TheQuestServicesTakeTheirGoalsInPeriodOrder)
{
    // The place in this list is the index used in the checks at the end: 0 to 2 for the ordinary
    // quests, 3 to 5 for the battle pass. As six different assets, two swapped fields would show.
    const std::vector<std::string> names{"Daily", "Weekly", "Monthly", "PassDaily", "PassWeekly", "PassSeason"};
    std::vector<std::shared_ptr<Quests::ZelvanGoalSettings>> goals;
    for (const std::string& name : names)
        goals.push_back(AddAsset<Quests::ZelvanGoalSettings>("goals/" + name));
    auto* installer = NewComponent<QuestSystemsInstaller>();
    installer->m_DailyGoals = Engine::AssetRef("goals/Daily");
    installer->m_WeeklyGoals = Engine::AssetRef("goals/Weekly");
    installer->m_MonthlyGoals = Engine::AssetRef("goals/Monthly");
    installer->m_DailyBattlePassGoals = Engine::AssetRef("goals/PassDaily");
    installer->m_WeeklyBattlePassGoals = Engine::AssetRef("goals/PassWeekly");
    installer->m_SeasonBattlePassGoals = Engine::AssetRef("goals/PassSeason");
    installer->RegisterServices(m_Context);

    ASSERT_EQ(m_Context.Registered().size(), 2u);
    ASSERT_TRUE(m_Context.IsAt<Quests::ZelvanQuestSystemService>(0));
    ASSERT_TRUE(m_Context.IsAt<Quests::BattlePassQuestSystemService>(1));
    auto* quests = m_Context.RegisteredAt<Quests::ZelvanQuestSystemService>(0);
    auto* pass = m_Context.RegisteredAt<Quests::BattlePassQuestSystemService>(1);
    // The services hand out the interface, which the test takes back to the concrete system to
    // read its settings. The cast is to a reference, so a system of another kind throws instead of
    // giving null.
    auto settingsOf = [](const Quests::IZelvanQuestSystem& system)
    { return dynamic_cast<const Quests::ZelvanQuestSystem&>(system).GoalSettings(); };
    EXPECT_EQ(settingsOf(quests->DailyQuests()), goals[0].get());
    EXPECT_EQ(settingsOf(quests->WeeklyQuests()), goals[1].get());
    EXPECT_EQ(settingsOf(quests->MonthlyQuest()), goals[2].get());
    EXPECT_EQ(settingsOf(pass->DailyQuests()), goals[3].get());
    EXPECT_EQ(settingsOf(pass->WeeklyQuests()), goals[4].get());
    EXPECT_EQ(settingsOf(pass->SeasonQuests()), goals[5].get());
}
