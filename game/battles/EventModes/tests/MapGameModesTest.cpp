// The event map and the refreshing event map: a run's record and objects, the difficulty, the
// progress, the event currency on the map screen, the intervals and the save while a start is
// still on its way.
#include "EventModesFixture.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/Messages.h"
#include "framework/Settings/GuidExtensions.h"
#include "game/CardWidgets/CurrencyPanel.h"
#include "game/EventModes/MapGameMode.h"
#include "game/EventModes/MapGameModeDefinitions.h"
#include "game/EventModes/RefreshingMapGameMode.h"
#include "game/EventModes/Visuals/EventPanelsContent.h"
#include "game/EventModes/Visuals/MapPanels.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace EventModesTesting;
    using namespace Scripts::Runtime::TimedEvents;
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    using Engine::DateTime;
    using Scripts::Runtime::Map::MapDifficulty;
    using Scripts::Runtime::Map::Interactables::MapInteractablesSettings;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::MapScreenData;
    using Json = Scripts::Testing::SettingsRegistryLoad::Json;

    // The schedule set up in the fixture opens at this moment and the clock starts on it, so the
    // tests write later times as offsets from it, such as 60 hours for the middle of the third
    // day.
    const DateTime Opening(2026, 3, 1, 10, 0, 0);
    // The same number appears as text in the expected log entry "clear 70" and in the address
    // "maps/70/settings", so those change together with it.
    constexpr int32_t EventMapId = 70;

    // The map screen is built from a template function that receives nothing from the fixture, so
    // the fixture lends its list through this pointer. It is set in the fixture's constructor and
    // null again after its destructor, and while it is null nothing is written down.
    std::vector<MapScreenData>* g_Shown = nullptr;
    // Points at the fixture's own shared pointer. MapTemplate reads it when it runs, so the
    // fixture has to set it before the template is built.
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency>* g_PanelCurrency = nullptr;

    // A map screen that writes down what it was shown with and loads nothing.
    class RecordingMapScreen : public Engine::Behaviour<RecordingMapScreen, MapScreen>
    {
    protected:
        // Takes the place of the map's own setup. The returned task is already complete, so
        // showing the screen waits for no map to load and the tests can judge the start from the
        // data alone.
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override
        {
            if (g_Shown != nullptr)
                g_Shown->push_back(std::move(data));
            return Engine::Task<>::CompletedTask();
        }
    };

    // The map screen with a currency bar holding a hidden counter of the test's currency.
    Engine::SceneObject* MapTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<RecordingMapScreen>()->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        Engine::SceneObject* bar = Engine::SceneObject::Create("Currencies", root);
        auto* panel = bar->AddComponent<Scripts::Runtime::Screens::CurrencyPanel>();
        Engine::SceneObject* counter = Engine::SceneObject::Create("EventCurrency", bar);
        auto* display = counter->AddComponent<Scripts::Runtime::Screens::CurrencyDisplay>();
        // The counter carries the very currency object that the fixture puts into the event's
        // shop, which is how the game can find this counter among the displays of the bar.
        display->_Stat = g_PanelCurrency != nullptr ? *g_PanelCurrency : nullptr;
        // The counter starts switched off, so a test that finds it active knows that the game
        // turned it on.
        counter->SetActive(false);
        panel->CurrencuDisplays.push_back(display);
        return root;
    }

    // Clearing a map drops its record and is written down; a held clear waits to be let go.
    class ClearingMaps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(ClearingMaps, MapServiceStub);

        // The request is logged before the wait and the record is erased after it. While a clear
        // is held, the log therefore already names the map but its data is still there, which
        // models a start that is only half done.
        Engine::Task<void> ClearMapAsync(int32_t id, Engine::CancellationToken) override
        {
            Log.push_back("clear " + std::to_string(id));
            if (Hold)
            {
                // The wait ends once the test completes Release. Without Hold the coroutine passes
                // straight on to the erase.
                const Engine::Task<> held = Release.GetTask();
                co_await held;
            }
            Data.erase(id);
        }

        // Has to be set before Begin, because a new run of the map event asks for its clear as
        // part of starting.
        bool Hold = false;
        Engine::TaskCompletionSource<> Release;
    };

    // Counts the two resets that the game modes ask for and answers everything else with fixed
    // values. The counters are separate because refilling the points and restarting their
    // countdown are different effects, checked by different tests.
    class MovementPoints final : public Scripts::Runtime::Services::AutoHeal::IPlayerMapMovementPointsService
    {
    public:
        ENGINE_DECLARE_BASES(MovementPoints, IPlayerMapMovementPointsService);

        void MapMovementPointsRefill() override {}
        void BulkMapMovementPointsRefill() override {}
        float GetBulkRefillGemCostMultiplier() override { return -1; }
        int32_t GetMovementRefillCost(int32_t&, bool) override { return -1; }
        float GetRemainingSecondsToNextMapMovementPoints() override { return 0; }
        const Korvel::Framework::Currencies::GameCurrency* GetMapMovementPointsID() override { return nullptr; }
        void ResetMapMovementPoints() override { ++Resets; }
        void ResetMovementPointsRefreshTime() override { ++RefreshTimeResets; }

        int Resets = 0;
        int RefreshTimeResets = 0;
    };

    // Gives the same text for the same id, which lets the registry record and the reference to it
    // be built in separate places. For 70 it is "map70" filled up with x to 21 characters and
    // closed with A, 22 in all. Even the longest positive id needs only 13 characters before the
    // filling, so no digit is cut off.
    std::string MapShortId(int32_t id)
    {
        std::string text = "map" + std::to_string(id);
        text.resize(21, 'x');
        return text + "A";
    }

    // Builds the settings tree the registry loads: a folder, in it one campaign, in it the event
    // map. The map's ID must come from MapShortId, because Tiers refers to the map by that text;
    // the other two IDs are not referred to here and may be new each time.
    Json MapsFolder()
    {
        Json map{{"$type", "MapDefinition"},
                 {"ID", MapShortId(EventMapId)},
                 {"Id", EventMapId},
                 {"MapRank", 1},
                 {"SettingsReference", "maps/70/settings"}};
        Json campaign{{"$type", "CampaignMapSettingsCollection"},
                      {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                      {"Id", 9},
                      {"$children", Json{{"Map0", map}}}};
        return Json{{"$type", "MapsSettingsFolder"},
                    {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                    {"$children", Json{{"Campaign0", campaign}}}};
    }

    // One tier for every score whose battles have the powers.
    MapModeSetting Tiers(std::vector<float> powers)
    {
        // These objects are shared with the definition that receives the setting, so a run that
        // wrote its powers into them would alter the authored record. The first test checks that
        // this does not happen.
        auto objects = std::make_shared<MapInteractablesSettings>();
        for (float power : powers)
        {
            Scripts::Runtime::Map::Interactables::BattleInteractableSettings battle;
            battle.Power = power;
            objects->Battles.push_back(battle);
        }
        MapModeSetting setting;
        // Turns the short text into the identifier under which MapsFolder recorded the map. If the
        // two texts differed, the setting would refer to a map that the registry does not hold.
        setting.EvenMap = Korvel::Framework::Settings::StructSettingsID<Scripts::Runtime::Map::MapDefinition>(
            Korvel::Framework::Settings::GuidExtensions::ToGuidFromShort(MapShortId(EventMapId)));
        // The range starts at 0 and reaches far beyond the scores used here (40, 500 and 9000), so
        // the tier is found for each of them. With a lower bound of 0 the whole score is added to
        // the authored power: 500 and 10 give 510.
        setting.PowerRangeDefinitions.Settings = {MapInteractablesRangeSettings{{0, 100000}, objects}};
        return setting;
    }

    // A null record gives an empty list, so a missing override shows up as a failed comparison
    // with the expected powers and not as a crash.
    std::vector<float> Powers(const std::shared_ptr<const MapInteractablesSettings>& objects)
    {
        std::vector<float> powers;
        if (objects != nullptr)
            for (const auto& battle : objects->Battles)
                powers.push_back(battle.Power);
        return powers;
    }

    // A map record with `counted` objects of which `active` are left.
    Scripts::Runtime::Map::Data::MapData Explored(int active, int counted = 4)
    {
        Scripts::Runtime::Map::Data::MapData data;
        data.MapId = EventMapId;
        // The explored share follows from the two counts: with 4 counted, 2 left means 0.5 and 1
        // left means 0.75; with 50 counted, 1 left means 0.98.
        data.ProgresInteractablesCount = counted;
        // The ids only need to differ from one another, since the tests look at how many are left.
        // With `active` at 0 the list stays empty and the map counts as fully explored.
        for (int i = 0; i < active; ++i)
            data.ActiveInteractables.push_back(100 + i);
        return data;
    }

    // Each test gets a fresh set of services, settings and screens, and Begin puts an event on top
    // of them. Tests change the army, the clock, the map settings and the definitions through the
    // members before they call Begin, since the start already reads them.
    class MapModesTest : public ::testing::Test
    {
    protected:
        MapModesTest()
        {
            // Both globals are lent before the screens start, so they are in place whenever the
            // map template is built.
            g_Shown = &shown;
            g_PanelCurrency = &eventCurrency;
            eventCurrency->SetId(31);
            gateCurrency->SetId(32);
            Korvel::Framework::Addressables::AddressableManager::Reset();
            // The registry's map record names its settings by this address. The catalog shares the
            // object with the fixture, so a test can still switch the movement restriction on
            // after this line.
            Engine::Catalog::Current().Add("maps/70/settings", mapSettings);
            auto schedule = std::make_shared<DateIntervalEventSchedule>();
            schedule->StartDate = Opening;
            // Four days, matched by the four refresh intervals set below, so one interval lasts 24
            // hours. The tests work out their expected intervals from that.
            schedule->EndDate = Opening + Engine::TimeSpan::FromDays(4);
            // Begin gives the event's saved data the same id.
            setting->Id = 12;
            setting->SetName("Marsh");
            setting->Schedule = schedule;
            setting->EventGateCurrency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gateCurrency);
            TimedEventShopSetting shop;
            shop.EventCurrency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(eventCurrency);
            setting->ShopSettings.push_back(shop);
            // With the usual score of 500 these powers become 510 and 520 in a run; the refreshing
            // event's single battle becomes 505.
            mapDefinition->m_MapModeSetting = Tiers({10, 20});
            refreshingDefinition->MapSetting = Tiers({5});
            refreshingDefinition->RefreshIntervalsCount = 4;
            army.Score = 500;
            // A balance in the gate currency, whose id is 32, so that a new run has something to
            // take away.
            wallet.Balances[32] = 7;
            // Progress left over from an earlier run, which a new run of the map event has to
            // drop.
            maps.Data[EventMapId] = Explored(1);
            clock.Utc = Opening;
            stack.RegisterTemplate<MapScreen>("test/Map", &MapTemplate);
            locator.Holder = stack.holder;
            // The context is given the addresses of fixture members and the fixture keeps owning
            // them. They are registered before the screens start with this context.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&maps}, {&army}, {&clock}, {&wallet}, {&movement}, {&locator}});
            stack.Start(context, runtime);
        }
        // The screens are stopped while the globals still point at living members, and only then
        // are the pointers cleared. Messages are shared by the whole process, so they are emptied
        // here; otherwise what one test subscribed could still be called in the next.
        ~MapModesTest() override
        {
            stack.Stop();
            g_Shown = nullptr;
            g_PanelCurrency = nullptr;
            Korvel::Framework::Core::Messages::ClearAll();
        }

        // Starts the event over a new game of the definition, with the saved text.
        template <typename TMode> TMode& Begin(const std::string& saved = {})
        {
            // The requested mode type picks the definition at compile time. A type other than
            // MapGameMode falls to the refreshing definition, and the cast below then shows
            // whether the game really has that type.
            if constexpr (std::is_same_v<TMode, MapGameMode>)
                setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(mapDefinition);
            else
                setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(refreshingDefinition);
            // A new record for each start, so the only thing carried over from an earlier run is
            // the text passed in. The fixture keeps a share of it, which lets a test read the text
            // even after a failed start.
            data = std::make_shared<TimedEventData>();
            data->Id = 12;
            data->EventData = saved;
            std::unique_ptr<IEventGame> game = setting->GameDefinition->GetEventGame(*setting);
            // The typed pointer is taken before the game is moved into the event. From then on the
            // event owns the mode.
            auto* mode = dynamic_cast<TMode*>(game.get());
            EXPECT_NE(mode, nullptr);
            mode->Initialize(context);
            mode->OnGameFinished += {this, &MapModesTest::Finished};
            mode->OnGameStarted += {this, &MapModesTest::Started};
            // Replaces the event of an earlier Begin, which destroys the earlier mode with it. A
            // reference returned before must not be used after this, and this is why the tests
            // copy the saved text out first.
            timedEvent = std::make_unique<TimedGameEvent>(data, *setting, std::move(game), clock);
            // The start date stays Opening even when a test has moved the clock on. A late start
            // therefore shows only through the clock. The start may still be on its way when this
            // returns, hence Ready.
            timedEvent->StartEvent(Opening);
            return *mode;
        }

        // Runs the headless frames until the start is through. Checks on powers, saved text or
        // cleared maps belong after it, except where a test looks at an unfinished start on
        // purpose.
        void Ready(const Engine::Task<>& starting) { runtime.Await(starting); }
        // The player leaves the map: the map screen tells its opener and goes.
        void Leave()
        {
            shown.back().OnMapLeft();
            // Waiting for the screen to be gone lets the next StartGame open a new map screen,
            // which adds its own entry to `shown`.
            runtime.Await(stack.holder->Close(MapScreen::ID)->WaitForFinish());
        }
        void Finished() { ++GamesFinished; }
        void Started() { ++GamesStarted; }

        // Looks among inactive children too, because the counter is meant to be found when it is
        // hidden. The result is null when no map screen is on the stack, so callers check it
        // before they use it.
        Scripts::Runtime::Screens::CurrencyDisplay* Counter() const
        {
            auto* screen = stack.holder->GetOnStack<MapScreen>(true);
            auto* panel = screen != nullptr
                              ? screen->Owner()->GetComponentInChildren<Scripts::Runtime::Screens::CurrencyPanel>(true)
                              : nullptr;
            return panel != nullptr ? panel->CurrencuDisplays.front().Get() : nullptr;
        }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad registry{"Maps", MapsFolder()};
        Scripts::Testing::TestScreenStack stack;
        std::vector<MapScreenData> shown;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> eventCurrency =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gateCurrency =
            std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        std::shared_ptr<Scripts::Runtime::Map::MapSettings> mapSettings =
            Engine::DataAsset::Create<Scripts::Runtime::Map::MapSettings>();
        Scripts::Testing::FakeGameContext context;
        ClearingMaps maps;
        ScoredArmy army;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeWallet wallet;
        MovementPoints movement;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        std::shared_ptr<MapGameModeDefinition> mapDefinition = std::make_shared<MapGameModeDefinition>();
        std::shared_ptr<RefreshingMapGameModeDefinition> refreshingDefinition =
            std::make_shared<RefreshingMapGameModeDefinition>();
        std::shared_ptr<SingleTimedEventSetting> setting = std::make_shared<SingleTimedEventSetting>();
        std::shared_ptr<TimedEventData> data;
        // Declared after the settings, the services and the clock it works with. Members are
        // destroyed in reverse order, so the event and its game go while all of those still exist.
        std::unique_ptr<TimedGameEvent> timedEvent;
        // Both counters run on across several calls of Begin, as each new mode is connected to the
        // same fixture.
        int GamesFinished = 0;
        int GamesStarted = 0;
    };
} // namespace

// A new run clears the map and the gate currency and takes the tier for the army it measured; a
// restore measures nothing and clears nothing. A map that restricts movement refills the points
// at both, since no difficulty is ever chosen for such an event.
TEST_F(MapModesTest, ARunBeginsOnAFreshMapAndARestoreKeepsItsPower)
{
    // Set before Begin, because the refill is decided during the start.
    mapSettings->IsMovementRestricted = true;
    MapGameMode& fresh = Begin<MapGameMode>();
    Ready(fresh.Starting());
    EXPECT_EQ(maps.Log, (std::vector<std::string>{"clear 70"}));
    EXPECT_EQ(maps.Data.count(EventMapId), 0u) << "the old progress is gone";
    EXPECT_EQ(wallet.Balances[32], 0);
    ASSERT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(wallet.Log[0].Reason, "event_gate_reset");
    // The score of 500 is added to the authored 10 and 20.
    EXPECT_EQ(Powers(fresh.InteractablesOverride()), (std::vector<float>{510, 520}));
    for (const auto& battle : fresh.InteractablesOverride()->Battles)
        EXPECT_TRUE(battle.OverrideHeroStats);
    EXPECT_FALSE(
        mapDefinition->m_MapModeSetting.PowerRangeDefinitions.Settings[0].Settings->Battles[0].OverrideHeroStats)
        << "the designers' records are left as authored";
    EXPECT_EQ(movement.Resets, 1);
    const std::string saved = timedEvent->GetData().EventData;
    // The saved run holds the measured score itself, which is what lets a restore rebuild the same
    // powers. A difficulty of -1 stands for no choice made.
    EXPECT_NE(saved.find("\"GeneratedPower\":500"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"ChosenDifficulty\":-1"), std::string::npos) << saved;

    // A restore that measured the army again would give 9010 and 9020, so the unchanged 510 and
    // 520 below prove that the saved score was used.
    army.Score = 9000;
    maps.Log.clear();
    MapGameMode& restored = Begin<MapGameMode>(saved);
    Ready(restored.Starting());
    EXPECT_TRUE(maps.Log.empty());
    // Still the single entry of the first run: the gate currency is not reset a second time.
    EXPECT_EQ(wallet.Log.size(), 1u);
    EXPECT_EQ(Powers(restored.InteractablesOverride()), (std::vector<float>{510, 520}));
    EXPECT_EQ(movement.Resets, 2);
    // Saving straight after a restore gives back the same text, so loading and saving lose
    // nothing.
    EXPECT_EQ(timedEvent->GetData().EventData, saved);
}

// With a choice, nothing is chosen until the player picks; Hard takes the second table on the same
// map, and the pick restarts the movement countdown.
TEST_F(MapModesTest, AChosenDifficultyTakesItsOwnTableOnTheSameMap)
{
    mapDefinition->HasChoosableDifficulty = true;
    // The position in the list is the difficulty: the second table belongs to Hard, which is saved
    // as 1. The tables differ in both length and powers, so taking the wrong one cannot go
    // unnoticed.
    mapDefinition->MapModeSettings = {Tiers({1}), Tiers({2, 3})};
    mapSettings->IsMovementRestricted = true;
    MapGameMode& mode = Begin<MapGameMode>();
    Ready(mode.Starting());
    // Null, and not the first table, is the sign that the run has no objects until a difficulty is
    // set.
    EXPECT_EQ(mode.InteractablesOverride(), nullptr);
    EXPECT_FALSE(mode.IsDifficultyChoosen());

    mode.SetDifficulty(MapDifficulty::Hard);
    EXPECT_TRUE(mode.IsDifficultyChoosen());
    EXPECT_EQ(movement.RefreshTimeResets, 1);
    runtime.Await(timedEvent->StartGame());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_NE(shown[0].MapSetup.Map, nullptr);
    EXPECT_EQ(shown[0].MapSetup.Map->Id, EventMapId);
    EXPECT_FALSE(shown[0].Navigation);
    // Hard's powers 2 and 3 on top of the score of 500, so the pick reached the map screen and not
    // just the mode.
    EXPECT_EQ(Powers(shown[0].MapSetup.InteractableSettingsOverride), (std::vector<float>{502, 503}));
    EXPECT_NE(timedEvent->GetData().EventData.find("\"ChosenDifficulty\":1"), std::string::npos);
}

// On the map the event's currency shows and pick-ups move the event's progress; leaving hides the
// currency, ends the game and stops following the pick-ups.
TEST_F(MapModesTest, PlayingTheMapFollowsPickUpsUntilItIsLeft)
{
    MapGameMode& mode = Begin<MapGameMode>();
    Ready(mode.Starting());
    runtime.Await(timedEvent->StartGame());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(GamesStarted, 1);
    ASSERT_NE(Counter(), nullptr);
    EXPECT_TRUE(Counter()->Owner()->ActiveSelf());

    // The record has to be put back by hand, since the start cleared it. Two of four objects are
    // left, which makes the progress 0.5.
    maps.Loaded = EventMapId;
    maps.Data[EventMapId] = Explored(2);
    // The message carries no payload, so the new progress can only come from the map's record.
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Map::PICKUP_OBJECT, nullptr);
    EXPECT_FLOAT_EQ(timedEvent->GameProgress(), 0.5f);

    // The callback is called directly and not through Leave, because Leave would also close the
    // screen and the counter could then no longer be looked at.
    shown[0].OnMapLeft();
    EXPECT_EQ(GamesFinished, 1);
    EXPECT_FALSE(Counter()->Owner()->ActiveSelf());
    // A fully explored map would move the progress to 1.0 if the game still listened. It stays at
    // 0.5.
    maps.Data[EventMapId] = Explored(0);
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Map::PICKUP_OBJECT, nullptr);
    EXPECT_FLOAT_EQ(timedEvent->GameProgress(), 0.5f);

    maps.Log.clear();
    timedEvent->EventFinished();
    // The end of the event is not awaited by the test, so a frame is run before the clear is
    // checked.
    runtime.RunFrames(1);
    EXPECT_EQ(maps.Log, (std::vector<std::string>{"clear 70"}));
    EXPECT_EQ(maps.Data.count(EventMapId), 0u);
}

// A save while a start is on its way keeps what was saved, and a game asked for meanwhile waits
// for the start rather than opening the map without its objects.
TEST_F(MapModesTest, ASaveDuringTheStartKeepsTheSavedRun)
{
    // Stops the start inside the clearing of the map, before the run has its powers.
    maps.Hold = true;
    MapGameMode& mode = Begin<MapGameMode>();
    EXPECT_FALSE(mode.Starting().IsCompleted());
    EXPECT_EQ(timedEvent->GetData().EventData, "");
    // The task is kept and not awaited, as it cannot finish before the clear is released. The two
    // frames that follow give a map opened too early the chance to show up.
    const Engine::Task<> playing = timedEvent->StartGame();
    runtime.RunFrames(2);
    EXPECT_TRUE(shown.empty());

    // Letting the clear go on frees the start, and the waiting game follows it. Awaiting that game
    // alone is therefore enough to have both behind us.
    maps.Release.TrySetResult();
    runtime.Await(playing);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Powers(shown[0].MapSetup.InteractableSettingsOverride), (std::vector<float>{510, 520}));
    EXPECT_NE(timedEvent->GetData().EventData.find("\"GeneratedPower\":500"), std::string::npos);
}

// A record that does not parse is refused before anything changes, so the events system can keep
// its text and begin again.
TEST_F(MapModesTest, AnUnreadableRecordChangesNothing)
{
    for (const bool refreshing : {false, true})
    {
        SCOPED_TRACE(refreshing);
        // Begin returns a different reference type for each mode, so both branches are cast to
        // void to give the conditional a single type. The text breaks off after the key and is no
        // complete JSON.
        EXPECT_THROW(refreshing ? static_cast<void>(Begin<RefreshingMapGameMode>("{\"Seed\":"))
                                : static_cast<void>(Begin<MapGameMode>("{\"Seed\":")),
                     Engine::Reflect::FormatError);
        EXPECT_TRUE(maps.Log.empty());
        // The fixture's record was made before the throw and still holds the text as it was passed
        // in.
        EXPECT_EQ(data->EventData, "{\"Seed\":");
    }
}

// A run begun on the third day of four starts in that day's interval; a restore keeps its power.
TEST_F(MapModesTest, ARefreshingRunBeginsInTheIntervalItIsLateForAndKeepsItsPower)
{
    // 60 hours at 24 hours per interval is 2.5, so the run belongs to interval 2, counted from 0.
    clock.Utc = Opening + Engine::TimeSpan::FromHours(60);
    RefreshingMapGameMode& late = Begin<RefreshingMapGameMode>();
    Ready(late.Starting());
    EXPECT_EQ(late.CurrentInterval(), 2);
    EXPECT_EQ(Powers(late.InteractableSettings()), (std::vector<float>{505}));
    EXPECT_TRUE(maps.Log.empty()) << "the refreshing map is cleared only when the event ends";
    const std::string saved = timedEvent->GetData().EventData;

    // Measuring again would give 45 in place of 505.
    army.Score = 40;
    RefreshingMapGameMode& restored = Begin<RefreshingMapGameMode>(saved);
    Ready(restored.Starting());
    EXPECT_EQ(restored.CurrentInterval(), 2);
    EXPECT_EQ(Powers(restored.InteractableSettings()), (std::vector<float>{505}));
}

// Leaving records a fully explored interval once and always takes the map's progress; the clock
// moving on twice still reloads the map only at the next entry.
TEST_F(MapModesTest, RefreshingIntervalsAreRecordedOnceAndReloadOnce)
{
    RefreshingMapGameMode& mode = Begin<RefreshingMapGameMode>();
    Ready(mode.Starting());
    maps.Loaded = EventMapId;
    struct Visit
    {
        // What one visit leaves behind on the map, and what the mode must report after it.
        int Active;
        std::vector<int32_t> Completed;
        float Progress;
    };
    // The first visit leaves two of four objects and completes nothing. The second clears the map
    // and records interval 0. The third leaves it just as empty, and interval 0 must not be
    // entered again.
    for (const Visit& leave : {Visit{2, {}, 0.5f}, Visit{0, {0}, 1.0f}, Visit{0, {0}, 1.0f}})
    {
        maps.Data[EventMapId] = Explored(leave.Active);
        runtime.Await(timedEvent->StartGame());
        Leave();
        EXPECT_EQ(mode.Data()->CompletedIntervals, leave.Completed);
        EXPECT_FLOAT_EQ(timedEvent->GameProgress(), leave.Progress);
    }
    EXPECT_EQ(GamesFinished, 3);
    // All three visits took place in interval 0, so there was no reason to reload the map.
    EXPECT_FALSE(shown.back().ForceMapReload);

    // 49 hours is just past the second day, so the update goes from interval 0 to 2 in one step.
    clock.Utc = Opening + Engine::TimeSpan::FromHours(49);
    timedEvent->OnUpdate();
    EXPECT_EQ(mode.CurrentInterval(), 2);
    // Moves on by one interval without the clock. Nothing is recorded for the interval left
    // behind: the final list holds 0 and 3, but not 2.
    mode.CompleteInterval();
    EXPECT_EQ(mode.CurrentInterval(), 3);
    runtime.Await(timedEvent->StartGame());
    // Two interval changes lie behind this entry, yet they ask for a single reload. The entry
    // after it comes without one, so the request was used up here.
    EXPECT_TRUE(shown.back().ForceMapReload);
    Leave();
    runtime.Await(timedEvent->StartGame());
    EXPECT_FALSE(shown.back().ForceMapReload);

    // 98 percent counts as fully explored for the intervals, as it does on the map's tile.
    maps.Data[EventMapId] = Explored(1, 50);
    // 49 of 50 objects are gone, a share of 0.98. The interval recorded is the current one, 3.
    Leave();
    EXPECT_EQ(mode.Data()->CompletedIntervals, (std::vector<int32_t>{0, 3}));
}

// The refreshing map's panel shows how much of the map is explored with two decimals; the map
// event's panel, once the event is over, opens its main tab and still shows the map's progress.
TEST_F(MapModesTest, TheMapPanelsShowTheExploredShareAlsoOnceTheEventIsOver)
{
    using Scripts::Runtime::Map::MapInstanceDetail;
    // Builds a map tile with just the percentage label, the part that these checks read.
    const auto tile = [](Engine::SceneObject* panel)
    {
        auto* detail = Engine::SceneObject::Create("Map", panel)->AddComponent<MapInstanceDetail>();
        detail->PercentageLabel =
            Engine::SceneObject::Create("Progress", detail->Owner())->AddComponent<Engine::UI::Text>();
        return detail;
    };
    maps.Data[EventMapId] = Explored(2);

    RefreshingMapGameMode& refreshing = Begin<RefreshingMapGameMode>();
    Ready(refreshing.Starting());
    maps.Data[EventMapId] = Explored(2);
    auto* intervals = Engine::SceneObject::Create("Refreshing")->AddComponent<IntervalMapGameModeVisualPrefab>();
    intervals->m_Progress =
        Engine::SceneObject::Create("Explored", intervals->Owner())->AddComponent<Engine::UI::Text>();
    intervals->MapTile = tile(intervals->Owner());
    intervals->Initialize(context, refreshing);
    intervals->Setup(refreshing, *timedEvent);
    // The panel's own label and the tile write the same share in two formats: two decimals without
    // a space, and one decimal with a space.
    EXPECT_EQ(intervals->m_Progress.Get()->GetText(), "50.00%");
    EXPECT_EQ(intervals->MapTile.Get()->PercentageLabel.Get()->GetText(), "50.0 %");

    MapGameMode& map = Begin<MapGameMode>();
    Ready(map.Starting());
    // Set after the start, because a new run of the map event clears the record. One of four
    // objects left makes 75 percent.
    maps.Data[EventMapId] = Explored(1);
    auto* panel = Engine::SceneObject::Create("MapEvent")->AddComponent<MapGameModeVisualPrefab>();
    panel->MapTile = tile(panel->Owner());
    panel->FinishedMapTile = tile(panel->Owner());
    auto* mainTab = Engine::SceneObject::Create("MainTab")->AddComponent<Engine::UI::Button>();
    CallCounter opened;
    mainTab->onClick.AddListener({&opened, &CallCounter::Call});
    panel->MainTabButton = mainTab;
    panel->Initialize(context, map);
    // One day past the end of the four-day schedule. The event counts as finished from the clock
    // alone, without an update in between.
    clock.Utc = Opening + Engine::TimeSpan::FromDays(5);
    ASSERT_TRUE(timedEvent->Finished());
    panel->Setup(map, *timedEvent);
    // Setup presses the main tab's button itself, exactly once.
    EXPECT_EQ(opened.Calls, 1);
    for (MapInstanceDetail* shown : {panel->MapTile.Get(), panel->FinishedMapTile.Get()})
        EXPECT_EQ(shown->PercentageLabel.Get()->GetText(), "75.0 %");
}

// The stand-alone map panels come from their templates inside the event popup, laid out within
// the canvas: the map with its explored share, the calendar (on its own tab for the map event)
// and a play button that opens the map. The popup shown again for another event does not wake the
// panel of the first, whose event is gone by then.
TEST_F(MapModesTest, TheMapPanelTemplatesShowAndPlayTheMapInTheEventPopup)
{
    using Scripts::Runtime::TimedEvents::ITimedEvent;
    using Scripts::Runtime::TimedEvents::TimedEventPopup;
    RegisterEventPanelsContent();
    stack.RegisterTemplate<TimedEventPopup>(TimedEventPopup::TemplateAddress, &TimedEventPopup::BuildTemplate);
    stack.Draw(runtime);
    // The definitions name their panels by address, and the popup builds the panel from there.
    // This has to be in place before the popup is opened.
    mapDefinition->EventMapVisualPrefab = Engine::AssetRef(MapPanelAddress);
    refreshingDefinition->VisualPrefab = Engine::AssetRef(RefreshingMapPanelAddress);
    const auto open = [&]
    {
        // The event is cast to its interface before it is passed on, so that the popup receives a
        // pointer of that type.
        stack.holder->Show(TimedEventPopup::ID, static_cast<ITimedEvent*>(timedEvent.get()));
        TimedEventPopup* popup = stack.WaitForPopup<TimedEventPopup>(runtime);
        // A few frames let the panel and its layout settle before positions are measured.
        runtime.RunFrames(3);
        const auto faults =
            Engine::Testing::CheckLayout(*stack.canvas, Engine::Rect(0, 0, static_cast<float>(Engine::Screen::Width()),
                                                                     static_cast<float>(Engine::Screen::Height())));
        EXPECT_TRUE(faults.empty()) << Engine::Testing::Describe(faults);
        return popup;
    };
    // Returns nothing because ASSERT_NE may only be used in a function without a result. `open`
    // has to hand back the popup, so its callers do the asserting.
    const auto play = [&](TimedEventPopup& popup, const char* button)
    {
        const size_t before = shown.size();
        Engine::SceneObject* play = popup.VisualPrefab()->Owner()->Find(button);
        ASSERT_NE(play, nullptr) << button;
        play->GetComponent<Engine::UI::Button>()->onClick.Invoke();
        // The map opens some frames after the press, so the frames run until one more showing is
        // recorded.
        runtime.RunUntil([&] { return shown.size() > before; });
        EXPECT_EQ(shown.size(), before + 1) << "the play button opens the map";
        Leave();
        // The popup must be closed as well, so that the next `open` shows it again for the new
        // event.
        runtime.Await(stack.holder->Close(TimedEventPopup::ID)->WaitForFinish());
    };

    RefreshingMapGameMode& refreshing = Begin<RefreshingMapGameMode>();
    Ready(refreshing.Starting());
    maps.Data[EventMapId] = Explored(2);
    TimedEventPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    // The cast checks that the address led to the refreshing event's panel and not just to some
    // panel.
    auto* intervals = dynamic_cast<IntervalMapGameModeVisualPrefab*>(popup->VisualPrefab());
    ASSERT_NE(intervals, nullptr);
    EXPECT_EQ(intervals->m_Progress.Get()->GetText(), "50.00%");
    EXPECT_NE(intervals->CalendarTab.Get(), nullptr);
    play(*popup, "Running/Play");

    // Destroys the refreshing event while its panel may still be known to the popup, the case the
    // second opening is about.
    MapGameMode& map = Begin<MapGameMode>();
    Ready(map.Starting());
    maps.Data[EventMapId] = Explored(1);
    popup = open();
    ASSERT_NE(popup, nullptr);
    auto* panel = dynamic_cast<MapGameModeVisualPrefab*>(popup->VisualPrefab());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MapTile.Get()->PercentageLabel.Get()->GetText(), "75.0 %");
    Engine::SceneObject* main = panel->Owner()->Find("Main");
    Engine::SceneObject* calendar = panel->Owner()->Find("CalendarTab");
    // The two tabs exclude each other, so both are checked after each press. Going back to the
    // main tab also restores the tab under which this panel keeps its play button.
    panel->Owner()->Find("CalendarTabButton")->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_TRUE(calendar->ActiveSelf());
    EXPECT_FALSE(main->ActiveSelf());
    panel->MainTabButton.Get()->onClick.Invoke();
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(calendar->ActiveSelf());
    play(*popup, "Main/Running/Play");
}
