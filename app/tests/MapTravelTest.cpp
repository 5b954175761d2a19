/*
 * Plays the game in process and checks a journey between a pair of teleports on the loaded map.
 * Both teleports are looked up by id, and the expected landing point comes from the eastern one's
 * "Arrival" child, not from the teleport's own position. A single injected tap starts the journey;
 * after that the test only runs frames and compares the hero's position with that point.
 */
#include "AppTestSupport.h"

#include "game/Interaction/IMapInteractable.h"

#include <cmath>

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;

    constexpr int32_t WestTeleportId = 100060;
    constexpr int32_t EastTeleportId = 100061;

    // Where a hero arriving at the teleport is put.
    Engine::Transform* ArrivalOf(Engine::SceneObject& teleport)
    {
        for (Engine::Transform* transform : teleport.GetComponentsInChildren<Engine::Transform>(true))
            if (transform->Owner()->Name() == "Arrival")
                return transform;
        // Null when no child has that name; the test asserts on it before reading a position.
        return nullptr;
    }

    float Distance(Engine::Vector3 a, Engine::Vector3 b)
    {
        // Measured in the map's plane: z is left out, so offsets of 3 and 4 give 5 whatever the
        // depths.
        return std::hypot(a.x - b.x, a.y - b.y);
    }
} // namespace

// A tap on the tutorial map's western teleport walks the hero to it, and a second later he stands
// across the river beside the eastern one (picture map-teleported.png).
TEST(Game, ATapOnTheTutorialMapsTeleportTakesTheHeroAcrossTheRiver)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    auto& runtime = game.runtime;
    auto& pipeline = *game.pipeline;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    runtime.RunFrames(10);
    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* west = MapObject(map, WestTeleportId);
    Engine::SceneObject* east = MapObject(map, EastTeleportId);
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    Engine::Transform* arrival = ArrivalOf(*east);
    ASSERT_NE(arrival, nullptr);
    const Engine::Vector3 across = arrival->Position();
    // Without this gap the 0.75 check below could pass before the hero had moved at all.
    ASSERT_GT(Distance(map.PlayerPosition(), across), 10.0f) << "the hero starts far from the eastern teleport";

    // The tap is in screen pixels, so the position is projected through the map camera just before
    // the click, while the view still matches it.
    const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(west->GetTransform()->Position());
    InjectedPointer{runtime, {}}.Click({at.x, at.y});
    ASSERT_TRUE(
        runtime.RunUntil([&] { return Distance(map.PlayerPosition(), across) < 0.75f; }, std::chrono::seconds(30)))
        << "the hero walks to the teleport and comes out beside its partner";
    // Sixty more frames would expose a hero who is sent back or walks on after arriving.
    runtime.RunFrames(60);
    EXPECT_LT(Distance(map.PlayerPosition(), across), 0.75f) << "he stays across the river";
    pipeline.SetScreenshotPath(Engine::Testing::ScreenshotPath("map-teleported.png"));
    runtime.RunFrames(1);
    EXPECT_TRUE(pipeline.WriteScreenshot());
    pipeline.SetScreenshotPath("");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
