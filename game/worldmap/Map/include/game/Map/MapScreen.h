#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/MapOverlays.h"
#include "game/Map/MapScreen/InteractablesDetectorView.h"
#include "game/Map/MapScreen/MapDebugPanel.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MiniMapView.h"
#include "game/Map/MapScreen/MovementProgressBarWidget.h"
#include "game/Map/MapScreen/PickupView.h"
#include "game/Map/MapScreenData.h"

#include <functional>
#include <vector>

namespace Scripts::Events
{
    class ObjectPickupArgs;
}

namespace Scripts::Runtime::Events
{
    class MapInfoDialogArgs;
}

namespace Scripts::Runtime::TimedEvents
{
    class ITimedEvent;
    class ITimedEventsSystem;
} // namespace Scripts::Runtime::TimedEvents

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::AssetDelivery
{
    class IZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameState;
}

namespace Scripts::Runtime::Map
{
    class ICurrentCampaign;
    class IQuestsPopupOpener;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Screens
{
    // Where map extensions put their counter views and other panels of their own.
    struct MapScreenControlPanels
    {
        Engine::ObjectRef<Engine::SceneObject> BottomPanel;
        Engine::ObjectRef<Engine::SceneObject> RightPanel;
    };

    // The screen through which the player sees and plays a world map: it loads the map of its
    // set-up through the map service when that map is not loaded, shows it with its widgets, and
    // tells its opener and everybody else, once, when the map is left.
    class MapScreen : public Korvel::Framework::Screens::ScreenView<MapScreen, MapScreenData>,
                      public Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr const char* TemplateAddress = "ui/screens/MapScreen";

        // Raised with the screen at the end of every show of a map.
        static Engine::Event<MapScreen*>& OnShowed();
        // Drops every handler: a test's screens must not reach the next test.
        static void ResetOnShowed();

        // The screens that, coming on top, take the player off the map (the hub, the shop, the
        // card, trophy and dungeon screens), and the combat screen, during which the map is not
        // left. Filed by the modules that own them.
        static std::vector<const Engine::TypeInfo*>& LeavingScreens();
        static const Engine::TypeInfo*& CombatScreen();

        // Designer fields.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> UIelemnts;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> PlusButtons;
        Engine::ObjectRef<::Scripts::UI::MapScreen::MapDebugPanel> DebugPanel;
        Engine::ObjectRef<Engine::SceneObject> m_DebugButton;
        Engine::ObjectRef<Engine::SceneObject> m_TeleportOrigin;
        Engine::ObjectRef<::Scripts::UI::MapScreen::MovementProgressBarWidget> m_MovementProgressBarWidget;
        // A widget that is also an IMusicConnection: the map's own music while the screen shows.
        Engine::ObjectRef<Korvel::Framework::Screens::ScreenWidget> m_SoundFader;
        Engine::ObjectRef<::Scripts::UI::MapScreen::PickupView> PickupVIew;
        Engine::ObjectRef<::Scripts::UI::MapScreen::InfoDialog> InfoDialog;
        Engine::ObjectRef<::Scripts::UI::MapScreen::MapProgress> MapProgress;
        Engine::ObjectRef<::Scripts::UI::MapScreen::MiniMapView> miniMapView;
        Engine::ObjectRef<::Scripts::UI::MapScreen::InteractablesDetectorView> DetactorView;
        Engine::ObjectRef<MapOverlays> Overlays;
        MapScreenControlPanels ControlPanels;
        // A widget that is also an INavigationBar.
        Engine::ObjectRef<Korvel::Framework::Screens::ScreenWidget> NavigationPanel;
        float PickupYOffset = 150;
        float PickupDuration = 1;
        Engine::ObjectRef<Engine::SceneObject> Loading;
        Engine::ObjectRef<Engine::Render::ParticleSystem> PortalEffect;
        Engine::ObjectRef<Engine::UI::Button> RecenterButton;
        Engine::ObjectRef<Engine::UI::Button> BackButton;
        Engine::ObjectRef<Engine::SceneObject> WorldMapButton;
        Engine::ObjectRef<Engine::SceneObject> AdventureShopButton;
        Engine::ObjectRef<Engine::SceneObject> AdventureInfoButton;
        // Widgets that are also an IMapInfoButton and an IMerchantButton.
        Engine::ObjectRef<Korvel::Framework::Screens::ScreenWidget> InfoButton;
        Engine::ObjectRef<Korvel::Framework::Screens::ScreenWidget> MerchantButton;

        bool MapVisible() const { return m_MapVisible; }
        int32_t CurrentMap() const { return m_CurrentMap; }
        // Ends at once while a map is shown and visible, otherwise at the update phase after the
        // screen next shows one; canceled when the screen is destroyed first.
        Engine::Task<> WaitForMapVisible();
        Korvel::Framework::Screens::ScreenWidget* Navigation() const { return NavigationPanel.Get(); }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetUiVisible(bool visible);
        void SetPlusButtonsVisible(bool visible);
        MapScreen& WithNavigation(bool navigation);
        MapScreen& WithButtons(const MapScreenData& data);
        MapScreen& WithMapLeft(std::function<void()> onMapLeft);

        // std::invalid_argument "Map trying to load is null" when the setup names no map.
        Engine::Task<> ShowMapAsync(Map::MapLoadSetup mapSetup, bool forceReload);
        Engine::Task<> LoadMapAsync(Map::MapLoadSetup loadMapSetup);
        void Show();

        void OnQuestClick();
        void OnMoveToOriginClick();
        // Closes the screens down to the hub; while a battle runs, once its screen has closed.
        void LeaveMap();

    protected:
        Engine::Task<> OnSetupBeforeShow(MapScreenData data) override;
        void OnShow(bool isOnTop) override;
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnStackChange(bool visible, int stackPositionFromTop) override;

    private:
        // The loaded map on screen, its progress bar drawn anew.
        void RevealMap();
        void RefreshProgress();
        void TrackMapLeft();
        void TryToShowCinematic(int32_t mapId);
        void OnRecenter();
        void OnProgressRewardClaim(int32_t index);
        void OnObjectPickup(::Scripts::Events::ObjectPickupArgs* args);
        void OnExhaust(int32_t objectId);
        void OnMapInfoDialog(Events::MapInfoDialogArgs* args);
        void OnTimedEventFinished(TimedEvents::ITimedEvent* timedEvent);
        // Where a point of the map lies on the interface plane of the view; the point itself
        // without a map camera.
        Engine::Vector3 OnInterface(Engine::Vector3 worldPosition, const Engine::SceneObject& view) const;
        Engine::Task<> PickupMoveAsync(Engine::Vector3 position);
        Engine::Task<> MoveToOriginAsync();
        Engine::Task<> LeaveAfterBattleAsync(const Engine::TypeInfo* combat);

        Map::IMapService* m_MapService = nullptr;
        Map::ICurrentCampaign* m_CampaignService = nullptr;
        TimedEvents::ITimedEventsSystem* m_TimedEventsSystem = nullptr;
        Adventure::IAdventureService* m_AdventureService = nullptr;
        AssetDelivery::IZelvanAssetDeliveryService* m_AssetDeliveryService = nullptr;
        Boothstrap::IZelvanGameState* m_State = nullptr;
        Map::IQuestsPopupOpener* m_Quests = nullptr;
        const Tutorials::ITutorialManager* m_Tutorials = nullptr;
        bool m_MapActive = false;
        bool m_MapVisible = false;
        bool m_CinematicShown = false;
        bool m_LeavingAfterBattle = false;
        int32_t m_CurrentMap = -1;
        // Completed each time the map comes on screen.
        Engine::Transient<Engine::TaskCompletionSource<>> m_MapRevealed;
        std::function<void()> m_OnMapLeft;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Screens
