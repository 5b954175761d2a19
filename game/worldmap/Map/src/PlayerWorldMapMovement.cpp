/*
 * Moves an object along searched paths and answers questions about where it could go. Searches run
 * on IndependentRequester, apart from the mover's own requester, and MakePath turns a finished one
 * into a WorldMapPath. The move methods clear the old path, await a new one from the present
 * position and pass it to GiveMover, which lets the mover walk at once or holds it until
 * StartMoveToSelectedDestination. Start looks up the mover, without which no path is walked.
 */
#include "game/Map/PlayerWorldMapMovement.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/DescribeException.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/world2d/PathGraphs.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Map
{
    namespace
    {
        constexpr double NavigableCheckTimeoutSeconds = 5.0;

        // Ends its wait when the path request lets its callback go: after the search, or when the
        // request is cancelled, which drops the callback without calling it.
        struct SearchEnded
        {
            Engine::TaskCompletionSource<> Ended;
            ~SearchEnded() { Ended.TrySetResult(); }
        };

        Engine::Vector3 OnMap(Engine::Vector2 position)
        {
            return {position.x, position.y, 0.0f};
        }
    } // namespace

    void PlayerWorldMapMovement::Start()
    {
        *m_AiMover = GetComponent<Engine::World2D::PathMover>();
        *m_PathSeeker = GetComponent<Engine::World2D::PathRequester>();
    }

    Engine::World2D::PathRequester& PlayerWorldMapMovement::IndependentRequester()
    {
        // Without an authored one, a requester of its own beside the mover's (added after it,
        // so the mover keeps finding its own first).
        if (m_IndepedentPath.Get() == nullptr)
            m_IndepedentPath = Owner()->AddComponent<Engine::World2D::PathRequester>();
        return *m_IndepedentPath.Get();
    }

    Engine::Vector2 PlayerWorldMapMovement::Velocity() const
    {
        if (*m_AiMover == nullptr)
            return {};
        const Engine::Vector3 velocity = (*m_AiMover)->Velocity();
        return {velocity.x, velocity.y};
    }

    bool PlayerWorldMapMovement::Moving() const
    {
        return Velocity().SqrMagnitude() >= 1e-10f;
    }

    Engine::Vector3 PlayerWorldMapMovement::WorldPosition() const
    {
        if (*m_AiMover != nullptr)
            return (*m_AiMover)->Position();
        return Owner() != nullptr ? Owner()->GetTransform()->Position() : Engine::Vector3();
    }

    bool PlayerWorldMapMovement::CanMove() const
    {
        return *m_AiMover != nullptr && (*m_AiMover)->CanMove();
    }

    bool PlayerWorldMapMovement::ReachedEnd() const
    {
        // Arriving at the end of a path counts too, so the loop in MoveToDestinationAsync also
        // ends when a path stops short of the destination.
        return *m_AiMover != nullptr && ((*m_AiMover)->ReachedDestination() || (*m_AiMover)->ReachedEndOfPath());
    }

    // The pair refers to m_RemainingPath itself, which the next call or a held GiveMover
    // overwrites; a caller that wants to keep the points has to copy them.
    std::pair<const std::vector<Engine::Vector3>&, float> PlayerWorldMapMovement::GetRemainingPath()
    {
        Engine::World2D::PathMover* mover = *m_AiMover;
        if (mover != nullptr && mover->HasPath())
        {
            mover->GetRemainingPath(*m_RemainingPath);
            return {*m_RemainingPath, mover->RemainingDistance()};
        }
        *m_CurrentPathLenght = 0.0f;
        m_RemainingPath->clear();
        return {*m_RemainingPath, 0.0f};
    }

    void PlayerWorldMapMovement::StartMoveToSelectedDestination()
    {
        if (*m_AiMover != nullptr)
            (*m_AiMover)->SetIsStopped(false);
    }

    void PlayerWorldMapMovement::Stop(bool clearPath)
    {
        if (*m_AiMover == nullptr)
            return;
        (*m_AiMover)->SetIsStopped(true);
        if (clearPath)
            ClearPath();
    }

    void PlayerWorldMapMovement::ClearPath()
    {
        // The mover's own search is cancelled before the path is cleared, so it cannot bring in a
        // path afterwards. Searches on IndependentRequester are not touched.
        if (*m_PathSeeker != nullptr)
            (*m_PathSeeker)->CancelCurrentPathRequest();
        if (*m_AiMover != nullptr)
            (*m_AiMover)->SetPath(nullptr);
    }

    WorldMapPath PlayerWorldMapMovement::MakePath(const std::shared_ptr<Engine::World2D::PathRequest>& path,
                                                  Engine::Vector3 end, float reachDistance)
    {
        WorldMapPath result;
        result.SearchPath = path;
        result.Path = path->VectorPath();
        result.Length = path->GetTotalLength();
        // The empty test comes first because back() needs an element. With the end at x = 10 and
        // the last point at x = 9.5, the gap of 0.5 is blocked for a reachDistance of 0 but not
        // for 1.
        result.Blocked = result.Path.empty() || Engine::Vector3::Distance(result.Path.back(), end) > reachDistance;
        return result;
    }

    Engine::Task<std::optional<WorldMapPath>> PlayerWorldMapMovement::CalculatePathAsync(
        Engine::Vector3 start, Engine::Vector3 end, Engine::CancellationToken token, float reachDistance)
    {
        const int64_t began = Engine::Time::FrameCount();
        auto done = std::make_shared<SearchEnded>();
        const Engine::Task<> searched = done->Ended.GetTask();
        // Held weakly while the search runs: the request holds the callback that holds the wait.
        const std::weak_ptr<Engine::World2D::PathRequest> request =
            IndependentRequester().StartPath(start, end, [done](Engine::World2D::PathRequest&) {});
        // Gives up the local hold, leaving the callback's copy as the owner. Kept here, it would
        // hold SearchEnded alive and the wait below would not end when the request lets its
        // callback go.
        done.reset();
        Engine::World2D::PathGraphs::Current().FlushGraphUpdates();
        try
        {
            // The token ends only the wait; the request itself is not cancelled here.
            const Engine::Task<> until = searched.WithCancellation(token);
            co_await until;
        }
        catch (const Engine::OperationCanceled&)
        {
            // Raised below, once the frame has reached its update phase.
        }
        // Owns the request from here on, across the wait below and into the result. A request
        // already gone gives null, which ends as no path.
        const std::shared_ptr<Engine::World2D::PathRequest> path = request.lock();
        // A search that ended in a later frame than the request goes on at once: the searches run at
        // the update phase just before the task continuations, where a wait that looked at the request
        // each frame would have gone on. Anything else goes on at the update phase.
        const bool searchedLater = path != nullptr && path->IsDone() && !path->IsCanceled() &&
                                   !token.IsCancellationRequested() && Engine::Time::FrameCount() > began;
        // For a request made in frame 100, a search that ended in frame 100 still waits here, and
        // one that ended in frame 103 goes straight on.
        if (!searchedLater)
            co_await Engine::NextUpdateAfter(began);
        // Comes before the result checks, so a cancelled caller gets the exception and not an
        // empty result, even when the token fired during the wait above.
        token.ThrowIfCancellationRequested();
        if (path == nullptr || !path->IsDone() || path->Error())
            co_return std::nullopt;
        co_return MakePath(path, end, reachDistance);
    }

    // Callback form of CalculatePathAsync: onComplete runs inside the request's own callback, with
    // no value when the search failed. A cancelled request drops that callback, so onComplete is
    // then not called at all.
    void PlayerWorldMapMovement::CalculatePath(Engine::Vector3 start, Engine::Vector3 end,
                                               std::function<void(std::optional<WorldMapPath>)> onComplete,
                                               float reachDistance)
    {
        IndependentRequester().StartPath(
            start, end,
            [onComplete = std::move(onComplete), end, reachDistance](Engine::World2D::PathRequest& done)
            {
                if (!onComplete)
                    return;
                if (done.Error())
                {
                    onComplete(std::nullopt);
                    return;
                }
                // The callback only gets a reference; shared_from_this makes the result a
                // co-owner, so the path can outlive the callback.
                onComplete(MakePath(done.shared_from_this(), end, reachDistance));
            });
        Engine::World2D::PathGraphs::Current().FlushGraphUpdates();
    }

    Engine::Task<std::optional<WorldMapPath>> PlayerWorldMapMovement::PathFromHereAsync(Engine::Vector3 destination,
                                                                                        Engine::CancellationToken token)
    {
        ClearPath();
        // With a reachDistance of 0 the path counts as blocked unless it ends exactly on the
        // destination. GiveMover does not look at Blocked, so a path that ends short is still
        // walked.
        co_return co_await CalculatePathAsync(WorldPosition(), destination, token, 0.0f);
    }

    bool PlayerWorldMapMovement::GiveMover(const std::optional<WorldMapPath>& path, Engine::Vector3 destination,
                                           bool hold)
    {
        Engine::World2D::PathMover* mover = *m_AiMover;
        if (!path || mover == nullptr)
            return false;
        mover->SetDestination(destination);
        // Set before the path is handed over, so a held mover does not start on it.
        mover->SetIsStopped(hold);
        if (hold)
            *m_RemainingPath = path->Path;
        else
            *m_CurrentPathLenght = path->SearchPath->GetTotalLength();
        mover->SetPath(path->SearchPath);
        return true;
    }

    Engine::Task<> PlayerWorldMapMovement::MoveToDestinationAsync(Engine::Vector2 position,
                                                                  Engine::CancellationToken cancelationToken)
    {
        const Engine::Vector3 destination = OnMap(position);
        // No path or no mover ends the task normally, so completion alone does not prove arrival.
        if (!GiveMover(co_await PathFromHereAsync(destination, cancelationToken), destination, false))
            co_return;
        while (!ReachedEnd())
        {
            co_await Engine::NextFrame();
            // Cancelling ends this wait with an exception but does not halt the mover; that takes
            // Stop.
            cancelationToken.ThrowIfCancellationRequested();
        }
    }

    Engine::Task<> PlayerWorldMapMovement::FindPathToDestinationAsync(Engine::Vector2 position,
                                                                      Engine::CancellationToken cancellationToken)
    {
        const Engine::Vector3 destination = OnMap(position);
        GiveMover(co_await PathFromHereAsync(destination, cancellationToken), destination, true);
    }

    void PlayerWorldMapMovement::MoveToDestination(Engine::Vector2 position)
    {
        const Engine::Vector3 destination = OnMap(position);
        if (*m_AiMover == nullptr)
        {
            // Not started yet: place the hero without walking.
            Owner()->GetTransform()->SetPosition(destination);
            return;
        }
        MoveToDestinationInBackground(destination).Forget();
    }

    // MoveToDestination checks the mover first, so it is used here unchecked; another caller has
    // to do the same.
    Engine::Task<> PlayerWorldMapMovement::MoveToDestinationInBackground(Engine::Vector3 destination)
    {
        // The mover heads for the destination while the path is searched.
        (*m_AiMover)->SetDestination(destination);
        (*m_AiMover)->SetIsStopped(false);
        GiveMover(co_await PathFromHereAsync(destination, Engine::CancellationToken::None()), destination, false);
    }

    bool PlayerWorldMapMovement::IsNavigablePosition(Engine::Vector3 position) const
    {
        const auto* graphs = Engine::World2D::PathGraphs::Find();
        // False accepts the nearest node, walkable or not. A position on a wall thus meets the
        // wall's own node and is refused, instead of passing by way of a walkable neighbour.
        const Engine::World2D::GridNode* node = graphs != nullptr ? graphs->GetNearest(position, false) : nullptr;
        return node != nullptr && node->Walkable;
    }

    Engine::Task<bool> PlayerWorldMapMovement::IsNavigablePositionAsync(Engine::Vector3 position,
                                                                        Engine::Vector3 originPosition)
    {
        try
        {
            Engine::CancellationTokenSource timeout;
            timeout.CancelAfter(NavigableCheckTimeoutSeconds);
            // Searches from the position back to the origin and accepts an end within 1 unit of
            // it, so 0.8 passes and 1.3 does not. On timeout the cancelled token throws out of
            // this call and the catch below answers false.
            std::optional<WorldMapPath> path =
                co_await CalculatePathAsync(position, originPosition, timeout.Token(), 1.0f);
            // A path alone is not enough: the node at the position itself must be walkable as
            // well, read from the graph after the search.
            co_return path.has_value() && !path->Blocked && IsNavigablePosition(position);
        }
        catch (...)
        {
            // Still "not navigable", but a broken path search must not pass for a wall.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<PlayerWorldMapMovement>().Warning(
                "The path check to ({}, {}) failed and counts as not navigable: {}", position.x, position.y,
                Engine::DescribeException(std::current_exception()));
        }
        co_return false;
    }

    bool PlayerWorldMapMovement::TryClosestWalkablePosition(Engine::Vector3 position, Engine::Vector3& result) const
    {
        result = Engine::Vector3();
        const auto* graphs = Engine::World2D::PathGraphs::Find();
        const Engine::World2D::GridNode* nearest = graphs != nullptr ? graphs->GetNearest(position, false) : nullptr;
        if (nearest == nullptr)
            return false;
        // Starts from the node found first, not from the position, so the result is the walkable
        // node nearest to that node.
        const Engine::World2D::GridNode* walkable = graphs->GetNearest(nearest->Position, true);
        if (walkable == nullptr)
            return false;
        result = walkable->Position;
        return true;
    }
} // namespace Scripts::Runtime::Map
