/*
 * Drives FlyObjectEffect through its three questions: how long the effect lasts, which points its
 * path runs through, and what happens frame by frame during a move. Icon() builds the object under
 * test, and the tests then set its fields and read its transform or the returned path. Time
 * advances only through RunFrames, in steps of 0.05 s, so the frame counts below translate
 * directly into seconds.
 */
#include "game/Screens/FlyObjectEffect.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Scripts::Runtime::Screens::FlyObjectEffect;

namespace
{
    class FlyObjectEffectTest : public ::testing::Test
    {
    protected:
        // InitState seeds a generator shared by the whole process, so it is reset here to keep one
        // test's seed from reaching the next.
        ~FlyObjectEffectTest() override { Engine::Random::Reset(); }

        FlyObjectEffect* Icon()
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("Screens");
            // The parent stands far from the origin so that local and world positions differ; an
            // effect that moved the icon in world space would fail the position checks.
            root->AddComponent<Engine::UI::LayoutRect>()->SetLocalPosition({1000, 1000, 0});
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", root);
            icon->AddComponent<Engine::UI::LayoutRect>();
            return icon->AddComponent<FlyObjectEffect>();
        }

        // Which side of the line from a to b the point lies on.
        static float Side(Engine::Vector3 a, Engine::Vector3 b, Engine::Vector3 point)
        {
            // The sign of the 2D cross product. For a (0, 0) and b (300, 300), the point (0, 100)
            // gives 30000 and (100, 0) gives -30000; a point on the line gives 0.
            return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        }

        Engine::Testing::HeadlessRuntime runtime{0.05};
    };
} // namespace

TEST_F(FlyObjectEffectTest, TheEffectLastsItsDelayAndItsFlight)
{
    FlyObjectEffect* effect = Icon();
    effect->FlyDelay = 0.25f;
    // A delay of 0.25 s plus a flight of 0.8 s.
    EXPECT_FLOAT_EQ(effect->EffectDuration(), 1.05f);
}

TEST_F(FlyObjectEffectTest, TwoBouncesPushTheInnerPointsToOppositeSidesTheSameWayForOneSeed)
{
    FlyObjectEffect* effect = Icon();
    effect->BouncesOnPath = 2;
    effect->FlyOffset = {80, 120};
    const Engine::Vector3 from{0, 0, 4};
    const Engine::Vector3 to{300, 300, 7};
    Engine::Random::InitState(11);
    const std::vector<Engine::Vector3> path = effect->FlightPath(from, to);
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.back().z, 0.0f) << "the end lies at depth 0";
    // The product is negative only when the two inner points lie on opposite sides, and neither on
    // the line itself.
    EXPECT_LT(Side(from, to, path[1]) * Side(from, to, path[2]), 0.0f);
    // The first path has drawn from the generator, so the seed must be set again before the paths
    // can be compared.
    Engine::Random::InitState(11);
    const std::vector<Engine::Vector3> again = effect->FlightPath(from, to);
    for (size_t i = 0; i < path.size(); ++i)
        EXPECT_NEAR((path[i] - again[i]).Magnitude(), 0.0f, 1e-4f) << "point " << i;
}

TEST_F(FlyObjectEffectTest, TheIconFliesInItsParentsSpaceGrowsAndLandsBeforeItFinishes)
{
    FlyObjectEffect* effect = Icon();
    effect->FlyDelay = 0.25f;
    std::vector<std::string> calls;
    effect->Move({-50, 20, 0}, {200, 300, 0})
        .SetOnDestinationReachedAction([&calls] { calls.push_back("reached"); })
        .SetOnFinishedAction([&calls] { calls.push_back("finished"); });
    Engine::Transform* moved = effect->Owner()->GetTransform();
    EXPECT_EQ(moved->LocalPosition(), (Engine::Vector3{-50, 20, 0}));
    EXPECT_FLOAT_EQ(moved->LocalScale().x, 0.5f);

    // Five frames are 0.25 s, exactly the delay. The next 15 bring the time to 1.0 s, still short
    // of 1.05 s, and the last 2 pass the end at 1.1 s.
    runtime.RunFrames(5);
    EXPECT_EQ(moved->LocalPosition(), (Engine::Vector3{-50, 20, 0})) << "still waiting out the delay";
    runtime.RunFrames(15);
    EXPECT_TRUE(calls.empty());
    runtime.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"reached", "finished"}));
    EXPECT_NEAR((moved->LocalPosition() - Engine::Vector3{200, 300, 0}).Magnitude(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(moved->LocalScale().y, 1.0f);
}
