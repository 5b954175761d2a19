/*
 * Checks components that move or stretch objects: a follower, a pooled graphic flying to a goal, a
 * line between two points and an object circling a centre. The moving ones are set up, the runtime
 * is advanced by some frames, and their transforms are compared with the expected place; the line
 * is checked without running a frame. The fixture clears the pool instance, the canvas scaler
 * statics and FastUpdate, state that would otherwise pass from one test to the next.
 */
#include "framework/Components/CirclingComponent.h"
#include "framework/Components/CustomLineRenderer.h"
#include "framework/Components/FollowComponent.h"
#include "framework/Components/MoveFromCircle.h"
#include "framework/Components/PoolablePointGraphic.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"
#include "framework/ObjectPooling/GameObjectPool.h"
#include "framework/Utilities/FastUpdate.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Korvel::Framework::Components;
using Korvel::Framework::Core::ObjectPooling::GameObjectPool;

namespace
{
    class MovingComponentsTest : public ::testing::Test
    {
    protected:
        MovingComponentsTest()
        {
            // A fixed seed makes the random draws repeat from run to run, whichever tests came
            // before.
            Engine::Random::InitState(5);
            GameObjectPool::ResetInstance();
            Korvel::Framework::Core::CanvasScaler::CanvasScalerCustom::ResetStatics();
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        }
        ~MovingComponentsTest() override
        {
            GameObjectPool::ResetInstance();
            Korvel::Framework::Core::Utilities::FastUpdate::Reset();
        }

        static Engine::Transform* At(const char* name, Engine::Vector3 position)
        {
            Engine::Transform* transform = Engine::SceneObject::Create(name)->GetTransform();
            transform->SetPosition(position);
            return transform;
        }

        Engine::Testing::HeadlessRuntime runtime;
    };
} // namespace

TEST_F(MovingComponentsTest, FollowerMovesToAStillTargetAndRestartsFromWhereItIs)
{
    Engine::Transform* target = At("Target", {10, 0, 0});
    Engine::Transform* self = At("Follower", {0, 0, 0});
    auto* follow = self->Owner()->AddComponent<FollowComponent>();
    follow->FolowingTime = 0.3f;
    // The second argument is an offset from the target, which is why the follower ends at y 1
    // although the target stays at y 0.
    follow->SetObjectToFollow(target, {0, 1, 0});
    EXPECT_FLOAT_EQ(self->Position().x, 0.0f) << "no snap without the reset switch";

    // Ten frames of 1/60 s make about 0.17 s, inside the 0.3 s move, so the follower is caught
    // midway.
    runtime.RunFrames(10);
    EXPECT_GT(self->Position().x, 0.0f);
    EXPECT_LT(self->Position().x, 10.0f);
    target->SetPosition({20, 0, 0});
    runtime.RunFrames(1);
    const float restartedFrom = self->Position().x;
    EXPECT_LT(restartedFrom, 10.0f) << "the new move starts where the follower stood";
    // Half a second outlasts the restarted 0.3 s move, so the follower has arrived.
    runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(self->Position().x, 20.0f);
    EXPECT_FLOAT_EQ(self->Position().y, 1.0f);
}

TEST_F(MovingComponentsTest, FollowerWithZIgnoreKeepsItsDepth)
{
    Engine::Transform* target = At("Target", {3, 4, 9});
    Engine::Transform* self = At("Follower", {0, 0, -2});
    auto* follow = self->Owner()->AddComponent<FollowComponent>();
    follow->ZIgnore = true;
    // Makes SetObjectToFollow put the follower on the target at once, so x is right before a frame
    // has run.
    follow->ResetOnEnable = true;
    follow->SetObjectToFollow(target, {});
    EXPECT_FLOAT_EQ(self->Position().x, 3.0f) << "snapped at once";
    target->SetPosition({5, 6, 7});
    runtime.RunFrames(1);
    EXPECT_FLOAT_EQ(self->Position().x, 5.0f);
    EXPECT_FLOAT_EQ(self->Position().z, -2.0f);
}

TEST_F(MovingComponentsTest, FlightCompletesWhenItOvershootsAndGoesBackToThePool)
{
    auto* pool = Engine::SceneObject::Create("Pool")->AddComponent<GameObjectPool>();
    runtime.RunFrames(1);
    Engine::SceneObject* icon = Engine::SceneObject::Create("Icon");
    icon->AddComponent<Engine::UI::LayoutRect>();
    auto* graphic = icon->AddComponent<PoolablePointGraphic>();
    // This name is the key under which the pool files the graphic, and the checks at the end look
    // it up again.
    graphic->_init("reward");
    graphic->MoveFromCircleScript = icon->AddComponent<MoveFromCircle>();
    int starts = 0;
    int finishes = 0;
    float endDistance = 0;
    graphic->AddMoveStartCallback([&] { ++starts; })
        ->AddMoveFinishedCallback(
            [&]
            {
                ++finishes;
                // Measured inside the callback, so it is the distance at the moment the flight
                // ended.
                const Engine::Vector3 at = icon->GetTransform()->Position();
                endDistance = std::hypot(at.x - 400, at.y);
            });

    // A fast flight over a long way: it cannot stop on the goal, so it ends on the first
    // frame it moves away again once the burst is over.
    graphic->Move({0, 0, 0}, {400, 0, 0}, 2.0f);
    MoveFromCircle* move = graphic->MoveFromCircleScript.Get();
    // Larger than the distances met here, so the first frame does not count as moving away.
    float lastDistance = 1e9f;
    int frames = 0;
    // The cap of 600 frames ends the loop for a flight that does not complete; the check after the
    // loop then fails instead of the test hanging.
    while (move->IsMoving() && frames++ < 600)
    {
        runtime.RunFrames(1);
        // Leaves lastDistance at the value of the frame before the end, which the comparison with
        // endDistance needs.
        if (!move->IsMoving())
            break;
        const Engine::Vector3 at = icon->GetTransform()->Position();
        const float distance = std::hypot(at.x - 400, at.y);
        if (distance > lastDistance)
        {
            EXPECT_GE(move->SecondPower(), 0.15f) << "only the burst may carry it away";
        }
        lastDistance = distance;
    }
    EXPECT_FALSE(move->IsMoving());
    EXPECT_GT(endDistance, lastDistance) << "it completed on the frame it moved away";
    // The flight ends where it overshot and is not snapped onto the goal.
    EXPECT_GT(endDistance, 1.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(pool->_hasType("reward"));
    EXPECT_EQ(pool->_pop("reward"), graphic);
    EXPECT_GE(icon->GetTransform()->LocalScale().x, 0.7f);
}

TEST_F(MovingComponentsTest, LineSpansTwoPoints)
{
    auto* line = Engine::SceneObject::Create("Line");
    line->AddComponent<Engine::UI::LayoutRect>();
    auto* renderer = Engine::SceneObject::Create("Renderer")->AddComponent<CustomLineRenderer>();
    // The line sits at the midpoint 5, 5, turned by atan2(10, 10) = 45 degrees, and its width is
    // the distance sqrt(100 + 100).
    renderer->SetPositions({0, 0, 0}, {10, 10, 0}, line);
    EXPECT_FLOAT_EQ(line->GetTransform()->LocalPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(line->GetTransform()->LocalPosition().y, 5.0f);
    EXPECT_NEAR(line->GetTransform()->EulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(dynamic_cast<Engine::UI::LayoutRect*>(line->GetTransform())->GetRect().width, std::sqrt(200.0f), 1e-4f);

    renderer->MaxWidth = true;
    renderer->WidthMax = 5;
    renderer->SourceAlign = CustomLineRenderer::AlignOption::RIGHT;
    renderer->Scale = CustomLineRenderer::ScaleMode::TRANSFORM;
    // Without a line argument the one from the first call is reused. The distance of 10 is capped
    // to 5 and goes into the scale, and RIGHT puts the line at the end point x 10 instead of the
    // middle.
    renderer->SetPositions({0, 0, 0}, {10, 0, 0});
    EXPECT_FLOAT_EQ(line->GetTransform()->LocalScale().x, 5.0f);
    EXPECT_FLOAT_EQ(line->GetTransform()->LocalPosition().x, 10.0f);
    EXPECT_NEAR(renderer->Rotation(), 0.0f, 1e-5f);
}

TEST_F(MovingComponentsTest, CirclingTurnsClockwiseFromAboveTheCentre)
{
    Engine::Transform* centre = At("Centre", {1, 1, 0});
    Engine::Transform* self = At("Moon", {0, 0, 3});
    auto* circling = self->Owner()->AddComponent<CirclingComponent>();
    circling->Radius = 2;
    // Places the object straight away, so Radius is set first: y becomes 1 + 2 = 3. The object
    // keeps its own z of 3 and does not take the centre's 0.
    circling->SetTargert(centre);
    EXPECT_FLOAT_EQ(self->LocalPosition().y, 3.0f) << "angle 0 is straight above";
    EXPECT_FLOAT_EQ(self->LocalPosition().z, 3.0f);
    circling->RotationSpeed = static_cast<float>(M_PI) * 30.0f; // a quarter turn in 1/60 s
    runtime.RunFrames(1);
    // After the quarter turn x is 1 + 2 * sin(90°) = 3 and y is 1 + 2 * cos(90°) = 1.
    EXPECT_NEAR(self->LocalPosition().x, 3.0f, 1e-4f) << "a growing angle turns right first";
    EXPECT_NEAR(self->LocalPosition().y, 1.0f, 1e-4f);
}
