/*
 * Answers the map service's questions as a game with no map loaded. The inline getters return
 * constants and the class has no fields, so no call changes what a later getter says. Loading,
 * clearing, showing and moving are defined out of line.
 */
#pragma once

#include "game/Map/IMapService.h"

namespace Scripts::Runtime::Map
{
    // The map service as far as the start needs it: it is there, with no map loaded. Loading
    // maps and their saved states comes with the world map's service.
    class MapService final : public IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapService, IMapService);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnUpdate() override {}

        // An id of -1 stands for no map and goes together with the null CurrentMap and LoadedMap
        // below; callers have to test for these before using a map.
        int32_t LoadedMapId() const override { return -1; }
        MapInstance* CurrentMap() const override { return nullptr; }
        IWorldMap* LoadedMap() const override { return nullptr; }
        Engine::Task<void> LoadMapAsync(MapLoadSetup loadSetup, Engine::CancellationToken token) override;
        Engine::Task<void> ClearMapAsync(int32_t mapId, Engine::CancellationToken token) override;
        Engine::Task<void> UnlockMapAsync(int32_t mapId, Engine::CancellationToken token) override;
        void ShowMap() override;
        void HideMap() override;
        bool ClaimProgressReward(int32_t index) override;
        // The two GetMaps overloads differ in the second argument alone: a run of new map ids
        // here, a single int32_t in the next one.
        std::vector<MapState> GetMaps(const std::vector<MapDefinition*>& settings,
                                      std::span<const int32_t> newMapIDs) override;
        std::vector<MapState> GetMaps(const std::vector<MapDefinition*>& settings, int32_t newMapUnlock) override;
        MapState GetMap(int32_t id) override;
        Settings::MapSettingsCollection* GetMapCollection(int32_t) const override { return nullptr; }
        void MovePlayerToPosition(Engine::Vector3 position) override;
        void MovePlayerToOrigin() override;
        bool IsPlayerInWater() const override { return false; }
        void SetIsPlayerInWater(bool inWater) override;
        bool IsMovementRestricted() const override { return false; }
        bool IsVipGate(int32_t) const override { return false; }
        MapDefinition* GetMaxRankMapIdReached() const override { return nullptr; }
    };
} // namespace Scripts::Runtime::Map
