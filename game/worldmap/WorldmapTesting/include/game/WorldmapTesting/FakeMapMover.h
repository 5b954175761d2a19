/*
 * Moves a test hero in a straight line, one Speed step for each Update, and answers movement
 * queries from the same few fields. MoveToDestination only records the goal; the position changes
 * in Update, until the last step lands on the goal and clears m_Walking. Stop ends a move early.
 * The position is not stored here but read from and written to the owner's transform, so the
 * component needs an owner before it is asked where it stands.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "game/Map/IWorldMapMovement.h"

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Scripts::Testing
{
    // A hero mover without a navigation grid: every point is walkable and a move goes straight to
    // its destination, Speed world units a frame. Walk, when set, is a velocity it reports without
    // going anywhere, for what only reads how the hero moves. It stands where its object stands.
    class FakeMapMover final : public Engine::Behaviour<FakeMapMover>, public Scripts::Runtime::Map::IWorldMapMovement
    {
    public:
        ENGINE_DECLARE_BASES(FakeMapMover, Scripts::Runtime::Map::IWorldMapMovement);

        Engine::Vector2 Velocity() const override
        {
            // A non-zero Walk wins even during a real move. When the hero is neither walking nor
            // given a Walk, this returns the zero Walk, so m_Destination is read only while it
            // means something.
            if (Walk.x != 0 || Walk.y != 0 || !m_Walking)
                return Walk;
            const Engine::Vector3 at = WorldPosition();
            const float dx = m_Destination.x - at.x, dy = m_Destination.y - at.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // The offset is scaled to length Speed: from (0, 0) to (3, 4) at 0.5 the length is 5
            // and the result (0.3, 0.4). Standing exactly on the destination gives zero instead of
            // a division by zero.
            return length > 0 ? Engine::Vector2{dx / length * Speed, dy / length * Speed} : Engine::Vector2{};
        }
        Engine::Vector3 WorldPosition() const override { return Owner()->GetTransform()->Position(); }
        bool ReachedEnd() const override { return !m_Walking; }
        bool CanMove() const override { return true; }
        bool Moving() const override { return m_Walking || Walk.x != 0 || Walk.y != 0; }
        // The pair holds a reference, so the path has to be a member that outlives the call.
        // Nothing fills it, so the remaining path is empty even during a move.
        std::pair<const std::vector<Engine::Vector3>&, float> GetRemainingPath() override { return {m_Path, 0.0f}; }
        // The task finishes once the goal is recorded, not on arrival; a test still has to run
        // updates until ReachedEnd. The cancellation token is ignored.
        Engine::Task<> MoveToDestinationAsync(Engine::Vector2 position, Engine::CancellationToken) override
        {
            MoveToDestination(position);
            co_return;
        }
        bool IsNavigablePosition(Engine::Vector3) const override { return true; }
        Engine::Task<bool> IsNavigablePositionAsync(Engine::Vector3, Engine::Vector3) override { co_return true; }
        bool TryClosestWalkablePosition(Engine::Vector3 position, Engine::Vector3& result) const override
        {
            result = position;
            return true;
        }
        void StartMoveToSelectedDestination() override {}
        Engine::Task<> FindPathToDestinationAsync(Engine::Vector2, Engine::CancellationToken) override { co_return; }
        Engine::Task<std::optional<Scripts::Runtime::Map::WorldMapPath>> CalculatePathAsync(Engine::Vector3,
                                                                                            Engine::Vector3,
                                                                                            Engine::CancellationToken,
                                                                                            float) override
        {
            co_return std::nullopt;
        }
        // The callback is dropped without being called, so a caller that waits for it gets no
        // answer, not even an empty one.
        void CalculatePath(Engine::Vector3, Engine::Vector3,
                           std::function<void(std::optional<Scripts::Runtime::Map::WorldMapPath>)>, float) override
        {
        }
        void Stop(bool) override
        {
            // The position stays where the last step left it. Walk is cleared too, since otherwise
            // Moving would still answer true, and the call is counted even when the hero was
            // already standing.
            m_Walking = false;
            Walk = {};
            ++Stops;
        }
        // A call during a move replaces the goal, and the next Update heads there from the present
        // position.
        void MoveToDestination(Engine::Vector2 position) override
        {
            m_Destination = position;
            m_Walking = true;
        }

        // Puts the hero there at once.
        void PlaceAt(Engine::Vector3 position) { Owner()->GetTransform()->SetPosition(position); }

        float Speed = 0.5f;
        Engine::Vector2 Walk;
        int Stops = 0;

    protected:
        void Update() override
        {
            if (!m_Walking)
                return;
            Engine::Transform* transform = Owner()->GetTransform();
            const Engine::Vector3 at = transform->Position();
            const float dx = m_Destination.x - at.x, dy = m_Destination.y - at.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // The last step is cut short to land exactly on the goal, which keeps the hero from
            // stepping past it and back. It also covers a zero length, so the division below is
            // never by zero. With Speed 0.5 and 1.2 to go, the steps leave 0.7, then 0.2, then
            // arrive.
            if (length <= Speed)
            {
                // The goal has no height, so z is kept as it was.
                transform->SetPosition({m_Destination.x, m_Destination.y, at.z});
                m_Walking = false;
                return;
            }
            transform->SetPosition({at.x + dx / length * Speed, at.y + dy / length * Speed, at.z});
        }

    private:
        std::vector<Engine::Vector3> m_Path;
        Engine::Vector2 m_Destination;
        bool m_Walking = false;
    };
} // namespace Scripts::Testing
