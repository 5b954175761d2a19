// The teleport and the harbor: where they put the hero and when.
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/PathMover.h"
#include "framework/Core/Messages.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Interaction/Behaviours/MapTeleportBehaviour.h"
#include "game/Interaction/IInteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/HeroPathMover.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/PlayerShipVisualSwapper.h"
#include "game/Map/PlayerSounds.h"
#include "game/Map/Travel/HarborBehaviour.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Scripts::Runtime::Interaction;
using namespace Scripts::Runtime::Interaction::Behaviours;
using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

namespace
{
    // Members are built in the order they are declared and destroyed in reverse. Runtime is
    // therefore ready before the constructor body or Place uses a scene, and Context goes first,
    // while the Map stub registered in it by address still exists.
    class TravelTest : public ::testing::Test
    {
    protected:
        TravelTest() { Context.ServiceLocator().Register(std::vector<Descriptor>{Descriptor(&Map)}); }
        // Messages is reached through static calls, so whatever a test leaves in it would carry
        // over to the next test in the same process without this reset.
        ~TravelTest() override { Korvel::Framework::Core::Messages::Reset(); }

        // A map object with the behaviour, initialized with the context.
        template <typename T> T* Place(const char* name, Engine::Vector3 where)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, Runtime.MainScene());
            object->GetTransform()->SetPosition(where);
            auto* target = object->AddComponent<MapInteractableObject>();
            auto* behaviour = object->AddComponent<T>();
            // Initialization comes last, once the object carries both components. The behaviour is
            // not given the context here directly, only the object it sits on.
            target->Initialize(Context);
            return behaviour;
        }
        Engine::Transform* Point(Engine::Vector3 where)
        {
            Engine::SceneObject* point = Engine::SceneObject::Create("Point", Runtime.MainScene());
            point->GetTransform()->SetPosition(where);
            return point->GetTransform();
        }

        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Testing::MapServiceStub Map;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext Context;
    };

    // Wraps one position so that comparing it with Map.Moved checks two things at once: where the
    // hero went, and that he was moved exactly once.
    std::vector<Engine::Vector3> At(Engine::Vector3 where)
    {
        return {where};
    }
} // namespace

TEST_F(TravelTest, ATeleportPutsTheHeroAtItsPartnersSpawnPointAfterOneSecond)
{
    auto* west = Place<MapTeleportBehaviour>("West", {-8, -6, 0});
    auto* east = Place<MapTeleportBehaviour>("East", {15, 8, 0});
    west->OtherTeleport = east;
    east->OtherTeleport = west;
    // Each spawn point lies one unit to the right of its teleport, so all four positions differ. A
    // move to a teleport itself, or to the wrong side's spawn point, cannot pass as the right one.
    west->m_SpawnPoint = Point({-7, -6, 0});
    east->m_SpawnPoint = Point({16, 8, 0});

    auto travel = west->OnInteraction(nullptr);
    // At 60 frames a second, 54 frames are 0.9 s, just short of the one second wait. A move made
    // at once would already be recorded here.
    Runtime.RunFrames(54);
    EXPECT_TRUE(Map.Moved.empty()) << "still waiting, 0.9 s in";
    const auto result = Runtime.Await(travel);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->WasCancelled()) << "the object's other steps run";
    EXPECT_EQ(Map.Moved, At({16, 8, 0})) << "the partner's spawn point, never its own";

    // The stub keeps adding to its list, so the first trip is cleared away before the return is
    // compared with a single position.
    Map.Moved.clear();
    auto back = east->OnInteraction(nullptr);
    Runtime.Await(back);
    EXPECT_EQ(Map.Moved, At({-7, -6, 0}));
}

TEST_F(TravelTest, ATeleportWithoutAPartnerFailsNamingItselfAndMovesNoOne)
{
    auto* lone = Place<MapTeleportBehaviour>("Lone", {0, 0, 0});
    lone->m_SpawnPoint = Point({1, 0, 0});
    auto travel = lone->OnInteraction(nullptr);
    // The exception is expected while awaiting, not from OnInteraction itself, which is why that
    // call stands outside the try. A plain EXPECT_THROW would not let the message be examined.
    try
    {
        Runtime.Await(travel);
        // FAIL ends the test function at once, so the check on Map.Moved below is reached only
        // when the exception was thrown and caught.
        FAIL() << "a teleport without a partner cannot travel";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("'Lone'"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(Map.Moved.empty());
}

namespace
{
    // Adds a hero with his path mover, navigation and ship visuals, and one harbor at x 3. The
    // water spawn point at x 4 and the ground one at x 2 lie on opposite sides, so the arrival
    // position alone tells which way a crossing went.
    class HarborTest : public TravelTest
    {
    protected:
        HarborTest()
        {
            Hero = Engine::SceneObject::Create("Hero", Runtime.MainScene());
            Mover = Hero->AddComponent<Scripts::Runtime::Map::HeroPathMover>();
            Hero->AddComponent<Scripts::Runtime::Map::PlayerMapNavigation>();
            Ship = Hero->AddComponent<Scripts::Runtime::Map::PlayerShipVisualSwapper>();
            Harbor = Place<HarborBehaviour>("Harbor", {3, 3, 0});
            Harbor->m_WaterSpawnPoint = Point({4, 3, 0});
            Harbor->m_GroundSpawnPoint = Point({2, 3, 0});
            // Counts the crossings that really begin, which separates them from calls to
            // OnInteraction that return without starting one.
            Harbor->m_ActionBeforeDelay.AddListener([this] { ++Started; });
        }

        Engine::SceneObject* Hero = nullptr;
        Engine::World2D::PathMover* Mover = nullptr;
        Scripts::Runtime::Map::PlayerShipVisualSwapper* Ship = nullptr;
        HarborBehaviour* Harbor = nullptr;
        int Started = 0;
    };
} // namespace

TEST_F(HarborTest, TheHeroSailsFromLandAsAShipAndLandsFromWaterAsHimself)
{
    struct Crossing
    {
        bool FromWater;
        Engine::Vector3 Arrival;
    };
    // The order of the two cases matters: the second starts in the water only because the first
    // left the hero there. The assertion on IsInWater at the top of each round stops the test if
    // that link breaks.
    for (const Crossing& crossing : {Crossing{false, {4, 3, 0}}, Crossing{true, {2, 3, 0}}})
    {
        SCOPED_TRACE(crossing.FromWater ? "from water" : "from land");
        Map.Moved.clear();
        ASSERT_EQ(Ship->IsInWater(), crossing.FromWater);

        auto running = Harbor->OnInteraction(nullptr);
        // Two frames bring the crossing under way without finishing it, so the processing flag and
        // the disabled mover can be seen before Await runs it to its end.
        Runtime.RunFrames(2);
        EXPECT_TRUE(Harbor->IsProcessing());
        EXPECT_FALSE(Mover->Enabled()) << "the hero stands still while he crosses";
        const auto result = Runtime.Await(running);
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->WasCancelled());

        EXPECT_EQ(Map.Moved, At(crossing.Arrival));
        EXPECT_EQ(Ship->IsInWater(), !crossing.FromWater);
        EXPECT_EQ(Map.InWater, !crossing.FromWater) << "the map state keeps where he is";
        EXPECT_TRUE(Hero->ActiveSelf());
        EXPECT_TRUE(Mover->Enabled());
        EXPECT_FALSE(Harbor->IsProcessing());
    }
    EXPECT_EQ(Started, 2);
}

TEST_F(HarborTest, TwoTapsDuringOneCrossingMakeOneCrossing)
{
    auto first = Harbor->OnInteraction(nullptr);
    Runtime.RunFrames(3);
    auto second = Harbor->OnInteraction(nullptr);
    ASSERT_TRUE(second.IsCompleted()) << "the second tap returns at once";
    // The ignored tap still gives a result that is not cancelled, although it moved no one and
    // started nothing.
    EXPECT_FALSE(second.Result()->WasCancelled());
    Runtime.Await(first);
    EXPECT_EQ(Map.Moved.size(), 1u);
    EXPECT_EQ(Started, 1);
    // A second crossing would have brought the hero back to land, so being in the water also shows
    // that only one took place.
    EXPECT_TRUE(Ship->IsInWater());
}
