#include "AppTestSupport.h"

using namespace AppTests;

namespace
{
    Engine::Color32 Bytes(Engine::Color color)
    {
        const auto byte = [](float value)
        { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), 255};
    }

    // The tilemap of that name under the map's grid.
    Engine::World2D::Tilemap* MapLayer(Scripts::Runtime::Map::IWorldMap& map, const std::string& name)
    {
        auto* root = dynamic_cast<Engine::Component*>(&map);
        for (auto* tilemap : root->Owner()->GetComponentsInChildren<Engine::World2D::Tilemap>(true))
            if (tilemap->Owner()->Name() == name)
                return tilemap;
        return nullptr;
    }
} // namespace

// A first run taps walkable ground of the tutorial map a few cells from the hero: he walks there,
// the map camera follows him, the fog opens along his way and the map record keeps where he
// stands. The map draws as the world under the interface. The picture is map-walk.png.
TEST(Game, OnAFreshProfileATapOnTheTutorialMapWalksTheHeroThereAndOpensTheFogAlongHisWay)
{
    namespace Map = Scripts::Runtime::Map;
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

    // The map camera draws right after the main camera, before the interface's camera.
    Engine::Render::Camera* camera = map.MapCamera();
    ASSERT_NE(camera, nullptr);
    auto* stack = Engine::Render::Camera::Main()->GetComponent<Engine::Render::CameraStack>();
    ASSERT_NE(stack, nullptr);
    ASSERT_GE(stack->Cameras().size(), 2u);
    EXPECT_EQ(stack->Cameras().front(), camera);
    // It alone draws the layer the map lies on, so no other camera paints the map over it at a
    // size of its own.
    const int mapLayer = map.PlayerTransform()->Owner()->Layer();
    for (const auto* other : Engine::Render::Camera::AllCameras())
        EXPECT_EQ(other->SeesLayer(mapLayer), other == camera) << other->Owner()->Name();

    auto* fog = map.FogOfWarMapService();
    Engine::World2D::Tilemap* fogLayer = MapLayer(map, "FogOfWar_Tilemap");
    Engine::World2D::Tilemap* ground = MapLayer(map, "Ground");
    ASSERT_TRUE(fog != nullptr && fogLayer != nullptr && ground != nullptr);
    const Engine::Vector3 start = map.PlayerPosition();
    // Three cells right and four up: grass, out of the fog's first opening.
    const Engine::Vector3 target = map.GetGridPosition({start.x + 3, start.y + 4, 0});
    const Engine::Vector3Int targetCell = fogLayer->WorldToCell(target);
    ASSERT_TRUE(fogLayer->HasTile(targetCell)) << "the destination is still fogged";
    const Engine::Vector3 tap = camera->WorldToScreenPoint(target);

    Engine::Input::InputInjector input;
    input.PressAt({tap.x, tap.y});
    runtime.RunFrames(1);
    input.ReleaseMouse();
    const auto there = [&]
    {
        const Engine::Vector3 at = map.PlayerPosition();
        return std::abs(at.x - target.x) < 0.05f && std::abs(at.y - target.y) < 0.05f;
    };
    // Some 5 units at 3 a second.
    for (int frame = 0; frame < 240 && !there(); ++frame)
        runtime.RunFrames(1);
    ASSERT_TRUE(there()) << "the hero stands at " << map.PlayerPosition().x << ", " << map.PlayerPosition().y;
    // The fog texture is redrawn a third of a second later; the camera settles on the hero.
    runtime.RunFrames(30);

    auto* data =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<Map::Data::IMapDataManager>();
    ASSERT_NE(data, nullptr);
    const Map::Data::MapData* record = data->LoadMap(maps->LoadedMapId());
    ASSERT_NE(record, nullptr);
    EXPECT_NEAR(record->LastPlayerPosition.x, target.x, 0.05f) << "the map record keeps where he stands";
    EXPECT_NEAR(record->LastPlayerPosition.y, target.y, 0.05f);

    // Open along the straight way from the start to the destination; fogged far beside it.
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
    {
        const Engine::Vector3 along = start + (target - start) * t;
        const Engine::Vector3Int cell = fogLayer->WorldToCell(along);
        EXPECT_FALSE(fogLayer->HasTile(cell)) << "fog at " << cell.x << ", " << cell.y;
        EXPECT_TRUE(fog->VisibleTiles().contains(cell)) << cell.x << ", " << cell.y;
    }
    EXPECT_TRUE(fogLayer->HasTile(fogLayer->WorldToCell({start.x - 8, start.y + 4, 0}))) << "far from his way";

    const std::string shot = Engine::Testing::ScreenshotPath("map-walk.png");
    pipeline.SetScreenshotPath(shot);
    runtime.RunFrames(1);
    ASSERT_TRUE(pipeline.WriteScreenshot());
    // The picture keeps the walk, not the last frame of the run.
    pipeline.SetScreenshotPath("");
    const Engine::Render::PixelImage image = Engine::Render::Screenshot::LoadPng(shot);
    ASSERT_EQ(image.Width(), 540);
    ASSERT_EQ(image.Height(), 960);
    struct Probe
    {
        const char* What;
        Engine::Vector3 World;
        Engine::Color32 Expected;
    };
    // Eight cells above the start: beyond the disc opened around either end of his way.
    const Engine::Vector3 beside = map.GetGridPosition({start.x, start.y + 8, 0});
    ASSERT_TRUE(fogLayer->HasTile(fogLayer->WorldToCell(beside)));
    const Probe probes[] = {
        {"the fog beside his way", beside, Bytes(fogLayer->GetColor(fogLayer->WorldToCell(beside)))},
    };
    for (const Probe& probe : probes)
    {
        const Engine::Vector3 at = camera->WorldToScreenPoint(probe.World);
        ASSERT_TRUE(at.x >= 0 && at.x < 540 && at.y >= 0 && at.y < 960) << probe.What;
        const auto pixel = image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_NEAR(pixel.r, probe.Expected.r, 3) << probe.What;
        EXPECT_NEAR(pixel.g, probe.Expected.g, 3) << probe.What;
        EXPECT_NEAR(pixel.b, probe.Expected.b, 3) << probe.What;
    }
    // The ground and the hero are baked pictures: the grass he crossed beyond the road he started
    // on is green, and the upper left of his figure is his red badge.
    const auto pixelAt = [&](Engine::Vector3 world)
    {
        const Engine::Vector3 at = camera->WorldToScreenPoint(world);
        return image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const auto badge = pixelAt(target + Engine::Vector3{-0.3f, 0.3f, 0});
    EXPECT_TRUE(badge.r > 150 && badge.g < 110 && badge.b < 110)
        << "the hero's badge: " << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
    for (float t : {0.5f, 0.75f})
    {
        const Engine::Vector3 along =
            map.GetGridPosition(start + (target - start) * t) + Engine::Vector3{0.3f, 0.3f, 0};
        ASSERT_EQ(ground->GetTile(ground->WorldToCell(along))->Name, "Grass") << t;
        const auto grass = pixelAt(along);
        EXPECT_TRUE(grass.g > grass.r + 30 && grass.g > grass.b + 40)
            << "grass at " << t << " of his way: " << int(grass.r) << "," << int(grass.g) << "," << int(grass.b);
    }
    const Engine::Vector3 hero = camera->WorldToScreenPoint(map.PlayerPosition());
    EXPECT_NEAR(hero.x, 270, 2) << "the camera follows the hero";
    EXPECT_NEAR(hero.y, 480, 2);

    // A drag to the right pans the land with the finger and walks nobody; the wheel zooms out.
    const Engine::Vector2 from{270, 300};
    input.PressAt(from);
    runtime.RunFrames(1);
    for (int step = 1; step <= 6; ++step)
    {
        input.MoveMouse({from.x + 160.0f * static_cast<float>(step) / 6.0f, from.y});
        runtime.RunFrames(1);
    }
    input.ReleaseMouse();
    runtime.RunFrames(10);
    EXPECT_EQ(rig->State(), Map::CameraControl::CameraState::FreeLook);
    EXPECT_LT(camera->Owner()->GetTransform()->Position().x, target.x - 1.5f) << "the camera moved left";
    EXPECT_TRUE(there()) << "a drag is no tap";
    const float size = camera->OrthographicSize();
    input.Scroll({0, 1});
    runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), size + 1);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
