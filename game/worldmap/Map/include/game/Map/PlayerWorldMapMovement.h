#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/world2d/PathMover.h"
#include "engine/world2d/PathRequester.h"
#include "game/Map/IWorldMapMovement.h"

#include <vector>

namespace Scripts::Runtime::Map
{
    // The hero's movement: a component beside the hero's mover and its requester. Every path
    // the game computes runs on a second, independent requester, so it never disturbs the
    // mover's own.
    class PlayerWorldMapMovement : public Engine::Behaviour<PlayerWorldMapMovement>, public IWorldMapMovement
    {
    public:
        ENGINE_DECLARE_BASES(PlayerWorldMapMovement, IWorldMapMovement);

        Engine::Vector2 Velocity() const override;
        Engine::Vector3 WorldPosition() const override;
        bool ReachedEnd() const override;
        bool CanMove() const override;
        bool Moving() const override;
        std::pair<const std::vector<Engine::Vector3>&, float> GetRemainingPath() override;
        Engine::Task<> MoveToDestinationAsync(Engine::Vector2 position,
                                              Engine::CancellationToken cancelationToken) override;
        bool IsNavigablePosition(Engine::Vector3 position) const override;
        Engine::Task<bool> IsNavigablePositionAsync(Engine::Vector3 position, Engine::Vector3 originPosition) override;
        bool TryClosestWalkablePosition(Engine::Vector3 position, Engine::Vector3& result) const override;
        void StartMoveToSelectedDestination() override;
        Engine::Task<> FindPathToDestinationAsync(Engine::Vector2 position,
                                                  Engine::CancellationToken cancellationToken) override;
        Engine::Task<std::optional<WorldMapPath>> CalculatePathAsync(Engine::Vector3 start, Engine::Vector3 end,
                                                                     Engine::CancellationToken token,
                                                                     float reachDistance) override;
        void CalculatePath(Engine::Vector3 start, Engine::Vector3 end,
                           std::function<void(std::optional<WorldMapPath>)> onComplete, float reachDistance) override;
        void Stop(bool clearPath) override;
        void MoveToDestination(Engine::Vector2 position) override;

        // Authored: the requester of the game's own path calculations.
        Engine::ObjectRef<Engine::World2D::PathRequester> m_IndepedentPath;

    protected:
        void Start() override;

    private:
        void ClearPath();
        Engine::Task<> MoveToDestinationInBackground(Engine::Vector3 destination);
        // Clears the old path, then searches one from the hero's position.
        Engine::Task<std::optional<WorldMapPath>> PathFromHereAsync(Engine::Vector3 destination,
                                                                    Engine::CancellationToken token);
        // Gives the mover the path to the destination, held (a preview) or to walk; false
        // without a path or a mover.
        bool GiveMover(const std::optional<WorldMapPath>& path, Engine::Vector3 destination, bool hold);
        static WorldMapPath MakePath(const std::shared_ptr<Engine::World2D::PathRequest>& path, Engine::Vector3 end,
                                     float reachDistance);
        Engine::World2D::PathRequester& IndependentRequester();

        Engine::Transient<Engine::World2D::PathMover*> m_AiMover{nullptr};
        Engine::Transient<Engine::World2D::PathRequester*> m_PathSeeker{nullptr};
        Engine::Transient<std::vector<Engine::Vector3>> m_RemainingPath;
        Engine::Transient<float> m_CurrentPathLenght{0.0f};
    };
} // namespace Scripts::Runtime::Map
