/*
 * Drives MapService through loading, unloading, unlocking, clearing, gates, pickups and progress
 * inside a headless runtime. The MapServiceTest fixture registers four map scenes with their
 * settings, puts fakes into the service locator, initialises the service and turns map messages
 * into text lines in Log. Many tests then compare Log with an exact ordered list, while Data.Saves
 * and Data's records show what was stored. Load waits for a complete load; tests about failure or
 * cancellation start the task themselves and run frames until it completes. Messages and
 * AddressableManager hold static state, so the fixture resets both when a test ends.
 */
#include "MapServiceFixture.h"

#include "engine/assets/DataAsset.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/runtime/Runtime.h"
#include "framework/Testing/ManualClock.h"
#include "game/BoothstrapCore/MapLoadingException.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Map/CameraControl.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace MapServiceTesting;
using Korvel::Framework::Core::Messages;
using MapChannel = Scripts::Runtime::Events::ChannelId::Map;
using Scripts::Runtime::Events::ChannelId;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Currencies::ICurrencyTransaction;
    using Scripts::Runtime::Currencies::Reason;

    // Writes "start" into the log when its Start hook runs.
    class StartRecorder final : public Engine::Behaviour<StartRecorder>
    {
    public:
        // Not owned. It must be set before the Start hook runs, because Start writes through it.
        std::vector<std::string>* Into = nullptr;

    protected:
        void Start() override { Into->push_back("start"); }
    };

    // Keeps a raw pointer to its type, so the shared pointer that owns the type has to outlive the
    // item.
    class Item final : public Interaction::IPickupItem
    {
    public:
        Item(const Interaction::PickableItemType* type, int32_t count) : m_Type(type), m_Count(count) {}
        const Interaction::PickableItemType* Type() const override { return m_Type; }
        int32_t Count() const override { return m_Count; }

    private:
        const Interaction::PickableItemType* m_Type;
        int32_t m_Count;
    };

    // Each test begins with an initialised service, an empty Log and no map loaded. Tests adjust
    // the fakes or the settings first and then call Load.
    class MapServiceTest : public ::testing::Test
    {
    protected:
        MapServiceTest()
        {
            // Addressable state is static, so anything left from earlier use in the process is
            // dropped before this test registers its own content.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            auto& scenes = Runtime->Scenes();
            // A and B: three objects, two counted; NoRoot: objects without a root.
            const std::vector<PlacedObject> objects{{11, true, true}, {12, true, true}, {13, false, true}};
            // The builders run long after this constructor has returned, so each one captures its
            // own copy of the object list.
            scenes.RegisterBuilder("maps/A",
                                   [objects](Engine::Scene& scene) {
                                       BuildMapScene(scene, objects, {3, 4, 0});
                                   });
            scenes.RegisterBuilder("maps/B",
                                   [objects](Engine::Scene& scene) {
                                       BuildMapScene(scene, objects, {1, 1, 0});
                                   });
            scenes.RegisterBuilder("maps/Hidden",
                                   [objects](Engine::Scene& scene) {
                                       BuildMapScene(scene, objects, {0, 0, 0});
                                   });
            scenes.RegisterBuilder("maps/NoRoot",
                                   [objects](Engine::Scene& scene) {
                                       BuildMapScene(scene, objects, {0, 0, 0}, false);
                                   });
            // The key has to equal the SettingsReference that Definition writes, which is the
            // scene name followed by "/settings".
            for (const char* name : {"maps/A", "maps/B", "maps/Hidden", "maps/NoRoot"})
            {
                auto settings = Engine::DataAsset::Create<MapSettings>();
                settings->SetName(name);
                Engine::Catalog::Current().Add(std::string(name) + "/settings", settings);
            }
            // One progress reward with id 77. Claims address it by its index 0, not by that id.
            ASettings()->ProgressRewards.Rewards = {{1.0f, 77}};
            // Three gate cases for the VIP test: id 40 is named here without any building record,
            // 41 is a building with gate type 1, and 42 is a building with gate type 2.
            ASettings()->AdditionalSettings.VIP_Id = 40;
            auto vip = std::make_shared<Interactables::GateInteractableSettings>();
            vip->SetId(41);
            vip->GateTypeId = 1;
            auto other = std::make_shared<Interactables::GateInteractableSettings>();
            other->SetId(42);
            other->GateTypeId = 2;
            ASettings()->InteractableSettings->Buildings = {vip, other};

            auto& locator = Context.ServiceLocator();
            // The fakes are in the locator before Initialize receives the context, so they can
            // already be looked up there.
            locator.Register(std::vector<Descriptor>{Descriptor(&Data), Descriptor(&Folder), Descriptor(&Merchant),
                                                     Descriptor(&Clock), Descriptor(&TheWallet),
                                                     Descriptor(&TheRewards), Descriptor(&Service)});
            Service.Initialize(Context);

            // Each subscription appends one line per message, in the order of publishing:
            // MAP_CROSSED with 1, 2 and true becomes "crossed 1 2 new". A null map instance adds "
            // without map", so an expected plain "loaded 1" also proves that an instance was
            // passed along.
            Messages::Subscribe(MapChannel::MAP_LOADED, [this](int32_t id, MapInstance* map)
                                { Log.push_back("loaded " + std::to_string(id) + (map ? "" : " without map")); });
            Messages::Subscribe(MapChannel::MAP_CROSSED,
                                [this](int32_t from, int32_t to, bool isNew) {
                                    Log.push_back("crossed " + std::to_string(from) + " " + std::to_string(to) +
                                                  (isNew ? " new" : ""));
                                });
            Messages::Subscribe(MapChannel::MAP_UNLOADED,
                                [this](int32_t id) { Log.push_back("unloaded " + std::to_string(id)); });
            Messages::Subscribe(MapChannel::CHANGE_VISIBILITY,
                                [this](bool shown) { Log.push_back(shown ? "shown" : "hidden"); });
            Messages::Subscribe(MapChannel::MAP_PROGRESS_CHANGED,
                                [this](int32_t id) { Log.push_back("progress " + std::to_string(id)); });
        }
        ~MapServiceTest() override
        {
            // The service shuts down while messages and addressables still work. Resetting the
            // messages afterwards drops the lambdas that captured this fixture, before its members
            // are destroyed.
            Service.DeInitialize();
            Messages::Reset();
            Korvel::Framework::Addressables::AddressableManager::Reset();
        }

        // Returns the asset held by the catalog, not a copy, so edits made through this pointer
        // before a load are seen by the service. The cast relies on the constructor having stored
        // a MapSettings under this key.
        MapSettings* ASettings()
        {
            return static_cast<MapSettings*>(Engine::Catalog::Current().LoadPinned("maps/A/settings").get());
        }

        // Returns once the load has finished, so the lines after it can check the outcome
        // directly. The id must be one from Settings, since an unknown one would leave request.Map
        // null.
        void Load(int32_t id, Engine::CancellationToken token = {})
        {
            MapLoadSetup request;
            request.Map = Settings.Map(id);
            Runtime.Await(Service.LoadMapAsync(request, token));
        }

        // Members are built from top to bottom and destroyed in reverse. The runtime therefore
        // outlives everything else, Settings exists before Service asks it for its folder, and the
        // fakes outlive both the context and the service that refer to them.
        Engine::Testing::HeadlessRuntime Runtime;
        // Maps 1 and 2 share rank 5 to make a tie possible. Map 3 has the highest rank but is
        // hidden, and map 4 has the scene without a root component.
        SettingsLoad Settings{{Definition(1, "maps/A", 5), Definition(2, "maps/B", 5),
                               Definition(3, "maps/Hidden", 9, true), Definition(4, "maps/NoRoot", 2)}};
        FakeDataManager Data;
        TempFolder Folder;
        FakeMerchant Merchant;
        Korvel::Framework::Testing::ManualClock Clock{Engine::DateTime{}};
        Scripts::Testing::FakeWallet TheWallet;
        Scripts::Testing::ChestRollsRecorder TheRewards;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
        MapService Service{Settings.Folder()};
        std::vector<std::string> Log;
    };

    // The preprocessor splits macro arguments at commas inside bare braces. The parentheses of
    // this call protect the list, so it can be written directly within EXPECT_EQ.
    std::vector<std::string> Strings(std::initializer_list<const char*> items)
    {
        return std::vector<std::string>(items.begin(), items.end());
    }
} // namespace

TEST_F(MapServiceTest, AFirstLoadSavesTheDefaultRecordOnceAndAnnouncesNoCrossing)
{
    Load(1);
    EXPECT_EQ(Log, Strings({"loaded 1"}));
    EXPECT_EQ(Service.LoadedMapId(), 1);
    ASSERT_NE(Service.LoadedMap(), nullptr);
    ASSERT_NE(Service.CurrentMap(), nullptr);
    EXPECT_FALSE(Service.CurrentMap()->State().IsCurrent) << "the state is built before the id is set";
    EXPECT_EQ(Data.Saves, 1);
    const Data::MapData* record = Data.LoadMap(1);
    ASSERT_NE(record, nullptr);
    // Object 13 was placed with Counts set to false. It is still listed as active, but it is left
    // out of the 2 counted objects and makes up the 1 ignored. The progress of 0 checked below
    // agrees: 1 - (3 - 1) / 2 = 0.
    EXPECT_EQ(record->ActiveInteractables, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(record->ProgresInteractablesCount, 2);
    EXPECT_EQ(record->ProgressIgnore, 1);
    // This is where the builder of maps/A put the hero.
    EXPECT_EQ(record->LastPlayerPosition, Engine::Vector3(3, 4, 0));
    EXPECT_TRUE(record->IsNew);
    EXPECT_TRUE(record->IsValid);
    EXPECT_EQ(Service.CurrentMap()->State().Progress(), 0.0f);
    EXPECT_EQ(Data.Playing, 1);

    // Every object got its progress.
    auto* scene = Runtime->Scenes().GetSceneByName("maps/A");
    ASSERT_NE(scene, nullptr);
    // A value of -1 here would mean that LoadProgress was not called for that object.
    for (auto* object : scene->GetRootObjects()[0]->GetComponentsInChildren<FakeObject>())
        EXPECT_EQ(object->Restored, 1) << object->m_Id;
    // No move, no save.
    Runtime.RunFrames(3);
    Service.OnUpdate();
    EXPECT_EQ(Data.Saves, 1);
}

TEST_F(MapServiceTest, AReloadCrossesWithEqualIdsAndAPlaceholderIsReplaced)
{
    // A placeholder is a record with an id and a new flag but IsValid false. It lists no active
    // objects, so the 3 found after the load must have come from the scene.
    Data::MapData placeholder;
    placeholder.MapId = 1;
    placeholder.IsValid = false;
    placeholder.IsNew = true;
    Data.Records.push_back(std::make_shared<Data::MapData>(placeholder));

    Load(1);
    EXPECT_TRUE(Data.LoadMap(1)->IsValid) << "the placeholder gave way to a full record";
    EXPECT_EQ(Data.LoadMap(1)->ActiveInteractables.size(), 3u);
    Log.clear();
    // Loading the id that is already loaded is not a shortcut: the scene is unloaded and built
    // again, and the crossing names map 1 on both sides.
    Load(1);
    // The loaded scene is active, so the unload hides it first (and the hide clears IsNew).
    EXPECT_EQ(Log, Strings({"hidden", "unloaded 1", "crossed 1 1", "loaded 1"}));
    EXPECT_EQ(Runtime->Scenes().LoadedScenes().size(), 2u) << "the main scene and one map";
}

TEST_F(MapServiceTest, AHiddenMapAnnouncesNoCrossingAndLeavesTheCurrentMap)
{
    Load(1);
    Log.clear();
    Load(3);
    EXPECT_EQ(Log, Strings({"hidden", "unloaded 1", "loaded 3"}));
    // The map being played and the loaded map are tracked separately: Playing stays at 1 while the
    // loaded id moves on to 3.
    EXPECT_EQ(Data.Playing, 1);
    EXPECT_EQ(Service.LoadedMapId(), 3);
}

TEST_F(MapServiceTest, ASceneWithoutRootFailsLeavesNoMapAndPublishesNothing)
{
    MapLoadSetup request;
    request.Map = Settings.Map(4);
    // The task is started by hand so that its exception stays inside until Result rethrows it
    // within the try block, where the message can be compared.
    auto load = Service.LoadMapAsync(request, {});
    Runtime.RunUntil([&] { return load.IsCompleted(); });
    try
    {
        load.Result();
        FAIL();
    }
    catch (const Scripts::Runtime::Boothstrap::MapLoadingException& error)
    {
        EXPECT_STREQ(error.what(), "Root object of map maps/NoRoot could not be found");
    }
    // -1 is the id reported while no map is loaded.
    EXPECT_EQ(Service.LoadedMapId(), -1);
    EXPECT_EQ(Service.LoadedMap(), nullptr);
    EXPECT_TRUE(Log.empty());
}

// As a map whose loading is polled once per frame would be: at the update phase, after its
// scene's objects had their Start hooks, which the set-up relies on.
TEST_F(MapServiceTest, TheMapIsSetUpAtTheUpdatePhaseAfterItsObjectsStarted)
{
    // Registering maps/A again replaces the builder from the fixture. The "start" line expected
    // below can come from this one alone.
    const std::vector<PlacedObject> objects{{11, true, true}};
    Runtime->Scenes().RegisterBuilder(
        "maps/A",
        [this, objects](Engine::Scene& scene)
        {
            BuildMapScene(scene, objects, {3, 4, 0});
            // Into is assigned while the scene is being built, which is before the Start hook
            // needs it.
            Engine::SceneObject::Create("Starter", scene)->AddComponent<StartRecorder>()->Into = &Log;
        });
    // Empty until the message arrives, so a missing message cannot pass for some phase of the
    // frame.
    std::optional<Engine::FramePhase> loadedAt;
    Messages::Subscribe(MapChannel::MAP_LOADED,
                        [&loadedAt](int32_t, MapInstance*) { loadedAt = Engine::Runtime::Current()->CurrentPhase(); });
    Load(1);
    EXPECT_EQ(Log, Strings({"start", "loaded 1"}));
    EXPECT_EQ(loadedAt, Engine::FramePhase::Update);
}

TEST_F(MapServiceTest, ACancelledLoadEndsAndAnUnloadAlwaysForgetsTheMap)
{
    Engine::CancellationTokenSource source;
    MapLoadSetup request;
    request.Map = Settings.Map(1);
    auto load = Service.LoadMapAsync(request, source.Token());
    // Cancels after the call has returned but before the test has run any frame for it.
    source.Cancel();
    // The cancelled task still has to complete. Result then reports the cancellation as an
    // exception.
    Runtime.RunUntil([&] { return load.IsCompleted(); });
    EXPECT_THROW(load.Result(), Engine::OperationCanceled);
    EXPECT_EQ(Service.LoadedMapId(), -1);
    EXPECT_TRUE(Log.empty());

    // An unload cancelled before the scene goes still leaves no map loaded.
    Load(2);
    Engine::CancellationTokenSource cancelled;
    // Cancelled before the unload is even requested, so the token is already set when the service
    // first sees it.
    cancelled.Cancel();
    auto unload = Service.UnloadCurrentMapAsync(cancelled.Token());
    Runtime.RunUntil([&] { return unload.IsCompleted(); });
    EXPECT_THROW(unload.Result(), Engine::OperationCanceled);
    EXPECT_EQ(Service.LoadedMapId(), -1);
    EXPECT_EQ(Service.LoadedMap(), nullptr);
    // Drops the lines from loading map 2 and from the interrupted unload, leaving just the next
    // load to compare.
    Log.clear();
    Load(1);
    EXPECT_EQ(Log, Strings({"loaded 1"})) << "nothing is unloaded or crossed from the forgotten map";
}

TEST_F(MapServiceTest, ClearingDeletesTheRecordTheFogFileAndTheMerchantState)
{
    Load(1);
    // The test writes the fog file itself, so the later check that it is gone does not depend on
    // any fog having been saved during the load.
    const std::string fog = FogOfWar::FogOfWarMapService::FormatFilePath(Folder.PersistentDataPath(), 1);
    std::ofstream(fog) << "fog";
    Runtime.Await(Service.ClearMapAsync(1, {}));
    EXPECT_EQ(Service.LoadedMapId(), -1);
    EXPECT_EQ(Data.LoadMap(1), nullptr);
    EXPECT_FALSE(std::filesystem::exists(fog));
    // Exactly one call, for the map being cleared.
    EXPECT_EQ(Merchant.Cleared, (std::vector<int32_t>{1}));
}

TEST_F(MapServiceTest, UnlockingLeavesAFullRecordNothingLoadedAndTheOldCurrentMap)
{
    // No map has id 7, so finding it unchanged afterwards shows that unlocking did not write the
    // playing map.
    Data.Playing = 7;
    Runtime.Await(Service.UnlockMapAsync(2, {}));
    ASSERT_NE(Data.LoadMap(2), nullptr);
    EXPECT_TRUE(Data.LoadMap(2)->IsValid);
    // Three active objects can be known only by building the scene of map 2, so the unlock did
    // load it, although no map remains loaded at the end.
    EXPECT_EQ(Data.LoadMap(2)->ActiveInteractables.size(), 3u);
    EXPECT_EQ(Service.LoadedMapId(), -1);
    EXPECT_EQ(Data.Playing, 7);
    // A map with a record loads nothing.
    Log.clear();
    Runtime.Await(Service.UnlockMapAsync(2, {}));
    EXPECT_TRUE(Log.empty());
    // No frames are run for this call: an id without a definition is rejected straight away.
    EXPECT_THROW(Service.UnlockMapAsync(99, {}).Result(), std::invalid_argument);
}

TEST_F(MapServiceTest, AGateToTheLoadedMapOrAnUnknownIdOnlyRepublishesTheLoad)
{
    Load(1);
    Log.clear();
    // The log is compared right after publishing, with no frame in between, so both republished
    // loads have to happen within the Publish calls. Map 1 is reported for the unknown id 99 as
    // well.
    Messages::Publish(MapChannel::ACTIVATE_GATE, 1);
    Messages::Publish(MapChannel::ACTIVATE_GATE, 99);
    EXPECT_EQ(Log, Strings({"loaded 1", "loaded 1"}));
    Log.clear();
    Messages::Publish(MapChannel::ACTIVATE_GATE, 2);
    // A real change of map takes frames. "shown" is the last line expected, and the loaded id can
    // already be 2 before it arrives, so waiting for the id alone could cut the log short.
    Runtime.RunUntil([&] { return Service.LoadedMapId() == 2 && !Log.empty() && Log.back() == "shown"; });
    // The crossing is marked new because map 2 had no record before, unlike a reload of a map that
    // has already been hidden once.
    EXPECT_EQ(Log, Strings({"hidden", "unloaded 1", "crossed 1 2 new", "loaded 2", "shown"}));
}

TEST_F(MapServiceTest, TheFirstHideClearsAndSavesIsNew)
{
    Load(1);
    Service.ShowMap();
    const int saves = Data.Saves;
    const MapInstance* shown = Service.CurrentMap();
    // The hero is put exactly where it already stands, so no movement adds a save and the single
    // extra one belongs to clearing IsNew.
    Service.LoadedMap()->PlayerTransform()->SetPosition({3, 4, 0});
    Service.HideMap();
    EXPECT_FALSE(Data.LoadMap(1)->IsNew);
    EXPECT_EQ(Service.CurrentMap(), shown) << "the map's objects and the screen still hold the instance";
    EXPECT_FALSE(Service.CurrentMap()->State().IsNew);
    EXPECT_EQ(Data.Saves, saves + 1);
    Service.HideMap();
    EXPECT_EQ(Data.Saves, saves + 1) << "a hidden map is not hidden again";
    EXPECT_EQ(Log, Strings({"loaded 1", "shown", "hidden"}));
}

TEST_F(MapServiceTest, AProgressRewardNearTheEndIsGrantedOnce)
{
    Load(1);
    Data::MapData* record = Data.LoadMap(1);
    // 0.985 of the way: one active id beyond the ignored one over 66.67 counted.
    record->ProgresInteractablesCount = 200;
    record->ProgressIgnore = 0;
    record->ActiveInteractables.assign(3, 5);
    ASSERT_NEAR(record->Progress(), 0.985f, 1e-6f);
    std::vector<Scripts::Events::RewardsAcquiredArgs> published;
    Messages::Subscribe(ChannelId::REWARDS_ACQUIRED,
                        [&](Scripts::Events::RewardsAcquiredArgs* args) { published.push_back(*args); });
    EXPECT_TRUE(Service.ClaimProgressReward(0));
    // The first claim stored index 0 in the record, and that is what the second claim runs into.
    EXPECT_FALSE(Service.ClaimProgressReward(0));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].Source, Scripts::Events::RewardSource::Chest);
    EXPECT_EQ(published[0].SourceId, 77);
    EXPECT_EQ(published[0].SourceName, "Map_Progress");
    // The pair holds the reward id 77 and the number 5, which equals the rank of map 1 in
    // Settings.
    EXPECT_EQ(TheRewards.Asked, (std::vector<std::pair<int32_t, int32_t>>{{77, 5}}));
    EXPECT_EQ(record->ProgressRewardsClaimed, (std::vector<int32_t>{0}));
}

TEST_F(MapServiceTest, APickupPaysOnlyItsCurrencyItems)
{
    Load(1);
    auto gold = std::make_shared<GameCurrency>();
    gold->SetName("Gold");
    const auto goldType = std::make_shared<Interaction::CurrencyPickableItemType>();
    goldType->m_PickupId = 1;
    goldType->Currency = gold;
    const auto cardType = std::make_shared<Interaction::PickableItemType>();
    cardType->m_PickupId = 2;
    // The card has a plain type without a currency. It comes first in the pickup, so the service
    // has to pass over it and carry on to the coins rather than stop.
    const Item card(cardType.get(), 1), coins(goldType.get(), 25);
    Scripts::Events::ObjectPickupArgs pickup;
    pickup.WorldPosition = {2, 2, 0};
    pickup.PickedItems = {&card, &coins};
    int ui = 0;
    Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI,
                        [&](CurrencyChange* change, Engine::Vector3 at)
                        {
                            ++ui;
                            EXPECT_EQ(change->Value, 25);
                            // No camera exists in this test, so the position in the map arrives
                            // unchanged.
                            EXPECT_EQ(at, Engine::Vector3(2, 2, 0));
                        });
    Messages::Publish(MapChannel::PICKUP_OBJECT, &pickup);
    // A single entry shows that the card caused no wallet transaction.
    EXPECT_EQ(TheWallet.Log,
              (std::vector<Scripts::Testing::FakeWallet::Entry>{{"map_pickup", "<none>", gold->Id(), 25}}));
    EXPECT_EQ(ui, 1);
}

// The bar's icon starts where the player sees the pick-up: the map camera's screen point.
TEST_F(MapServiceTest, APickupOnAMapWithACameraFliesFromItsPointOnTheScreen)
{
    // The camera rig unhooks from the input when the runtime ends, after the test's locals.
    static MapTests::ScriptedInput input;
    // Added to the locator after the service was initialised but before the camera rig is created.
    Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&input)});
    // The rig stands outside the map scene and is in place before Load. The loaded map is then
    // expected to return this very camera.
    Engine::SceneObject* rig = Engine::SceneObject::Create("MapCameraRig");
    rig->GetTransform()->SetPosition({1, 1, -10});
    auto* camera = rig->AddComponent<Engine::Render::Camera>();
    rig->AddComponent<CameraControl>()->m_MapCamera = camera;
    Load(1);
    ASSERT_EQ(Service.LoadedMap()->MapCamera(), camera);

    auto gold = std::make_shared<GameCurrency>();
    const auto goldType = std::make_shared<Interaction::CurrencyPickableItemType>();
    goldType->Currency = gold;
    const Item coins(goldType.get(), 25);
    Scripts::Events::ObjectPickupArgs pickup;
    pickup.WorldPosition = {3, 2, 0};
    pickup.PickedItems = {&coins};
    std::vector<Engine::Vector3> from;
    Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI,
                        [&](CurrencyChange*, Engine::Vector3 at) { from.push_back(at); });
    Messages::Publish(MapChannel::PICKUP_OBJECT, &pickup);
    // The expected point is computed with the same camera, and the depth is replaced by 0 in the
    // comparison.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({3, 2, 0});
    ASSERT_EQ(from.size(), 1u);
    EXPECT_EQ(from[0], Engine::Vector3(screen.x, screen.y, 0));
    // The pickup lies at x = 3 in the map, so a value above 50 cannot be the map position passed
    // through.
    EXPECT_GT(from[0].x, 50.0f) << "a screen point, not the place in the map";
}

TEST_F(MapServiceTest, ExhaustedObjectsLeaveTheRecordAndMovesAreSaved)
{
    Load(1);
    Log.clear();
    int saves = Data.Saves;
    // Using up object 12 removes its id, keeps the order of the others, saves once and announces
    // the progress of the map.
    Messages::Publish(MapChannel::EXHAUST_INTERACTABLE, 12);
    EXPECT_EQ(Data.LoadMap(1)->ActiveInteractables, (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(Data.Saves, saves + 1);
    EXPECT_EQ(Log, Strings({"progress 1"}));

    saves = Data.Saves;
    // A shift of 0.001 is already enough to count as a move. The same float literal is used in the
    // check below, so exact comparison works.
    Service.LoadedMap()->PlayerTransform()->SetPosition({3.001f, 4, 0});
    Service.OnUpdate();
    EXPECT_EQ(Data.Saves, saves + 1);
    EXPECT_EQ(Data.LoadMap(1)->LastPlayerPosition, Engine::Vector3(3.001f, 4, 0));
    // With the new position stored, a second update finds no difference and does not save again.
    Service.OnUpdate();
    EXPECT_EQ(Data.Saves, saves + 1);
}

TEST_F(MapServiceTest, AnObjectUsedUpIsAnnouncedOnceWithItsKindAfterTheSave)
{
    // Gives object 12 a settings entry, and with it a kind. It is added before Load, and object 11
    // deliberately gets none.
    Interactables::ChestInteractableSettings chest;
    chest.SetId(12);
    ASettings()->InteractableSettings->Chests = {chest};
    Load(1);
    std::vector<std::string> told;
    Messages::Subscribe(MapChannel::MAP_OBJECT_EXHAUSTED,
                        [this, &told](int32_t map, int32_t object, Interactables::MapInetractableType type,
                                      std::optional<Interactables::InteractableBuildingType> building)
                        {
                            // The save count is read while the message is being handled, so the
                            // text itself reveals whether the save came first: one more than
                            // before means it did.
                            told.push_back(std::to_string(map) + " " + std::to_string(object) + " " +
                                           std::to_string(static_cast<int>(type)) + (building ? " building" : "") +
                                           " saved " + std::to_string(Data.Saves));
                        });
    const int saves = Data.Saves;
    Messages::Publish(MapChannel::EXHAUST_INTERACTABLE, 12);
    // Object 12 has already left the record, so this second message announces nothing.
    Messages::Publish(MapChannel::EXHAUST_INTERACTABLE, 12);
    // The text reads as map 1, object 12, type value 4. The word "building" is missing because a
    // chest comes without a building type.
    EXPECT_EQ(told, std::vector<std::string>{"1 12 4 saved " + std::to_string(saves + 1)});

    Messages::Publish(MapChannel::EXHAUST_INTERACTABLE, 11);
    ASSERT_EQ(told.size(), 2u);
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // prefix test that ignores the save count at the end.
    EXPECT_EQ(told[1].rfind("1 11 0", 0), 0u) << "an object without a record is of no kind";
}

TEST_F(MapServiceTest, VipGates)
{
    EXPECT_FALSE(Service.IsVipGate(40)) << "no map loaded";
    Load(1);
    EXPECT_TRUE(Service.IsVipGate(40)) << "the settings' id, without a building record";
    EXPECT_TRUE(Service.IsVipGate(41));
    EXPECT_FALSE(Service.IsVipGate(42)) << "gate type 2";
    // Id 43 is neither the VIP id in the settings nor among the buildings.
    EXPECT_FALSE(Service.IsVipGate(43));
}

TEST_F(MapServiceTest, MapListsSkipHiddenMapsAndWriteAPlaceholderOnlyPastItsState)
{
    // The hidden map 3 sits between visible ones, so leaving it out must not end the walk or
    // disturb the order of the rest.
    const std::vector<MapDefinition*> maps{Settings.Map(1), Settings.Map(3), Settings.Map(2), Settings.Map(4)};
    std::vector<int32_t> all;
    // This list does include hidden map 3, unlike the ones from GetMaps below.
    for (const MapState& state : Service.GetAllMaps())
    {
        all.push_back(state.Id());
        EXPECT_FALSE(state.IsPlayable) << state.Id();
    }
    EXPECT_EQ(all, (std::vector<int32_t>{1, 2, 3, 4}));

    // A span does not own its elements, so this vector has to stay alive for as long as a walk
    // over the maps may still read it.
    const std::vector<int32_t> unlocked{2, 4};
    std::vector<int32_t> listed;
    for (const MapState& state : Service.GetMaps(maps, std::span<const int32_t>(unlocked)))
    {
        listed.push_back(state.Id());
        // Maps 2 and 4 are in the unlocked list and have no record yet, so they count as new,
        // while map 1 is not in the list.
        EXPECT_EQ(state.IsNew, state.Id() != 1) << state.Id();
        // Leaving the loop here means the walk does not advance past map 4. The record of map 2
        // was written because the walk did move on from that one.
        if (state.Id() == 4)
            break;
    }
    EXPECT_EQ(listed, (std::vector<int32_t>{1, 2, 4}));
    ASSERT_NE(Data.LoadMap(2), nullptr);
    EXPECT_FALSE(Data.LoadMap(2)->IsValid);
    EXPECT_TRUE(Data.LoadMap(2)->IsNew);
    EXPECT_EQ(Data.LoadMap(4), nullptr) << "the walk stopped at map 4";

    // Nothing is made before the walk reaches it.
    auto lazy = Service.GetMaps(maps, std::span<const int32_t>(unlocked));
    EXPECT_EQ(Data.LoadMap(4), nullptr);
    // The empty body is intended: advancing the iterator to the end is what makes the placeholder
    // for map 4 appear.
    for (auto it = lazy.begin(); it != lazy.end(); ++it)
    {
    }
    EXPECT_NE(Data.LoadMap(4), nullptr);

    std::vector<int32_t> plain;
    // The overload taking a number gives the same ids in the same order, again without the hidden
    // map.
    for (const MapState& state : Service.GetMaps(maps, 1))
        plain.push_back(state.Id());
    EXPECT_EQ(plain, (std::vector<int32_t>{1, 2, 4}));
}

TEST_F(MapServiceTest, TheHighestMapKeepsTheEarlierOfEqualRanksAndCountsPlaceholders)
{
    // Without any record there is no map reached, and the result is null.
    EXPECT_EQ(Service.GetMaxRankMapIdReached(), nullptr);
    // The order matters: map 2 is stored ahead of map 1, so it is the earlier of the two with rank
    // 5 although its id is larger. Id 99 has no definition and must not upset the search, and map
    // 3 with rank 9 cannot win because it has no record.
    for (int32_t id : {4, 2, 1, 99})
    {
        Data::MapData record;
        record.MapId = id;
        // Map 2 alone becomes a placeholder, so its win shows that invalid records take part too.
        record.IsValid = id != 2;
        Data.Records.push_back(std::make_shared<Data::MapData>(record));
    }
    ASSERT_NE(Service.GetMaxRankMapIdReached(), nullptr);
    EXPECT_EQ(Service.GetMaxRankMapIdReached()->Id, 2) << "ranks 2, 5, 5: the placeholder of map 2 wins the tie";
    EXPECT_THROW(Service.GetMap(99), std::invalid_argument);
    // EXPECT_THROW above checks the exception type; this second call is there to compare the text,
    // which has to name the id.
    try
    {
        Service.GetMap(99);
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Trying to get map with 99 which is not defined in global settings");
    }
}
