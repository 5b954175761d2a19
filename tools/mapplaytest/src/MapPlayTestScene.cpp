/*
 * Builds a small game context around a loaded map, drives it each frame and shows a line of text
 * over pick-ups. Start creates the context and services, then initialises fog, camera, hero
 * components and interactables in that order, and subscribes to pick-up messages near its end.
 * Update and OnDestroy act only while m_Started is set. A pick-up message reaches OnPickup, which
 * fills the view and starts the ShowPickup routine to raise and hide it.
 */
#include "tools/mapplaytest/MapPlayTestScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Core/INeed.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Input/VeyraInputService.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/PlayerWorldMapMovement.h"
#include "game/Timers/ServerTimeService.h"

namespace Scripts::Editor::ZelvanGeodrift
{
    using Korvel::Framework::Core::Messages;
    using MapChannel = Scripts::Runtime::Events::ChannelId::Map;
    using Descriptor = MapPlayTestGameContext::Descriptor;

    // Holds the services by value so that they share one lifetime. The dependency manager and the
    // fog service get plain addresses into this object, so it must not be replaced while they are
    // in use. DataPath and FogStorage are not registered; they go to the fog service alone.
    struct MapPlayTestScene::Services
    {
        Scripts::Runtime::Input::VeyraInputService Input;
        Scripts::Runtime::Timers::ServerTimeService Time{false};
        MapPlayTestMapService Map;
        MapPlayTestBattleService Battle;
        MapPlayTestRewardService Rewards;
        MapPlayTestBattleProgressService Progress;
        Scripts::Runtime::Map::VeyraPersistentDataPathProvider DataPath;
        DummyStorage FogStorage;
    };

    // These are defaulted here because Services is a complete type only in this file, and
    // destroying a unique_ptr to it needs the complete type.
    MapPlayTestScene::MapPlayTestScene() = default;
    MapPlayTestScene::MapPlayTestScene(const MapPlayTestScene& other) = default;
    MapPlayTestScene::~MapPlayTestScene() = default;

    void MapPlayTestScene::Start()
    {
        *m_Context = std::make_unique<MapPlayTestGameContext>();
        *m_Services = std::make_unique<Services>();
        Services& services = **m_Services;
        MapPlayTestGameContext& context = **m_Context;
        if (Engine::SceneObject* hero = Player.Get())
        {
            // Added only when missing, so a hero that already carries them gets no second copy.
            // This comes before the loop over the hero's components below, which visits what the
            // hero has by then.
            if (hero->GetComponent<Scripts::Runtime::Map::PlayerWorldMapMovement>() == nullptr)
                hero->AddComponent<Scripts::Runtime::Map::PlayerWorldMapMovement>();
            if (hero->GetComponent<Scripts::Runtime::Map::PlayerMapNavigation>() == nullptr)
                hero->AddComponent<Scripts::Runtime::Map::PlayerMapNavigation>();
        }
        context.DependencyManager().Register(std::vector<Descriptor>{
            Descriptor(&services.Input), Descriptor(&services.Time), Descriptor(&services.Map),
            Descriptor(&services.Battle), Descriptor(&services.Rewards), Descriptor(&services.Progress)});

        Engine::World& world = Engine::Runtime::Current()->GetWorld();
        auto* interactables = world.FindObjectOfType<Scripts::Runtime::Map::Interactables::MapInteractables>(true);
        if (Engine::SceneObject* fogObject = world.FindObject(FogObjectName))
            m_Fow = fogObject->GetComponent<Engine::World2D::Tilemap>();
        // Must precede the fog set-up, which dereferences services.Map.CurrentMap(); that map
        // exists only after MapPlayTestMapService::Initialize has run. Fog also needs both the
        // tilemap and the hero. Without either, m_FogOfWar stays empty and Update passes over it.
        context.Initialize();
        if (Engine::World2D::Tilemap* fog = m_Fow.Get(); fog != nullptr && Player)
        {
            *m_FogOfWar = std::make_unique<Scripts::Runtime::Map::FogOfWar::FogOfWarMapService>(
                &services.DataPath, &services.FogStorage, &services.Time,
                Engine::ObjectRef<Engine::Transform>(Player->GetTransform()), fog, interactables, fog->CellBounds());
            (*m_FogOfWar)->SetupMap(*services.Map.CurrentMap());
        }

        // The camera is initialised before the hero's components because some of them receive it
        // in the loop below.
        if (auto* camera = CameraControl.Get())
            camera->Initialize(context);
        if (Engine::SceneObject* hero = Player.Get())
            for (auto* component : hero->GetComponents<Scripts::Runtime::Boothstrap::IInitializableContext>())
            {
                // A cast across to a separate interface: it gives null for components that do not
                // ask for the camera. Those that do get it before their own Initialize, so they
                // can use it there. The pointer handed over is null when the scene has no camera
                // control.
                if (auto* needsCamera =
                        dynamic_cast<Korvel::Framework::Core::INeed<Scripts::Runtime::Map::CameraControl*>*>(component))
                    needsCamera->ProvideMe(CameraControl.Get());
                component->Initialize(context);
            }
        if (interactables != nullptr)
            interactables->Initialize(context);
        context.Start();
        auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapPlayTestScene>();
        if (*m_FogOfWar)
            log.Info("Playing the map with fog of war.");
        else
            log.Info("Playing the map without fog of war.");
        Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
        Messages::Subscribe(MapChannel::PICKUP_OBJECT, {this, &MapPlayTestScene::OnPickup});
        // Set last, so that if a step above throws, Update and OnDestroy leave the half-built
        // state alone.
        m_Started = true;
    }

    void MapPlayTestScene::Update()
    {
        if (!m_Started)
            return;
        (*m_Context)->OnUpdate();
        if (*m_FogOfWar)
            (*m_FogOfWar)->OnUpdate();
    }

    void MapPlayTestScene::OnDestroy()
    {
        if (!m_Started)
            return;
        // Unsubscribing comes first, so no pick-up arrives while the context is being taken down.
        // The pair of object and method is the same one that Start subscribed.
        Messages::Unsubscribe(MapChannel::PICKUP_OBJECT, {this, &MapPlayTestScene::OnPickup});
        (*m_Context)->Deinitialize();
        if (auto* camera = CameraControl.Get())
            camera->DeInitialize();
        if (Engine::SceneObject* hero = Player.Get())
            for (auto* component : hero->GetComponents<Scripts::Runtime::Boothstrap::IInitializableContext>())
                component->DeInitialize();
        // Makes a further Update or OnDestroy return at once.
        m_Started = false;
    }

    // The arguments are used only during this call: the text and the point are copied out before
    // the routine starts, so a publisher may keep them on its stack.
    void MapPlayTestScene::OnPickup(Scripts::Events::ObjectPickupArgs* pickup)
    {
        PickupView* view = PickupVIew.Get();
        if (pickup == nullptr || view == nullptr)
            return;
        view->Fill(*pickup);
        Engine::Vector3 above = pickup->WorldPosition;
        above.y += PickupRise;
        // With a camera the raised world point is converted to a screen point; without one it is
        // used as it is. In the test, which has no camera, a pick-up at y 2 shows at 12.
        const auto* camera = CameraControl ? CameraControl->MapCamera() : nullptr;
        StartRoutine(ShowPickup(camera != nullptr ? camera->WorldToScreenPoint(above) : above));
    }

    // Raises the view by PickupRise a second time, now as an animation, so the test's view goes
    // from 12 to 22. OnPickup has checked the view before starting this.
    Engine::Routine MapPlayTestScene::ShowPickup(Engine::Vector3 screenPoint)
    {
        PickupView* view = PickupVIew.Get();
        Engine::Transform* at = view->Owner()->GetTransform();
        at->SetPosition(screenPoint);
        view->Show();
        Engine::Vector3 end = screenPoint;
        end.y += PickupRise;
        Engine::Tween move = Engine::Tweening::MoveTo(at, end, PickupSeconds);
        move.Ease(Engine::Ease::InOutQuart);
        // Frames pass during this yield and the view may be destroyed meanwhile, so the reference
        // is fetched anew afterwards instead of reusing the earlier pointer.
        co_yield move.Completion();
        if (PickupView* still = PickupVIew.Get())
            still->Hide();
    }
} // namespace Scripts::Editor::ZelvanGeodrift
