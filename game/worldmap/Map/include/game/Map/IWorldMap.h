/*
 * Lets a caller drive and query a map scene through pure virtual calls, without depending on the
 * class behind them. Control goes in through the setup, show, hide and move calls, and state comes
 * back through const getters. The fog can be reached in two ways: as the service itself, and as a
 * texture inside the minimap data.
 */
#pragma once

#include "engine/core/BoundsInt.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "framework/Core/IUpdateable.h"
#include "game/Map/FogOfWar/IFogOfWarMapService.h"
#include "game/Map/FogOfWar/MiniMapData.h"
#include "game/Map/Interactables/IMapInteractables.h"

namespace Engine::Render
{
    // A forward declaration is enough for a pointer; code that uses the camera must include its
    // header.
    class Camera;
}
namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::Runtime::Map
{
    // Inside IWorldMap the getter of the same name hides this type, hence the Map:: in front of it
    // there.
    class InteractablesDetector;
    class MonoMapSetup;

    // The map service's handle on the root object of a loaded map scene.
    class IWorldMap : public Korvel::Framework::Core::IUpdateable
    {
    public:
        virtual Map::Interactables::IMapInteractables* Interactables() const = 0;
        // Null when the scene has no detector.
        virtual Map::InteractablesDetector* InteractablesDetector() const = 0;
        // Separate from MiniMapData::Active, which only tells whether there is a terrain picture.
        virtual bool Active() const = 0;
        virtual Engine::Render::Camera* MapCamera() const = 0;
        virtual Engine::Vector3 PlayerPosition() const = 0;
        virtual Engine::Transform* PlayerTransform() const = 0;
        // A copy of the result shares its textures but does not follow a texture pointer replaced
        // later.
        virtual const FogOfWar::MiniMapData& MiniMap() const = 0;
        virtual Engine::BoundsInt GridBounds() const = 0;
        // Null when the scene has no fog tilemap.
        virtual FogOfWar::IFogOfWarMapService* FogOfWarMapService() const = 0;
        virtual void Initialize(Boothstrap::IZelvanGameContext& context) = 0;
        virtual void DeInitialize() = 0;
        virtual void SetupMap(MonoMapSetup& map) = 0;
        virtual void MovePlayerToPosition(Engine::Vector3 position) = 0;
        virtual void MovePlayerToOrigin() = 0;
        virtual Engine::Vector3 GetGridPosition(Engine::Vector3 worldPosition) const = 0;
        virtual Engine::Vector3Int GetTilePositionNormalized(Engine::Vector3 worldPosition) const = 0;
        virtual void Hide() = 0;
        virtual void Show() = 0;
        virtual Engine::Vector3Int GetPlayerTilePositionNormalized() const = 0;
        virtual void OnDeFocus() = 0;
    };
} // namespace Scripts::Runtime::Map
