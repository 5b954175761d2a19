/*
 * Checks layer names and masks, point casts and circle overlaps against colliders placed in a
 * headless runtime. The fixture loads the layer names first, since Place and the masks look layers
 * up by name, and resets them afterwards because they are shared beyond one fixture.
 */
#include "engine/world2d/Physics2D.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

using namespace Engine;
using namespace Engine::World2D;

namespace
{
    class Physics2DTest : public ::testing::Test
    {
    protected:
        Physics2DTest() { EXPECT_TRUE(Layers::Load(std::string(ZELVAN_SOURCE_DIR) + "/content/platform.json")); }
        ~Physics2DTest() override { Layers::Reset(); }

        // Returns the new collider so that the test can go on to shape it; the object is placed
        // and given its layer before the collider is added.
        template <typename T> T* Place(const char* name, Vector2 at, const char* layer)
        {
            SceneObject* object = SceneObject::Create(name);
            object->GetTransform()->SetPosition({at.x, at.y, 0});
            object->SetLayer(Layers::NameToLayer(layer));
            return object->AddComponent<T>();
        }

        Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(Physics2DTest, LayerNamesComeFromThePlatformFile)
{
    EXPECT_EQ(Layers::NameToLayer("Map"), 7);
    EXPECT_EQ(Layers::NameToLayer("Building"), 8);
    EXPECT_EQ(Layers::LayerToName(6), "Player");
    // Each layer sets the bit of its number, 128 + 256 = 384 here, and the unknown name adds
    // nothing.
    EXPECT_EQ(Layers::GetMask({"Building", "Map", "Nowhere"}), (1 << 7) | (1 << 8));
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "an unnamed slot is no layer";

    // A file without a valid list leaves the names as they were.
    const std::string bad = ::testing::TempDir() + "/bad-platform-" + std::to_string(::getpid()) + ".json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it. The number among the names makes the list invalid.
    std::ofstream(bad) << R"({ "layers": ["Default", 3] })";
    EXPECT_FALSE(Layers::Load(bad));
    std::remove(bad.c_str());
    EXPECT_FALSE(Layers::Load(::testing::TempDir() + "/missing-platform.json"));
    EXPECT_EQ(Layers::NameToLayer("Map"), 7);
}

TEST_F(Physics2DTest, PointCastHonoursMasksAndReportsTriggers)
{
    auto* building = Place<BoxCollider2D>("Tower", {2, 0}, "Building");
    // Centred on (2, 0), the box covers x from 1 to 3 and y from -0.5 to 0.5, so (2.9, 0.4) is
    // inside and (3.1, 0) is not.
    building->SetSize({2, 1});
    auto* trigger = Place<CircleCollider2D>("Chest", {-3, 0}, "Map");
    // The point (-3.3, 0.2) lies about 0.36 from the centre, within this radius.
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    auto* offset = Place<BoxCollider2D>("Gate", {0, 5}, "Map");
    // The shape's centre moves to (1, 5) while the object stays at (0, 5), so a hit near the
    // object's own position would show the offset being ignored.
    offset->SetOffset({1, 0});
    auto* ignored = Place<BoxCollider2D>("Decor", {2, 0}, "Ignore Raycast");
    (void)ignored;

    const int taps = Layers::GetMask({"Building", "Map"});
    struct Case
    {
        const char* name;
        Vector2 point;
        int mask;
        Collider2D* hit;
    };
    const Case cases[] = {
        {"inside the box", {2.9f, 0.4f}, taps, building},
        {"just outside the box", {3.1f, 0}, taps, nullptr},
        {"the box's layer is not on the mask", {2, 0}, Layers::GetMask({"Map"}), nullptr},
        {"a trigger is hit", {-3.3f, 0.2f}, taps, trigger},
        {"the offset moves the shape", {1.2f, 5}, taps, offset},
        {"not at the object itself", {-0.2f, 5}, taps, nullptr},
        {"the default mask leaves out Ignore Raycast", {2, 0}, Layers::DefaultRaycastLayers, building},
    };
    for (const auto& c : cases)
    {
        // With a zero direction the cast tests the point alone. The distance of 1 adds no reach:
        // (3.1, 0) misses a box only 0.1 away.
        const RaycastHit2D hit = Physics2D::Raycast(c.point, Vector2::Zero(), 1.0f, c.mask);
        EXPECT_EQ(hit.collider, c.hit) << c.name;
        // A miss has no point to compare.
        if (hit)
        {
            EXPECT_EQ(hit.point, c.point) << c.name;
        }
    }
    EXPECT_TRUE(Physics2D::Raycast({-3, 0}, Vector2::Zero(), 1.0f, taps).collider->IsTrigger());
    EXPECT_FALSE(Physics2D::Raycast({2, 0}, Vector2::Zero(), 1.0f, taps).collider->IsTrigger());

    // Switched off, or on an inactive object, a collider is not seen.
    building->SetEnabled(false);
    EXPECT_FALSE(Physics2D::Raycast({2, 0}, Vector2::Zero(), 1.0f, taps));
    trigger->Owner()->SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({-3, 0}, Vector2::Zero(), 1.0f, taps));
    // Only the zero direction is accepted; a real ray throws.
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f, taps), std::invalid_argument);
}

TEST_F(Physics2DTest, OverlapCircleFillsTheCallersBufferOnly)
{
    for (int i = 0; i < 5; ++i)
        Place<CircleCollider2D>("Rock", {static_cast<float>(i), 0}, "Map");
    Place<CircleCollider2D>("FarRock", {20, 0}, "Map");
    Place<CircleCollider2D>("Hero", {1, 0}, "Player");

    // Serves only as a recognisable address and is never dereferenced.
    Collider2D* sentinel = reinterpret_cast<Collider2D*>(&runtime);
    std::array<Collider2D*, 4> buffer{nullptr, nullptr, nullptr, sentinel};
    const int mask = Layers::GetMask({"Map"});
    // Five rocks match but the span holds three, so the result stops at 3 and the fourth slot
    // keeps its mark.
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 3.0f, mask, std::span(buffer).first(3)), 3);
    EXPECT_EQ(buffer[3], sentinel) << "nothing written past the span";
    EXPECT_EQ(buffer[0]->Owner()->GetTransform()->Position(), Vector3(0, 0, 0)) << "first enabled, first found";

    std::array<Collider2D*, 10> roomy{};
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 3.0f, mask, roomy), 5) << "the far rock and the hero are left out";
    // The result counts what was written, not what was found, so an empty span gives 0.
    EXPECT_EQ(Physics2D::OverlapCircle({2, 0}, 3.0f, mask, std::span<Collider2D*>()), 0);
    // Circles touching at their rims overlap.
    EXPECT_EQ(Physics2D::OverlapCircle({22, 0}, 1.5f, mask, roomy), 1);
}
