/*
 * Declares the component that runs a map scene without the rest of the game. It owns the
 * substitute context, the services and the fog service, and refers to the scene's camera, player
 * and pick-up view. Start, Update and OnDestroy tie these to the scene's life, and pick-up events
 * lead to a short animation.
 */
#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/world2d/Tilemap.h"
#include "game/Map/CameraControl.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/Map/VeyraPersistentDataPathProvider.h"
#include "tools/mapplaytest/DummyStorage.h"
#include "tools/mapplaytest/MapPlayTestBattleProgressService.h"
#include "tools/mapplaytest/MapPlayTestBattleService.h"
#include "tools/mapplaytest/MapPlayTestGameContext.h"
#include "tools/mapplaytest/MapPlayTestMapService.h"
#include "tools/mapplaytest/MapPlayTestRewardService.h"
#include "tools/mapplaytest/PickupView.h"

#include <memory>

namespace Scripts::Runtime::Input
{
    class VeyraInputService;
}
namespace Scripts::Runtime::Timers
{
    class ServerTimeService;
}

namespace Scripts::Editor::ZelvanGeodrift
{
    // Plays one map scene on its own: a minimal game context of substitute services, the
    // scene's map objects, camera, hero and fog, and the pick-up animation.
    class MapPlayTestScene : public Engine::Behaviour<MapPlayTestScene>
    {
    public:
        static constexpr const char* FogObjectName = "FogOfWar_Tilemap";
        static constexpr float PickupRise = 10.0f;
        static constexpr float PickupSeconds = 0.5f;

        // The constructors and destructor are defined out of line because Services is incomplete
        // here, and a unique_ptr needs the full type to delete it.
        MapPlayTestScene();
        MapPlayTestScene(const MapPlayTestScene& other);
        ~MapPlayTestScene() override;

        Engine::ObjectRef<PickupView> PickupVIew;
        Engine::ObjectRef<Scripts::Runtime::Map::CameraControl> CameraControl;
        Engine::ObjectRef<Engine::SceneObject> Player;

        // Goes through the wrapper and then the unique_ptr without a check, so call it only while
        // the context exists.
        MapPlayTestGameContext& Context() { return **m_Context; }
        // Null for a scene without a fog tilemap.
        Scripts::Runtime::Map::FogOfWar::FogOfWarMapService* FogOfWar() const { return m_FogOfWar->get(); }

    protected:
        void Start() override;
        void Update() override;
        void OnDestroy() override;

    private:
        struct Services;

        void OnPickup(Scripts::Events::ObjectPickupArgs* pickup);
        // A routine, so the animation can spread over several frames instead of blocking one.
        Engine::Routine ShowPickup(Engine::Vector3 screenPoint);

        // Declared before the services and the fog, so it is destroyed after them.
        Engine::Transient<std::unique_ptr<MapPlayTestGameContext>> m_Context;
        Engine::Transient<std::unique_ptr<Services>> m_Services;
        Engine::Transient<std::unique_ptr<Scripts::Runtime::Map::FogOfWar::FogOfWarMapService>> m_FogOfWar;
        Engine::ObjectRef<Engine::World2D::Tilemap> m_Fow;
        bool m_Started = false;
    };
} // namespace Scripts::Editor::ZelvanGeodrift
