#include "MapTwoSteps.h"

#include "engine/render/SpriteRenderer.h"
#include "game/Map/PlayerShipVisualSwapper.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;

    // The harbor on the shore of map 2's lake (its scene object's id), and where a crossing
    // puts the hero: on the lake, or back on the shore.
    constexpr int32_t HarborId = 260;
    const Engine::Vector3 OnTheLake{-4.5f, -9.5f, 0.0f};
    const Engine::Vector3 OnTheShore{-5.5f, -5.5f, 0.0f};

    float DistanceOf(const Engine::Vector3& a, const Engine::Vector3& b)
    {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    }

    // How opaque the hero's figure of that name (the knight's "Figure", the "Ship") is drawn;
    // -1 without a picture of its own.
    float Shown(Map::PlayerWorldMapMovement& hero, const char* figure)
    {
        Engine::Transform* child = hero.Owner()->GetTransform()->Find(figure);
        auto* sprite = child != nullptr ? child->Owner()->GetComponent<Engine::Render::SpriteRenderer>() : nullptr;
        if (sprite == nullptr || sprite->GetSprite() == nullptr || sprite->GetSprite()->IsPlaceholder())
            return -1;
        return sprite->GetColor().a;
    }
} // namespace

// On map 2 a tap on the harbor walks the hero to the lake's shore and he sails out onto the
// lake as a ship (harbor-ship.png: the ship in place of the knight), kept in the map's record; a
// tap on the harbor from the lake sails him back and he lands on the shore as himself.
TEST(Game, OnMapTwoTheHarborPutsTheHeroOnTheLakeAsAShipAndBackOnLand)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    auto& runtime = game.runtime;
    Map::IMapService* maps = nullptr;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(ReachMapTwoThroughThePortal(game, maps, holder));

    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* harbor = MapObject(map, HarborId);
    ASSERT_NE(harbor, nullptr);
    Map::PlayerWorldMapMovement* hero = HeroOf(map);
    ASSERT_NE(hero, nullptr);
    auto* ship = hero->Owner()->GetComponent<Map::PlayerShipVisualSwapper>();
    ASSERT_NE(ship, nullptr) << "map 2's hero has his ship";
    EXPECT_FALSE(maps->IsPlayerInWater());
    EXPECT_EQ(Shown(*hero, "Figure"), 1.0f);
    EXPECT_EQ(Shown(*hero, "Ship"), 0.0f);
    ASSERT_TRUE(WalkUntilShown(game, map, harbor));

    TapOnTheMap(game, map, harbor);
    ASSERT_TRUE(runtime.RunUntil([&] { return maps->IsPlayerInWater(); }, std::chrono::seconds(30)))
        << "the hero reaches the harbor and sails out";
    runtime.RunFrames(60);
    EXPECT_TRUE(ship->IsInWater());
    EXPECT_LT(DistanceOf(hero->WorldPosition(), OnTheLake), 0.5f)
        << hero->WorldPosition().x << ", " << hero->WorldPosition().y;
    EXPECT_EQ(Shown(*hero, "Ship"), 1.0f) << "the ship's picture sails";
    EXPECT_EQ(Shown(*hero, "Figure"), 0.0f) << "without the knight";
    Picture(game, "harbor-ship.png");

    TapOnTheMap(game, map, harbor);
    ASSERT_TRUE(runtime.RunUntil([&] { return !maps->IsPlayerInWater(); }, std::chrono::seconds(30)))
        << "the ship sails to the harbor and lands";
    runtime.RunFrames(60);
    EXPECT_FALSE(ship->IsInWater());
    EXPECT_LT(DistanceOf(hero->WorldPosition(), OnTheShore), 0.5f)
        << hero->WorldPosition().x << ", " << hero->WorldPosition().y;
    EXPECT_EQ(Shown(*hero, "Figure"), 1.0f) << "landed as the knight";
    EXPECT_EQ(Shown(*hero, "Ship"), 0.0f);
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
