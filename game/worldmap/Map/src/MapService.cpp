/*
 * Loads and unloads map scenes, one current map at a time, and ties the current one to its saved
 * record, its settings and the events of play. A load unloads the previous map, waits for scene
 * and settings, finds the root object, reads or makes the record and hands progress to the map's
 * objects. The loaded id, the record id and the root pointer are separate state: an unload clears
 * the first and the last, while the record id stays. Initialize has to run first, because the
 * record manager is used without a check in several methods.
 */
#include "game/Map/MapService.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/MapLoadingException.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IInteractableProgressTarget.h"
#include "game/Interaction/IPickupItem.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Data/InteractableProgressData.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/Map/IDataPathProvider.h"
#include "game/Map/IMerchantService.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MonoMapSetup.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Settings/MapsSettingsFolder.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Map
{
    namespace
    {
        using Korvel::Framework::Core::Messages;
        using MapChannel = Events::ChannelId::Map;
        using Data::MapData;

        // Ends when the scene load is done, successfully or not.
        Engine::Task<> Loaded(Engine::SceneLoadOperation& scene)
        {
            // The callback keeps a copy of the source, so the completion can still be signalled
            // after this function has returned.
            Engine::TaskCompletionSource<> done;
            scene.OnCompleted([done](Engine::SceneLoadOperation&) mutable { done.TrySetResult(); });
            return done.GetTask();
        }

        // Sets the id to -1 however the unload ends, so no later call acts on a forgotten map.
        struct ForgetLoadedMap
        {
            explicit ForgetLoadedMap(int32_t& id) : Id(id) {}
            ~ForgetLoadedMap() { Id = -1; }
            ForgetLoadedMap(const ForgetLoadedMap&) = delete;
            ForgetLoadedMap& operator=(const ForgetLoadedMap&) = delete;
            int32_t& Id;
        };

        // The squared vector-equality tolerance (0.00001 squared, in single precision).
        constexpr float MovedSquaredDistance = 9.9999994e-11f;
    } // namespace

    MapService::~MapService() = default;

    // Only the map data manager is required. The other services may be null and are tested where
    // they are used, so a missing reward service, for instance, gives an empty reward list rather
    // than an error.
    void MapService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        m_MapDataManager = locator.Get<Data::IMapDataManager>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        m_PathProvider = locator.Get<IDataPathProvider>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        m_MerchantService = locator.Get<IMerchantService>();
        // The check stands before the subscriptions, so a failed start registers no handler on
        // this object.
        if (m_MapDataManager == nullptr)
            throw std::logic_error("The map service needs the map data manager.");
        // Supplies the token for loads that come without one that can be cancelled; DeInitialize
        // cancels it.
        m_CancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        m_Messages.Add(MapChannel::PICKUP_OBJECT, {this, &MapService::OnPickup});
        m_Messages.Add(MapChannel::EXHAUST_INTERACTABLE, {this, &MapService::OnExhausted});
        m_Messages.Add(MapChannel::ACTIVATE_GATE, {this, &MapService::OnGate});
        m_Messages.Add(Events::ChannelId::APPLICATION_EXIT, {this, &MapService::OnApplicationExit});
    }

    void MapService::DeInitialize()
    {
        // Cancelling comes first, so a load that is still waiting is told to stop before the root
        // and the handlers go.
        if (m_CancellationTokenSource)
        {
            m_CancellationTokenSource->Cancel();
            m_CancellationTokenSource.reset();
        }
        if (IWorldMap* root = LoadedMap())
            root->DeInitialize();
        m_Messages.Stop();
        // Only the references are dropped: the scene is not unloaded here, and the loaded id and
        // the record id keep their values.
        m_CurrentMonoMap = nullptr;
        m_CurrentMonoMapObject.Reset();
    }

    // The plain interface pointer cannot tell whether its object still lives, so the object
    // reference kept beside it is asked on each call. The setup steps of a load use
    // m_CurrentMonoMap directly; code that runs later goes through here and takes null as no map.
    IWorldMap* MapService::LoadedMap() const
    {
        // A root whose scene went away by other means is forgotten too.
        if (m_CurrentMonoMap == nullptr || Engine::IsNullOrDestroyed(m_CurrentMonoMapObject.Get()))
            return nullptr;
        return m_CurrentMonoMap;
    }

    // The instance is dropped by an unload, so this is null between maps even while CurrentRecord
    // still finds the last map's record.
    const MapDefinition* MapService::CurrentMapDefinition() const
    {
        return m_CurrentMapInstance != nullptr ? m_CurrentMapInstance->Definition() : nullptr;
    }

    // Asks for more than a loaded map: a root of another IWorldMap type gives false.
    bool MapService::IsWorldMapLoaded() const
    {
        return dynamic_cast<ZelvanWorldMap*>(LoadedMap()) != nullptr;
    }

    // True means that the reveal was passed on to the fog service. False means that no map is
    // loaded, that its root is not a ZelvanWorldMap or that it has no fog service.
    bool MapService::RevealArea(Engine::Vector3 center, Engine::Vector2 size)
    {
        auto* world = dynamic_cast<ZelvanWorldMap*>(LoadedMap());
        FogOfWar::IFogOfWarMapService* fog = world != nullptr ? world->FogOfWarMapService() : nullptr;
        if (fog == nullptr)
            return false;
        fog->Reveal(center, size);
        return true;
    }

    // The lookup goes by m_CurrentMapState and not by m_LoadedMapId, so the record stays within
    // reach after an unload. It is fetched again on each call and is null when there is no record
    // id, no manager or no stored record.
    const MapData* MapService::CurrentRecord() const
    {
        return m_CurrentMapState && m_MapDataManager != nullptr ? m_MapDataManager->LoadMap(*m_CurrentMapState)
                                                                : nullptr;
    }

    // Gives a record that can be changed in place; SaveData is a separate step. SetupCurrentMap
    // writes the start position through this pointer without saving, so it relies on later lookups
    // giving the same record.
    MapData* MapService::CurrentRecord()
    {
        return m_CurrentMapState && m_MapDataManager != nullptr ? m_MapDataManager->LoadMap(*m_CurrentMapState)
                                                                : nullptr;
    }

    // A setup with a null Map only unloads. Failures of the scene or the settings come out as
    // MapLoadingException, and by then the previous map is already unloaded, so a caller that
    // catches one cannot count on the old map still being there.
    Engine::Task<void> MapService::LoadMapAsync(MapLoadSetup loadSetup, Engine::CancellationToken token)
    {
        // A caller's own cancellable token is kept. Only one that can never be cancelled is
        // replaced by the service's token, so that DeInitialize can stop the load.
        if (!token.CanBeCanceled() && m_CancellationTokenSource)
            token = m_CancellationTokenSource->Token();
        // Kept in a local because the unload sets m_LoadedMapId to -1, while MAP_CROSSED still
        // needs the map that was left. Going from map 3 to map 5 publishes 3 and 5.
        const int32_t previousId = m_LoadedMapId;
        if (previousId != -1)
            co_await UnloadCurrentMapAsync(token);
        if (loadSetup.Map == nullptr)
            co_return;
        const MapDefinition& definition = *loadSetup.Map;

        // The scene load starts here and the settings load right after it, before either is
        // awaited, so the two can overlap.
        std::shared_ptr<Engine::SceneLoadOperation> scene = Engine::Runtime::Current()->Scenes().LoadAsync(
            definition.SceneAddressableReference.Key(), Engine::LoadSceneMode::Additive, true, 100);
        // The settings stay in the handle cache after the unload: dungeons rely on it.
        const std::shared_ptr<Korvel::Framework::Addressables::IAddressableHandle<MapSettings>> settingsHandle =
            Korvel::Framework::Addressables::AddressableManager::LoadAssetHandle<MapSettings>(
                definition.SettingsReference, {}, "LoadMapAsync", __FILE__, __LINE__);
        if (!scene->IsDone())
        {
            token.ThrowIfCancellationRequested();
            // The frame number is taken before the wait, because the return to the update phase is
            // measured from it and not from the moment the scene is done.
            const int64_t began = Engine::Time::FrameCount();
            // Only the scene manager holds the load meanwhile: a manager that goes first takes
            // this wait with it.
            const std::weak_ptr<Engine::SceneLoadOperation> loading = scene;
            const Engine::Task<> loaded = Loaded(*scene);
            // Loaded is a plain function and not a coroutine, so its callback is registered by
            // now. Keeping this strong reference would hold the operation alive across the wait.
            scene.reset();
            try
            {
                co_await loaded.WithCancellation(token);
            }
            catch (const Engine::OperationCanceled&)
            {
                // Raised below, at the update phase.
            }
            scene = loading.lock();
            // On at the update phase, after the start pass of the scene's objects, as before.
            co_await Engine::NextUpdateAfter(began);
            // A cancel is raised here only if the scene did not finish. One that came too late to
            // stop the scene passes this test, and the settings wait below takes the same token.
            if (scene == nullptr || !scene->IsDone())
                token.ThrowIfCancellationRequested();
        }
        // A failed settings load ends the wait with its error instead of waiting for ever.
        std::shared_ptr<MapSettings> loaded;
        try
        {
            loaded = co_await settingsHandle->WaitAsync(token);
        }
        catch (const Engine::OperationCanceled&)
        {
            // Cancellation is passed on unchanged, so that the handler below does not turn it into
            // a loading error.
            throw;
        }
        catch (const std::exception& error)
        {
            throw Boothstrap::MapLoadingException("The settings of map " + std::to_string(definition.Id) +
                                                  " could not be loaded: " + error.what());
        }
        // Being done does not mean being loaded, so the result has to be asked for before the
        // scene is used.
        if (scene->Failed())
            throw Boothstrap::MapLoadingException("The scene of map " + std::to_string(definition.Id) +
                                                  " could not be loaded: " + scene->Error());

        std::shared_ptr<MapSettings> settings = loaded;
        // Only the interactable records are swapped for the clone; the other settings are copied
        // as they are. Without an override the map runs on the shared asset itself.
        if (loadSetup.InteractableSettingsOverride != nullptr)
        {
            // A copy of its own: the shared asset keeps its records.
            settings = std::make_shared<MapSettings>(*loaded);
            settings->InteractableSettings = loadSetup.InteractableSettingsOverride->Clone();
        }

        // Both messages below wait for this call, because it sets the loaded id, the record id and
        // the map instance that they use.
        InitializeMapScene(scene->Scene(), definition, settings, loadSetup);

        // A crossing needs a map on both sides: a load with no map before it publishes only
        // MAP_LOADED, and so does a load of a hidden map.
        if (previousId != -1 && !definition.Hidden)
            Messages::Publish(MapChannel::MAP_CROSSED, previousId, definition.Id, CurrentRecord()->IsNew);
        Messages::Publish(MapChannel::MAP_LOADED, definition.Id, m_CurrentMapInstance.get());
    }

    void MapService::InitializeMapScene(Engine::Scene* scene, const MapDefinition& definition,
                                        const std::shared_ptr<MapSettings>& settings, const MapLoadSetup& request)
    {
        const std::string sceneName = scene != nullptr ? scene->Name() : definition.SceneAddressableReference.Key();
        IWorldMap* root = nullptr;
        Engine::Component* rootComponent = nullptr;
        // The search goes on after a match, so if several root objects carry an IWorldMap, the
        // last one in the list is taken.
        if (scene != nullptr)
            for (Engine::SceneObject* object : scene->GetRootObjects())
                if (auto* found = object->GetComponent<IWorldMap>())
                {
                    root = found;
                    rootComponent = dynamic_cast<Engine::Component*>(found);
                }
        if (root == nullptr)
            throw Boothstrap::MapLoadingException("Root object of map " + sceneName + " could not be found");
        // SetupCurrentMap and its helpers read this pointer directly, so it is set before they
        // run. The loaded id follows only once the setup has returned, which keeps a map whose
        // setup threw from being taken as loaded.
        m_CurrentMonoMap = root;
        m_CurrentMonoMapObject = Engine::ObjectRef<Engine::Component>(rootComponent);
        SetupCurrentMap(definition, settings, request);
        m_LoadedMapId = definition.Id;
    }

    // The steps build on each other: the objects get their settings before the root starts, the
    // record is made from the objects, and the instance is made from the record. SetupMap comes
    // last, when progress and start position are in place.
    void MapService::SetupCurrentMap(const MapDefinition& definition, const std::shared_ptr<MapSettings>& settings,
                                     const MapLoadSetup& request)
    {
        IWorldMap& root = *m_CurrentMonoMap;
        // A designer file may write the records as null: the map then has none.
        if (settings->InteractableSettings == nullptr)
            settings->InteractableSettings = std::make_shared<Interactables::MapInteractablesSettings>();
        if (auto* objects = root.Interactables())
            objects->SetupInteractableSettings(settings->InteractableSettings.get());
        root.Initialize(*m_Context);

        MapData* record = m_MapDataManager->LoadMap(definition.Id);
        // A record can exist without being valid: GetMaps stores a placeholder with little more
        // than an id for a newly unlocked map. The first real load replaces it with one counted
        // from the scene.
        if (record == nullptr || !record->IsValid)
            SaveDefaultRecord(definition);
        // From here on CurrentRecord finds the new map, which HandOutProgress and the position
        // override below depend on.
        m_CurrentMapState = definition.Id;

        auto* mapDefinition = const_cast<MapDefinition*>(&definition);
        // The -1 stands for no newly unlocked map. The record has just been read or written, so
        // the state takes its flags from there.
        m_CurrentMapInstance = std::make_unique<MapInstance>(MakeState(mapDefinition, -1));
        m_CurrentMapInstance->Settings = settings;
        // A hidden map is not made the playing one, so the manager keeps the map that was set
        // before.
        if (!definition.Hidden)
            m_MapDataManager->SetCurrentMap(definition.Id);

        HandOutProgress();

        // The override has two coordinates and z becomes 0, so an override of 4 and 7 gives (4, 7,
        // 0).
        if (request.OverridePlayerPos)
            CurrentRecord()->LastPlayerPosition = {request.PlayerPosOverride.x, request.PlayerPosOverride.y, 0};

        MonoMapSetup setup;
        setup.Map = m_CurrentMapInstance.get();
        setup.ZoomAmount = m_MapDataManager->ZoomAmount();
        root.SetupMap(setup);
    }

    // Builds the first record from the objects found in the scene, so the root must be set and its
    // objects must be ready to report their ids.
    void MapService::SaveDefaultRecord(const MapDefinition& definition)
    {
        MapData record;
        record.MapId = definition.Id;
        int32_t counted = 0;
        if (auto* objects = m_CurrentMonoMap->Interactables())
            for (Interaction::IMapInteractable* object : objects->Interactables())
            {
                // The two tests are independent: an object can be counted, listed as active, both
                // or neither.
                if (object->CountsAsMapProgress())
                    ++counted;
                if (object->UseAsActiveId())
                    record.ActiveInteractables.push_back(object->Id());
            }
        record.LastPlayerPosition = m_CurrentMonoMap->PlayerPosition();
        record.ProgresInteractablesCount = counted;
        // The difference between listed and counted objects: 10 active ids and 7 counted objects
        // give 3. The size is made signed before the subtraction, so a larger count gives a
        // negative number instead of wrapping round.
        record.ProgressIgnore = static_cast<int32_t>(record.ActiveInteractables.size()) - counted;
        record.IsNew = true;
        // Marks the record as complete, so the next load keeps it instead of building it again.
        record.IsValid = true;
        record.IsPlayerInWater = false;
        m_MapDataManager->SaveData(record);
    }

    // Tells each object whether its id is still among the record's active ones. The record has to
    // exist by now, and an id that OnExhausted took out in an earlier visit gives false.
    void MapService::HandOutProgress()
    {
        auto* objects = m_CurrentMonoMap->Interactables();
        const MapData* record = CurrentRecord();
        if (objects == nullptr || record == nullptr)
            return;
        // A snapshot: restoring an object may change the list.
        const std::vector<Interaction::IMapInteractable*> list = objects->Interactables();
        for (Interaction::IMapInteractable* object : list)
        {
            const auto& active = record->ActiveInteractables;
            Data::InteractableProgressData progress(std::find(active.begin(), active.end(), object->Id()) !=
                                                    active.end());
            Engine::Component* component = object->MonoObject();
            // An object without a component or an owner has no targets to restore and is passed
            // over; the rest still get their progress.
            if (component == nullptr || component->Owner() == nullptr)
                continue;
            std::vector<Interaction::IInteractableProgressTarget*> targets;
            for (Engine::Component* sibling : component->Owner()->AllComponents())
                if (auto* target = dynamic_cast<Interaction::IInteractableProgressTarget*>(sibling))
                    targets.push_back(target);
            // The highest priority comes first, and equal ones keep their component order:
            // priorities 0, 5, 5 are handled as 5, 5, 0, with the two fives in the order they had.
            std::stable_sort(targets.begin(), targets.end(),
                             [](const auto* a, const auto* b) { return a->ProcessPriority() > b->ProcessPriority(); });
            for (auto* target : targets)
                target->LoadProgress(progress, *object);
        }
    }

    // Leaves m_CurrentMapState as it is, which lets SaveState reach the record after the unload in
    // UnlockMapAsync.
    Engine::Task<void> MapService::UnloadCurrentMapAsync(Engine::CancellationToken token)
    {
        // As a local of the coroutine it is destroyed after everything below, also on an early
        // return or a throw. Unloading map 7 thus publishes MAP_UNLOADED with 7, and only then
        // does the id become -1.
        ForgetLoadedMap forget(m_LoadedMapId);
        // The name is copied first, because the instance it comes from is destroyed before the
        // scene is looked up.
        const std::string sceneName = m_CurrentMapInstance != nullptr && m_CurrentMapInstance->Definition() != nullptr
                                          ? m_CurrentMapInstance->Definition()->SceneName
                                          : std::string();
        // HideMap works with the root and the instance, so it has to run before both are cleared.
        HideMap();
        m_CurrentMonoMap = nullptr;
        m_CurrentMonoMapObject.Reset();
        m_CurrentMapInstance.reset();

        Engine::SceneManager& scenes = Engine::Runtime::Current()->Scenes();
        Engine::Scene* scene = sceneName.empty() ? nullptr : scenes.GetSceneByName(sceneName);
        // With no scene under that name there is nothing to unload, and MAP_UNLOADED is not sent.
        if (scene == nullptr)
            co_return;
        token.ThrowIfCancellationRequested();
        scenes.Unload(scene);
        Messages::Publish(MapChannel::MAP_UNLOADED, m_LoadedMapId);
    }

    Engine::Task<void> MapService::ClearMapAsync(int32_t mapId, Engine::CancellationToken token)
    {
        // The unload comes before the deletion, because hiding the map can save its record and
        // would bring back what had just been deleted.
        if (mapId == m_LoadedMapId && m_LoadedMapId != -1)
            co_await UnloadCurrentMapAsync(token);
        // Without this reset, CurrentRecord would go on asking for the map whose data is deleted
        // below.
        if (m_CurrentMapState == mapId)
            m_CurrentMapState.reset();
        m_MapDataManager->DeleteData(mapId);
        if (m_PathProvider != nullptr)
            FogOfWar::FogOfWarMapService::DeleteData(m_PathProvider->PersistentDataPath(), mapId);
        if (m_MerchantService != nullptr)
            m_MerchantService->ClearData(mapId);
    }

    // Makes a map's first record by loading it once and unloading it again, since the counts come
    // from the objects in its scene. A map that was loaded before is unloaded on the way and not
    // loaded again; only the playing map's id is put back.
    Engine::Task<void> MapService::UnlockMapAsync(int32_t mapId, Engine::CancellationToken token)
    {
        if (!token.CanBeCanceled() && m_CancellationTokenSource)
            token = m_CancellationTokenSource->Token();
        const MapState state = GetMap(mapId);
        // The record decides here and not IsPlayable, because GetMap reports a map without a
        // record as playable. A placeholder counts as a record and ends the call too.
        if (state.Data != nullptr)
            co_return;
        // Read before the load, which makes a visible map the playing one.
        const int32_t playing = m_MapDataManager->PlayingMap();
        MapLoadSetup request;
        request.Map = state.Definition;
        co_await LoadMapAsync(request, token);
        co_await UnloadCurrentMapAsync(token);
        m_MapDataManager->SetCurrentMap(playing);
        // The record id still names the map just unlocked, so this saves that map's record and not
        // the playing map's.
        SaveState();
    }

    void MapService::OnGate(int32_t mapId)
    {
        MapDefinition* target = nullptr;
        // A gate to the loaded map or to an unknown one starts no load. Listeners get MAP_LOADED
        // for the current map again instead.
        if (mapId == m_LoadedMapId || m_Settings == nullptr || !m_Settings->TryGetMap(mapId, target))
        {
            Messages::Publish(MapChannel::MAP_LOADED, m_LoadedMapId, m_CurrentMapInstance.get());
            return;
        }
        // Nobody awaits this task, so PassGateAsync has to catch and log its own errors.
        PassGateAsync(target).Forget();
    }

    Engine::Task<void> MapService::PassGateAsync(MapDefinition* target)
    {
        try
        {
            MapLoadSetup request;
            request.Map = target;
            Engine::CancellationToken token;
            if (m_CancellationTokenSource)
                token = m_CancellationTokenSource->Token();
            co_await LoadMapAsync(request, token);
            // Reached only after a successful load, as LoadMapAsync does not show the map itself.
            ShowMap();
        }
        catch (const std::exception& error)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapService>().Error(
                "Passing the gate to map {} failed: {}", target->Id, error.what());
        }
    }

    void MapService::ShowMap()
    {
        if (IWorldMap* root = LoadedMap())
            root->Show();
        // Sent even when there is no root to show, unlike the message in HideMap.
        Messages::Publish(MapChannel::CHANGE_VISIBILITY, true);
    }

    void MapService::HideMap()
    {
        IWorldMap* root = LoadedMap();
        // A map that is not active is already hidden, so a repeated call stores no zoom, changes
        // no record and sends no message.
        if (root == nullptr || !root->Active())
            return;
        if (Engine::Render::Camera* camera = root->MapCamera())
            m_MapDataManager->SetMapZoom(camera->OrthographicSize());
        root->Hide();
        // A map stays new until it is hidden for the first time. LoadMapAsync sends this flag with
        // MAP_CROSSED, so the first crossing reports true and one made after the map has been
        // shown and hidden reports false.
        if (MapData* record = CurrentRecord(); record != nullptr && record->IsNew)
        {
            record->IsNew = false;
            // In place: the map's objects, its detector and the screen hold the instance.
            if (m_CurrentMapInstance != nullptr)
                m_CurrentMapInstance->ClearIsNew();
            m_MapDataManager->SaveData(*record);
        }
        Messages::Publish(MapChannel::CHANGE_VISIBILITY, false);
    }

    // Idle until a setup has finished, because the loaded id is still -1 while a new map is being
    // set up.
    void MapService::OnUpdate()
    {
        IWorldMap* root = LoadedMap();
        if (root == nullptr || m_LoadedMapId == -1)
            return;
        if (MapData* record = CurrentRecord())
        {
            // Read before the root's own update, so a move made in there is stored on the next
            // call.
            const Engine::Vector3 position = root->PlayerPosition();
            const Engine::Vector3 delta = position - record->LastPlayerPosition;
            // Squared lengths are compared, which saves a square root. A step of 0.001 along x
            // gives 0.000001, far above the limit, and is saved; a player at rest gives 0 and
            // causes no save.
            if (delta.x * delta.x + delta.y * delta.y + delta.z * delta.z >= MovedSquaredDistance)
            {
                record->LastPlayerPosition = position;
                m_MapDataManager->SaveData(*record);
            }
        }
        root->OnUpdate();
    }

    void MapService::OnPickup(Scripts::Events::ObjectPickupArgs* pickup)
    {
        if (pickup == nullptr || m_CurrencyInventory == nullptr)
            return;
        // The currency bar flies its icon in the interface's space, which is drawn without a
        // camera: the map camera's screen point of the pick-up, not its place in the map.
        Engine::Vector3 from = pickup->WorldPosition;
        IWorldMap* root = LoadedMap();
        // Without a loaded root or a map camera the point stays as it came, in world space.
        if (Engine::Render::Camera* camera = root != nullptr ? root->MapCamera() : nullptr)
        {
            const Engine::Vector3 screen = camera->WorldToScreenPoint(from);
            from = {screen.x, screen.y, 0};
        }
        for (const Interaction::IPickupItem* item : pickup->PickedItems)
        {
            const auto* currency =
                item != nullptr ? dynamic_cast<const Interaction::CurrencyPickableItemType*>(item->Type()) : nullptr;
            // Null items, items of another kind and types with an empty currency reference are
            // passed over, and the loop goes on with the next one.
            if (currency == nullptr || currency->Currency.Get() == nullptr)
                continue;
            m_CurrencyInventory->WithReason(std::string("map_pickup"), std::nullopt)
                ->Add(*currency->Currency.Get(), item->Count());
            // The message carries the address of this local, which lives for one pass of the loop.
            // A listener that needs the change for longer has to copy it.
            Korvel::Framework::Currencies::CurrencyChange change;
            change.Currency = currency->Currency;
            change.Value = item->Count();
            Messages::Publish(Events::ChannelId::CURRENCY_CHANGE_UI, &change, from);
        }
    }

    // Any call with a record saves it and sends MAP_PROGRESS_CHANGED, while MAP_OBJECT_EXHAUSTED
    // needs an id that was still active. A second call for object 12 no longer finds it and stops
    // after the progress message.
    void MapService::OnExhausted(int32_t objectId)
    {
        MapData* record = CurrentRecord();
        if (record == nullptr)
            return;
        auto& active = record->ActiveInteractables;
        const auto found = std::find(active.begin(), active.end(), objectId);
        // Kept in a flag because the erase invalidates the iterator, which could not be compared
        // afterwards.
        const bool usedUpNow = found != active.end();
        if (usedUpNow)
            active.erase(found);
        m_MapDataManager->SaveData(*record);
        Messages::Publish(MapChannel::MAP_PROGRESS_CHANGED, m_LoadedMapId);
        // The challenges count used-up objects by kind: told once, after the record is saved.
        if (!usedUpNow)
            return;
        IWorldMap* root = LoadedMap();
        const Interactables::IMapInteractables* objects = root != nullptr ? root->Interactables() : nullptr;
        using Interactables::MapInetractableType;
        // With no root or no object list the kind falls back to Other and the building type stays
        // empty; the message is sent all the same.
        const MapInetractableType type =
            objects != nullptr ? objects->GetObjectType(objectId) : MapInetractableType::Other;
        const std::optional<Interactables::InteractableBuildingType> building =
            objects != nullptr ? objects->GetBuildingType(objectId) : std::nullopt;
        Messages::Publish(MapChannel::MAP_OBJECT_EXHAUSTED, m_LoadedMapId, objectId, type, building);
    }

    // The root is only told that it loses the focus; nothing is hidden or unloaded.
    void MapService::OnApplicationExit()
    {
        if (IWorldMap* root = LoadedMap())
            root->OnDeFocus();
    }

    // Gives false for a reward that is already claimed or not yet reached, and also when there is
    // no record or no settings. An unclaimed index outside the list throws instead.
    bool MapService::ClaimProgressReward(int32_t index)
    {
        MapData* record = CurrentRecord();
        if (record == nullptr || m_CurrentMapInstance == nullptr || m_CurrentMapInstance->Settings == nullptr)
            return false;
        const auto& claimed = record->ProgressRewardsClaimed;
        if (std::find(claimed.begin(), claimed.end(), index) != claimed.end())
            return false;
        const auto& rewards = m_CurrentMapInstance->Settings->ProgressRewards.Rewards;
        // The sign is tested first, because a negative index cast to size_t would turn into a huge
        // number.
        if (index < 0 || static_cast<size_t>(index) >= rewards.size())
            throw std::out_of_range("Progress reward " + std::to_string(index) + " is not one of the map's " +
                                    std::to_string(rewards.size()) + " rewards.");
        const ProgressReward& reward = rewards[static_cast<size_t>(index)];
        const MapData* data = m_CurrentMapInstance->Data();
        const float progress = data != nullptr ? MapState::CalculateProgress(*data) : 0.0f;
        // Reaching the portion exactly is enough: with a portion of 0.5, a progress of 0.5 passes
        // and 0.49 does not. Missing data counts as 0.
        if (progress < reward.Portion)
            return false;
        // The claim is stored before the chest is rolled and announced, so a listener that claims
        // the same index again gets false.
        record->ProgressRewardsClaimed.push_back(index);
        m_MapDataManager->SaveData(*record);

        Rewards::ZelvanRewardChest chest;
        chest.Chest = std::make_shared<Rewards::ZelvanRewardChest::RewardChest>();
        chest.SetId(reward.RewardChest);
        Scripts::Events::RewardsAcquiredArgs::RewardList rolled;
        // Without a reward service the list stays empty, yet the claim stands and the message is
        // still sent.
        if (m_RewardService != nullptr)
            rolled = m_RewardService->GetRewards(chest, m_CurrentMapInstance->MapRank());
        Scripts::Events::RewardsAcquiredArgs args = Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rolled), Scripts::Events::RewardSource::Chest, chest.Id(), "Map_Progress", "");
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &args);
        return true;
    }

    bool MapService::IsVipGate(int32_t objectId) const
    {
        if (m_LoadedMapId == -1 || m_CurrentMapInstance == nullptr || m_CurrentMapInstance->Settings == nullptr)
            return false;
        const MapSettings& settings = *m_CurrentMapInstance->Settings;
        // The id in the map's additional settings settles the question before the buildings are
        // searched.
        if (objectId == settings.AdditionalSettings.VIP_Id)
            return true;
        if (settings.InteractableSettings == nullptr)
            return false;
        for (const auto& building : settings.InteractableSettings->Buildings)
            if (building != nullptr && building->Id() == objectId)
            {
                // The first building with this id gives the answer. One that is not a gate, or a
                // gate of another type, gives false without a look at later entries.
                const auto* gate = dynamic_cast<const Interactables::GateInteractableSettings*>(building.get());
                return gate != nullptr && gate->GateTypeId == 1;
            }
        return false;
    }

    // With no loaded map or no settings, movement counts as free.
    bool MapService::IsMovementRestricted() const
    {
        if (m_LoadedMapId == -1 || m_CurrentMapInstance == nullptr || m_CurrentMapInstance->Settings == nullptr)
            return false;
        return m_CurrentMapInstance->Settings->IsMovementRestricted;
    }

    bool MapService::IsPlayerInWater() const
    {
        const MapData* record = CurrentRecord();
        return record != nullptr && record->IsPlayerInWater;
    }

    void MapService::SetIsPlayerInWater(bool inWater)
    {
        MapData* record = CurrentRecord();
        // With no record there is nowhere to keep the flag, and the call does nothing.
        if (record == nullptr)
            return;
        record->IsPlayerInWater = inWater;
        m_MapDataManager->SaveData(*record);
    }

    void MapService::SaveState()
    {
        if (MapData* record = CurrentRecord())
            m_MapDataManager->SaveData(*record);
    }

    // The record is not touched here; OnUpdate sees the changed position and saves it.
    void MapService::MovePlayerToPosition(Engine::Vector3 position)
    {
        if (IWorldMap* root = LoadedMap())
            root->MovePlayerToPosition(position);
    }

    void MapService::MovePlayerToOrigin()
    {
        if (IWorldMap* root = LoadedMap())
            root->MovePlayerToOrigin();
    }

    // The unlock id matters only for a map without a record: with newMapUnlock 4, map 4 comes out
    // playable and new, and map 5 neither. A placeholder is enough to make a map playable, because
    // IsValid is not tested.
    MapState MapService::MakeState(MapDefinition* definition, int32_t newMapUnlock) const
    {
        MapState state;
        state.Definition = definition;
        state.Data = m_MapDataManager->LoadMap(definition->Id);
        if (state.Data != nullptr)
        {
            state.IsPlayable = true;
            state.IsNew = state.Data->IsNew;
        }
        else
        {
            state.IsPlayable = state.IsNew = newMapUnlock == definition->Id;
        }
        state.IsCurrent = definition->Id == m_LoadedMapId;
        return state;
    }

    // The id is passed as its own unlock, so a map without a record comes back playable and new. A
    // null Data is what tells such a map from one already stored.
    MapState MapService::GetMap(int32_t id)
    {
        MapDefinition* definition = nullptr;
        if (m_Settings == nullptr || !m_Settings->TryGetMap(id, definition))
            throw std::invalid_argument("Trying to get map with " + std::to_string(id) +
                                        " which is not defined in global settings");
        return MakeState(definition, id);
    }

    // States are made one by one as the caller asks, so each shows the record as it is at that
    // moment. The sequence has its own copy of the list but points to this service and to the
    // definitions, which must outlive it.
    MapStateSequence MapService::GetMaps(const std::vector<MapDefinition*>& settings, int32_t newMapUnlock)
    {
        size_t next = 0;
        return MapStateSequence(
            [this, settings, newMapUnlock, next]() mutable -> std::optional<MapStateSequence::Step>
            {
                while (next < settings.size())
                {
                    // The index moves on before the test, so a skipped entry is not met again.
                    MapDefinition* definition = settings[next++];
                    if (definition == nullptr || definition->Hidden)
                        continue;
                    return MapStateSequence::Step{MakeState(definition, newMapUnlock), {}};
                }
                return std::nullopt;
            });
    }

    MapStateSequence MapService::GetMaps(const std::vector<MapDefinition*>& settings,
                                         std::span<const int32_t> newMapIDs)
    {
        size_t next = 0;
        // A span does not own its numbers, and the sequence may run after the caller's array is
        // gone, so they are copied.
        std::vector<int32_t> ids(newMapIDs.begin(), newMapIDs.end());
        return MapStateSequence(
            [this, settings, ids = std::move(ids), next]() mutable -> std::optional<MapStateSequence::Step>
            {
                while (next < settings.size())
                {
                    MapDefinition* definition = settings[next++];
                    if (definition == nullptr || definition->Hidden)
                        continue;
                    const bool found = std::find(ids.begin(), ids.end(), definition->Id) != ids.end();
                    // 0 stands for no unlock. With the new ids 4 and 9, map 4 is passed as 4 and
                    // map 5 as 0.
                    const int32_t unlock = found ? definition->Id : 0;
                    MapStateSequence::Step step{MakeState(definition, unlock), {}};
                    // Only a listed map with no record and an id above 0 gets a follow-up step;
                    // the others are handed out without one.
                    if (step.State.Data == nullptr && found && definition->Id > 0)
                    {
                        // Plain copies for the callback, which then needs the manager to be alive
                        // but neither the definition nor the state of this sequence.
                        Data::IMapDataManager* manager = m_MapDataManager;
                        const int32_t mapId = definition->Id;
                        step.AfterReceived = [manager, mapId]
                        {
                            // Written once the caller has the state and asks for the next one.
                            if (manager->LoadMap(mapId) != nullptr)
                                return;
                            MapData placeholder;
                            placeholder.MapId = mapId;
                            // Makes SetupCurrentMap replace this entry with a counted record on
                            // the first load. Until then its mere presence lets MakeState report
                            // the map as playable.
                            placeholder.IsValid = false;
                            placeholder.IsNew = true;
                            manager->SaveData(placeholder);
                        };
                    }
                    return step;
                }
                return std::nullopt;
            });
    }

    // Hidden maps are included, unlike in GetMaps, and only null entries are skipped. Without
    // settings the sequence is empty.
    MapStateSequence MapService::GetAllMaps()
    {
        std::vector<MapDefinition*> all = m_Settings != nullptr ? m_Settings->AllMaps() : std::vector<MapDefinition*>();
        size_t next = 0;
        return MapStateSequence(
            [this, all = std::move(all), next]() mutable -> std::optional<MapStateSequence::Step>
            {
                while (next < all.size())
                {
                    MapDefinition* definition = all[next++];
                    if (definition != nullptr)
                        return MapStateSequence::Step{MakeState(definition, 0), {}};
                }
                return std::nullopt;
            });
    }

    // Null covers both missing settings and a map that belongs to no collection.
    Settings::MapSettingsCollection* MapService::GetMapCollection(int32_t mapId) const
    {
        Settings::MapSettingsCollection* collection = nullptr;
        if (m_Settings == nullptr || !m_Settings->TryGetMapCollection(mapId, collection))
            return nullptr;
        return collection;
    }

    // Only maps with a loaded record take part. The search starts at -1, so a rank of 0 can win:
    // ranks 2, 5, 5, 3 give the first map of rank 5, and no match at all gives null.
    MapDefinition* MapService::GetMaxRankMapIdReached() const
    {
        MapDefinition* best = nullptr;
        int32_t bestRank = -1;
        if (m_Settings == nullptr)
            return nullptr;
        for (const MapData& record : m_MapDataManager->GetLoadedMaps())
        {
            MapDefinition* definition = nullptr;
            // A record whose map the settings do not define has no rank to compare and is skipped.
            if (!m_Settings->TryGetMap(record.MapId, definition))
                continue;
            // Strictly greater: among equal ranks the earlier record wins.
            if (definition->MapRank > bestRank)
            {
                best = definition;
                bestRank = definition->MapRank;
            }
        }
        return best;
    }
} // namespace Scripts::Runtime::Map
