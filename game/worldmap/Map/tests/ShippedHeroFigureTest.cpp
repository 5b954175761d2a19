// The hero's figure as the shipped map scenes author it: his animator playing
// the land controller, fed with his walk, the ship swapper and the danger-zone
// events.
#include "game/Map/MapContent.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/SceneManager.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Map/PlayerAnimatorAnimation.h"
#include "game/Map/PlayerShipVisualSwapper.h"
#include "game/Map/PlayerSounds.h"
#include "game/Map/PlayerVisualController.h"
#include "game/Map/PlayerWorldMapMovement.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace Scripts::Runtime::Map;

namespace
{
    // One folder per map, each shipped scene being a map.scene.json inside it. HeroAndGround reads
    // from here and the first test walks it.
    const std::filesystem::path Maps = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content/maps";

    // The map's world root with its grid, its hero and his path line only: the map
    // objects belong to modules above this one.
    std::string HeroAndGround(const std::string& map)
    {
        std::ifstream in(Maps / map / "map.scene.json");
        auto document = Engine::Reflect::Json::Any::parse(in);
        for (auto& root : document["objects"])
        {
            // Roots with other names pass through untouched, so whatever components they carry
            // still reach the scene builder.
            if (root["name"] != "WorldMap")
                continue;
            // Only direct children of the root are matched by name. Those kept are copied with
            // their whole subtrees and in their old order, so the hero still has his "Figure" and
            // "Ship" children, which the tests look up.
            auto kept = Engine::Reflect::Json::Any::array();
            for (const auto& child : root["children"])
                if (child["name"] == "Grid" || child["name"] == "Hero" || child["name"] == "PathLine")
                    kept.push_back(child);
            // The root's own components go too, so nothing on it can refer to the children just
            // dropped.
            root.erase("components");
            root["children"] = kept;
        }
        return document.dump();
    }

    class ShippedHeroFigureTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // The registry is cleared on both sides of a test: here so that types left by an
            // earlier test cannot mix with the registration below, and in TearDown so that these
            // do not leak into the next one.
            Engine::Reflect::TypeRegistry::Reset();
            RegisterMapContent();
            // The camera gets a reader that ignores its fields: a scene may hold a Camera, but
            // none of its authored settings are applied.
            Engine::SceneDocument::RegisterComponent<Engine::Render::Camera>(
                "Camera", std::function<void(Engine::Render::Camera&, Engine::SceneFields&)>(
                              [](Engine::Render::Camera&, Engine::SceneFields&) {}));
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
        }
        void TearDown() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Registers the trimmed scene under an address of its own and loads it at once:
        // "TutorialMap" becomes "maps/TutorialMap/hero". The returned scene is what the caller
        // hands to Unload.
        Engine::Scene* Load(const std::string& map)
        {
            const std::string address = "maps/" + map + "/hero";
            // HeroAndGround runs here, in the capture, so the file is read once per Load. The
            // builder owns its copies of the text and the address and can therefore run after this
            // function has returned.
            m_Runtime->Scenes().RegisterBuilder(address, [address, text = HeroAndGround(map)](Engine::Scene& scene)
                                                { Engine::SceneDocument::Parse(text, address).Build(scene); });
            return m_Runtime->Scenes().LoadNow(address);
        }

        // Built before SetUp and destroyed after TearDown, as any fixture member is, so the
        // runtime exists for the whole of both.
        Engine::Testing::HeadlessRuntime m_Runtime;
    };
} // namespace

TEST_F(ShippedHeroFigureTest, EveryShippedMapsHeroPlaysTheLandControllerAndCarriesTheShipAndTheDangerEvents)
{
    // Held for the whole test and compared by pointer, not by content: the heroes of the different
    // maps must share this one controller object.
    const auto land = std::dynamic_pointer_cast<const Engine::AnimatorController>(
        Engine::Catalog::Current().LoadPinned("animators/Hero"));
    ASSERT_NE(land, nullptr);
    size_t maps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Maps))
    {
        // Folders without a scene file are passed over and do not count towards the total below.
        if (!std::filesystem::exists(entry.path() / "map.scene.json"))
            continue;
        const std::string map = entry.path().filename().string();
        ++maps;
        Engine::Scene* scene = Load(map);
        ASSERT_NE(scene, nullptr) << map;
        // The search covers the whole world, not the scene just loaded. It finds this map's hero
        // because the previous map was unloaded at the end of the last pass.
        auto* animation = Engine::World::Current()->FindObjectOfType<PlayerAnimatorAnimation>();
        ASSERT_NE(animation, nullptr) << map;
        Engine::SceneObject* hero = animation->Owner();
        auto* animator = hero->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr) << map;
        EXPECT_EQ(animator->Controller(), land) << map;
        // It is not enough that the authored reference is set; it must resolve to the animator on
        // this same hero.
        EXPECT_EQ(animation->m_Animator.Get(), animator) << map;

        auto* swapper = hero->GetComponent<PlayerShipVisualSwapper>();
        ASSERT_NE(swapper, nullptr) << map;
        EXPECT_EQ(swapper->m_Animator.Get(), animator) << map;
        EXPECT_EQ(swapper->m_DefaultAnimatorController, land) << map;
        // Only the key is compared, so the ship's controller is not loaded here. The next test
        // does the swap itself.
        EXPECT_EQ(swapper->m_ShipAnimatorControllerOverrideReference.Key(), "animators/HeroShip") << map;
        EXPECT_EQ(swapper->m_Sounds.Get(), hero->GetComponent<PlayerSounds>()) << map;
        EXPECT_NE(hero->GetComponent<PlayerVisualController>(), nullptr) << map;
        // The ship's figure waits beside the knight's, hidden until the ship's clips show it.
        Engine::Transform* hull = hero->GetTransform()->Find("Ship");
        ASSERT_NE(hull, nullptr) << map;
        auto* hullSprite = hull->Owner()->GetComponent<Engine::Render::SpriteRenderer>();
        ASSERT_NE(hullSprite, nullptr) << map;
        EXPECT_FLOAT_EQ(hullSprite->GetColor().a, 0.0f) << map;

        m_Runtime->Scenes().Unload(scene);
        m_Runtime.RunFrames(1);
    }
    // Keeps the loop from passing because it found nothing. Further maps can be added without
    // touching the number.
    EXPECT_GE(maps, 7u);
}

// On the tutorial map the hero walks to a place on his left: he walks facing
// left, stays facing left when he stops, vanishes while hidden and puts to sea
// with the ship's figure: the knight gives way to the ship, facing the same way,
// and comes back when he lands.
TEST_F(ShippedHeroFigureTest, TheHeroFacesWhereHeWalksHidesAndTakesTheShipsFigureOnWater)
{
    ASSERT_NE(Load("TutorialMap"), nullptr);
    // Gives the components time to start and the animator time to enter its first state, which is
    // read below.
    m_Runtime.RunFrames(2);
    auto* animation = Engine::World::Current()->FindObjectOfType<PlayerAnimatorAnimation>();
    ASSERT_NE(animation, nullptr);
    Engine::SceneObject* hero = animation->Owner();
    auto* animator = hero->GetComponent<Engine::Animator>();
    auto* movement = hero->GetComponent<PlayerWorldMapMovement>();
    auto* swapper = hero->GetComponent<PlayerShipVisualSwapper>();
    Engine::Transform* figure = hero->GetTransform()->Find("Figure");
    ASSERT_NE(figure, nullptr);
    auto* sprite = figure->Owner()->GetComponent<Engine::Render::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(figure->LocalScale().x, 1.0f);

    // Looks for the nearest column on the left with a walkable place, 3 to 8 units away, trying
    // the hero's own row first. From (10, 4) it asks for (7, 4), (7, 5), (7, 3), (7, 6), (7, 2),
    // then (6, 4) and so on, at most 30 places. The first hit stays, since both loops and the test
    // inside check that left is still empty.
    const Engine::Vector3 start = movement->WorldPosition();
    std::optional<Engine::Vector2> left;
    for (float dx = 3; dx <= 8 && !left; ++dx)
        for (const float dy : {0.0f, 1.0f, -1.0f, 2.0f, -2.0f})
            if (!left && movement->IsNavigablePosition({start.x - dx, start.y + dy, 0}))
                left = Engine::Vector2{start.x - dx, start.y + dy};
    ASSERT_TRUE(left.has_value()) << "land on the hero's left";

    auto walk = movement->MoveToDestinationAsync(*left, Engine::CancellationToken::None());
    bool walkedFacingLeft = false;
    ASSERT_TRUE(m_Runtime.RunUntil(
        [&]
        {
            // Latched, because the walk's state is gone once the hero stops. The three conditions
            // must hold at the same moment: moving, in the left clip, and mirrored.
            walkedFacingLeft =
                walkedFacingLeft || (animator->GetBool("Moving") && animator->CurrentStateName() == "WalkLeft" &&
                                     figure->LocalScale().x == -1.0f);
            return walk.IsCompleted();
        },
        std::chrono::seconds(30)));
    EXPECT_TRUE(walkedFacingLeft);
    m_Runtime.RunFrames(3);
    EXPECT_FALSE(animator->GetBool("Moving"));
    // The sign of VelocityX outlives the walk and picks between Idle and IdleLeft. Further down
    // the test turns him by writing 0.1 and -0.1 to the same parameter.
    EXPECT_LT(animator->GetFloat("VelocityX"), 0.0f) << "the facing kept while idle";
    EXPECT_EQ(animator->CurrentStateName(), "IdleLeft");
    EXPECT_FLOAT_EQ(figure->LocalScale().x, -1.0f);

    swapper->Hide(true);
    m_Runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f) << "hidden";
    swapper->Hide(false);
    m_Runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f) << "shown again";
    EXPECT_EQ(animator->CurrentStateName(), "IdleLeft");

    Engine::Transform* hull = hero->GetTransform()->Find("Ship");
    ASSERT_NE(hull, nullptr);
    auto* hullSprite = hull->Owner()->GetComponent<Engine::Render::SpriteRenderer>();
    ASSERT_NE(hullSprite, nullptr);
    EXPECT_FLOAT_EQ(hullSprite->GetColor().a, 0.0f) << "no ship on land";

    // Kept to notice the swap. Taking the ship is waited for, as its controller comes through an
    // asset reference; going back to land is checked straight after the call, with no frame in
    // between.
    const auto land = animator->Controller();
    swapper->SwapVisuals(true);
    ASSERT_TRUE(m_Runtime.RunUntil([&] { return animator->Controller() != land; }, std::chrono::seconds(5)));
    const auto* ship = dynamic_cast<const Engine::AnimatorOverrideController*>(animator->Controller().get());
    ASSERT_NE(ship, nullptr);
    // The ship's controller overrides the clips of the land controller and keeps its states, so
    // "IdleLeft" and "Idle" are still the names to expect on water.
    EXPECT_EQ(ship->BaseController(), land);
    EXPECT_TRUE(hero->GetComponent<PlayerSounds>()->IsShip);
    m_Runtime.RunFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "IdleLeft");
    EXPECT_FLOAT_EQ(hullSprite->GetColor().a, 1.0f) << "the ship shows on water";
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f) << "the knight does not";
    // The ship's picture has its bow on the left, so it is turned only to sail right.
    EXPECT_FLOAT_EQ(hull->LocalScale().x, 1.0f) << "the ship faces left as the hero did";
    // Turns the hero without a walk. The two figures mirror the opposite way round: facing right
    // is scale 1 for the knight and -1 for the ship, facing left is -1 for the knight and 1 for
    // the ship.
    animator->SetFloat("VelocityX", 0.1f);
    m_Runtime.RunFrames(2);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(hull->LocalScale().x, -1.0f) << "and right when he turns";
    // Turned left again before landing, so that the last check can tell that the knight comes back
    // facing left.
    animator->SetFloat("VelocityX", -0.1f);
    m_Runtime.RunFrames(2);

    swapper->SwapVisuals(false);
    EXPECT_EQ(animator->Controller(), land);
    m_Runtime.RunFrames(2);
    EXPECT_FLOAT_EQ(hullSprite->GetColor().a, 0.0f) << "landed, the ship is gone";
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(figure->LocalScale().x, -1.0f);
}
