#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/world2d/PathRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Map
{
    // A path computed for the hero without moving him.
    struct WorldMapPath
    {
        std::shared_ptr<Engine::World2D::PathRequest> SearchPath;
        // The path ends farther than the reach distance from the requested end.
        bool Blocked = false;
        std::vector<Engine::Vector3> Path;
        float Length = 0.0f;
    };

    // The hero's movement on the world map. Positions are world units; a 2D destination is
    // taken as (x, y, 0).
    class IWorldMapMovement
    {
    public:
        virtual ~IWorldMapMovement() = default;

        virtual Engine::Vector2 Velocity() const = 0;
        virtual Engine::Vector3 WorldPosition() const = 0;
        virtual bool ReachedEnd() const = 0;
        virtual bool CanMove() const = 0;
        virtual bool Moving() const = 0;
        // The remaining points (from the current position on) and the remaining distance. The
        // list is the component's own buffer, overwritten by the next call.
        virtual std::pair<const std::vector<Engine::Vector3>&, float> GetRemainingPath() = 0;
        virtual Engine::Task<> MoveToDestinationAsync(Engine::Vector2 position,
                                                      Engine::CancellationToken cancelationToken) = 0;
        virtual bool IsNavigablePosition(Engine::Vector3 position) const = 0;
        virtual Engine::Task<bool> IsNavigablePositionAsync(Engine::Vector3 position,
                                                            Engine::Vector3 originPosition) = 0;
        virtual bool TryClosestWalkablePosition(Engine::Vector3 position, Engine::Vector3& result) const = 0;
        virtual void StartMoveToSelectedDestination() = 0;
        virtual Engine::Task<> FindPathToDestinationAsync(Engine::Vector2 position,
                                                          Engine::CancellationToken cancellationToken) = 0;
        virtual Engine::Task<std::optional<WorldMapPath>> CalculatePathAsync(Engine::Vector3 start, Engine::Vector3 end,
                                                                             Engine::CancellationToken token,
                                                                             float reachDistance) = 0;
        virtual void CalculatePath(Engine::Vector3 start, Engine::Vector3 end,
                                   std::function<void(std::optional<WorldMapPath>)> onComplete,
                                   float reachDistance) = 0;
        virtual void Stop(bool clearPath) = 0;
        virtual void MoveToDestination(Engine::Vector2 position) = 0;
    };
} // namespace Scripts::Runtime::Map
