/*
 * Walks an object along a line of waypoints at constant speed. SearchPath asks the PathRequester
 * on the same object for a route, and SetPath takes over the points of a finished request. Update
 * then advances the object each time it is called. The place on the path is a segment index plus
 * the distance walked on that segment, and the distance and arrival queries read the same pair.
 */
#include "engine/world2d/PathMover.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/world2d/PathRequester.h"

#include <cmath>

namespace Engine::World2D
{
    namespace
    {
        constexpr float Arrived = 0.0001f;
    }

    PathRequester* PathMover::Requester() const
    {
        return GetComponent<PathRequester>();
    }

    Vector3 PathMover::Position() const
    {
        return Owner() != nullptr ? Owner()->GetTransform()->Position() : Vector3();
    }

    // Adds the full lengths from the current segment on and takes off what is already walked. With
    // points at 0, 3 and 7 on a line and 1 walked on the first segment, that is 3 + 4 - 1 = 6.
    float PathMover::RemainingDistance() const
    {
        if (!HasPath())
            return Unset;
        const auto& points = *m_Points;
        float remaining = 0.0f;
        for (size_t i = *m_Segment; i + 1 < points.size(); ++i)
            remaining += Vector3::Distance(points[i], points[i + 1]);
        return std::max(0.0f, remaining - *m_Along);
    }

    bool PathMover::ReachedEndOfPath() const
    {
        return HasPath() && RemainingDistance() < Arrived;
    }

    // The end of the path need not be the destination, so the last point is also measured against
    // it, in x and y only. A destination that is not finite never counts as reached.
    bool PathMover::ReachedDestination() const
    {
        if (!ReachedEndOfPath() || !std::isfinite(m_Destination.x) || !std::isfinite(m_Destination.y))
            return false;
        const Vector3 end = m_Points->back();
        return Vector2::Distance({end.x, end.y}, {m_Destination.x, m_Destination.y}) <= EndReachedDistance;
    }

    void PathMover::GetRemainingPath(std::vector<Vector3>& buffer) const
    {
        buffer.clear();
        if (!HasPath())
            return;
        // The current position stands in for the start of the segment being walked, which lies
        // behind.
        buffer.push_back(Position());
        const auto& points = *m_Points;
        for (size_t i = *m_Segment + 1; i < points.size(); ++i)
            buffer.push_back(points[i]);
    }

    void PathMover::SetPath(const std::shared_ptr<PathRequest>& path)
    {
        // A request that is already done is left alone by this, so its own callback may lead here.
        if (PathRequester* requester = Requester())
            requester->CancelCurrentPathRequest();
        m_Points->clear();
        *m_Segment = 0;
        *m_Along = 0.0f;
        *m_Velocity = Vector3();
        // An unusable path leaves the mover with no points and no velocity, as the reset has
        // already happened.
        if (!path || !path->IsDone() || path->Error() || path->VectorPath().empty())
            return;
        *m_Points = path->VectorPath();
        // The object may have moved since the search began; starting from where it is now avoids a
        // jump back.
        m_Points->front() = Position();
        // Update reads the point after the current one, so a path needs at least two.
        if (m_Points->size() == 1)
            m_Points->push_back(m_Points->front());
    }

    void PathMover::SearchPath()
    {
        PathRequester* requester = Requester();
        if (requester == nullptr || !std::isfinite(m_Destination.x) || !std::isfinite(m_Destination.y))
            return;
        // The callback can run later, when the mover may be gone, so it holds a reference that can
        // be checked.
        ObjectRef<PathMover> self(this);
        requester->StartPath(Position(), m_Destination,
                             [self](PathRequest& done)
                             {
                                 PathMover* mover = self.Get();
                                 if (mover == nullptr)
                                     return;
                                 PathRequester* owner = mover->Requester();
                                 std::shared_ptr<PathRequest> shared =
                                     owner != nullptr ? owner->GetCurrentPath() : nullptr;
                                 // Only the requester's current request is accepted; the result of
                                 // a replaced one is dropped.
                                 if (shared.get() == &done)
                                     mover->OnPathComplete(shared);
                             });
    }

    void PathMover::Update()
    {
        *m_Velocity = Vector3();
        if (!HasPath() || !m_CanMove || m_IsStopped)
            return;
        const float delta = Time::DeltaTime();
        // Written as a negation so that NaN is refused too; the velocity below divides by delta.
        if (!(delta > 0.0f))
            return;
        const auto& points = *m_Points;
        const Vector3 before = Position();
        float step = Speed * delta;
        // A step longer than the rest of a segment carries over. With segments of 3 and 4, 2
        // already walked and a step of 2.5, 1 finishes the first and the mover ends 1.5 into the
        // second.
        while (*m_Segment + 1 < points.size())
        {
            const float length = Vector3::Distance(points[*m_Segment], points[*m_Segment + 1]);
            const float left = length - *m_Along;
            if (step < left)
            {
                *m_Along += step;
                break;
            }
            step -= left;
            if (*m_Segment + 2 >= points.size())
            {
                // At the end: stay on the last segment, fully walked.
                *m_Along = length;
                break;
            }
            ++*m_Segment;
            *m_Along = 0.0f;
        }
        const Vector3 from = points[*m_Segment];
        const Vector3 to = points[*m_Segment + 1];
        const float length = Vector3::Distance(from, to);
        // A segment of no length, as a doubled single point makes, would divide by zero.
        const Vector3 now = length > 0.0f ? Vector3::LerpUnclamped(from, to, *m_Along / length) : to;
        Owner()->GetTransform()->SetPosition(now);
        *m_Velocity = (now - before) / delta;
    }
} // namespace Engine::World2D
