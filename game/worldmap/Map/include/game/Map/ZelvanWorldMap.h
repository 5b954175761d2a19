/*
 * Holds the state of one map scene: public references to scene objects, and run-time helpers that
 * the class owns through unique_ptr and hands out as raw pointers. Initialize receives the game
 * context and DeInitialize is its counterpart, with Deinitialized reporting the matching flag.
 * Position queries go from world space to a grid cell, and the normalized variants then count that
 * cell from the lower corner of the stored grid bounds.
 */
#pragma once

#include "engine/core/BoundsInt.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/CameraControl.h"
#include "game/Map/FogOfWar/BitArrayFileStorage.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/InteractablesDetector.h"
#include "game/Map/PlayerShipVisualSwapper.h"

#include <memory>

namespace Scripts::Runtime::Map
{
    // Declared, not included: this header uses both types as pointers alone, so their full
    // definitions are needed just where they are called.
    class IMapService;
    class IWorldMapMovement;

    // The root of a map scene: wires the scene's objects, camera, hero and fog together for the
    // map service, places the hero, shows and hides the scene and converts world positions to
    // grid cells and tiles.
    class ZelvanWorldMap : public Engine::Behaviour<ZelvanWorldMap>, public IWorldMap
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanWorldMap, IWorldMap);

        Engine::Event<>& OnShow() { return *m_OnShow; }
        Engine::Event<>& OnHide() { return *m_OnHide; }

        Interactables::IMapInteractables* Interactables() const override;
        // Null while the owning unique_ptr is empty. The map keeps ownership, so a caller must not
        // delete the pointer or hold it past the detector's lifetime.
        Map::InteractablesDetector* InteractablesDetector() const override { return m_InteractablesDetector->get(); }
        bool Active() const override;
        Engine::Render::Camera* MapCamera() const override;
        Engine::Vector3 PlayerPosition() const override;
        Engine::Transform* PlayerTransform() const override;
        // Refers to the member itself, so later changes to Minimap show through and the reference
        // is valid no longer than this component.
        const FogOfWar::MiniMapData& MiniMap() const override { return Minimap; }
        Engine::BoundsInt GridBounds() const override { return m_GridBounds; }
        // Null while no fog service exists, so callers have to check before use.
        FogOfWar::IFogOfWarMapService* FogOfWarMapService() const override { return m_FogOfWar->get(); }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetupMap(MonoMapSetup& map) override;
        void MovePlayerToPosition(Engine::Vector3 position) override;
        void MovePlayerToOrigin() override;
        Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const override;
        Engine::Vector3Int GetTilePositionNormalized(Engine::Vector3 worldPosition) const override;
        void Hide() override;
        void Show() override;
        Engine::Vector3Int GetPlayerTilePositionNormalized() const override;
        void OnDeFocus() override;
        void OnUpdate() override;

        // Replaces whatever hero reference is set, an authored one included.
        void SetPlayer(Engine::SceneObject* player) { Player = player; }
        // The hero's cell in the fog tilemap's grid; (0, 0, 0) without a fog grid.
        Engine::Vector3Int GetPlayerTilePosition() const;
        bool Deinitialized() const { return m_Deinitialized; }
        CameraControl* Camera() const { return m_CameraControl.Get(); }

        // Authored.
        Engine::ObjectRef<Interactables::MapInteractables> m_Interactables;
        Engine::ObjectRef<Engine::SceneObject> Player;
        // When not authored, the first grid among the root's children.
        Engine::ObjectRef<Engine::World2D::Grid> m_MapGrid;
        // Without it the map has no fog.
        Engine::ObjectRef<Engine::World2D::Tilemap> m_FogOfWarTileMap;
        FogOfWar::MiniMapData Minimap;

    protected:
        void OnDestroy() override;

    private:
        IWorldMapMovement* Movement() const;
        // The cell relative to the grid bounds' lower corner.
        Engine::Vector3Int Normalized(Engine::Vector3Int cell) const;
        // The shared_ptr lets the painted texture outlive this call for as long as someone holds
        // it.
        std::shared_ptr<Engine::Render::Texture2D> PaintTerrain() const;
        Engine::Vector3Int CellOf(Engine::Vector3 worldPosition) const;

        Engine::Transient<Engine::Event<>> m_OnShow;
        Engine::Transient<Engine::Event<>> m_OnHide;
        // Declared before m_FogOfWar and therefore destroyed after it, since C++ destroys members
        // in reverse order. Keep this order if the service refers to the storage.
        Engine::Transient<std::unique_ptr<FogOfWar::BitArrayFileStorage>> m_FogStorage;
        Engine::Transient<std::unique_ptr<FogOfWar::FogOfWarMapService>> m_FogOfWar;
        Engine::Transient<std::unique_ptr<Map::InteractablesDetector>> m_InteractablesDetector;
        Engine::ObjectRef<PlayerShipVisualSwapper> m_PlayerVisualSwapper;
        // Plain pointers without ownership: destroying the map does not destroy what they point
        // to.
        IMapService* m_MapService = nullptr;
        IDataPathProvider* m_PathProvider = nullptr;
        Engine::BoundsInt m_GridBounds;
        Engine::Vector3 m_OriginPosition;
        Engine::ObjectRef<CameraControl> m_CameraControl;
        bool m_Destroyed = false;
        bool m_Deinitialized = false;
    };
} // namespace Scripts::Runtime::Map
