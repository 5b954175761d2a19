/*
 * Checks the overshoot argument of the back ease by evaluating it directly, and path tweens by
 * playing them on a headless runtime that advances a fixed step per frame. The fixture's helper
 * starts a tween whose getter reads position and whose setter stores the new point there and
 * appends it to visited. The tests run frames, then judge the final position, the recorded trail
 * or both.
 */
#include "engine/testing/HeadlessRuntime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Ease;
using Engine::Tween;
using Engine::Vector3;

namespace
{
    class PathTweenTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime runtime{0.1};
        Vector3 position{};
        std::vector<Vector3> visited;

        Tween Path(std::vector<Vector3> waypoints, float duration)
        {
            return Tween::Path([this] { return position; },
                               [this](Vector3 at)
                               {
                                   position = at;
                                   visited.push_back(at);
                               },
                               std::move(waypoints), duration);
        }
    };
} // namespace

TEST(BackEaseOvershootTest, TheSwingFollowsTheOvershootAndNoneIsACubic)
{
    for (const float t : {0.1f, 0.35f, 0.6f, 0.9f})
    {
        // With s = 0 the formula below shrinks to u^3 + 1, which is out-cubic.
        EXPECT_NEAR(Engine::Easing::Evaluate(Ease::OutBack, t, 0.0f), Engine::Easing::Evaluate(Ease::OutCubic, t),
                    1e-6f);
        EXPECT_NEAR(Engine::Easing::Evaluate(Ease::OutBack, t, Engine::DefaultOvershoot),
                    Engine::Easing::Evaluate(Ease::OutBack, t), 1e-5f);
        // (t - 1)^2 ((s + 1)(t - 1) + s) + 1 with s = 0.5.
        const float u = t - 1;
        // At t = 0.9, u is -0.1 and the value is 0.01 x 0.35 + 1 = 1.0035, already past the end.
        EXPECT_NEAR(Engine::Easing::Evaluate(Ease::OutBack, t, 0.5f), u * u * (1.5f * u + 0.5f) + 1, 1e-6f);
    }
    EXPECT_EQ(Engine::Easing::Evaluate(Ease::OutBack, 1.0f, 0.5f), 1.0f);
    EXPECT_EQ(Engine::Easing::Evaluate(Ease::OutQuad, 0.5f, 0.5f), Engine::Easing::Evaluate(Ease::OutQuad, 0.5f))
        << "only the back curves swing";
}

TEST_F(PathTweenTest, AStraightPathIsTravelledAtAnEvenSpeedAndEndsOnItsLastPoint)
{
    // The first waypoint repeats the start, as a caller that lists the whole path does.
    Path({{0, 0, 0}, {10, 0, 0}, {40, 0, 0}}, 1.0f).Ease(Ease::Linear);
    // Each frame is a tenth of a second of the tween.
    runtime.RunFrames(5);
    // The legs are 10 and 30 long, so half the distance is 20. Sharing the time equally between
    // waypoints would give another point.
    EXPECT_NEAR(position.x, 20.0f, 0.5f) << "half the way at half the time";
    EXPECT_NEAR(position.y, 0.0f, 1e-4f);
    runtime.RunFrames(5);
    EXPECT_NEAR(position.x, 40.0f, 1e-4f);
}

TEST_F(PathTweenTest, ACurvedPathPassesThroughEveryWaypointInOrder)
{
    const std::vector<Vector3> waypoints{{100, 100, 0}, {200, -50, 5}, {300, 0, 0}};
    Path(waypoints, 2.0f).Ease(Ease::Linear);
    runtime.SetFixedStep(0.001);
    // Two seconds take 2000 frames. The fine step keeps samples close enough for one to fall
    // within 0.5 of a waypoint.
    runtime.RunFrames(2100);
    // next advances only on the waypoint it is waiting for, so a path that visits them out of
    // order falls short of the full count.
    size_t next = 0;
    for (const Vector3& at : visited)
        if (next < waypoints.size() && (at - waypoints[next]).Magnitude() < 0.5f)
            ++next;
    EXPECT_EQ(next, waypoints.size());
    EXPECT_NEAR((position - waypoints.back()).Magnitude(), 0.0f, 1e-3f);
}

TEST_F(PathTweenTest, AnOvershootingEaseCarriesOnPastTheEndBeforeLanding)
{
    Path({{100, 0, 0}}, 1.0f).Ease(Ease::OutBack, 0.5f);
    runtime.RunFrames(12);
    float furthest = 0;
    for (const Vector3& at : visited)
        furthest = std::max(furthest, at.x);
    // In frame 8, u is -0.2, so the ease gives 0.04 x 0.2 + 1 = 1.008 and x is about 100.8.
    EXPECT_GT(furthest, 100.5f);
    EXPECT_NEAR(position.x, 100.0f, 1e-4f);
}
