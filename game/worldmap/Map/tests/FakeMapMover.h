/*
 * A hero movement whose position and velocity a test writes straight into At and Walk. Nothing
 * advances At from Walk, asynchronous path requests end at once without a path, and every place
 * counts as walkable, so a test reads back just the values it put in. Walk is the one source of
 * both Velocity and Moving.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "game/Map/IWorldMapMovement.h"

#include <vector>

namespace MapTests
{
    // A hero mover that only stands where it is put and walks at the velocity it is given.
    class FakeMapMover final : public Engine::Behaviour<FakeMapMover>, public Scripts::Runtime::Map::IWorldMapMovement
    {
    public:
        ENGINE_DECLARE_BASES(FakeMapMover, Scripts::Runtime::Map::IWorldMapMovement);

        Engine::Vector2 Velocity() const override { return Walk; }
        Engine::Vector3 WorldPosition() const override { return At; }
        // Constant, so it is true even while Moving() is true as well.
        bool ReachedEnd() const override { return true; }
        bool CanMove() const override { return true; }
        bool Moving() const override { return Walk.x != 0 || Walk.y != 0; }
        // The pair holds a reference, so it has to refer to a member; a local vector would be gone
        // on return. The path stays empty.
        std::pair<const std::vector<Engine::Vector3>&, float> GetRemainingPath() override { return {m_Path, 0.0f}; }
        Engine::Task<> MoveToDestinationAsync(Engine::Vector2, Engine::CancellationToken) override { co_return; }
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
        // The callback is dropped without being called, unlike CalculatePathAsync, which completes
        // with an empty result. Code under test that waits for the callback gets no answer.
        void CalculatePath(Engine::Vector3, Engine::Vector3,
                           std::function<void(std::optional<Scripts::Runtime::Map::WorldMapPath>)>, float) override
        {
        }
        // Clears the velocity, which also turns Moving() false; At stays where it is and the flag
        // is ignored.
        void Stop(bool) override { Walk = {}; }
        void MoveToDestination(Engine::Vector2) override {}

        Engine::Vector3 At;
        Engine::Vector2 Walk;

    private:
        std::vector<Engine::Vector3> m_Path;
    };
} // namespace MapTests
