/*
 * Checks the map screen's widgets one by one on a bare copy of the screen's template, without a
 * stack or a map service. The progress tests build a map with the fixture's Map helper, hand it to
 * the progress bar and read back texts, active flags and reported clicks. The mini map, off-screen
 * markers, icons and debug labels are called directly with hand-made objects and positions. The
 * claim list lives in the fixture's data, which the built map points to, so a test changes it in
 * place and refreshes the bar to see the effect.
 */
#include "engine/assets/DataAsset.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/Behaviours/IBattleBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreen/InteractablesDetectorView.h"
#include "game/Map/MapScreen/MapDebugPanel.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MapScreenTemplate.h"
#include "game/Map/MapScreen/MiniMapView.h"
#include "game/Map/MapSettings.h"
#include "game/Map/SeekTarget.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/MapDefinition.h"
#include "game/WorldmapTesting/FakeWorldMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Scripts::Runtime::Map::MapType;
using Scripts::Runtime::Screens::MapScreen;
using namespace Scripts::UI::MapScreen;

namespace
{
    // A live copy of the map screen's template: its widgets without a stack.
    class MapScreenWidgetsTest : public ::testing::Test
    {
    protected:
        // The runtime member already exists when this body runs, so the template can be
        // instantiated under it.
        MapScreenWidgetsTest()
        {
            Engine::SceneObject* copy = Engine::Instantiate(Scripts::Runtime::Screens::BuildMapScreenTemplate());
            screen = copy->GetComponent<MapScreen>();
        }

        // A map whose progress is 1 - active / 1000, with rewards at the portions.
        Scripts::Runtime::Map::MapInstance& Map(int32_t active, std::vector<float> portions,
                                                std::vector<int32_t> claimed = {}, MapType type = MapType::Campaign)
        {
            // Every call overwrites the shared definition and data and replaces the instance, so a
            // reference from an earlier call is dead afterwards and a test can work with one map
            // at a time.
            definition.MapType = type;
            data.ProgresInteractablesCount = 1000;
            // Only the number of entries matters for the progress, so they may all be the same id:
            // 24 of them give 1 - 24 / 1000 = 0.976.
            data.ActiveInteractables.assign(static_cast<size_t>(active), 1);
            data.ProgressRewardsClaimed = std::move(claimed);
            Scripts::Runtime::Map::MapState state;
            // The state points at the fixture's members and copies neither, so a later push into
            // data.ProgressRewardsClaimed is seen by the map already built.
            state.Definition = &definition;
            state.Data = &data;
            instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            instance->Settings = Engine::DataAsset::Create<Scripts::Runtime::Map::MapSettings>();
            // Rewards keep the order of the portions, and their position here is the index used in
            // claims and clicks. All of them name chest 1.
            for (float portion : portions)
                instance->Settings->ProgressRewards.Rewards.push_back({portion, 1});
            return *instance;
        }

        MapProgress& Progress() { return *screen->MapProgress; }
        std::string Text(const Engine::ObjectRef<Engine::UI::Text>& text) { return text->GetText(); }

        // Declared before the other members, so it is built first and destroyed last; the map
        // instance goes away while the runtime still stands.
        Engine::Testing::HeadlessRuntime runtime;
        MapScreen* screen = nullptr;
        Scripts::Runtime::Map::MapDefinition definition;
        Scripts::Runtime::Map::Data::MapData data;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> instance;
    };

    // The battle of a map object, fought against an army of the power.
    class Battle final : public Engine::Behaviour<Battle>,
                         public Scripts::Runtime::Interaction::Behaviours::IBattleBehaviour
    {
    public:
        // Gives a reference to the public Setup, so a power set after the component was added is
        // what a label reads.
        const Scripts::Runtime::Interaction::BattleSetup& GetBattleSetup() const override { return Setup; }
        Scripts::Runtime::Interaction::BattleSetup Setup;
    };
} // namespace

TEST_F(MapScreenWidgetsTest, TheBarTruncatesItsPercentageWhileACheckpointRoundsIt)
{
    // 24 active objects make 97.6 percent: the bar cuts this to 97, while the checkpoint at 0.976
    // rounds to 98.
    Progress().Setup(Map(24, {0.976f, 0.5f, 0.25f}));
    EXPECT_EQ(Text(Progress().ProgressPercentage), "97 %");
    EXPECT_EQ(Text(Progress().CheckpointRewards[0]->ProgressText), "98 %");
    EXPECT_EQ(Text(Progress().CheckpointRewards[1]->ProgressText), "50 %");
    // From 0.98 on the map counts as cleared.
    Progress().Setup(Map(20, {0.5f}));
    // 20 active objects make exactly 0.98, the lowest progress shown as full; without that rule
    // the bar would read 98.
    EXPECT_EQ(Text(Progress().ProgressPercentage), "100 %");
}

TEST_F(MapScreenWidgetsTest, OffersTheHighestWaitingRewardThenTheOtherAfterItsClaim)
{
    std::vector<int32_t> clicks;
    auto record = [&clicks](int32_t index) { clicks.push_back(index); };
    Progress().OnProgressRewardClick.Add(record);

    // 600 active objects make 0.4, so the rewards at 0.2 and 0.3 are reached and the one at 0.9 is
    // not. Index 1 is the highest waiting.
    Scripts::Runtime::Map::MapInstance& map = Map(600, {0.2f, 0.3f, 0.9f});
    Progress().Setup(map);
    // The result tells whether a reward is waiting to be claimed, and the marker's visibility goes
    // with it.
    EXPECT_TRUE(Progress().RefreshCheckpointsReached(map));
    EXPECT_TRUE(Progress().ShowOnReach->ActiveSelf());
    Progress().ClaimClicked();
    // The map service refuses the same index again until the marker is refreshed.
    Progress().ClaimClicked();
    // Claiming index 1 leaves index 0, which the refresh below turns into the next offer.
    data.ProgressRewardsClaimed.push_back(1);
    Progress().Setup(map);
    EXPECT_TRUE(Progress().RefreshCheckpointsReached(map));
    Progress().ClaimClicked();
    data.ProgressRewardsClaimed.push_back(0);
    EXPECT_FALSE(Progress().RefreshCheckpointsReached(map));
    EXPECT_FALSE(Progress().ShowOnReach->ActiveSelf());
    // Nothing is on offer now, so this fourth click reports nothing.
    Progress().ClaimClicked();

    // Four clicks, three reports: index 1 twice before its claim was entered, then index 0.
    EXPECT_EQ(clicks, (std::vector<int32_t>{1, 1, 0}));
}

TEST_F(MapScreenWidgetsTest, HidesCheckpointsAMapHasNoRewardFor)
{
    // Progress 0.5 is past the reward at 0.4, and that reward, index 0, is already claimed.
    Progress().Setup(Map(500, {0.4f}, {0}));
    const auto& checkpoints = Progress().CheckpointRewards;
    ASSERT_EQ(checkpoints.size(), 3u);
    // The template has three checkpoints for one reward. The claimed one stays visible; the two
    // without a reward are hidden.
    EXPECT_TRUE(checkpoints[0]->Owner()->ActiveSelf());
    EXPECT_FALSE(checkpoints[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(checkpoints[2]->Owner()->ActiveSelf());
    // A reached reward that has been claimed is not waiting, so there is nothing to offer.
    EXPECT_FALSE(Progress().RefreshCheckpointsReached(Map(500, {0.4f}, {0})));
}

TEST_F(MapScreenWidgetsTest, AnAdventureMapHasAnEmptyInertBar)
{
    std::vector<int32_t> clicks;
    auto record = [&clicks](int32_t index) { clicks.push_back(index); };
    Progress().OnProgressRewardClick.Add(record);
    // Progress 0.9 with an unclaimed reward at 0.2 would be on offer on a campaign map; the
    // adventure type alone keeps the bar empty.
    Scripts::Runtime::Map::MapInstance& map = Map(100, {0.2f}, {}, MapType::Adventure);
    Progress().Setup(map);
    EXPECT_EQ(Text(Progress().ProgressPercentage), "");
    EXPECT_FALSE(Progress().Checkpoints->ActiveSelf());
    EXPECT_FALSE(Progress().ShowOnReach->ActiveSelf());
    Progress().ClaimClicked();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(MapScreenWidgetsTest, TheMiniMapArrowTurnsWithTheHeadingAndTheWidgetSlidesBack)
{
    // Degrees count counterclockwise from straight up, so right is -90 and left 90. The length
    // does not matter, and standing still gives 0.
    const std::pair<Engine::Vector2, float> headings[] = {
        {{0, 1}, 0}, {{2, 0}, -90}, {{-3, 0}, 90}, {{0, -1}, 180}, {{0, 0}, 0}};
    for (const auto& [velocity, degrees] : headings)
        EXPECT_NEAR(MiniMapView::GetAngle(velocity), degrees, 1e-3f) << velocity.x << "," << velocity.y;

    MiniMapView& miniMap = *screen->miniMapView;
    runtime.RunFrames(1);
    // Read after a frame and before hiding; the widget has to come back to this height.
    const Engine::Vector3 start = miniMap.Owner()->GetTransform()->LocalPosition();
    miniMap.Hide();
    // Half a second, enough for the slide to finish. The hidden widget lies higher than its start.
    runtime.RunFrames(30);
    EXPECT_GT(miniMap.Owner()->GetTransform()->LocalPosition().y, start.y);
    EXPECT_FALSE(miniMap.Visible());
    // The toggle acts on the current state: called while hidden, it brings the widget back.
    miniMap.ShowToggle();
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(miniMap.Owner()->GetTransform()->LocalPosition().y, start.y);
    EXPECT_TRUE(miniMap.Visible());
}

// The mini map's picture is the map's terrain at its scale, and an object's marker stands on its
// tile of it, tile (0, 0) at the picture's lower left corner.
TEST_F(MapScreenWidgetsTest, TheMiniMapPutsEachMarkerOnItsTileOfThePicture)
{
    using Scripts::Runtime::Map::Interactables::MapInetractableType;
    Scripts::Testing::FakeWorldMap map;
    map.Mini.TerainLayer = std::make_shared<Engine::Render::Texture2D>(20, 10);
    // Tiles are one unit wide and found by rounding down, so the chest at (3.5, 2.5) stands on
    // tile (3, 2).
    map.Tile = [](Engine::Vector3 at) {
        return Engine::Vector3Int{Engine::MathCs::FloorToInt(at.x), Engine::MathCs::FloorToInt(at.y), 0};
    };
    Engine::SceneObject* chest = Engine::SceneObject::Create("Chest");
    chest->GetTransform()->SetPosition({3.5f, 2.5f, 0});
    auto* object = chest->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>();
    object->SetId(7);
    // The object has to be in the list and have its kind entered under its id, 7, which is also
    // the key its marker is found by.
    map.Kinds.List = {object};
    map.Kinds.Of[7] = MapInetractableType::Chest;

    MiniMapView& miniMap = *screen->miniMapView;
    miniMap.MapLoaded(&map);
    const Engine::SceneObject* marker = miniMap.Marker(7);
    ASSERT_NE(marker, nullptr);
    const Engine::Vector3 corner = miniMap.MapTransforms.front()->GetWorldCorners()[0];
    const Engine::Vector3 at = marker->GetTransform()->Position();
    // Three whole tiles from the corner, not 3.5: the marker follows the tile and not the object's
    // exact position.
    EXPECT_NEAR(at.x - corner.x, miniMap.Scale * 3, 1e-3f);
    EXPECT_NEAR(at.y - corner.y, miniMap.Scale * 2, 1e-3f);
}

TEST_F(MapScreenWidgetsTest, EveryKindOfMapObjectHasAMiniMapMarkerAndOnlyObjectsOfNoKindDrawNothing)
{
    using Scripts::Runtime::Map::Interactables::MapInetractableType;
    const std::pair<MapInetractableType, bool> kinds[] = {
        {MapInetractableType::Other, false},   {MapInetractableType::Battle, true},
        {MapInetractableType::Resource, true}, {MapInetractableType::Chest, true},
        {MapInetractableType::Building, true}, {MapInetractableType::Portal, true}};
    for (const auto& [type, drawn] : kinds)
    {
        const Scripts::UI::MapScreen::MiniMapMarkerLayer* layer = nullptr;
        // Takes the first layer that accepts the type, so the order of the setup matters if two
        // layers accept the same one.
        for (const auto& candidate : screen->miniMapView->InteractablesSetup)
            if (candidate.IsType(type))
            {
                layer = &candidate;
                break;
            }
        ASSERT_NE(layer, nullptr) << static_cast<int>(type);
        // Also objects of kind Other have a marker object; it just has no image in it, which the
        // next check tells apart.
        ASSERT_NE(layer->Marker.Get(), nullptr) << static_cast<int>(type);
        EXPECT_EQ(layer->Marker.Get()->GetComponentInChildren<Engine::UI::Image>(true) != nullptr, drawn)
            << static_cast<int>(type);
    }
}

TEST_F(MapScreenWidgetsTest, TheMarkerPointsAtItsTargetAndCountsTheBorderAsOffScreen)
{
    // The pointer turns by minus that angle: up 0, down -180, at the camera 0, up-right -45.
    const std::pair<Engine::Vector2, float> pointers[] = {{{0, 5}, 0}, {{0, -5}, -180}, {{0, 0}, 0}, {{1, 1}, -45}};
    // Straight down is -180 here, where the mini map's arrow gives 180 for the same direction.
    for (const auto& [direction, degrees] : pointers)
        EXPECT_NEAR(-InteractablesDetectionItemView::GetYRotFromVec(direction), degrees, 1e-3f);

    InteractablesDetectionItemView& marker = *screen->DetactorView->DetectedObjects.front();
    // The border is a share of the screen on each side: a tenth of the width and a tenth of the
    // height.
    marker.SetBorderSize(0.1f, 0.1f);
    // Taken from the running screen, so the cases hold at any resolution.
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    const float x = width * 0.1f;
    const float y = height * 0.1f;
    struct Case
    {
        Engine::Vector3 Point;
        bool Off;
    };
    // A point exactly on the border line counts as off screen on all four sides, while one pixel
    // further in from the left does not.
    for (const Case& c : {Case{{x, height / 2, 0}, true}, Case{{x + 1, height / 2, 0}, false},
                          Case{{width - x, height / 2, 0}, true}, Case{{width / 2, y, 0}, true},
                          Case{{width / 2, height - y, 0}, true}, Case{{width / 2, height / 2, 0}, false}})
        EXPECT_EQ(marker.IsOffScreen(c.Point), c.Off) << c.Point.x << "," << c.Point.y;
}

TEST_F(MapScreenWidgetsTest, AnObjectTypeWithoutAnIconGetsNoneWhileKnownTypesGetTheirs)
{
    using Scripts::Runtime::Map::Interactables::MapInetractableType;
    InteractablesDetectorView& detector = *screen->DetactorView;
    auto chest = Engine::Render::Sprite::CreatePlaceholder("Chest", 8, 8);
    // Replaces the template's icons with a single entry, so every other type is without one.
    detector.Icons = {{MapInetractableType::Chest, chest}};
    Scripts::Runtime::Map::SeekTarget target;
    target.Type = MapInetractableType::Chest;
    EXPECT_EQ(detector.GetIcon(target), chest);
    target.Type = MapInetractableType::Resource;
    // Asked every frame of a display: no failure, no icon.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(detector.GetIcon(target), nullptr);
    // A building whose type the map does not know.
    target.Type = MapInetractableType::Building;
    // The target has nothing but its type set, and the lookup gives null for it instead of
    // failing.
    EXPECT_EQ(detector.GetIcon(target), nullptr);
}

TEST_F(MapScreenWidgetsTest, ADebugLabelTellsTheObjectsIdThenItsBattlesPowerThenItsChest)
{
    struct Case
    {
        bool Battle;
        bool Chest;
        std::string Info;
    };
    for (const Case& c :
         {Case{false, false, "Id: 4"}, Case{true, false, "Id: 4\nPower: 120.5"},
          Case{false, true, "Id: 4\nChest: GoldenChest"}, Case{true, true, "Id: 4\nPower: 120.5\nChest: GoldenChest"}})
    {
        SCOPED_TRACE(c.Info);
        // A new object for each case, so a battle or chest component from one case cannot show up
        // in the next.
        Engine::SceneObject* object = Engine::SceneObject::Create("Object");
        auto* target = object->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>();
        target->SetId(4);
        if (c.Battle)
            object->AddComponent<Battle>()->Setup.Power = 120.5f;
        if (c.Chest)
        {
            auto chest = Engine::DataAsset::Create<Scripts::Runtime::Rewards::ZelvanRewardChest>();
            chest->SetName("GoldenChest");
            object->AddComponent<Scripts::Runtime::Interaction::Behaviours::OpenChestBehaviour>()->PickupChest = chest;
        }
        // The label is the panel's prefab itself and serves all four cases. SetObject must
        // therefore replace the whole text: the third case would otherwise still show the second
        // one's power.
        MapObjectDebugInfo* label = screen->DebugPanel->Prefab.Get();
        ASSERT_NE(label, nullptr);
        label->SetObject(*target);
        EXPECT_EQ(label->Id, 4);
        EXPECT_EQ(label->Detail->GetText(), c.Info);
    }
}
