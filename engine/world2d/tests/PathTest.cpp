#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/GridGraph.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/PathMover.h"
#include "engine/world2d/PathRequester.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;
using namespace Engine::World2D;

namespace
{
    constexpr float Sqrt2 = 1.41421356f;

    // A 5 x 3 graph of unit nodes centred on the origin: node (x, z) sits at
    // (x - 1.5, z - 0.5). A wall collider covers nodes (2, 0) and (2, 1); the top row is open.
    //
    //   z=2  . . . . .
    //   z=1  . . # . .
    //   z=0  . . # . .
    class PathTest : public ::testing::Test
    {
    protected:
        PathTest() : graph(PathGraphs::Current().AddGridGraph())
        {
            SceneObject* wall = SceneObject::Create("Wall");
            wall->GetTransform()->SetPosition({0.5f, 0, 0});
            wall->AddComponent<BoxCollider2D>()->SetSize({0.2f, 1.8f});
            // Neither a trigger nor a collider off the mask blocks a node.
            SceneObject* trigger = SceneObject::Create("Trigger");
            trigger->GetTransform()->SetPosition({-1.5f, 0.5f, 0});
            trigger->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
            SceneObject* other = SceneObject::Create("Other");
            other->SetLayer(9);
            other->GetTransform()->SetPosition({1.5f, 1.5f, 0});
            other->AddComponent<CircleCollider2D>();
            graph.SetDimensions(5, 3, 1.0f);
            graph.Collision.Mask = 1;
            graph.Scan();
        }

        static Vector3 At(int x, int z) { return {static_cast<float>(x) - 1.5f, static_cast<float>(z) - 0.5f, 0}; }

        Testing::HeadlessRuntime runtime;
        GridGraph& graph;
    };
} // namespace

TEST_F(PathTest, ScanAndNearestNodes)
{
    EXPECT_FALSE(graph.GetNode(2, 0)->Walkable);
    EXPECT_FALSE(graph.GetNode(2, 1)->Walkable);
    EXPECT_TRUE(graph.GetNode(2, 2)->Walkable);
    EXPECT_TRUE(graph.GetNode(0, 1)->Walkable) << "a trigger does not block";
    EXPECT_TRUE(graph.GetNode(3, 2)->Walkable) << "a collider off the mask does not block";
    EXPECT_EQ(graph.GetNode(1, 1)->Position, Vector3(-0.5f, 0.5f, 0));
    // No diagonal past a wall's corner; straight moves along it stay.
    EXPECT_FALSE(graph.GetNode(1, 1)->HasConnectionInDirection(5));
    EXPECT_TRUE(graph.GetNode(1, 1)->HasConnectionInDirection(2));
    EXPECT_EQ(graph.GetNode(2, 0)->Connections, 0);

    struct Case
    {
        const char* name;
        Vector3 point;
        bool walkableOnly;
        const GridNode* node;
    };
    const Case cases[] = {
        {"the node holding the point", {-0.9f, 1.2f, 0}, false, graph.GetNode(1, 2)},
        {"a wall node when any will do", At(2, 0), false, graph.GetNode(2, 0)},
        {"beside the wall: the tie goes to the lower index", At(2, 0), true, graph.GetNode(1, 0)},
        {"nearer to the right", {0.9f, -0.5f, 0}, true, graph.GetNode(3, 0)},
        {"outside the graph: the edge node", {-4, 0.7f, 0}, false, graph.GetNode(0, 1)},
        {"farther than the limit", {500, 0, 0}, false, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(graph.GetNearest(c.point, c.walkableOnly), c.node) << c.name;
}

TEST_F(PathTest, RequestsAreSearchedOnTheNextFrame)
{
    SceneObject* agent = SceneObject::Create("Agent");
    auto* requester = agent->AddComponent<PathRequester>();
    int calls = 0;
    auto path = requester->StartPath(At(0, 0), At(4, 0), [&calls](PathRequest&) { ++calls; });
    EXPECT_FALSE(path->IsDone());
    EXPECT_FALSE(requester->IsDone());
    runtime.RunFrames(1);
    ASSERT_TRUE(path->IsDone());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(path->Error());
    // Around the wall through the top row: two diagonals and four straight steps.
    EXPECT_NEAR(path->GetTotalLength(), 4.0f + 2.0f * Sqrt2, 1e-4f);
    EXPECT_EQ(path->VectorPath().front(), At(0, 0));
    EXPECT_EQ(path->VectorPath().back(), At(4, 0));
    for (const GridNode* node : path->Nodes())
        EXPECT_TRUE(node->Walkable);

    // An end inside the wall: the path stops on the nearest walkable node, at the point of its
    // square nearest to the end, half a node short.
    auto shortPath = requester->StartPath(At(0, 2), At(2, 0));
    runtime.RunFrames(1);
    ASSERT_FALSE(shortPath->Error());
    EXPECT_EQ(shortPath->VectorPath().back(), Vector3(0, -0.5f, 0));
    EXPECT_NEAR(Vector3::Distance(shortPath->VectorPath().back(), At(2, 0)), 0.5f, 1e-5f);

    // Start and end in one node: two points, the exact ones.
    auto same = requester->StartPath({-1.4f, -0.4f, 0}, {-1.6f, -0.6f, 0});
    runtime.RunFrames(1);
    ASSERT_EQ(same->VectorPath().size(), 2u);
    EXPECT_NEAR(same->GetTotalLength(), std::sqrt(0.08f), 1e-5f);

    // A new request cancels the pending one, whose callback never runs.
    int cancelledCalls = 0;
    auto first = requester->StartPath(At(0, 0), At(4, 2), [&](PathRequest&) { ++cancelledCalls; });
    auto second = requester->StartPath(At(0, 0), At(4, 2));
    runtime.RunFrames(1);
    EXPECT_TRUE(first->IsCanceled());
    EXPECT_TRUE(first->Error());
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_TRUE(second->IsDone());
    EXPECT_FALSE(second->Error());
}

TEST_F(PathTest, ARequesterDestroyedWhileWaitingNeverCallsBack)
{
    SceneObject* agent = SceneObject::Create("Agent");
    int calls = 0;
    auto path =
        agent->AddComponent<PathRequester>()->StartPath(At(0, 0), At(4, 0), [&calls](PathRequest&) { ++calls; });
    DestroyNow(agent);
    runtime.RunFrames(1);
    EXPECT_TRUE(path->IsCanceled());
    EXPECT_EQ(calls, 0);
}

TEST_F(PathTest, NoWayIsAnError)
{
    // Close the top row: the two halves fall apart.
    SceneObject* plug = SceneObject::Create("Plug");
    plug->GetTransform()->SetPosition({0.5f, 1.5f, 0});
    plug->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    graph.Scan();
    SceneObject* agent = SceneObject::Create("Agent");
    auto path = agent->AddComponent<PathRequester>()->StartPath(At(0, 0), At(4, 0));
    runtime.RunFrames(1);
    EXPECT_TRUE(path->IsDone());
    EXPECT_TRUE(path->Error());
    EXPECT_TRUE(path->VectorPath().empty());
    EXPECT_EQ(path->GetTotalLength(), 0.0f);
}

TEST_F(PathTest, MoverFlagsAlongAPath)
{
    // A quarter of a second a frame at 2 units a second: half a unit a frame.
    runtime.SetFixedStep(0.25);
    SceneObject* agent = SceneObject::Create("Agent");
    agent->GetTransform()->SetPosition(At(0, 2));
    auto* requester = agent->AddComponent<PathRequester>();
    auto* mover = agent->AddComponent<PathMover>();
    mover->Speed = 2.0f;
    EXPECT_FALSE(mover->HasPath());
    EXPECT_FALSE(mover->ReachedEndOfPath());
    EXPECT_TRUE(std::isinf(mover->RemainingDistance()));

    auto path = requester->StartPath(At(0, 2), At(3, 2));
    runtime.RunFrames(1);
    mover->SetDestination(At(3, 2));
    mover->SetIsStopped(true);
    mover->SetPath(path);
    EXPECT_TRUE(mover->HasPath());
    EXPECT_FALSE(mover->ReachedEndOfPath());
    EXPECT_FLOAT_EQ(mover->RemainingDistance(), 3.0f);

    runtime.RunFrames(1);
    EXPECT_EQ(mover->Position(), At(0, 2)) << "stopped: it holds the path and stays";
    EXPECT_EQ(mover->Velocity(), Vector3());

    mover->SetIsStopped(false);
    runtime.RunFrames(3);
    EXPECT_EQ(mover->Position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(mover->Velocity(), Vector3(2, 0, 0));
    EXPECT_FLOAT_EQ(mover->RemainingDistance(), 1.5f);
    std::vector<Vector3> remaining;
    mover->GetRemainingPath(remaining);
    ASSERT_GE(remaining.size(), 2u);
    EXPECT_EQ(remaining.front(), mover->Position());
    EXPECT_EQ(remaining.back(), At(3, 2));

    mover->SetCanMove(false);
    runtime.RunFrames(2);
    EXPECT_EQ(mover->Position(), Vector3(0, 1.5f, 0)) << "cannot move";
    mover->SetCanMove(true);
    runtime.RunFrames(3);
    EXPECT_EQ(mover->Position(), At(3, 2));
    EXPECT_TRUE(mover->ReachedEndOfPath());
    EXPECT_TRUE(mover->ReachedDestination());
    runtime.RunFrames(1);
    EXPECT_EQ(mover->Velocity(), Vector3()) << "standing at the end";

    // A destination the path does not reach: the end of the path, not the destination.
    mover->SetDestination(At(2, 0));
    EXPECT_TRUE(mover->ReachedEndOfPath());
    EXPECT_FALSE(mover->ReachedDestination());

    mover->SetPath(nullptr);
    EXPECT_FALSE(mover->HasPath());
    EXPECT_FALSE(mover->ReachedEndOfPath());
    mover->GetRemainingPath(remaining);
    EXPECT_TRUE(remaining.empty());
}
