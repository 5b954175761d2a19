/*
 * Runs the campaign map service against headless fakes to check how battle powers are scaled,
 * which map is the default and how a map is started. The fixture puts map settings into the asset
 * catalog, loads a campaign folder and, once a test calls Start, wires the services and the screen
 * stack together. Some tests ask the service directly for a scaled copy of a map's settings, while
 * others start a map and read back what the map screen received. That data comes through a global
 * pointer to the fixture's list, so the fixture has to outlive the screen stack's work.
 */
#include "game/Campaing/CampaignMapService.h"
#include "CampaignTestSettings.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Addressables/AddressableManager.h"
#include "game/Campaing/CampaignService.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Map/Interactables/MapInteractablesSettings.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapSettings.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/WorldmapTesting/FakeMapDataManager.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CampaignTesting;
using Scripts::Runtime::Campaing::CampaignMapService;
using Scripts::Runtime::Campaing::CampaignService;
using Scripts::Runtime::Campaing::CampaingData;
using Scripts::Runtime::Map::MapSettings;
using Scripts::Runtime::Map::Interactables::MapInteractablesSettings;
using Scripts::Runtime::Screens::MapScreen;
using Scripts::Runtime::Screens::MapScreenData;

namespace CampaignMapServiceTesting
{
    // Covers the map screen as the campaign's maps do (outside the anonymous namespace: the screen
    // loader's coroutine is instantiated over it).
    class CoveringPopup : public Korvel::Framework::Screens::ScreenView<CoveringPopup>
    {
    };
} // namespace CampaignMapServiceTesting

namespace
{
    using CampaignMapServiceTesting::CoveringPopup;
    // Screens are built from a template and have no link to the fixture, so they reach its list
    // through this pointer. The fixture sets it in its constructor and clears it in its
    // destructor.
    std::vector<MapScreenData>* g_Shown = nullptr;

    // A map screen that writes down what it was shown with and loads nothing.
    class RecordingMapScreen : public Engine::Behaviour<RecordingMapScreen, MapScreen>
    {
    protected:
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override
        {
            if (g_Shown != nullptr)
                g_Shown->push_back(std::move(data));
            return Engine::Task<>::CompletedTask();
        }
    };

    // Builds the screen by hand, so the canvas group that the screen refers to has to be added and
    // assigned here. The fixture registers this template for MapScreen, which makes code that
    // shows a MapScreen get the recording one.
    Engine::SceneObject* MapTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("MapScreen");
        root->AddComponent<Engine::UI::LayoutRect>();
        root->AddComponent<RecordingMapScreen>()->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        return root;
    }

    // Builds one entry of a campaign's offset list. The callers leave the modifier at 1.
    Json Offset(int32_t mapId, int64_t start, int64_t end, float modifier = 1)
    {
        return Json{{"Map", MapShortId(mapId)}, {"Start", start}, {"End", end}, {"Modifier", modifier}};
    }

    // Campaign 1 scales by the opening power: maps 10 to 15, with offsets for 10 (the first, the
    // start of the campaign), 11, 13 and 15. Campaign 2 (maps 2 and 21) is scaled remotely.
    // Campaign 3 has no maps; campaign 4 asks for the offset and lists none.
    Json Folder()
    {
        Json main = CampaignOf(1, {{10, 1}, {11, 2}, {12, 3}, {13, 4}, {14, 5}, {15, 6}},
                               {{"UseMigrationOffset", true},
                                {"MigrationOffset", Json::array({Offset(10, 1000, 1500), Offset(11, 2000, 4000),
                                                                 Offset(13, 2000, 4000), Offset(15, 2000, 4000)})}});
        // Only campaign 1 has a usable offset list, so each other campaign reaches a different
        // branch. The second power interval holds 9.0 on purpose: if it were picked for D 600, map
        // 11 would start at 2000 + 600 * 9 = 7400 instead of 2300, and the expected powers would
        // be far off.
        Json folder = FolderOf(
            {main, CampaignOf(2, {{2, 1}, {21, 2}}), CampaignOf(3, {}),
             CampaignOf(4, {{40, 1}}, {{"UseMigrationOffset", true}})},
            {{"CampaignPowerCalculations",
              {{"PowerCoefIntervals", Json::array({Json{{"Power", 1600}, {"Start", 0.5}, {"End", 2.0}},
                                                   Json{{"Power", 1000000}, {"Start", 9.0}, {"End", 9.0}}})}}}});
        folder["Rudoridad"] = main["ID"];
        return folder;
    }

    // Keeps the order of the list, so a comparison also shows whether scaling moved a battle to
    // another place.
    std::vector<float> Powers(const MapInteractablesSettings& settings)
    {
        std::vector<float> powers;
        for (const auto& battle : settings.Battles)
            powers.push_back(battle.Power);
        return powers;
    }

    // Holds one set of fakes and services per test. A test first arranges what it needs, then
    // calls Start, then uses the services.
    class CampaignMapServiceTest : public ::testing::Test
    {
    protected:
        CampaignMapServiceTest()
        {
            g_Shown = &shown;
            Korvel::Framework::Addressables::AddressableManager::Reset();
            // The local pointer ends with each pass, so the raw pointer kept in the settings map
            // relies on the catalog holding the asset. Starting a map hands the service only the
            // map definition, which is why its settings must be found under this address.
            for (int32_t id : {10, 11, 12, 13, 14, 15, 2, 21, 40})
            {
                auto asset = Engine::DataAsset::Create<MapSettings>();
                Engine::Catalog::Current().Add("maps/" + std::to_string(id) + "/settings", asset);
                settings[id] = asset.get();
            }
            stack.RegisterTemplate<MapScreen>("test/Map", &MapTemplate);
            locator.Holder = stack.holder;
        }
        ~CampaignMapServiceTest() override
        {
            // The stack stops while the list and the services still exist, and the pointer is
            // cleared only afterwards, so a late screen can't write into a destroyed list.
            stack.Stop();
            g_Shown = nullptr;
        }

        // Kept apart from the constructor so that a test can fill the fakes or register more
        // templates first. The context starts before the stack, which is given that context.
        void Start()
        {
            context.Start({&mapData, &remote, &army, &locator, &campaigns, &campaignMaps});
            stack.Start(context, runtime);
        }

        // Gives nullptr for an id that the folder doesn't hold. Scaled dereferences the result, so
        // it needs an id from the folder.
        Scripts::Runtime::Map::MapDefinition* Map(int32_t id) const
        {
            Scripts::Runtime::Map::MapDefinition* map = nullptr;
            LoadedFolder()->TryGetMap(id, map);
            return map;
        }

        // Replaces the battles in the shared settings asset, in the order given. The map id must
        // be one of those the constructor registered, because indexing with another id would
        // insert a null pointer and then dereference it.
        void Battles(int32_t mapId, std::vector<float> powers)
        {
            settings[mapId]->InteractableSettings->Battles.clear();
            for (float power : powers)
            {
                Scripts::Runtime::Map::Interactables::BattleInteractableSettings battle;
                battle.Power = power;
                settings[mapId]->InteractableSettings->Battles.push_back(battle);
            }
        }

        // Asks the service for the scaled settings without loading an asset or showing a screen. A
        // null result means that the map has no override and keeps its designed values.
        std::shared_ptr<const MapInteractablesSettings> Scaled(int32_t campaignId, int32_t mapId)
        {
            return campaignMaps.GetCampaignMapInteractablesSetup(campaigns.GetCampaign(campaignId), *Map(mapId),
                                                                 *settings[mapId]);
        }

        // The order of these members matters. The registry loads the folder before the two
        // campaign services are built from LoadedFolder, and since members are destroyed in
        // reverse, the services go before the registry and the runtime goes last.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::SettingsRegistryLoad registry{"Maps", Folder()};
        Scripts::Testing::TestScreenStack stack;
        std::map<int32_t, MapSettings*> settings;
        std::vector<MapScreenData> shown;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::FakeMapDataManager mapData;
        Scripts::Testing::FakeRemoteConfig remote;
        Scripts::Testing::InMemoryArmy army;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        CampaignService campaigns{LoadedFolder()};
        CampaignMapService campaignMaps{LoadedFolder()};
    };
} // namespace

// Map 11 has index 1 in campaign 1. D is the opening power less the start of the campaign's first
// map, 1600 - 1000 = 600. The new range is 2000 + 600 * 0.5 = 2300 to 4000 + 600 * 2.0 = 5200,
// which gives the factors 2300 / 2000 = 1.15 and 5200 / 4000 = 1.3. Sorted by power, the battles
// get 1.15, 1.225 and 1.3, so 100 becomes 115, 200 becomes 245 and 300 becomes 390, each at its
// old place in the list.
TEST_F(CampaignMapServiceTest, TheOpeningPowerRaisesTheBattlesAlongTheCurveOnACopy)
{
    Start();
    campaignMaps.SetCampaignOpeningPower(1600, 1, 1);
    Battles(11, {300, 100, 200});
    auto scaled = Scaled(1, 11);
    ASSERT_NE(scaled, nullptr);
    EXPECT_NE(scaled.get(), settings[11]->InteractableSettings.get());
    EXPECT_THAT(Powers(*scaled),
                ::testing::ElementsAre(::testing::FloatNear(390, 0.01f), ::testing::FloatNear(115, 0.01f),
                                       ::testing::FloatNear(245, 0.01f)))
        << "D 600: NewStart 2300, NewEnd 5200, a 1.15, b 1.3; placed by power";
    EXPECT_THAT(Powers(*settings[11]->InteractableSettings), ::testing::ElementsAre(300, 100, 200))
        << "the designer's asset is never changed";

    // The factor follows the rank and not the power itself: the first 100 gets 1.15 and the second
    // 1.225, which makes 115 and 122.5. An unstable sort could swap the two.
    Battles(11, {100, 100, 300});
    EXPECT_THAT(Powers(*Scaled(1, 11)),
                ::testing::ElementsAre(::testing::FloatNear(115, 0.01f), ::testing::FloatNear(122.5f, 0.01f),
                                       ::testing::FloatNear(390, 0.01f)))
        << "equal powers keep their order";
    // With one battle there is no distance to spread the factors over, so it gets the first one:
    // 200 * 1.15 = 230.
    Battles(11, {200});
    EXPECT_THAT(Powers(*Scaled(1, 11)), ::testing::ElementsAre(::testing::FloatNear(230, 0.01f)))
        << "a single battle takes the first key";
    // An empty list is different from a map that isn't scaled: the result is a copy without
    // battles, not null.
    Battles(11, {});
    scaled = Scaled(1, 11);
    ASSERT_NE(scaled, nullptr) << "no battles still gives a copy";
    EXPECT_TRUE(scaled->Battles.empty());
}

TEST_F(CampaignMapServiceTest, NothingIsScaledWithoutAPowerAboveTheCampaignsStartOrWithoutTheMapsOffset)
{
    Start();
    Battles(11, {100});
    Battles(12, {100});
    EXPECT_EQ(Scaled(1, 11), nullptr) << "no power recorded";
    campaignMaps.SetCampaignOpeningPower(1000, 1, 1);
    EXPECT_EQ(Scaled(1, 11), nullptr) << "D = 0";
    campaignMaps.SetCampaignOpeningPower(1001, 1, 1);
    EXPECT_NE(Scaled(1, 11), nullptr) << "D = 1";
    // Map 12 comes after map 11 and inherits its recorded 1001, so the power isn't what stops the
    // scaling here. The lack of an entry in the offset list is.
    EXPECT_EQ(Scaled(1, 12), nullptr) << "map 12 has no offset of its own";
    // Campaign 4 sets the offset flag but has no list. That is treated as broken settings and
    // throws, unlike a list that merely leaves out one map, which gives null.
    campaignMaps.SetCampaignOpeningPower(2000, 4, 0);
    EXPECT_THROW(Scaled(4, 40), std::logic_error) << "a campaign on the offset must list one";
    EXPECT_THROW(campaignMaps.GetCampaignMapInteractablesSetup(nullptr, *Map(11), *settings[11]), std::logic_error);
}

TEST_F(CampaignMapServiceTest, AMapTakesTheOpeningPowerOfTheNearestEarlierMapThatRecordedOne)
{
    Start();
    campaignMaps.SetCampaignOpeningPower(1100, 1, 0);
    campaignMaps.SetCampaignOpeningPower(1300, 1, 2);
    // A record of another campaign at a higher index, which must not leak into the lookups for
    // campaign 1.
    campaignMaps.SetCampaignOpeningPower(1700, 2, 4);
    // Index 1 has no record and falls back to index 0, while 3 and 5 fall back to index 2. Index
    // -1 lies before every record and gives -1, the value for no power.
    const std::vector<std::pair<int32_t, int64_t>> expected{{0, 1100}, {1, 1100}, {2, 1300},
                                                            {3, 1300}, {5, 1300}, {-1, -1}};
    for (const auto& [index, power] : expected)
        EXPECT_EQ(campaignMaps.PowerRepository().GetPowerBasePower(1, index), power) << index;
    EXPECT_EQ(campaignMaps.PowerRepository().GetPowerBasePower(2, 0), -1) << "a campaign without an earlier record";
    EXPECT_EQ(campaignMaps.PowerRepository().GetPowerBasePower(3, 0), -1);

    // Recording again for the same campaign and map index replaces the entry, so the size stays at
    // 3 and index 1 now inherits 1200.
    campaignMaps.SetCampaignOpeningPower(1200, 1, 0);
    EXPECT_EQ(campaignMaps.PowerRepository().Data().Data.size(), 3u) << "one entry per campaign map";
    EXPECT_EQ(campaignMaps.PowerRepository().GetPowerBasePower(1, 1), 1200);
    // Nothing here asks for a save, so finding the entry in the preferences shows that recording a
    // power also stores it.
    const std::string saved = Engine::Storage::Prefs::GetString("CampaignsPowerMapBasedMigration");
    EXPECT_NE(saved.find(R"({"OpeningPower":1200,"CampaignId":1,"MapIndex":0})"), std::string::npos) << saved;
}

// Campaign 2 doesn't use the offset, so the remote multiplier for the map id applies to each
// battle alike: 100 * 1.5 = 150 and 300 * 1.5 = 450. No opening power is needed for this.
TEST_F(CampaignMapServiceTest, ARemoteMultiplierScalesOnlyTheBattlesOfItsMap)
{
    remote.Record.MapBattlesPowerOverrides.Overrides = {{2, 1.5f}, {21, 0}};
    Start();
    Battles(2, {100, 300});
    Scripts::Runtime::Map::Interactables::ChestInteractableSettings chest;
    settings[2]->InteractableSettings->Chests.push_back(chest);
    auto scaled = Scaled(2, 2);
    ASSERT_NE(scaled, nullptr);
    EXPECT_THAT(Powers(*scaled), ::testing::ElementsAre(150, 450));
    EXPECT_EQ(scaled->Chests.size(), 1u) << "chests are copied as they are";
    EXPECT_THAT(Powers(*settings[2]->InteractableSettings), ::testing::ElementsAre(100, 300));
    Battles(21, {100});
    EXPECT_EQ(Scaled(2, 21), nullptr) << "a multiplier of 0";
    // Cleared after Start, so the null that follows shows that the service looks at the current
    // overrides on each request and keeps no earlier result.
    remote.Record.MapBattlesPowerOverrides.Overrides.clear();
    EXPECT_EQ(Scaled(2, 2), nullptr) << "no override for the map";
}

TEST_F(CampaignMapServiceTest, StartingANewMapThatAsksForItRecordsTheArmyAndScalesTheMapWithIt)
{
    Start();
    settings[11]->HasOffset = true;
    settings[12]->HasOffset = false;
    Battles(11, {300, 100, 200});
    struct Case
    {
        const char* Name;
        int32_t Map;
        bool IsNew;
        int64_t Army;
        int64_t RecordedAtIndex1;
    };
    // The cases share one service and build on each other, so their order matters. The first two
    // must leave index 1 empty for the third to fill, and the fourth needs the 1600 that the third
    // recorded.
    const Case cases[] = {
        {"a map not new records nothing", 11, false, 1600, -1},
        {"a map without the flag records nothing", 12, true, 1600, -1},
        {"a new map with the flag records the army", 11, true, 1600, 1600},
        {"started again, not new, it keeps that power", 11, false, 5000, 1600},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        army.Score = c.Army;
        shown.clear();
        runtime.Await(campaignMaps.StartCampaignMap(1, Map(c.Map), c.IsNew));
        // The start task can finish before the screen has been set up, so the runtime goes on
        // until the data arrives. If it never does, the size check below fails.
        runtime.RunUntil([&] { return !shown.empty(); });
        EXPECT_EQ(campaignMaps.PowerRepository().GetPowerBasePower(1, 1), c.RecordedAtIndex1);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].MapSetup.Map, Map(c.Map));
        if (c.Map == 11 && c.RecordedAtIndex1 > 0)
        {
            // The fourth case has an army of 5000 but still expects the powers for 1600. It also
            // shows that scaling doesn't build up: applied to its own result, it would turn 390
            // into 390 * 1.3 = 507.
            ASSERT_NE(shown[0].MapSetup.InteractableSettingsOverride, nullptr);
            EXPECT_THAT(Powers(*shown[0].MapSetup.InteractableSettingsOverride),
                        ::testing::ElementsAre(::testing::FloatNear(390, 0.01f), ::testing::FloatNear(115, 0.01f),
                                               ::testing::FloatNear(245, 0.01f)))
                << "scaled from the designed values every time";
        }
        // Takes the map screen off the stack so that the next case starts without one.
        runtime.Await(stack.holder->Close(MapScreen::ID)->WaitForFinish());
    }
    EXPECT_THAT(Powers(*settings[11]->InteractableSettings), ::testing::ElementsAre(300, 100, 200));
    // Campaign 9 isn't in the folder, and an unknown campaign id is refused with an exception.
    EXPECT_THROW(runtime.Await(campaignMaps.StartCampaignMap(9, Map(11), true)), std::invalid_argument);
}

TEST_F(CampaignMapServiceTest, TheDefaultMapIsTheSavedOneThenTheCurrentCampaignsFirstThenMapTwo)
{
    // Only map 2 has a multiplier, so an override in the result tells that map 2 was scaled, while
    // map 21 comes back without one.
    remote.Record.MapBattlesPowerOverrides.Overrides = {{2, 2.0f}};
    Start();
    Battles(2, {100});
    struct Case
    {
        const char* Name;
        int32_t Playing;
        int32_t Current;
        int32_t Expected;
        bool Scaled;
    };
    // Map 99 doesn't exist, which forces the fallback. Campaign 3 has no maps, so the last resort
    // is map 2, and its multiplier applies although campaign 3 doesn't list that map.
    const Case cases[] = {
        {"the saved map, whatever the campaign", 21, 1, 21, false},
        {"an unknown saved map: the current campaign's first", 99, 2, 2, true},
        {"an empty current campaign: map 2, scaled for that campaign", 99, 3, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        mapData.Playing = c.Playing;
        campaigns.SetCurrentCampaign(c.Current);
        const Scripts::Runtime::Map::MapLoadSetup setup = runtime.Await(campaignMaps.GetDefaultMap());
        EXPECT_EQ(setup.Map, Map(c.Expected));
        EXPECT_EQ(setup.InteractableSettingsOverride != nullptr, c.Scaled);
        EXPECT_FALSE(setup.OverridePlayerPos);
    }
    // Setting an unknown campaign id leaves no current campaign. Map 2 could still be found, but
    // scaling needs a campaign, so the call throws.
    mapData.Playing = 99;
    campaigns.SetCurrentCampaign(42);
    EXPECT_THROW(runtime.Await(campaignMaps.GetDefaultMap()), std::logic_error) << "no current campaign to scale for";
}

TEST(CampaignDefaultMap, WithoutAnyMapToShowItFailsWithItsMessage)
{
    Engine::Testing::HeadlessRuntime runtime;
    // Every fallback fails here: map 99 is unknown, campaign 1 is empty and the folder has no map
    // 2. Map 7 of campaign 5 isn't taken in their place.
    Scripts::Testing::SettingsRegistryLoad registry{"Maps", FolderOf({CampaignOf(1, {}), CampaignOf(5, {{7, 1}})})};
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    Scripts::Testing::FakeMapDataManager mapData;
    mapData.Playing = 99;
    CampaignService campaigns{LoadedFolder()};
    CampaignMapService campaignMaps{LoadedFolder()};
    context.Start({&mapData, &campaigns, &campaignMaps});
    try
    {
        runtime.Await(campaignMaps.GetDefaultMap());
        ADD_FAILURE() << "no map to show";
    }
    catch (const std::logic_error& error)
    {
        // The text is compared exactly, including the space at its end, which is why the exception
        // is caught by hand instead of with EXPECT_THROW.
        EXPECT_STREQ(error.what(), "No map found Something Seriously Wrong!!! ");
    }
}

TEST(CampaignPowerMigration, AnOldSinglePowerGoesToTheFirstMapOfRudoridadAndIsSavedAtOnce)
{
    Engine::Testing::HeadlessRuntime runtime;
    Json rudoridad = CampaignOf(6, {{60, 1}});
    // The target campaign comes second, after an empty one, so the expected id 6 can only come
    // from the folder's entry and not from the position in the list.
    Json folder = FolderOf({CampaignOf(1, {}), rudoridad});
    folder["Rudoridad"] = rudoridad["ID"];
    Scripts::Testing::SettingsRegistryLoad registry{"Maps", folder};
    struct Case
    {
        const char* Old;
        const char* Saved;
    };
    // Only a power above 0 is carried over. For -1 and 0 an empty list is still written, so the
    // new key exists after the start in each case.
    const Case cases[] = {
        {R"({"OpeningPower":-1})", R"({"Data":[]})"},
        {R"({"OpeningPower":0})", R"({"Data":[]})"},
        {R"({"OpeningPower":700})", R"({"Data":[{"OpeningPower":700,"CampaignId":6,"MapIndex":0}]})"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Old);
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        // The old value must be stored before the context starts, because the services convert it
        // during their start. Each case builds its own context and services so that this start
        // happens again.
        Engine::Storage::Prefs::SetString("CampaignsPowerMigration", c.Old);
        Scripts::Testing::FakeMapDataManager mapData;
        CampaignService campaigns{LoadedFolder()};
        CampaignMapService campaignMaps{LoadedFolder()};
        context.Start({&mapData, &campaigns, &campaignMaps});
        EXPECT_EQ(Engine::Storage::Prefs::GetString("CampaignsPowerMapBasedMigration"), c.Saved);
    }
}

// From the campaign's maps over the map screen, the map screen comes up over them with the new map.
TEST_F(CampaignMapServiceTest, UnderAPopupTheMapScreenIsBroughtOverItWithTheMap)
{
    stack.RegisterPlain<CoveringPopup>("CoveringPopup");
    Start();
    runtime.Await(campaignMaps.StartCampaignMap(1, Map(10), false));
    // Waits for the stack to settle as well, so that the popup isn't requested while the map
    // screen is still coming up.
    runtime.RunUntil([&] { return !shown.empty() && !stack.holder->IsProcessing(); });
    runtime.Await(stack.holder->Show(CoveringPopup::ID, true)->WaitForShow());
    // Drops the record of the first start, so the single entry expected below belongs to the
    // second.
    shown.clear();

    runtime.Await(campaignMaps.StartCampaignMap(1, Map(11), false));
    runtime.RunUntil([&] { return !shown.empty() && !stack.holder->IsProcessing(); });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].MapSetup.Map, Map(11));
    // With true only the top of the stack is looked at, with false the whole stack. Together the
    // two checks prove the order of the screens.
    EXPECT_NE(stack.holder->GetOnStack<MapScreen>(true), nullptr) << "the map screen is the top";
    EXPECT_NE(stack.holder->GetOnStack<CoveringPopup>(false), nullptr) << "the popup stays under it";
}
