#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/world2d/PathRequest.h"

#include <limits>
#include <memory>
#include <vector>

namespace Engine::World2D
{
    class PathRequester;

    // Moves its object along a path by linear interpolation at a constant speed, once per
    // frame in scaled time, while it can move and is not stopped. A path given to it starts
    // from where the object is (its first point is replaced by the object's position).
    class PathMover : public Behaviour<PathMover>
    {
    public:
        static constexpr float Unset = std::numeric_limits<float>::infinity();

        // World units per second.
        float Speed = 3.0f;
        // How near the end of the path must lie to the destination (in the x-y plane) for
        // the destination to count as reached.
        float EndReachedDistance = 0.2f;

        bool CanMove() const { return m_CanMove; }
        void SetCanMove(bool canMove) { m_CanMove = canMove; }
        bool IsStopped() const { return m_IsStopped; }
        void SetIsStopped(bool stopped) { m_IsStopped = stopped; }
        // Where the mover is meant to go; infinite while unset.
        Vector3 Destination() const { return m_Destination; }
        void SetDestination(Vector3 destination) { m_Destination = destination; }

        Vector3 Position() const;
        // The movement of the last frame per second; zero while standing.
        Vector3 Velocity() const { return *m_Velocity; }
        bool HasPath() const { return m_Points->size() >= 2; }
        // At the last point of the path.
        bool ReachedEndOfPath() const;
        // At the end of a path that ends at the destination.
        bool ReachedDestination() const;
        // Along the rest of the path; infinite without a path.
        float RemainingDistance() const;
        // The object's position, then the points still ahead; empty without a path.
        void GetRemainingPath(std::vector<Vector3>& buffer) const;

        // Follows the path (done and without error) from the object's position; null, a
        // failed or an unfinished path leaves the mover without a path. The requester's
        // pending request is cancelled either way.
        void SetPath(const std::shared_ptr<PathRequest>& path);
        // Asks the requester on the object for a path from here to the destination; the
        // result arrives in OnPathComplete.
        void SearchPath();

    protected:
        // A path this mover searched for: it follows it.
        virtual void OnPathComplete(const std::shared_ptr<PathRequest>& path) { SetPath(path); }
        void Update() override;

    private:
        PathRequester* Requester() const;

        bool m_CanMove = true;
        bool m_IsStopped = false;
        Vector3 m_Destination{Unset, Unset, Unset};
        Transient<std::vector<Vector3>> m_Points;
        // The segment being walked (from point m_Segment to the next) and the distance
        // walked along it.
        Transient<size_t> m_Segment;
        Transient<float> m_Along;
        Transient<Vector3> m_Velocity;
    };
} // namespace Engine::World2D
