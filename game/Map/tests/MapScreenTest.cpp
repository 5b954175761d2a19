/*
 * Drives the map screen frame by frame and checks what it shows, when it loads a map and when it
 * reports one as entered or left. Tests add a map, show it, and then press buttons, publish
 * messages or put other screens on top. Two records are compared afterwards: Log holds entries
 * such as entering, leaving and recentering, while maps.Log holds the requests made to the map
 * service. Time is counted in frames, sixty to the second, so a check is only meaningful after
 * enough of them have run.
 */
#include "MapScreenFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/PickupView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace MapScreenTesting;
using Scripts::Runtime::Map::MapType;
using Scripts::Runtime::Screens::OverlayType;

namespace
{
    // The test framework makes a new object of this class for each test, so its member state does
    // not carry over from one test to the next.
    class MapScreenTest : public ::testing::Test, public MapScreenFixture
    {
    protected:
        // The back button's press, as the player makes it.
        void PressBack(MapScreen& screen)
        {
            screen.BackButton->onClick.Invoke();
            // The press only starts the close; the checks that follow a press rely on these frames
            // to let it finish.
            runtime.RunFrames(10);
        }

        template <typename TScreen> void ShowOnTop()
        {
            // Waits for the show itself and then runs two more frames, so that reactions to the
            // new top screen are in the logs before a test reads them.
            runtime.Await(stack.holder->Show(TScreen::ID, true)->WaitForShow());
            runtime.RunFrames(2);
        }

        template <typename TScreen> void CloseTop()
        {
            runtime.Await(stack.holder->Close(Engine::TypeInfo::Of<TScreen>())->WaitForFinish());
            runtime.RunFrames(2);
        }

        bool OnStack() const { return stack.holder->GetOnStack<MapScreen>(false) != nullptr; }
    };

    // A picked item with a count but no type, so a view showing it has to cope with a null Type.
    class Picked final : public Scripts::Runtime::Interaction::IPickupItem
    {
    public:
        explicit Picked(int32_t count) : m_Count(count) {}
        const Scripts::Runtime::Interaction::PickableItemType* Type() const override { return nullptr; }
        int32_t Count() const override { return m_Count; }

    private:
        int32_t m_Count;
    };
} // namespace

TEST_F(MapScreenTest, ShowsALoadedMapAgainWithoutLoadingAndReloadsWhenAsked)
{
    int showed = 0;
    auto count = [&showed](MapScreen*) { ++showed; };
    MapScreen::OnShowed().Add(count);
    Scripts::Runtime::Map::MapDefinition* map = AddMap(5, MapType::Dungeon);

    MapScreen* screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->CurrentMap(), 5);
    PressBack(*screen);
    // The same map again: shown and its widgets rebuilt, nothing loaded or entered.
    screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    PressBack(*screen);
    // The second argument asks for a reload, although map 5 is already loaded.
    screen = ShowMap(map, true);
    ASSERT_NE(screen, nullptr);

    // Three shows but only two entries and two loads: the second show found its map in place. The
    // press after the third show comes later, so two leaves are logged here.
    EXPECT_EQ(showed, 3);
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5", "left 5", "enter 3 5"}));
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "load 5"), 2);
    // Kept after the map is left.
    PressBack(*screen);
    EXPECT_EQ(screen->CurrentMap(), 5);
}

TEST_F(MapScreenTest, ANullMapFailsBeforeLoadingAndAFailedLoadPublishesNothing)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // Emptied after the first, valid show, so that the check below sees only what the null map
    // causes.
    maps.Log.clear();
    try
    {
        runtime.Await(screen->ShowMapAsync({}, false));
        // Reached only when no exception was thrown, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "a null map was shown";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Map trying to load is null");
    }
    EXPECT_TRUE(maps.Log.empty());
    PressBack(*screen);

    maps.FailLoads = true;
    EXPECT_EQ(ShowMap(AddMap(6, MapType::Dungeon)), nullptr);
    ASSERT_EQ(stack.handler.Failures.size(), 1u);
    EXPECT_NE(stack.handler.Failures[0].find("The map scene is missing"), std::string::npos);
    // Nothing about map 6 is in the log: a failed load is neither an entry nor, later, a leave.
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
}

TEST_F(MapScreenTest, ShowsTheButtonsOfTheMapsType)
{
    // Matches the Id of the Adventure case below and of no other case.
    adventures.Data.Info.MapId = 9;
    struct Case
    {
        int32_t Id;
        MapType Type;
        bool Back, World, Adventure;
    };
    // In each case exactly one of the back and world map buttons is expected, and the two
    // adventure buttons go together.
    for (const Case& c : {Case{7, MapType::Campaign, false, true, false}, Case{8, MapType::Dungeon, true, false, false},
                          Case{9, MapType::Adventure, true, false, true}, Case{10, MapType::Event, true, false, false}})
    {
        // Adds the map's Id to a failure message, since the same checks run for four maps.
        SCOPED_TRACE(c.Id);
        MapScreen* screen = ShowMap(AddMap(c.Id, c.Type));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->BackButton->Owner()->ActiveSelf(), c.Back);
        EXPECT_EQ(screen->WorldMapButton->ActiveSelf(), c.World);
        EXPECT_EQ(screen->AdventureShopButton->ActiveSelf(), c.Adventure);
        EXPECT_EQ(screen->AdventureInfoButton->ActiveSelf(), c.Adventure);
        // Clears the stack down to its bottom screen, so each case starts with a newly shown map
        // screen.
        runtime.Await(
            stack.holder->CloseUntil(Engine::TypeInfo::Of<Scripts::Testing::StackBottomScreen>())->WaitForFinish());
        runtime.RunFrames(2);
    }
}

TEST_F(MapScreenTest, TheBackButtonClosesDownToTheHubReportingTheMapLeftOnce)
{
    int callbacks = 0;
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon), false, [&callbacks] { ++callbacks; });
    ASSERT_NE(screen, nullptr);
    PressBack(*screen);
    // This press comes when the screen has already closed; the callback and the leave must both
    // still count one.
    PressBack(*screen);

    EXPECT_FALSE(OnStack());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "left 5"), 1);
}

TEST_F(MapScreenTest, OnlyTheMainScreensOnTopCountAsLeavingTheMap)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    // A popup and a battle over the map do not take the player off it.
    ShowOnTop<PopupProbe>();
    CloseTop<PopupProbe>();
    ShowOnTop<CombatProbe>();
    CloseTop<CombatProbe>();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5"}));
    // Unlike the popup and the battle, the shop counts as leaving, and does so while the map
    // screen is still on the stack beneath it.
    ShowOnTop<ShopProbe>();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
    // Back on top without a new map: no entry; and the left map is not left again.
    CloseTop<ShopProbe>();
    PressBack(*screen);
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
}

TEST_F(MapScreenTest, AFinishedTimedEventClosesToTheHubOnceARunningBattleHasClosed)
{
    Scripts::Testing::FakeTimedEvent finished(4);
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    ShowOnTop<CombatProbe>();
    events.OnEventFinished.Invoke(&finished);
    // The event is reported twice while the battle is open, yet only one leave may follow.
    events.OnEventFinished.Invoke(&finished);
    // The battle service's show of the map under its battle changes nothing: the map is there.
    stack.holder->Show(MapScreen::ID, MapScreenData{}, false);
    runtime.RunFrames(10);
    // Ten frames on, the battle and the map are both still there: the close waits for the battle
    // and is not forced through it.
    EXPECT_NE(stack.holder->GetOnStack<CombatProbe>(true), nullptr);
    EXPECT_TRUE(OnStack());
    CloseTop<CombatProbe>();
    runtime.RunFrames(10);

    EXPECT_FALSE(OnStack());
    EXPECT_EQ(Log, (std::vector<std::string>{"enter 3 5", "left 5"}));
    // Showing the map under the battle did not load it a second time.
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "load 5"), 1);

    // Without a battle the close is at once.
    screen = ShowMap(AddMap(6, MapType::Event));
    ASSERT_NE(screen, nullptr);
    events.OnEventFinished.Invoke(&finished);
    runtime.RunFrames(10);
    EXPECT_FALSE(OnStack());
}

TEST_F(MapScreenTest, APickupRisesFromBesideTheObjectAndHides)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    Picked gold(3);
    Picked wood(2);
    Scripts::Events::ObjectPickupArgs args;
    args.WorldPosition = {10, 20, 1};
    // The same item appears twice to show that entries are not merged: three items give three
    // counts, in their order.
    args.PickedItems = {&gold, &wood, &gold};
    Messages::Publish(Channels::PICKUP_OBJECT, &args);

    Engine::SceneObject* view = screen->PickupVIew->Owner();
    EXPECT_TRUE(view->ActiveSelf());
    const Engine::Vector3 start = view->GetTransform()->Position();
    // The view starts 150 to the right of the object, 10 + 150 = 160, with y and z unchanged.
    EXPECT_FLOAT_EQ(start.x, 160);
    EXPECT_FLOAT_EQ(start.y, 20);
    EXPECT_FLOAT_EQ(start.z, 1);
    std::vector<std::string> counts;
    for (const auto& entry : screen->PickupVIew->Instances())
        counts.push_back(entry->Count->GetText());
    EXPECT_EQ(counts, (std::vector<std::string>{"+3", "+2", "+3"}));
    // In-out quartic: a quarter of the way in time is 1/32 of the way up.
    runtime.RunFrames(15);
    // At a quarter of the time the easing gives 8 * 0.25^4 = 1/32, so y is about 20 + 4.7; the
    // wide tolerance allows for a frame more or less.
    EXPECT_NEAR(view->GetTransform()->Position().y, 20 + 150.0f / 32, 2.5f);
    EXPECT_FLOAT_EQ(view->GetTransform()->Position().x, 160) << "only y moves";
    runtime.RunFrames(50);
    // After 65 frames the one-second rise is over: y has gained the full 150, and the view is
    // hidden.
    EXPECT_NEAR(view->GetTransform()->Position().y, 170, 0.01f);
    EXPECT_FALSE(view->ActiveSelf());
}

TEST_F(MapScreenTest, AClaimGoesToTheMapServiceAndOnlyAGrantedOneRedrawsTheCheckpoints)
{
    Scripts::Runtime::Map::MapDefinition* map = AddMap(5, MapType::Dungeon);
    Instance(5)->Settings->ProgressRewards.Rewards.push_back({0.5f, 1});
    // Ten interactables with none active mean full progress, which is past the reward's mark at
    // 0.5.
    maps.Data[5].ProgresInteractablesCount = 10;
    MapScreen* screen = ShowMap(map);
    ASSERT_NE(screen, nullptr);
    Scripts::UI::MapScreen::MapProgress& progress = *screen->MapProgress;
    ASSERT_TRUE(progress.ShowOnReach->ActiveSelf()) << "the cleared map's reward waits";
    auto claimed = Engine::Render::Sprite::CreatePlaceholder("Claimed", 8, 8);
    // Set after the screen was built, so the checkpoint has no sprite until something redraws it.
    progress.Graphics = {Engine::Render::Sprite::CreatePlaceholder("Unclaimed", 8, 8), claimed};
    Engine::UI::Image& checkpoint = *progress.CheckpointRewards.front()->Graphic;
    // The data already says claimed before the first click. A redraw would therefore show the
    // claimed sprite, and a missing sprite proves that none took place.
    maps.Data[5].ProgressRewardsClaimed.push_back(0);

    progress.ClaimClicked();
    EXPECT_EQ(checkpoint.GetSprite(), nullptr) << "a refused claim leaves the bar as it was";
    maps.GrantClaims = true;
    progress.ClaimClicked();
    EXPECT_EQ(checkpoint.GetSprite(), claimed);
    // The refused claim reached the service as well; only its answer differed.
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "claim 0"), 2);
}

TEST_F(MapScreenTest, TheInfoDialogHidesAfterEightSeconds)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    Scripts::Runtime::Events::MapInfoDialogArgs args;
    args.Caption = "Old well";
    args.Description = "Dry for years.";
    Messages::Publish(Channels::SHOW_INFO_DIALOG, &args);
    Engine::SceneObject* dialog = screen->InfoDialog->Owner();
    EXPECT_TRUE(dialog->ActiveSelf());
    EXPECT_EQ(screen->InfoDialog->CaptionText->GetText(), "Old well");
    // 470 frames, ten short of the eight seconds, so the dialog must still be open.
    runtime.RunFrames(60 * 8 - 10);
    EXPECT_TRUE(dialog->ActiveSelf());
    // Now 490 frames, ten past the limit.
    runtime.RunFrames(20);
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(MapScreenTest, MovingToTheOriginRecentersThenMovesTheHeroASecondLater)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    screen->OnMoveToOriginClick();
    EXPECT_EQ(Log.back(), "recenter");
    // The recentering is logged at once, but 50 frames are less than the second the hero's move
    // waits for; the 20 that follow take it past 60.
    runtime.RunFrames(50);
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "origin"), 0);
    runtime.RunFrames(20);
    EXPECT_EQ(std::count(maps.Log.begin(), maps.Log.end(), "origin"), 1);
}

TEST_F(MapScreenTest, GivesEachOverlayParentAndItsOwnObjectForAnyOtherValue)
{
    MapScreen* screen = ShowMap(AddMap(5, MapType::Dungeon));
    ASSERT_NE(screen, nullptr);
    const Scripts::Runtime::Screens::MapOverlays& overlays = *screen->Overlays;
    const std::pair<OverlayType, Engine::SceneObject*> cases[] = {
        {OverlayType::FullScreen, overlays.FullScreenOverlayParent.Get()},
        {OverlayType::Bottom, overlays.BottomScreenOverlayParent.Get()},
        {OverlayType::Top, overlays.TopScreenOverlayParent.Get()},
        {OverlayType::Left, overlays.LeftScreenOverlayParent.Get()},
        {OverlayType::Right, overlays.RightScreenOverlayParent.Get()},
        {static_cast<OverlayType>(7), overlays.Owner()},
    };
    for (const auto& [type, parent] : cases)
    {
        // Checked first, so that the comparison below cannot pass merely because both sides are
        // null.
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(overlays.GetOverlay(type), parent);
    }
}
