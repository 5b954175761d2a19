#pragma once

// The tutorials' fixture on the map: the map screen on top of the real stack over a small map
// scene (a world map with a few objects by id, the map camera rig with its control, the hero
// with tap-to-move and a mover that walks a fixed distance a frame), the map service handing
// out that map with its active ids, or still loading it, and real taps at screen points.

#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/anim/AnimationClip.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Animation/AnimationBasic.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Screens/IScreenOperation.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Interaction/IFocusable.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Interaction/IPingable.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/Interactables/MapInteractables.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Settings/MapDefinition.h"
#include "game/WorldmapTesting/FakeMapMover.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TutorialsTesting
{
    using Scripts::Runtime::Interaction::MapInteractableObject;
    using Scripts::Runtime::Map::CameraControl;
    using Scripts::Runtime::Map::PlayerMapNavigation;
    using Scripts::Runtime::Map::ZelvanWorldMap;
    using Scripts::Runtime::Screens::MapScreen;

    // A boat of the map's animations whose animation object sails a one-second clip.
    inline Scripts::Runtime::Interaction::Behaviours::MapBasicAnimationBehaviour* Boat(const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        auto* boat = object->AddComponent<Scripts::Runtime::Interaction::Behaviours::MapBasicAnimationBehaviour>();
        Engine::SceneObject* sail = Engine::SceneObject::Create("Sail", object);
        sail->SetActive(false);
        auto* animation = sail->AddComponent<Korvel::Framework::Animation::AnimationBasic>();
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->Name = "Arrive";
        clip->Length = 1.0f;
        animation->Animations.push_back(clip);
        sail->SetActive(true);
        boat->Animation = animation;
        return boat;
    }

    // Writes down what happens to the map objects, in order: "interact 7", "done 7", "focus 7 on",
    // "ping 7".
    struct MapJournal
    {
        std::vector<std::string> Entries;
        void Add(const std::string& entry) { Entries.push_back(entry); }
        bool Has(const std::string& entry) const
        {
            return std::find(Entries.begin(), Entries.end(), entry) != Entries.end();
        }
    };

    // The object's one interaction step: journals it and, while held, lasts until released.
    class JournalledInteraction final : public Engine::Behaviour<JournalledInteraction>,
                                        public Scripts::Runtime::Interaction::IInteractionBehaviour
    {
    public:
        ENGINE_DECLARE_BASES(JournalledInteraction, Scripts::Runtime::Interaction::IInteractionBehaviour);

        void Setup(Scripts::Runtime::Interaction::IInteractable*) override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::IInteractionResult>> OnInteraction(
            Scripts::Runtime::Interaction::IInteractable*) override
        {
            Journal->Add("interact " + std::to_string(Id));
            if (Hold)
                co_await m_Release.GetTask();
            Journal->Add("done " + std::to_string(Id));
            co_return Scripts::Runtime::Interaction::InteractionResult::Empty(false);
        }
        void Release() { m_Release.TrySetResult(); }

        MapJournal* Journal = nullptr;
        int32_t Id = 0;
        bool Hold = false;

    private:
        Engine::TaskCompletionSource<> m_Release;
    };

    // The object's highlight below it, which also pings.
    class JournalledHighlight final : public Engine::Behaviour<JournalledHighlight>,
                                      public Scripts::Runtime::Interaction::IFocusable,
                                      public Scripts::Runtime::Interaction::IPingable
    {
    public:
        ENGINE_DECLARE_BASES(JournalledHighlight, Scripts::Runtime::Interaction::IFocusable,
                             Scripts::Runtime::Interaction::IPingable);

        void SetFocus(bool focused) override
        {
            Journal->Add("focus " + std::to_string(Id) + (focused ? " on" : " off"));
        }
        void Ping() override { Journal->Add("ping " + std::to_string(Id)); }

        MapJournal* Journal = nullptr;
        int32_t Id = 0;
    };

    // What the screens and the scene use until the stack is torn down: a base ahead of the
    // tutorials fixture outlives it.
    struct MapSceneData
    {
        Scripts::Testing::MapServiceStub maps;
        Scripts::Runtime::Map::MapDefinition definition;
        std::unique_ptr<Scripts::Runtime::Map::MapInstance> instance;
        MapJournal journal;
    };

    class MapTutorialFixture : protected MapSceneData, public TutorialsFixture
    {
    protected:
        // The map's objects: id, position, whether the map still counts it active.
        struct Placed
        {
            int32_t Id;
            Engine::Vector3 Position;
            bool Active;
        };

        // The hero stands at the origin and the camera looks at him: 100 and 200 are on screen,
        // 300 far to the right, 400 on screen but used up already.
        static std::vector<Placed> DefaultObjects()
        {
            return {
                {100, {1, 1, 0}, true}, {200, {-1, -2, 0}, true}, {300, {20, 0, 0}, true}, {400, {-1, 1, 0}, false}};
        }

        // With `loading`, the map screen is on the stack while its first load lasts, until
        // FinishLoading.
        explicit MapTutorialFixture(int32_t mapId = 1, std::vector<Placed> objects = DefaultObjects(),
                                    Json tutorialSettings = Settings(), bool loading = false)
            : TutorialsFixture(std::move(tutorialSettings))
        {
            MapScreen::ResetOnShowed();
            stack.RegisterPlain<MapScreen>("Map");
            context.DependencyManager().Register(Descriptor(&maps));
            BuildScene(objects);
            maps.HoldLoads = loading;
            ShowMap(mapId, objects);
        }
        ~MapTutorialFixture() override { MapScreen::ResetOnShowed(); }

        MapInteractableObject* Object(int32_t id) const
        {
            auto found = objects.find(id);
            return found != objects.end() ? found->second : nullptr;
        }
        JournalledInteraction* InteractionOf(int32_t id) const
        {
            MapInteractableObject* object = Object(id);
            return object != nullptr ? object->GetComponent<JournalledInteraction>() : nullptr;
        }

        void FinishLoading()
        {
            maps.ReleaseLoads();
            runtime.Await(m_MapShow->WaitForShow());
            runtime.RunFrames(1);
        }

        // The ids the map still counts active (its saved data).
        std::vector<int32_t>& ActiveIds() { return maps.Data[mapId].ActiveInteractables; }

        // Files the camera, the hero and the world map for the steps, as the map commands do.
        void RegisterMapDependencies()
        {
            using RootDescriptor = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            auto& locator = tutorialContext->TutorialDependencyLocator();
            locator.Register(RootDescriptor(camera));
            locator.Register(RootDescriptor(player));
            locator.Register(RootDescriptor(worldMap));
        }

        // Where the world position shows on the screen (bottom-left origin).
        Engine::Vector2 ScreenPointOf(Engine::Vector3 world) const
        {
            const Engine::Vector3 screen = mapCamera->WorldToScreenPoint(world);
            return {screen.x, screen.y};
        }

        // A press and release at the screen point, a frame each.
        void Tap(Engine::Vector2 screenPoint)
        {
            input.PressAt(screenPoint);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // The interface's camera, drawing at twice the map camera's height, as the overlay's spots
        // are read through it.
        Engine::Render::Camera* AddMainCamera()
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("MainCamera", runtime.MainScene());
            object->GetTransform()->SetPosition({0, 0, -10});
            auto* main = object->AddComponent<Engine::Render::Camera>();
            main->SetIsMain(true);
            main->SetOrthographicSize(2 * mapCamera->OrthographicSize());
            return main;
        }

        static Engine::UI::LayoutRect* RectOf(Engine::SceneObject* object)
        {
            return dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        }

        // Where the middle of the laid-out object shows on the screen.
        static Engine::Vector2 CentreOf(Engine::SceneObject* object)
        {
            const auto corners = RectOf(object)->GetWorldCorners();
            return Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        }

        MapScreen* mapScreen = nullptr;
        ZelvanWorldMap* worldMap = nullptr;
        CameraControl* camera = nullptr;
        Engine::Render::Camera* mapCamera = nullptr;
        Engine::Render::VirtualCamera* followCamera = nullptr;
        Engine::Render::VirtualCamera* lookCamera = nullptr;
        PlayerMapNavigation* player = nullptr;
        Scripts::Testing::FakeMapMover* mover = nullptr;
        std::map<int32_t, MapInteractableObject*> objects;
        int32_t mapId = 1;
        Engine::Input::InputInjector input;

    private:
        void BuildScene(const std::vector<Placed>& placed)
        {
            Engine::SceneObject* root = Engine::SceneObject::Create("FixtureMap", runtime.MainScene());
            worldMap = root->AddComponent<ZelvanWorldMap>();

            Engine::SceneObject* hero = Engine::SceneObject::Create("Hero", root);
            mover = hero->AddComponent<Scripts::Testing::FakeMapMover>();
            player = hero->AddComponent<PlayerMapNavigation>();
            worldMap->SetPlayer(hero);

            // The rig as a map scene carries it: the camera follows the hero or the free target.
            Engine::SceneObject* rig = Engine::SceneObject::Create("MapCameraRig", root);
            rig->GetTransform()->SetPosition({0, 0, -10});
            mapCamera = rig->AddComponent<Engine::Render::Camera>();
            rig->AddComponent<Engine::Render::CameraRig>();
            camera = rig->AddComponent<CameraControl>();
            Engine::SceneObject* follow = Engine::SceneObject::Create("Follow", root);
            follow->GetTransform()->SetPosition({0, 0, -10});
            followCamera = follow->AddComponent<Engine::Render::VirtualCamera>();
            followCamera->Follow = hero->GetTransform();
            Engine::SceneObject* target = Engine::SceneObject::Create("FreeTarget", root);
            Engine::SceneObject* look = Engine::SceneObject::Create("Look", root);
            look->GetTransform()->SetPosition({0, 0, -10});
            lookCamera = look->AddComponent<Engine::Render::VirtualCamera>();
            lookCamera->Follow = target->GetTransform();
            camera->m_PlayerVirtualCamera = followCamera;
            camera->m_LookVirtualCamera = lookCamera;
            camera->m_MapCamera = mapCamera;
            camera->m_FreeTarget = target->GetTransform();
            camera->SetState(CameraControl::CameraState::Player);
            player->m_MapCamera = mapCamera;

            Engine::SceneObject* objectsRoot = Engine::SceneObject::Create("Objects", root);
            for (const Placed& entry : placed)
            {
                Engine::SceneObject* object =
                    Engine::SceneObject::Create("Object" + std::to_string(entry.Id), objectsRoot);
                object->GetTransform()->SetPosition(entry.Position);
                auto* interactable = object->AddComponent<MapInteractableObject>();
                interactable->m_Id = entry.Id;
                interactable->m_InteractionRadius = 0.5f;
                auto* interaction = object->AddComponent<JournalledInteraction>();
                interaction->Journal = &journal;
                interaction->Id = entry.Id;
                Engine::SceneObject* highlight = Engine::SceneObject::Create("Highlight", object);
                auto* focus = highlight->AddComponent<JournalledHighlight>();
                focus->Journal = &journal;
                focus->Id = entry.Id;
                interactable->Initialize();
                objects[entry.Id] = interactable;
            }
            // Collects the objects below it as it wakes.
            worldMap->m_Interactables =
                objectsRoot->AddComponent<Scripts::Runtime::Map::Interactables::MapInteractables>();
            player->Initialize(context);
            // Setting the objects up clears their highlights; the journal starts after that.
            journal.Entries.clear();
        }

        void ShowMap(int32_t id, const std::vector<Placed>& placed)
        {
            mapId = id;
            definition.Id = id;
            Scripts::Runtime::Map::MapState state;
            state.Definition = &definition;
            auto& data = maps.Data[id];
            data.MapId = id;
            for (const Placed& entry : placed)
                if (entry.Active)
                    data.ActiveInteractables.push_back(entry.Id);
            state.Data = &data;
            instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            if (!maps.HoldLoads)
                maps.Loaded = id;
            maps.Current = instance.get();
            maps.World = worldMap;

            Scripts::Runtime::Screens::MapScreenData screenData;
            screenData.MapSetup.Map = &definition;
            m_MapShow = stack.holder->Show(MapScreen::ID, std::move(screenData), true);
            if (maps.HoldLoads)
                runtime.RunUntil([&] { return stack.holder->GetOnStack<MapScreen>(false) != nullptr; });
            else
                runtime.Await(m_MapShow->WaitForShow());
            mapScreen = stack.holder->GetOnStack<MapScreen>(false);
            runtime.RunFrames(1);
        }

        std::shared_ptr<Korvel::Framework::Screens::IScreenOperation<MapScreen>> m_MapShow;
    };
} // namespace TutorialsTesting
