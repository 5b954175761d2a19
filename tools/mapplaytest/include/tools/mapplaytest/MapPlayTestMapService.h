/*
 * Answers the map questions of a play-test from a few members: the map id, the current map, the
 * world map and whether the player is in water. Queries read those members or return fixed answers
 * that leave movement open. Operations that only make sense with several maps or a full map system
 * throw NotImplemented, so a scene that needs them stops there.
 */
#pragma once

#include "game/Map/IMapService.h"
#include "game/Map/MapInstance.h"
#include "tools/mapplaytest/MapPlayTestWorldMap.h"
#include "tools/mapplaytest/NotImplemented.h"

#include <memory>

namespace Scripts::Editor::ZelvanGeodrift
{
    // The loaded map as a play-test knows it: an empty map over the scene's first grid, free
    // movement, no gates; loading, showing and listing maps are not for a single scene.
    class MapPlayTestMapService final : public Scripts::Runtime::Map::IMapService
    {
    public:
        ENGINE_DECLARE_BASES(MapPlayTestMapService, Scripts::Runtime::Map::IMapService);

        // Receives the context, through which other services can be reached; until a map is set,
        // the accessors below report none.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnUpdate() override {}

        int32_t LoadedMapId() const override { return m_LoadedMapId; }
        // The service keeps ownership of both maps; callers get plain pointers that must not be
        // deleted or kept beyond its life.
        Scripts::Runtime::Map::MapInstance* CurrentMap() const override { return m_CurrentMap.get(); }
        Scripts::Runtime::Map::IWorldMap* LoadedMap() const override { return m_LoadedMap.get(); }
        bool IsPlayerInWater() const override { return m_IsPlayerInWater; }
        // Only stores the flag for IsPlayerInWater; no event is raised here.
        void SetIsPlayerInWater(bool inWater) override { m_IsPlayerInWater = inWater; }
        bool IsMovementRestricted() const override { return false; }
        bool IsVipGate(int32_t) const override { return false; }
        // Null while there is no current map, so callers must check before they read the
        // definition.
        const Scripts::Runtime::Map::MapDefinition* CurrentMapDefinition() const override
        {
            return m_CurrentMap != nullptr ? m_CurrentMap->Definition() : nullptr;
        }
        // Looks at the world map, not at the map id or the current map, so it agrees with whether
        // LoadedMap is null.
        bool IsWorldMapLoaded() const override { return m_LoadedMap != nullptr; }
        // Throws rather than returning false, which a caller could take for an area that was
        // simply not revealed.
        bool RevealArea(Engine::Vector3, Engine::Vector2) override { throw NotImplemented("IMapService.RevealArea"); }

        Engine::Task<void> LoadMapAsync(Scripts::Runtime::Map::MapLoadSetup, Engine::CancellationToken) override;
        Engine::Task<void> ClearMapAsync(int32_t, Engine::CancellationToken) override;
        Engine::Task<void> UnlockMapAsync(int32_t, Engine::CancellationToken) override;
        void ShowMap() override { throw NotImplemented("IMapService.ShowMap"); }
        void HideMap() override { throw NotImplemented("IMapService.HideMap"); }
        bool ClaimProgressReward(int32_t) override { throw NotImplemented("IMapService.ClaimProgressReward"); }
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>&,
                                                        std::span<const int32_t>) override
        {
            throw NotImplemented("IMapService.GetMaps");
        }
        Scripts::Runtime::Map::MapStateSequence GetMaps(const std::vector<Scripts::Runtime::Map::MapDefinition*>&,
                                                        int32_t) override
        {
            throw NotImplemented("IMapService.GetMaps");
        }
        // MapState is returned by value, so there is no null to stand for an unknown map; the call
        // throws instead.
        Scripts::Runtime::Map::MapState GetMap(int32_t) override { throw NotImplemented("IMapService.GetMap"); }
        Scripts::Runtime::Settings::MapSettingsCollection* GetMapCollection(int32_t) const override
        {
            throw NotImplemented("IMapService.GetMapCollection");
        }
        void MovePlayerToPosition(Engine::Vector3) override
        {
            throw NotImplemented("IMapService.MovePlayerToPosition");
        }
        void MovePlayerToOrigin() override { throw NotImplemented("IMapService.MovePlayerToOrigin"); }
        // Throws even though the return type is a pointer, so callers cannot mistake it for a null
        // result.
        Scripts::Runtime::Map::MapDefinition* GetMaxRankMapIdReached() const override
        {
            throw NotImplemented("IMapService.GetMaxRankMapIdReached");
        }

    private:
        // Stays -1 until a map id is assigned.
        int32_t m_LoadedMapId = -1;
        // Members are destroyed in reverse order, so the definition is released after the current
        // map and the world map.
        std::shared_ptr<Scripts::Runtime::Map::MapDefinition> m_Definition;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> m_CurrentMap;
        std::unique_ptr<MapPlayTestWorldMap> m_LoadedMap;
        bool m_IsPlayerInWater = false;
    };
} // namespace Scripts::Editor::ZelvanGeodrift
