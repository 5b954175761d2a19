/*
 * Offers the world map interface over a single grid. Simple queries return neutral values, the
 * lifecycle calls do nothing, and GetGridPosition is the one query that depends on the grid.
 * Members that would show, hide, set up or move something throw NotImplemented with their name.
 */
#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/world2d/Grid.h"
#include "game/Map/FogOfWar/MiniMapData.h"
#include "game/Map/IWorldMap.h"
#include "tools/mapplaytest/NotImplemented.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    // The scene root as the map objects of a play-test see it: only the grid is known.
    class MapPlayTestWorldMap final : public Scripts::Runtime::Map::IWorldMap
    {
    public:
        ENGINE_DECLARE_BASES(MapPlayTestWorldMap, Scripts::Runtime::Map::IWorldMap);

        // Keeps only the pointer: the grid belongs to the scene and must outlive this object.
        explicit MapPlayTestWorldMap(Engine::World2D::Grid* grid) : m_Grid(grid) {}

        // The pointer queries here return null instead of throwing, so callers can test for a
        // missing part and carry on.
        Scripts::Runtime::Map::Interactables::IMapInteractables* Interactables() const override { return nullptr; }
        Scripts::Runtime::Map::InteractablesDetector* InteractablesDetector() const override { return nullptr; }
        bool Active() const override { return false; }
        Engine::Render::Camera* MapCamera() const override { return nullptr; }
        // A default vector, whatever the player does; read the position from the player object
        // instead.
        Engine::Vector3 PlayerPosition() const override { return {}; }
        Engine::Transform* PlayerTransform() const override { return nullptr; }
        // Returned by reference, so the data has to be a member; nothing in this class fills it.
        const Scripts::Runtime::Map::FogOfWar::MiniMapData& MiniMap() const override { return m_MiniMap; }
        Engine::BoundsInt GridBounds() const override { return {}; }
        // The centre of the cell holding the position.
        Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const override;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}

        // Throws although it returns a pointer: fog must not be looked up through the world map,
        // where null could pass for a map without fog.
        Scripts::Runtime::Map::FogOfWar::IFogOfWarMapService* FogOfWarMapService() const override
        {
            throw NotImplemented("IWorldMap.FogOfWarMapService");
        }
        void SetupMap(Scripts::Runtime::Map::MonoMapSetup&) override { throw NotImplemented("IWorldMap.SetupMap"); }
        void MovePlayerToPosition(Engine::Vector3) override { throw NotImplemented("IWorldMap.MovePlayerToPosition"); }
        void MovePlayerToOrigin() override { throw NotImplemented("IWorldMap.MovePlayerToOrigin"); }
        // Throws even though GetGridPosition works, so a caller that needs a tile index cannot go
        // on with a made-up one.
        Engine::Vector3Int GetTilePositionNormalized(Engine::Vector3) const override
        {
            throw NotImplemented("IWorldMap.GetTilePositionNormalized");
        }
        void Hide() override { throw NotImplemented("IWorldMap.Hide"); }
        void Show() override { throw NotImplemented("IWorldMap.Show"); }
        Engine::Vector3Int GetPlayerTilePositionNormalized() const override
        {
            throw NotImplemented("IWorldMap.GetPlayerTilePositionNormalized");
        }
        void OnDeFocus() override { throw NotImplemented("IWorldMap.OnDeFocus"); }

    private:
        // Not owned, and never reassigned after construction.
        Engine::World2D::Grid* m_Grid;
        Scripts::Runtime::Map::FogOfWar::MiniMapData m_MiniMap;
    };
} // namespace Scripts::Editor::ZelvanGeodrift
