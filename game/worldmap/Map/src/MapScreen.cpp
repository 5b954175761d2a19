/*
 * Drives the screen that shows a map: it sets up the buttons, has the map service load and reveal
 * the map, and reports when the map is entered and left. OnSetupBeforeShow leads to ShowMapAsync,
 * which loads only if needed and then calls Show. m_MapVisible follows each hide and show, while
 * m_MapActive lasts from Show until the map is left, so a screen laid over this one need not count
 * as leaving. Initialize has to run first to fetch the services; DeInitialize ends its
 * subscriptions.
 */
#include "game/Map/MapScreen.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Adventure/IAdventureService.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/Events/ChannelId.h"
#include "game/Events/MapInfoDialogArgs.h"
#include "game/Events/ObjectPickupArgs.h"
#include "game/Map/ICurrentCampaign.h"
#include "game/Map/IMapInfoButton.h"
#include "game/Map/IMerchantButton.h"
#include "game/Map/IQuestsPopupOpener.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen/InteractablesDetectorView.h"
#include "game/Map/MapScreen/MapDebugPanel.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MiniMapView.h"
#include "game/Map/MapScreen/PickupView.h"
#include "game/Map/MapSettings.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Screens/IMusicConnection.h"
#include "game/Screens/INavigationBar.h"
#include "game/Screens/MainScreen.h"
#include "game/Settings/CampaignMapSettingsCollection.h"
#include "game/Settings/MapCinematicsSettingsCollection.h"
#include "game/Settings/MapDefinition.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"
#include "game/TimedEvents/ITimedEventsSystem.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

using Korvel::Framework::Core::Messages;
using Korvel::Framework::Logging::LoggingConfiguration;
using MapChannel = ::Scripts::Runtime::Events::ChannelId::Map;

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // The tutorial that opens the entry tutorial on the tutorial map.
        constexpr const char* MapIntroTutorial = "MapIntro";
    } // namespace

    // One event shared by all map screens, made on first use. It outlives each screen, so handlers
    // stay until they are removed or ResetOnShowed clears them.
    Engine::Event<MapScreen*>& MapScreen::OnShowed()
    {
        static Engine::Event<MapScreen*> event;
        return event;
    }

    void MapScreen::ResetOnShowed()
    {
        OnShowed().Clear();
    }

    // The list is returned by reference so that other code can add screen types. OnStackChange
    // reads it and adds the main screen itself, so that one need not be listed.
    std::vector<const Engine::TypeInfo*>& MapScreen::LeavingScreens()
    {
        static std::vector<const Engine::TypeInfo*> screens;
        return screens;
    }

    // Null until some code sets it through the reference; LeaveMap then skips its check for a
    // running battle.
    const Engine::TypeInfo*& MapScreen::CombatScreen()
    {
        static const Engine::TypeInfo* screen = nullptr;
        return screen;
    }

    // Any of the services may be missing, so the methods that use them test for null first. Each
    // listener added here is removed in DeInitialize with the same object and method.
    void MapScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_State = context.GameState();
        auto& services = context.ServiceLocator();
        m_MapService = services.Get<Map::IMapService>();
        m_CampaignService = services.Get<Map::ICurrentCampaign>();
        m_TimedEventsSystem = services.Get<TimedEvents::ITimedEventsSystem>();
        m_AdventureService = services.Get<Adventure::IAdventureService>();
        m_AssetDeliveryService = services.Get<AssetDelivery::IZelvanAssetDeliveryService>();
        m_Quests = services.Get<Map::IQuestsPopupOpener>();
        m_Tutorials = services.Get<Tutorials::ITutorialManager>();
        // The screen still shows and reports leaving; it only has no map to load.
        if (m_MapService == nullptr)
            LoggingConfiguration::GetLogger<MapScreen>().Error(
                "No map service (IMapService) is registered: the map screen shows no map.");
        if (Engine::SceneObject* debugButton = m_DebugButton.Get())
            debugButton->SetActive(false);

        m_Messages->Add(MapChannel::PICKUP_OBJECT, {this, &MapScreen::OnObjectPickup});
        m_Messages->Add(MapChannel::EXHAUST_INTERACTABLE, {this, &MapScreen::OnExhaust});
        m_Messages->Add(MapChannel::SHOW_INFO_DIALOG, {this, &MapScreen::OnMapInfoDialog});
        if (Engine::UI::Button* recenter = RecenterButton.Get())
            recenter->onClick.AddListener({this, &MapScreen::OnRecenter});
        if (::Scripts::UI::MapScreen::MapProgress* progress = MapProgress.Get())
            progress->OnProgressRewardClick.Add({this, &MapScreen::OnProgressRewardClaim});
        if (m_TimedEventsSystem != nullptr)
            m_TimedEventsSystem->OnEventFinished.Add({this, &MapScreen::OnTimedEventFinished});
        if (Engine::UI::Button* back = BackButton.Get())
            back->onClick.AddListener({this, &MapScreen::LeaveMap});
    }

    // The subscriptions go first, because removing the timed event handler still needs the service
    // pointer. The pointers are cleared afterwards, which is what a coroutine resuming later tests
    // for.
    void MapScreen::DeInitialize()
    {
        m_Messages->Stop();
        if (Engine::UI::Button* recenter = RecenterButton.Get())
            recenter->onClick.RemoveListener({this, &MapScreen::OnRecenter});
        if (::Scripts::UI::MapScreen::MapProgress* progress = MapProgress.Get())
            progress->OnProgressRewardClick.Remove({this, &MapScreen::OnProgressRewardClaim});
        if (m_TimedEventsSystem != nullptr)
            m_TimedEventsSystem->OnEventFinished.Remove({this, &MapScreen::OnTimedEventFinished});
        if (Engine::UI::Button* back = BackButton.Get())
            back->onClick.RemoveListener({this, &MapScreen::LeaveMap});
        m_MapService = nullptr;
        m_CampaignService = nullptr;
        m_TimedEventsSystem = nullptr;
        m_AdventureService = nullptr;
        m_AssetDeliveryService = nullptr;
        m_State = nullptr;
        m_Quests = nullptr;
    }

    void MapScreen::SetUiVisible(bool visible)
    {
        for (const auto& element : UIelemnts)
            if (Engine::SceneObject* object = element.Get())
                object->SetActive(visible);
    }

    void MapScreen::SetPlusButtonsVisible(bool visible)
    {
        for (const auto& button : PlusButtons)
            if (Engine::SceneObject* object = button.Get())
                object->SetActive(visible);
    }

    // The panel is held as a general component and asked for the bar interface; one that lacks it
    // is left alone. Returns the screen so that calls can be chained.
    MapScreen& MapScreen::WithNavigation(bool navigation)
    {
        if (auto* bar = dynamic_cast<INavigationBar*>(NavigationPanel.Get()))
        {
            if (navigation)
                bar->ShowBar(true);
            else
                bar->HideBar(true);
        }
        return *this;
    }

    // Without a map the buttons stay as they are. A campaign map gets the world map and info
    // buttons in place of the back button; the adventure buttons depend on the adventure service
    // and not on the map type.
    MapScreen& MapScreen::WithButtons(const MapScreenData& data)
    {
        const Map::MapDefinition* map = data.MapSetup.Map;
        if (map == nullptr)
            return *this;
        const bool campaign = map->MapType == Map::MapType::Campaign;
        const bool adventure = m_AdventureService != nullptr && m_AdventureService->IsAdventureMap(map->Id);
        // Owner is only called on a button that exists; a missing one becomes a null entry that
        // the loop skips.
        const std::pair<Engine::SceneObject*, bool> buttons[] = {
            {BackButton.Get() != nullptr ? BackButton->Owner() : nullptr, !campaign},
            {WorldMapButton.Get(), campaign},
            {InfoButton.Get() != nullptr ? InfoButton->Owner() : nullptr, campaign},
            {AdventureInfoButton.Get(), adventure},
            {AdventureShopButton.Get(), adventure},
        };
        for (const auto& [object, active] : buttons)
            if (object != nullptr)
                object->SetActive(active);
        if (auto* merchant = dynamic_cast<Map::IMerchantButton*>(MerchantButton.Get()))
            merchant->Setup(map->Id);
        // The icon comes from the current campaign, so it is set for campaign maps only, and its
        // load is not awaited.
        if (campaign && m_CampaignService != nullptr)
            if (auto* info = dynamic_cast<Map::IMapInfoButton*>(InfoButton.Get()))
                if (const Settings::CampaignMapSettingsCollection* settings =
                        m_CampaignService->CurrentCampaignSettings())
                    info->Setup(settings->InfoButtonIcon).Forget();
        return *this;
    }

    // Replaces the present callback. OnSetupBeforeShow overwrites it with the one in its data, so
    // a callback set before that is lost.
    MapScreen& MapScreen::WithMapLeft(std::function<void()> onMapLeft)
    {
        m_OnMapLeft = std::move(onMapLeft);
        return *this;
    }

    // Brings the screen into its starting state and then waits for the map, if the data names one.
    // Without a map only the visibility switches and the callback are applied.
    Engine::Task<> MapScreen::OnSetupBeforeShow(MapScreenData data)
    {
        if (auto* bar = dynamic_cast<INavigationBar*>(NavigationPanel.Get()))
            bar->RefreshNavigators(false);
        // Hides a pick-up view that an earlier show may have left up.
        if (::Scripts::UI::MapScreen::PickupView* pickup = PickupVIew.Get())
            pickup->Owner()->SetActive(false);
        WithNavigation(data.Navigation);
        if (data.MapSetup.Map != nullptr)
            WithButtons(data);
        m_OnMapLeft = data.OnMapLeft;
        SetUiVisible(data.SetUiVisible);
        SetPlusButtonsVisible(data.SetPlusButtonsVisible);
        if (data.MapSetup.Map != nullptr)
            co_await ShowMapAsync(data.MapSetup, data.ForceMapReload);
    }

    Engine::Task<> MapScreen::ShowMapAsync(Map::MapLoadSetup mapSetup, bool forceReload)
    {
        // A missing map is an error of the caller and throws, whereas a missing service, already
        // logged in Initialize, just ends the call.
        if (mapSetup.Map == nullptr)
            throw std::invalid_argument("Map trying to load is null");
        if (m_MapService == nullptr)
            co_return;
        // If map 3 is loaded and asked for again without force, the load is skipped and the map is
        // only shown.
        if (forceReload || m_MapService->LoadedMapId() != mapSetup.Map->Id)
        {
            if (Engine::SceneObject* loading = Loading.Get())
                loading->SetActive(true);
            // The views let go of the old map before the load below replaces it; Show hands them
            // the new one.
            if (::Scripts::UI::MapScreen::MiniMapView* miniMap = miniMapView.Get())
                miniMap->Unload();
            if (::Scripts::UI::MapScreen::InteractablesDetectorView* detector = DetactorView.Get())
                detector->Unload();
            co_await LoadMapAsync(mapSetup);
        }
        Show();
        // The teleport button is offered only while the player may move freely.
        if (Engine::SceneObject* teleport = m_TeleportOrigin.Get())
            teleport->SetActive(!m_MapService->IsMovementRestricted());
        // Set after Show, so during Show, and for the handlers it calls, this still holds the
        // former id, or -1 the first time.
        m_CurrentMap = mapSetup.Map->Id;
    }

    Engine::Task<> MapScreen::LoadMapAsync(Map::MapLoadSetup loadMapSetup)
    {
        // Read before the setup is moved into the service call, after which it can no longer be
        // relied on.
        const int32_t mapId = loadMapSetup.Map != nullptr ? loadMapSetup.Map->Id : -1;
        // The token ends the load if the screen is destroyed meanwhile.
        co_await m_MapService->LoadMapAsync(std::move(loadMapSetup), DestroyToken());
        // Each load allows the cinematic to be tried once more.
        m_CinematicShown = false;
        const int32_t campaignId = m_CampaignService != nullptr ? m_CampaignService->CurrentCampaignId() : -1;
        // Published only after the load has finished, so listeners can reach the map. The campaign
        // id is -1 without a campaign service.
        Messages::Publish(MapChannel::MAP_ENTER, campaignId, mapId);
    }

    // Both callers, Show and OnShow, have checked the map service, which is used here without a
    // test.
    void MapScreen::RevealMap()
    {
        Map::MapInstance* map = m_MapService->CurrentMap();
        // The progress bar is set up for the map first, because RefreshProgress below only updates
        // its fill and checkpoints.
        if (::Scripts::UI::MapScreen::MapProgress* progress = MapProgress.Get(); progress != nullptr && map != nullptr)
            progress->Setup(*map);
        m_MapService->ShowMap();
        // Set before the waiters are released, so that WaitForMapVisible finds it true when it
        // tests again.
        m_MapVisible = true;
        RefreshProgress();
        // Waits begun from now on wait for the next time.
        std::exchange(*m_MapRevealed, {}).TrySetResult();
    }

    // Returns at once if a map is set and visible. Otherwise each pass awaits one reveal and tests
    // again, so a map hidden in between keeps the caller waiting. Destroying the screen cancels
    // the wait.
    Engine::Task<> MapScreen::WaitForMapVisible()
    {
        const int64_t began = Engine::Time::FrameCount();
        // A first show sets the map's id just after it reveals the map: read both at the update phase.
        while (m_CurrentMap == -1 || !m_MapVisible)
        {
            const Engine::Task<> revealed = m_MapRevealed->GetTask().WithCancellation(DestroyToken());
            co_await revealed;
            co_await Engine::NextUpdateAfter(began);
        }
    }

    // Runs after a load as well as for a map that was already loaded. It reveals the map, hands it
    // to the views, starts the music and tells the listeners last.
    void MapScreen::Show()
    {
        if (m_MapService == nullptr)
            return;
        // The map is revealed before the loading cover is taken away, so the cover does not open
        // on a hidden map.
        RevealMap();
        if (Engine::SceneObject* loading = Loading.Get())
            loading->SetActive(false);
        if (::Scripts::UI::MapScreen::MiniMapView* miniMap = miniMapView.Get())
            miniMap->MapLoaded(m_MapService->LoadedMap());
        if (::Scripts::UI::MapScreen::InteractablesDetectorView* detector = DetactorView.Get())
            detector->MapLoaded(m_MapService->LoadedMap());
        if (::Scripts::UI::MapScreen::MapDebugPanel* debug = DebugPanel.Get())
        {
            if (m_State != nullptr && m_State->Debug())
                debug->Activate();
            else
                debug->Deactivate();
        }
        // From here on the map counts as entered, and TrackMapLeft will report the leave.
        m_MapActive = true;
        Map::MapInstance* map = m_MapService->CurrentMap();
        if (map != nullptr && map->State().IsNew && !m_CinematicShown)
        {
            TryToShowCinematic(map->MapId());
            // Set even if TryToShowCinematic decided against it, so showing the same load again
            // does not try once more.
            m_CinematicShown = true;
        }
        if (auto* music = dynamic_cast<IMusicConnection*>(m_SoundFader.Get()))
            music->SetConnection(map != nullptr && map->Settings != nullptr ? map->Settings->MapMusic : std::string());
        // Comes last, so that handlers find the views, the cinematic and the music already dealt
        // with.
        OnShowed().Invoke(this);
    }

    // Opens the popup only if the map has a cinematic, its clip is ready now and there is a holder
    // to show it; a clip that is not ready is not waited for. On the tutorial map the opening
    // tutorial must also be completed, and missing tutorial data counts as not completed.
    void MapScreen::TryToShowCinematic(int32_t mapId)
    {
        // A collection of another type gives null here and is treated like a map without a
        // cinematic.
        auto* cinematics = dynamic_cast<Settings::MapCinematicsSettingsCollection*>(
            Settings::SettingsManager::MapCinematicsSettings());
        std::optional<Settings::CinematicData> cinematic =
            cinematics != nullptr ? cinematics->GetCinematicData(mapId) : std::nullopt;
        if (!cinematic || m_AssetDeliveryService == nullptr ||
            !m_AssetDeliveryService->IsCinematicReady(cinematic->VideoClip, cinematic->IsLocalAsset))
            return;
        // The opening tutorial plays the tutorial map's cinematic as its first step; shown here too,
        // a first start would play it twice.
        if (m_Tutorials != nullptr)
            if (const auto* maps =
                    dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings());
                maps != nullptr && maps->TutorialMapId == mapId)
                if (const auto* intro = m_Tutorials->GetTutorialData(std::string(MapIntroTutorial));
                    intro == nullptr || !intro->Completed)
                    return;
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            return;
        Popups::CinematicPopupData data;
        // Moves the data out of the optional, which must not be read after this.
        data.CinematicData = std::move(*cinematic);
        data.CinematicSource = Popups::CinematicSource::MapFirstEntryAutoplay;
        holder->Show(Popups::CinematicPopup::ID, std::move(data), true);
    }

    void MapScreen::OnShow(bool isOnTop)
    {
        (void)isOnTop;
        // Brings back a map that OnHide had hidden. On a first show nothing is loaded yet, the id
        // is -1, and ShowMapAsync does the revealing.
        if (m_MapService != nullptr && m_MapService->LoadedMapId() != -1)
            RevealMap();
    }

    void MapScreen::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        (void)isOnTop;
        // Hiding counts as leaving only when the screen goes off the stack; one that stays there
        // may come back to the same map.
        if (!stayOnStack)
            TrackMapLeft();
    }

    void MapScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        (void)stayOnStack;
        (void)isOnTop;
        // The map is hidden but not unloaded, so OnShow can reveal it again without a load.
        if (m_MapService != nullptr)
            m_MapService->HideMap();
        if (::Scripts::UI::MapScreen::InfoDialog* dialog = InfoDialog.Get())
            dialog->Hide();
        // Makes WaitForMapVisible wait for the next reveal. m_MapActive is left alone, since a
        // hidden map need not have been left.
        m_MapVisible = false;
    }

    // Catches a leave in which this screen stays on the stack: once it is not visible and the main
    // screen or one of the listed screens is there, the map counts as left.
    void MapScreen::OnStackChange(bool visible, int stackPositionFromTop)
    {
        (void)stackPositionFromTop;
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (visible || holder == nullptr)
            return;
        // A copy, so that adding the main screen does not make the shared list grow with each
        // call.
        std::vector<const Engine::TypeInfo*> leaving = LeavingScreens();
        leaving.push_back(MainScreen::Type());
        for (const Engine::TypeInfo* type : leaving)
            if (type != nullptr && holder->GetOnStack(*type, true) != nullptr)
            {
                // One match is enough. TrackMapLeft ignores repeats, so this may meet OnBeforeHide
                // for the same leave without a second report.
                TrackMapLeft();
                return;
            }
    }

    void MapScreen::RefreshProgress()
    {
        Map::MapInstance* map = m_MapService != nullptr ? m_MapService->CurrentMap() : nullptr;
        ::Scripts::UI::MapScreen::MapProgress* progress = MapProgress.Get();
        if (map == nullptr || progress == nullptr)
            return;
        // Adventure maps do not have their fill and checkpoints updated here.
        if (map->Definition() != nullptr && map->Definition()->MapType == Map::MapType::Adventure)
            return;
        progress->SetFill(*map, true);
        // When the call reports a change in the checkpoints, a hidden mini map is brought up.
        if (progress->RefreshCheckpointsReached(*map))
            if (::Scripts::UI::MapScreen::MiniMapView* miniMap = miniMapView.Get();
                miniMap != nullptr && !miniMap->Visible())
                miniMap->Show();
    }

    void MapScreen::OnProgressRewardClaim(int32_t index)
    {
        // The service decides whether the reward may be claimed; if it refuses, the bar stays as
        // it is.
        if (m_MapService == nullptr || !m_MapService->ClaimProgressReward(index))
            return;
        // Set up anew from the map, so that the bar takes in the claimed reward.
        if (::Scripts::UI::MapScreen::MapProgress* progress = MapProgress.Get())
            if (Map::MapInstance* map = m_MapService->CurrentMap())
                progress->Setup(*map);
    }

    // Which object was used up does not matter, as the progress is read from the whole map.
    void MapScreen::OnExhaust(int32_t objectId)
    {
        (void)objectId;
        RefreshProgress();
    }

    void MapScreen::OnRecenter()
    {
        Messages::Publish(MapChannel::RECENTER_CAMERA);
    }

    void MapScreen::OnObjectPickup(::Scripts::Events::ObjectPickupArgs* args)
    {
        ::Scripts::UI::MapScreen::PickupView* pickup = PickupVIew.Get();
        if (args == nullptr || pickup == nullptr)
            return;
        // The items live only as long as the message: the entries are built now.
        pickup->Create(args->PickedItems);
        const Engine::Vector3 at = OnInterface(args->WorldPosition, *pickup->Owner());
        pickup->Owner()->GetTransform()->SetPosition({at.x + PickupYOffset, at.y, at.z});
        pickup->Owner()->SetActive(true);
        // Starts the movement without waiting for it, so the message handler returns at once. The
        // view is active by now.
        PickupMoveAsync(at).Forget();
    }

    // Turns a place in the map's world into a place on the interface. Without a map or camera the
    // world position comes back unchanged; without a parent layout the screen point itself is
    // used, at depth 0.
    Engine::Vector3 MapScreen::OnInterface(Engine::Vector3 worldPosition, const Engine::SceneObject& view) const
    {
        Map::IWorldMap* world = m_MapService != nullptr ? m_MapService->LoadedMap() : nullptr;
        Engine::Render::Camera* camera = world != nullptr ? world->MapCamera() : nullptr;
        if (camera == nullptr)
            return worldPosition;
        // The interface is drawn without a camera: the map camera's screen point on the view's plane.
        const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
        Engine::Vector3 placed{screen.x, screen.y, 0};
        // The conversion runs in the parent's rectangle, because the view is placed within it.
        if (auto* rect = view.GetComponent<Engine::UI::LayoutRect>())
            if (Engine::UI::LayoutRect* parent = rect->ParentLayout())
                parent->ScreenPointToWorldPointInRectangle({screen.x, screen.y}, placed);
        return placed;
    }

    Engine::Task<> MapScreen::PickupMoveAsync(Engine::Vector3 position)
    {
        // A reference and not a plain pointer, since the view may be destroyed while the tween
        // runs; it is asked again before it is hidden.
        Engine::ObjectRef<::Scripts::UI::MapScreen::PickupView> view = PickupVIew;
        Engine::Transform* transform = view->Owner()->GetTransform();
        // Only the height is animated: each step reads x and z afresh and writes them back. From a
        // height of 100 with an offset of 50 the view rises to 150 within PickupDuration.
        Engine::Tween rise = Engine::Tween::To([transform] { return transform->Position().y; },
                                               [transform](float y)
                                               {
                                                   Engine::Vector3 now = transform->Position();
                                                   transform->SetPosition({now.x, y, now.z});
                                               },
                                               position.y + PickupYOffset, PickupDuration)
                                 .Ease(Engine::Ease::InOutQuart)
                                 .Target(view->Owner());
        Engine::Task<> rising = rise.Completion();
        co_await rising;
        if (::Scripts::UI::MapScreen::PickupView* pickup = view.Get())
            pickup->Owner()->SetActive(false);
    }

    void MapScreen::OnMapInfoDialog(Events::MapInfoDialogArgs* args)
    {
        ::Scripts::UI::MapScreen::InfoDialog* dialog = InfoDialog.Get();
        // Nothing is shown without both the message data and a dialog to put it in.
        if (args == nullptr || dialog == nullptr)
            return;
        dialog->Set(args->Caption, args->Description);
        dialog->Show();
        // Every dialog has its own timer: an earlier one may close a later dialog.
        Engine::ObjectRef<::Scripts::UI::MapScreen::InfoDialog> later = InfoDialog;
        // The dialog closes itself after eight seconds. The callback holds a reference, so a
        // dialog destroyed by then is skipped.
        Engine::Tweening::DelayedCall(8.0f,
                                      [later]
                                      {
                                          if (::Scripts::UI::MapScreen::InfoDialog* shown = later.Get())
                                              shown->Hide();
                                      })
            .Target(Owner());
    }

    void MapScreen::OnQuestClick()
    {
        // Needs the screen holder as well as the quest service, which opens its popup on that
        // holder.
        if (Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
            holder != nullptr && m_Quests != nullptr)
            m_Quests->ShowQuests(*holder);
    }

    void MapScreen::OnMoveToOriginClick()
    {
        // A click handler cannot wait, so the coroutine is started and left to run on its own.
        MoveToOriginAsync().Forget();
    }

    // Centres the camera, plays the portal effect for a second and only then moves the player, so
    // the effect is already running when the player vanishes.
    Engine::Task<> MapScreen::MoveToOriginAsync()
    {
        Messages::Publish(MapChannel::RECENTER_CAMERA);
        Engine::ObjectRef<Engine::Render::ParticleSystem> portal = PortalEffect;
        Map::IWorldMap* world = m_MapService != nullptr ? m_MapService->LoadedMap() : nullptr;
        if (Engine::Render::ParticleSystem* effect = portal.Get())
        {
            // The effect is placed where the player stands now, before the move.
            if (world != nullptr)
                effect->Owner()->GetTransform()->SetPosition(world->PlayerPosition());
            effect->Owner()->SetActive(true);
            effect->Play();
        }
        co_await Engine::Delay(1.0, DestroyToken());
        // The service is tested after the wait, because DeInitialize may have cleared it during
        // that second.
        if (m_MapService != nullptr)
            m_MapService->MovePlayerToOrigin();
        // The effect is looked up again through its reference, as it may not have survived the
        // wait.
        if (Engine::Render::ParticleSystem* effect = portal.Get())
            effect->Owner()->SetActive(false);
    }

    // Closes the screens down to the main screen, or puts that off while a battle is on the stack.
    // It does not report the leave itself; OnBeforeHide does so when the closing takes this screen
    // off the stack.
    void MapScreen::LeaveMap()
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        const Engine::TypeInfo* hub = MainScreen::Type();
        if (holder == nullptr || hub == nullptr)
            return;
        // A running battle is not abandoned: the map closes once its screen has.
        const Engine::TypeInfo* combat = CombatScreen();
        if (combat != nullptr && holder->GetOnStack(*combat, false) != nullptr)
        {
            // The flag keeps repeated clicks, or an event ending meanwhile, from starting a second
            // wait.
            if (!m_LeavingAfterBattle)
                LeaveAfterBattleAsync(combat).Forget();
            return;
        }
        holder->CloseUntil(*hub, true);
    }

    Engine::Task<> MapScreen::LeaveAfterBattleAsync(const Engine::TypeInfo* combat)
    {
        m_LeavingAfterBattle = true;
        // The screen can be destroyed during the wait, so it is reached through this reference in
        // each pass.
        Engine::ObjectRef<MapScreen> self(this);
        const int64_t began = Engine::Time::FrameCount();
        // The battle's screen says when it is off the stack; one shown again meanwhile is waited for too.
        for (;;)
        {
            // A destroyed screen gives no holder and so no battle, which ends the loop.
            // DestroyToken below is therefore called only while the screen still lives.
            MapScreen* screen = self.Get();
            Korvel::Framework::Screens::IScreenHolder* holder = screen != nullptr ? screen->GetScreenHolder() : nullptr;
            Korvel::Framework::Screens::IScreenView* battle =
                holder != nullptr ? holder->GetOnStack(*combat, false) : nullptr;
            if (battle == nullptr)
                break;
            const Engine::Task<> hidden = battle->WaitForHide();
            // A battle can have finished hiding and still be on the stack. Its completed task
            // would make the loop spin without a pause, so an update is awaited instead.
            const Engine::Task<> waiting = hidden.IsCompleted() ? Engine::NextUpdateAfter(began, DestroyToken())
                                                                : hidden.WithCancellation(DestroyToken());
            co_await waiting;
        }
        if (MapScreen* screen = self.Get())
        {
            // Cleared before LeaveMap, so that a battle found there can start a new wait.
            screen->m_LeavingAfterBattle = false;
            screen->LeaveMap();
        }
    }

    // Which event ended makes no difference: the map is left, after the battle if one is running.
    void MapScreen::OnTimedEventFinished(TimedEvents::ITimedEvent* timedEvent)
    {
        (void)timedEvent;
        LeaveMap();
    }

    // Reports the leave at most once for each activation by Show, although it is reached from both
    // hiding and stack changes.
    void MapScreen::TrackMapLeft()
    {
        if (!m_MapActive)
            return;
        // Cleared before the callback runs, so that a callback which closes screens does not come
        // through here again.
        m_MapActive = false;
        // Moved out first, so the callback is called once and stays alive while it runs, even if
        // the member is replaced meanwhile.
        if (std::function<void()> onMapLeft = std::move(m_OnMapLeft))
            onMapLeft();
        // A moved-from function has no defined content, so it is emptied explicitly.
        m_OnMapLeft = nullptr;
        // Published after the callback. m_CurrentMap keeps its value, so listeners receive the id
        // of the map that was left.
        Messages::Publish(MapChannel::MAP_LEFT, m_CurrentMap);
    }
} // namespace Scripts::Runtime::Screens
