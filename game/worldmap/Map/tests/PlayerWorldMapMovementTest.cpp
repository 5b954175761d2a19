#include "game/Map/PlayerWorldMapMovement.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/log/Log.h"
#include "engine/runtime/FramePhase.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/PathGraphs.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/HeroPathMover.h"
#include "game/Map/NavigationGraphGenerator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::World2D;
using namespace Scripts::Runtime::Map;

namespace
{
    // Painted tiles (the tilemap at the origin, so tile (x, y) is centred on (x + 0.5, y + 0.5)):
    //
    //   y=2   . . . . . .       x = 0..5 painted on rows 0..2, but (3, 0) and (3, 1) are not:
    //   y=1   . . . # . .       a wall with a way round over the top row.
    //   y=0   . . . # . .
    //
    // and a painted island at (10, 0) that no path reaches.
    class PlayerWorldMapMovementTest : public ::testing::Test
    {
    protected:
        PlayerWorldMapMovementTest()
        {
            SceneObject* map = SceneObject::Create("Walkable");
            auto* tilemap = map->AddComponent<Tilemap>();
            auto tile = std::make_shared<Tile>();
            for (int y = 0; y <= 2; ++y)
                for (int x = 0; x <= 5; ++x)
                    if (!(x == 3 && y < 2))
                        tilemap->SetTile({x, y, 0}, tile);
            tilemap->SetTile({10, 0, 0}, tile);
            map->AddComponent<NavigationGraphGenerator>()->Generate();

            hero = SceneObject::Create("Hero");
            hero->GetTransform()->SetPosition(Cell(0, 0));
            hero->AddComponent<PathRequester>();
            mover = hero->AddComponent<HeroPathMover>();
            movement = hero->AddComponent<PlayerWorldMapMovement>();
            movement->m_IndepedentPath = SceneObject::Create("Paths", hero)->AddComponent<PathRequester>();
        }

        static Vector3 Cell(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0}; }
        static Vector2 Cell2(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

        void StartComponents() { runtime.RunFrames(1); }

        Testing::HeadlessRuntime runtime;
        SceneObject* hero = nullptr;
        HeroPathMover* mover = nullptr;
        PlayerWorldMapMovement* movement = nullptr;
    };
} // namespace

TEST_F(PlayerWorldMapMovementTest, BlockedTellsAPathThatEndsShortOfItsEnd)
{
    StartComponents();
    // The end is the middle of the wall cell (3, 0): the path stops on (2, 0)'s edge, 0.5 away.
    for (const auto& [reach, blocked] : {std::pair{1.0f, false}, std::pair{0.0f, true}})
    {
        auto task = movement->CalculatePathAsync(Cell(0, 0), Cell(3, 0), CancellationToken::None(), reach);
        const std::optional<WorldMapPath> path = runtime.Await(task);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->Blocked, blocked) << "reach " << reach;
        EXPECT_NEAR(Vector3::Distance(path->Path.back(), Cell(3, 0)), 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(path->Length, path->SearchPath->GetTotalLength());
    }
    // A reachable end: not blocked even at reach 0; the mover's own requester is untouched.
    auto task = movement->CalculatePathAsync(Cell(0, 0), Cell(5, 0), CancellationToken::None(), 0.0f);
    const auto path = runtime.Await(task);
    ASSERT_TRUE(path.has_value());
    EXPECT_FALSE(path->Blocked);
    EXPECT_EQ(hero->GetComponent<PathRequester>()->GetCurrentPath(), nullptr);
    // No way to the island: none.
    auto none = movement->CalculatePathAsync(Cell(0, 0), Cell(10, 0), CancellationToken::None(), 1.0f);
    EXPECT_FALSE(runtime.Await(none).has_value());

    // The callback form reports the same.
    std::optional<WorldMapPath> reported;
    bool called = false;
    movement->CalculatePath(
        Cell(0, 0), Cell(3, 0),
        [&](std::optional<WorldMapPath> result)
        {
            called = true;
            reported = std::move(result);
        },
        1.0f);
    runtime.RunFrames(1);
    ASSERT_TRUE(called);
    ASSERT_TRUE(reported.has_value());
    EXPECT_FALSE(reported->Blocked);
}

TEST_F(PlayerWorldMapMovementTest, CancelledCalculationEndsWithTheCancellation)
{
    StartComponents();
    CancellationTokenSource source;
    auto task = movement->CalculatePathAsync(Cell(0, 0), Cell(5, 0), source.Token(), 0.0f);
    source.Cancel();
    runtime.RunFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), OperationCanceled);
}

TEST_F(PlayerWorldMapMovementTest, ACalculationWhoseSearchALaterOneReplacedEndsWithoutAPath)
{
    StartComponents();
    auto first = movement->CalculatePathAsync(Cell(0, 0), Cell(5, 0), CancellationToken::None(), 0.0f);
    auto second = movement->CalculatePathAsync(Cell(0, 0), Cell(3, 0), CancellationToken::None(), 1.0f);
    runtime.RunFrames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully()) << "its search was cancelled, which ends the wait too";
    EXPECT_FALSE(first.Result().has_value());
    ASSERT_TRUE(runtime.Await(second).has_value());
}

TEST_F(PlayerWorldMapMovementTest, PreviewHoldsThePathUntilStarted)
{
    StartComponents();
    auto preview = movement->FindPathToDestinationAsync(Cell2(5, 0), CancellationToken::None());
    runtime.Await(preview);
    auto [points, length] = movement->GetRemainingPath();
    EXPECT_GT(points.size(), 2u);
    EXPECT_GT(length, 5.0f) << "round the wall";
    runtime.RunFrames(10);
    EXPECT_EQ(movement->WorldPosition(), Cell(0, 0)) << "held";
    EXPECT_FALSE(movement->Moving());

    movement->StartMoveToSelectedDestination();
    runtime.RunFrames(10);
    EXPECT_NE(movement->WorldPosition(), Cell(0, 0));
    EXPECT_TRUE(movement->Moving());
    EXPECT_GT(movement->Velocity().Magnitude(), 0.0f);

    // Stopping keeps the path; stopping with a clear drops it.
    movement->Stop(false);
    runtime.RunFrames(1);
    EXPECT_FALSE(movement->Moving());
    EXPECT_GT(movement->GetRemainingPath().second, 0.0f);
    movement->Stop(true);
    auto [left, leftLength] = movement->GetRemainingPath();
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(leftLength, 0.0f);
}

TEST_F(PlayerWorldMapMovementTest, NavigablePositionsAndTheClosestWalkableOne)
{
    StartComponents();
    EXPECT_TRUE(movement->IsNavigablePosition(Cell(4, 1)));
    // Inside the wall: not navigable; the closest walkable position is the node nearest to the
    // wall node ((2, 1) and (4, 1) tie; the lower index wins).
    const Vector3 wall = Cell(3, 1);
    EXPECT_FALSE(movement->IsNavigablePosition(wall));
    Vector3 closest(9, 9, 9);
    EXPECT_TRUE(movement->TryClosestWalkablePosition(wall, closest));
    EXPECT_EQ(closest, Cell(2, 1));
    // Far off every graph: nothing.
    EXPECT_FALSE(movement->TryClosestWalkablePosition({900, 900, 0}, closest));
    EXPECT_EQ(closest, Vector3());

    struct Case
    {
        const char* name;
        Vector3 position;
        bool navigable;
    };
    const Case cases[] = {
        {"a reachable cell", Cell(5, 1), true},
        {"inside the wall", wall, false},
        {"the unreachable island", Cell(10, 0), false},
    };
    for (const auto& c : cases)
    {
        auto task = movement->IsNavigablePositionAsync(c.position, Cell(0, 0));
        EXPECT_EQ(runtime.Await(task), c.navigable) << c.name;
    }
}

TEST_F(PlayerWorldMapMovementTest, APathCheckThatTimesOutIsLoggedAndCountsAsNotNavigable)
{
    StartComponents();
    // A check begun early in a frame, before that frame's searches, is searched at once and goes on
    // at the next frame; ten seconds later its own time limit has run out.
    runtime.SetFixedStep(10.0);
    std::optional<Task<bool>> check;
    const Runtime::HookId hook = runtime->AddPhaseHook(
        FramePhase::Update,
        [&]
        {
            if (!check)
                check = movement->IsNavigablePositionAsync(Cell(5, 1), Cell(0, 0));
        },
        PhaseOrder::TaskContinuations - 100);
    Log::ScopedCapture capture;
    runtime.RunFrames(1);
    runtime->RemovePhaseHook(hook);
    ASSERT_TRUE(check.has_value());
    EXPECT_FALSE(runtime.Await(*check)) << "a reachable cell, but its check failed";
    std::vector<std::string> warnings;
    for (const std::string& line : capture.Lines())
        if (line.rfind("warning: ", 0) == 0)
            warnings.push_back(line);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("The path check to (5.5, 1.5) failed"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("cancel"), std::string::npos) << "names the cause: " << warnings[0];
}

TEST_F(PlayerWorldMapMovementTest, MoveToDestinationAsyncTestsArrivalAtOnceThenEachFrame)
{
    StartComponents();
    // Already there: done in the frame the path arrives, without another frame.
    auto here = movement->MoveToDestinationAsync(Cell2(0, 0), CancellationToken::None());
    EXPECT_FALSE(here.IsCompleted()) << "the path is searched on the next frame";
    runtime.RunFrames(1);
    EXPECT_TRUE(here.IsCompleted());

    // Two cells to the right: the walk ends in one frame's update; the task sees it at the
    // next frame's test, not before.
    auto walk = movement->MoveToDestinationAsync(Cell2(2, 0), CancellationToken::None());
    int frames = 0;
    while (!movement->ReachedEnd() || !mover->HasPath())
    {
        ASSERT_FALSE(walk.IsCompleted());
        runtime.RunFrames(1);
        ASSERT_LT(++frames, 600);
    }
    EXPECT_FALSE(walk.IsCompleted());
    runtime.RunFrames(1);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_EQ(movement->WorldPosition(), Cell(2, 0));
    EXPECT_FALSE(mover->ShouldMoveAccordingToPath) << "the paths it is given move it all the same";

    // A cancelled token ends the wait at the next frame's test; the hero walks on.
    CancellationTokenSource source;
    auto cancelled = movement->MoveToDestinationAsync(Cell2(5, 2), source.Token());
    runtime.RunFrames(5);
    source.Cancel();
    EXPECT_FALSE(cancelled.IsCompleted());
    runtime.RunFrames(1);
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_THROW(cancelled.Result(), OperationCanceled);
    EXPECT_TRUE(movement->Moving());
}

TEST_F(PlayerWorldMapMovementTest, MoveToDestinationBeforeStartOnlyPlacesTheHero)
{
    movement->MoveToDestination(Cell2(4, 2));
    EXPECT_EQ(hero->GetTransform()->Position(), Cell(4, 2));
    EXPECT_FALSE(mover->HasPath());

    StartComponents();
    movement->MoveToDestination(Cell2(5, 2));
    runtime.RunFrames(2);
    EXPECT_TRUE(mover->HasPath());
    EXPECT_TRUE(movement->Moving());
}

TEST_F(PlayerWorldMapMovementTest, TheMoverFollowsItsOwnSearchesOnlyWhenAsked)
{
    StartComponents();
    mover->SetDestination(Cell(5, 0));
    mover->SearchPath();
    runtime.RunFrames(1);
    EXPECT_FALSE(mover->HasPath());
    mover->ShouldMoveAccordingToPath = true;
    mover->SearchPath();
    runtime.RunFrames(1);
    EXPECT_TRUE(mover->HasPath());
}
